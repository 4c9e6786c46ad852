#pragma once
// Form ids of the match forms (rows of the UIFormInfo table).
namespace Vorn::Main {

struct MatchFormId {
  static constexpr int GameOverView = 1006;
  static constexpr int GameWinView = 200003;
  static constexpr int GameCountDownView = 200011;
  static constexpr int GameDiceView = 200012;
  static constexpr int GameTurnView = 200013;
};

}  // namespace Vorn::Main

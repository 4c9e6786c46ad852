#pragma once
// Form ids of the match forms, as ints for the form operations; the ids themselves are UIFormId's.
#include "shell/UIFormId.h"

namespace Vorn::Main {

struct MatchFormId {
  static constexpr int GameOverView = static_cast<int>(UIFormId::GameOverView);
  static constexpr int GameWinView = static_cast<int>(UIFormId::GameWinView);
  static constexpr int GameCountDownView = static_cast<int>(UIFormId::GameCountDownView);
  static constexpr int GameDiceView = static_cast<int>(UIFormId::GameDiceView);
  static constexpr int GameTurnView = static_cast<int>(UIFormId::GameTurnView);
};

}  // namespace Vorn::Main

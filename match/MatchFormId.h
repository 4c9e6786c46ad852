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
  static constexpr int TouchControllerView = static_cast<int>(UIFormId::TouchControllerView);
  static constexpr int JoyStickControllerView = static_cast<int>(UIFormId::JoyStickControllerView);
};

}  // namespace Vorn::Main

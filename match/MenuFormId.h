#pragma once
// Form ids of the menu and controller forms, as ints for the form operations; the ids themselves
// are UIFormId's. At match/'s root, so the kit and the controllers open these forms by id without
// including the menus.
#include "shell/UIFormId.h"

namespace Vorn::Main {

struct MenuFormId {
  static constexpr int HomeView = static_cast<int>(UIFormId::HomeView);
  static constexpr int GameSelectView = static_cast<int>(UIFormId::GameSelectView);
  static constexpr int PauseView = static_cast<int>(UIFormId::PauseView);
  static constexpr int DifficultySelectView = static_cast<int>(UIFormId::DifficultySelectView);
  static constexpr int GameOverView = static_cast<int>(UIFormId::GameOverView);
  static constexpr int GameExplainView = static_cast<int>(UIFormId::GameExplainView);
  static constexpr int AchievementView = static_cast<int>(UIFormId::AchievementView);
  static constexpr int TouchControllerView = static_cast<int>(UIFormId::TouchControllerView);
  static constexpr int JoyStickControllerView = static_cast<int>(UIFormId::JoyStickControllerView);
};

}  // namespace Vorn::Main

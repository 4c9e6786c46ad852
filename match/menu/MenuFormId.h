#pragma once
// Form ids of the menu and controller forms (rows of the UIFormInfo table).
namespace Vorn::Main {

struct MenuFormId {
  static constexpr int HomeView = 1001;
  static constexpr int GameSelectView = 1002;
  static constexpr int PauseView = 1003;
  static constexpr int DifficultySelectView = 1004;
  static constexpr int GameOverView = 1006;
  static constexpr int GameExplainView = 1007;
  static constexpr int AchievementView = 1013;
  static constexpr int TouchControllerView = 200001;
  static constexpr int JoyStickControllerView = 200002;
};

}  // namespace Vorn::Main

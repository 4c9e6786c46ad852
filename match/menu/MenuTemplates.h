#pragma once
// The object trees of the match flow's menu and controller forms, laid out on the reference
// canvas: the game list with its item template, the explanation, difficulty, pause and game-over
// forms, and the touch and joystick controllers. The forms bind these children by name; a form
// opened from a bare root builds plain default children instead.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Vorn::Main {

class MenuTemplates {
 public:
  static engine::GameObject* BuildGameSelectView(engine::Transform* parent);
  static engine::GameObject* BuildGameExplainView(engine::Transform* parent);
  static engine::GameObject* BuildDifficultySelectView(engine::Transform* parent);
  static engine::GameObject* BuildPauseView(engine::Transform* parent);
  static engine::GameObject* BuildGameOverView(engine::Transform* parent);
  static engine::GameObject* BuildTouchControllerView(engine::Transform* parent);
  static engine::GameObject* BuildJoyStickControllerView(engine::Transform* parent);
};

}  // namespace Vorn::Main

#pragma once
// The object trees of the start-up dialogs and of the loading layer and view, as the scene holds
// them. Only the child paths the dialogs look up are fixed.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Vorn::Main {

class StartupTemplates {
 public:
  // "Message", "ConfirmButton/Text", "CancelButton/Text"; the buttons call OnClick.
  static engine::GameObject* BuildConfirmForm(engine::Transform* parent);
  // "Main/Title".
  static engine::GameObject* BuildLoadWaitForm(engine::Transform* parent);
  // "Description" (hidden until the first progress) and "Progress" (a slider, hidden too).
  static engine::GameObject* BuildUpdateResourceForm(engine::Transform* parent);
  // "LoadSlider" with "Fill Area/Fill" and "ProgressTxt".
  static engine::GameObject* BuildLoadingLayer(engine::Transform* parent);
  // A full-screen backdrop below the form groups, inactive until opened.
  static engine::GameObject* BuildLoadingView(engine::Transform* parent);
};

}  // namespace Vorn::Main

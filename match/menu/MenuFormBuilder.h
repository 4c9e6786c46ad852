#pragma once
// Builds the default children of the menu forms when their templates do not carry them: buttons
// (an image and a button, bound to a handler), labels and sliders, found again by name.
#include <functional>
#include <string>

namespace engine {
struct Color;
class GameObject;
class Image;
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace Vorn::Main {

class MenuFormBuilder {
 public:
  // The child at the path, made (with a rectangle) when missing.
  static engine::GameObject* Child(engine::Transform* root, const std::string& name);
  // The button at the name, its click bound to the handler.
  static engine::GameObject* Button(engine::Transform* root, const std::string& name, std::function<void()> onClick);
  static engine::Text* Label(engine::Transform* root, const std::string& name);
  static engine::Image* Picture(engine::Transform* root, const std::string& name);
  // Gives every label of the form that is not on a control of its own the ink that reads on the
  // panel's colour (the card forms paint their panel in the game's colour).
  static void InkOnPanel(engine::Transform* root, const engine::Color& panel);
  // A slider with a fill and a handle image under it.
  static engine::Slider* Slider(engine::Transform* root, const std::string& name, engine::Image** fill,
                                engine::Image** handle);
};

}  // namespace Vorn::Main

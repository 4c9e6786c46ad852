#pragma once
// Builds the small object trees of the progression forms and rows in code: named rectangles with a
// text, a button (image and text label), an image, a slider or a drop-down.
#include <string>

#include "engine/math/MathTypes.h"

namespace engine {
class Button;
class Dropdown;
class Image;
class RectTransform;
class Slider;
class Text;
class Toggle;
class Transform;
}  // namespace engine

namespace Vorn::Main {

class ProgressionWidgets {
 public:
  static engine::RectTransform* Rect(engine::Transform* parent, const std::string& name,
                                     engine::Vector2 position = {0, 0}, engine::Vector2 size = {100, 40});
  static engine::Text* Label(engine::Transform* parent, const std::string& name, const std::string& text,
                             engine::Vector2 position = {0, 0}, engine::Vector2 size = {300, 40});
  static engine::Button* Button(engine::Transform* parent, const std::string& name, const std::string& label,
                                engine::Vector2 position = {0, 0}, engine::Vector2 size = {160, 60});
  static engine::Image* Picture(engine::Transform* parent, const std::string& name, engine::Vector2 position = {0, 0},
                                engine::Vector2 size = {80, 80});
  static engine::Slider* ValueSlider(engine::Transform* parent, const std::string& name, engine::Vector2 position);
  static engine::Dropdown* Choice(engine::Transform* parent, const std::string& name, engine::Vector2 position);
  static engine::Toggle* Switch(engine::Transform* parent, const std::string& name, const std::string& label,
                                engine::Vector2 position);
  // A full-screen form root with its background.
  static engine::RectTransform* FormRoot(engine::Transform* parent, const std::string& name);
};

}  // namespace Vorn::Main

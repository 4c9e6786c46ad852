#pragma once
// Building blocks of the shop's templates on the reference canvas (720 x 1280): a rectangle is
// placed at an anchor point of its parent (fractions 0..1) with its centre offset from it, or
// stretched over its parent with margins. Labels and pictures never take taps; buttons, toggles
// and panels do.
#include <string>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/ui/TextAnchor.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
class Toggle;
class Transform;
}  // namespace engine

namespace Vorn::Main {

class ShopLayout {
 public:
  struct Palette {
    static const engine::Color Screen;
    static const engine::Color Backdrop;
    static const engine::Color Panel;
    static const engine::Color PanelDark;
    static const engine::Color Primary;
    static const engine::Color Secondary;
    static const engine::Color Danger;
    static const engine::Color Gold;
    static const engine::Color Text;
    static const engine::Color TextDim;
  };
  static constexpr int TitleSize = 44;
  static constexpr int ButtonSize = 30;
  static constexpr int BodySize = 26;
  static constexpr int SmallSize = 22;

  static engine::RectTransform* Place(engine::Transform* parent, const std::string& name, engine::Vector2 anchor,
                                      engine::Vector2 pos, engine::Vector2 size);
  static engine::RectTransform* Fill(engine::Transform* parent, const std::string& name, float left = 0,
                                     float bottom = 0, float right = 0, float top = 0);
  static engine::Image* Paint(engine::RectTransform* rect, const engine::Color& color, bool blocksTaps);
  static engine::Image* Panel(engine::Transform* parent, const std::string& name, engine::Vector2 anchor,
                              engine::Vector2 pos, engine::Vector2 size, const engine::Color& color = Palette::Panel);
  // A form root over its group with a full-screen background ("Background") that holds taps back.
  static engine::RectTransform* FormRoot(engine::Transform* parent, const std::string& name,
                                         const engine::Color& background = Palette::Screen);
  static engine::Text* Label(engine::Transform* parent, const std::string& name, const std::string& text,
                             engine::Vector2 anchor, engine::Vector2 pos, engine::Vector2 size,
                             int fontSize = BodySize, engine::TextAnchor align = engine::TextAnchor::MiddleCenter,
                             const engine::Color& color = Palette::Text);
  // A label over its parent.
  static engine::Text* Caption(engine::Transform* parent, const std::string& name, const std::string& text,
                               int fontSize, engine::TextAnchor align = engine::TextAnchor::MiddleCenter);
  // A coloured image that is a button, with a centred caption "Text" (none for an empty label).
  static engine::Button* Button(engine::Transform* parent, const std::string& name, const std::string& label,
                                engine::Vector2 anchor, engine::Vector2 pos, engine::Vector2 size,
                                const engine::Color& color = Palette::Secondary, int fontSize = ButtonSize);
  static engine::Image* Picture(engine::Transform* parent, const std::string& name, const std::string& sprite,
                                engine::Vector2 anchor, engine::Vector2 pos, engine::Vector2 size);
  static engine::Toggle* Toggle(engine::Transform* parent, const std::string& name, const std::string& label,
                                engine::Vector2 anchor, engine::Vector2 pos, engine::Vector2 size);

  static engine::Color Rgb(int r, int g, int b, float a = 1) { return {r / 255.0f, g / 255.0f, b / 255.0f, a}; }
};

}  // namespace Vorn::Main

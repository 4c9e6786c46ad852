#pragma once
// Building blocks of the form templates, placed on the reference canvas: 720 x 1280 units in
// portrait (1280 x 720 in landscape), which the form root's canvas scaler fits into any screen so
// that the whole reference area is always visible. A rectangle is placed at an anchor point of
// its parent (fractions 0..1, so (0.5, 1) is the middle of the top edge) with its centre offset
// from it, or stretched over its parent with margins. Labels and decorations never take taps;
// buttons, toggles and sliders do, and so do panels that are meant to hold taps back from what
// lies below them.
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/ui/TextAnchor.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Slider;
class Text;
class Toggle;
class Transform;
}  // namespace engine

namespace Vorn::Main {

class FormLayout {
 public:
  static constexpr float ReferenceWidth = 720;
  static constexpr float ReferenceHeight = 1280;

  // Anchor points of a parent.
  static constexpr engine::Vector2 Centre{0.5f, 0.5f};
  static constexpr engine::Vector2 Top{0.5f, 1};
  static constexpr engine::Vector2 Bottom{0.5f, 0};

  // One palette for every form.
  struct Palette {
    static const engine::Color Screen;     // menu backgrounds
    static const engine::Color Backdrop;   // the dimmed screen behind a dialog
    static const engine::Color Panel;      // dialog and card panels
    static const engine::Color PanelDark;  // bars and rows on a panel
    static const engine::Color Primary;    // the way on: play, continue, confirm
    static const engine::Color Secondary;  // other choices
    static const engine::Color Danger;     // quit, close
    static const engine::Color Gold;       // paying with gold
    static const engine::Color Text;
    static const engine::Color TextDim;
    static const engine::Color Ink;  // text on light panels
  };

  // Font sizes in canvas units.
  static constexpr int TitleSize = 44;
  static constexpr int ButtonSize = 30;
  static constexpr int BodySize = 26;
  static constexpr int SmallSize = 22;

  // The form root's canvas scaler: the reference resolution, expanded to the screen's shape and
  // turned with the screen.
  static void SetUpScaler(engine::GameObject* canvasObject);

  // A rectangle centred at `pos` from the anchor point of its parent.
  static engine::RectTransform* Place(engine::Transform* parent, const std::string& name, engine::Vector2 anchor,
                                      engine::Vector2 pos, engine::Vector2 size);
  // A rectangle covering its parent, inset by the margins.
  static engine::RectTransform* Fill(engine::Transform* parent, const std::string& name, float left = 0,
                                     float bottom = 0, float right = 0, float top = 0);
  // A plain coloured image on the rectangle; `blocksTaps` makes it hold taps back.
  static engine::Image* Paint(engine::RectTransform* rect, const engine::Color& color, bool blocksTaps);
  // A coloured panel at a point; it holds taps back.
  static engine::Image* Panel(engine::Transform* parent, const std::string& name, engine::Vector2 anchor,
                              engine::Vector2 pos, engine::Vector2 size, const engine::Color& color = Palette::Panel);
  // A form root stretched over its group with a full-screen background ("Background") that holds
  // taps back from the forms below.
  static engine::RectTransform* FormRoot(engine::Transform* parent, const std::string& name,
                                         const engine::Color& background = Palette::Screen);
  static engine::Text* Label(engine::Transform* parent, const std::string& name, const std::string& text,
                             engine::Vector2 anchor, engine::Vector2 pos, engine::Vector2 size, int fontSize = BodySize,
                             engine::TextAnchor align = engine::TextAnchor::MiddleCenter,
                             const engine::Color& color = Palette::Text);
  // A label covering its parent.
  static engine::Text* Caption(engine::Transform* parent, const std::string& name, const std::string& text,
                               int fontSize, engine::TextAnchor align = engine::TextAnchor::MiddleCenter);
  // A button: a coloured image with a centred caption child "Text" (none for an empty label).
  static engine::Button* Button(engine::Transform* parent, const std::string& name, const std::string& label,
                                engine::Vector2 anchor, engine::Vector2 pos, engine::Vector2 size,
                                const engine::Color& color = Palette::Secondary, int fontSize = ButtonSize);
  // A picture by sprite name (drawn by the sprite's atlas entry); it does not take taps.
  static engine::Image* Picture(engine::Transform* parent, const std::string& name, const std::string& sprite,
                                engine::Vector2 anchor, engine::Vector2 pos, engine::Vector2 size);
  // A bar filled from the left by the returned image's fill amount, over a darker track.
  static engine::Image* ProgressBar(engine::Transform* parent, const std::string& name, engine::Vector2 anchor,
                                    engine::Vector2 pos, engine::Vector2 size);
  // A row of `count` pictures centred at `pos`, `step` apart, named `name` + index from 0 with the
  // sprites `sprite` + the same index.
  static std::vector<engine::GameObject*> PictureRow(engine::Transform* parent, const std::string& name,
                                                     const std::string& sprite, int count, engine::Vector2 anchor,
                                                     engine::Vector2 pos, float step, engine::Vector2 size);
  // A horizontal slider: a track, a "Fill Area/Fill" bar and a "Handle Slide Area/Handle" knob.
  // The value spans the track less `inset` at either end, so with an inset of half a step the
  // knob stops at the centres of equal cells.
  static engine::Slider* Slider(engine::Transform* parent, const std::string& name, engine::Vector2 anchor,
                                engine::Vector2 pos, engine::Vector2 size, float inset = 0,
                                engine::Image** fill = nullptr, engine::Image** handle = nullptr);
  // A toggle with a caption and a checkmark bar along its bottom edge.
  static engine::Toggle* Toggle(engine::Transform* parent, const std::string& name, const std::string& label,
                                engine::Vector2 anchor, engine::Vector2 pos, engine::Vector2 size,
                                int fontSize = ButtonSize);

  // Binds a label to a dictionary key: it shows the key's text in the current language, and the
  // form it is on shows the new language's text after every language change. Without a key, the
  // label's text (as the template wrote it) is the key. The button and toggle forms bind their
  // caption ("Text").
  static engine::Text* Localize(engine::Text* label, const std::string& key = {},
                                const std::vector<std::string>& values = {});
  static engine::Button* Localize(engine::Button* button, const std::string& key = {});
  static engine::Toggle* Localize(engine::Toggle* toggle, const std::string& key = {});
  // The text colour that reads on a panel of that colour: Palette::Text on dark panels, a dark
  // ink on light ones (whichever has the higher contrast). Label and Caption give it to plain
  // text on a panel of its own; InkOn gives it to a label whose panel is coloured later.
  static engine::Color TextOn(const engine::Color& panel);
  static void InkOn(engine::Text* label, const engine::Color& panel);
  // A text colour as close to `color` as reads on the panel (at least MinContrast).
  static engine::Color Readable(const engine::Color& color, const engine::Color& panel);
  static constexpr float MinContrast = 4.5f;
  // Contrast ratio of two opaque colours (1 to 21), by their relative luminance.
  static float Contrast(const engine::Color& a, const engine::Color& b);

  // A list of rows that scrolls vertically inside `viewport`: the list object (a child of
  // `parent`, hung by its top edge from `anchor` + `pos`, `width` wide) stacks its rows from the
  // top, `spacing` apart, grows with them, scrolls when dragged anywhere on it and shows (and
  // takes taps) only inside the window. Rows are its children, in order.
  static engine::RectTransform* ScrollList(engine::Transform* parent, const std::string& name,
                                           engine::RectTransform* viewport, engine::Vector2 anchor, engine::Vector2 pos,
                                           float width, float spacing);

  static engine::Color Rgb(int r, int g, int b, float a = 1);
};

}  // namespace Vorn::Main

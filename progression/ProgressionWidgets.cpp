/*
 * Creates small UI trees in code, as rectangles that get a text, an image or a control and are
 * placed under the given parent. The builders join the parts of a control, such as a slider and
 * its fill, and return the control so the caller can attach listeners. No state is kept between
 * calls. Several builders use the object's name as the sprite name too, so renaming such an object
 * also changes its picture.
 */
#include "progression/ProgressionWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Vorn::Main {

// Sets no anchors, so the position is relative to whatever anchors CreateObject gives a new
// rectangle.
engine::RectTransform* ProgressionWidgets::Rect(engine::Transform* parent, const std::string& name,
                                                engine::Vector2 position, engine::Vector2 size) {
  engine::RectTransform* rect = engine::RectTransform::CreateObject(name, parent);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return rect;
}

engine::Text* ProgressionWidgets::Label(engine::Transform* parent, const std::string& name, const std::string& text,
                                        engine::Vector2 position, engine::Vector2 size) {
  auto* label = Rect(parent, name, position, size)->gameObject()->AddComponent<engine::Text>();
  label->SetText(text);
  return label;
}

engine::Button* ProgressionWidgets::Button(engine::Transform* parent, const std::string& name, const std::string& label,
                                           engine::Vector2 position, engine::Vector2 size) {
  engine::RectTransform* rect = Rect(parent, name, position, size);
  auto* image = rect->gameObject()->AddComponent<engine::Image>();
  image->SetSprite(name);
  auto* button = rect->gameObject()->AddComponent<engine::Button>();
  // The button shows its state on this image, which is why the image is added first.
  button->SetTargetGraphic(image);
  // An empty label creates no Text child at all, so code that looks for one must expect none.
  if (!label.empty()) Label(rect, "Text", label, {0, 0}, size);
  return button;
}

engine::Image* ProgressionWidgets::Picture(engine::Transform* parent, const std::string& name, engine::Vector2 position,
                                           engine::Vector2 size) {
  auto* image = Rect(parent, name, position, size)->gameObject()->AddComponent<engine::Image>();
  image->SetSprite(name);
  return image;
}

engine::Slider* ProgressionWidgets::ValueSlider(engine::Transform* parent, const std::string& name,
                                                engine::Vector2 position) {
  engine::RectTransform* rect = Rect(parent, name, position, {400, 40});
  rect->gameObject()->AddComponent<engine::Image>()->SetSprite("SliderBack");
  // With the anchors set to the parent's corners below, the size is the difference from the
  // parent, so zero makes the fill cover the whole slider.
  engine::RectTransform* fill = Rect(rect, "Fill", {0, 0}, {0, 0});
  fill->SetAnchorMin({0, 0});
  fill->SetAnchorMax({1, 1});
  fill->gameObject()->AddComponent<engine::Image>()->SetSprite("SliderFill");
  auto* slider = rect->gameObject()->AddComponent<engine::Slider>();
  slider->SetFillRect(fill);
  // Values run from 0 to 1, so a fraction can be set without scaling.
  slider->SetMinValue(0);
  slider->SetMaxValue(1);
  return slider;
}

engine::Dropdown* ProgressionWidgets::Choice(engine::Transform* parent, const std::string& name,
                                             engine::Vector2 position) {
  engine::RectTransform* rect = Rect(parent, name, position, {400, 60});
  rect->gameObject()->AddComponent<engine::Image>()->SetSprite(name);
  // Empty until an option is chosen; the drop-down writes the option's text here.
  engine::Text* caption = Label(rect, "Label", "", {0, 0}, {400, 60});
  auto* dropdown = rect->gameObject()->AddComponent<engine::Dropdown>();
  dropdown->SetCaptionText(caption);
  return dropdown;
}

engine::Toggle* ProgressionWidgets::Switch(engine::Transform* parent, const std::string& name, const std::string& label,
                                           engine::Vector2 position) {
  engine::RectTransform* rect = Rect(parent, name, position, {200, 60});
  auto* image = rect->gameObject()->AddComponent<engine::Image>();
  image->SetSprite(name);
  Label(rect, "Text", label, {0, 0}, {200, 60});
  // A strip along the lower edge: centred at -25 and 8 high, it spans -29 to -21 in a box that
  // ends at -30.
  auto* check = Picture(rect, "Checkmark", {0, -25}, {200, 8});
  auto* toggle = rect->gameObject()->AddComponent<engine::Toggle>();
  toggle->SetTargetGraphic(image);
  // The toggle shows this graphic while it is on and hides it while it is off.
  toggle->SetGraphic(check);
  return toggle;
}

engine::RectTransform* ProgressionWidgets::FormRoot(engine::Transform* parent, const std::string& name) {
  engine::RectTransform* rect = engine::RectTransform::CreateObject(name, parent);
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetSizeDelta({0, 0});
  // The first child of the root, so whatever is added later is drawn over it. It is stretched like
  // the root itself.
  engine::RectTransform* background = Picture(rect, "Background", {0, 0}, {0, 0})->rectTransform();
  background->SetAnchorMin({0, 0});
  background->SetAnchorMax({1, 1});
  return rect;
}

}  // namespace Vorn::Main

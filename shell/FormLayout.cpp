/*
 * Builds user interface objects in code: Place and Fill create a rectangle, Paint gives it a
 * colour, and the widget methods combine these with engine components. Text colours follow the
 * background: PanelOf walks up the parents for a plain panel, and TextOn picks white or dark ink
 * by contrast. A panel must therefore be painted before its text is added, as Button and Toggle
 * do. Captions of buttons and toggles are children named Text, which the Localize overloads find
 * again to bind a language key.
 */
#include "shell/FormLayout.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "framework/UILocalization.h"

namespace Vorn::Main {

// Channels come as 0 to 255 and are divided to 0 to 1, while alpha is already a fraction. Nothing
// is clamped.
engine::Color FormLayout::Rgb(int r, int g, int b, float a) { return {r / 255.0f, g / 255.0f, b / 255.0f, a}; }

// These constants are set by calls to Rgb, and C++ does not fix the order of such initialisation
// across source files, so a static object elsewhere must not read them while it is being
// initialised.
const engine::Color FormLayout::Palette::Screen = FormLayout::Rgb(28, 36, 64);
const engine::Color FormLayout::Palette::Backdrop = FormLayout::Rgb(8, 10, 22, 0.78f);
const engine::Color FormLayout::Palette::Panel = FormLayout::Rgb(46, 60, 102);
const engine::Color FormLayout::Palette::PanelDark = FormLayout::Rgb(34, 44, 78);
const engine::Color FormLayout::Palette::Primary = FormLayout::Rgb(30, 130, 62);
const engine::Color FormLayout::Palette::Secondary = FormLayout::Rgb(44, 112, 196);
const engine::Color FormLayout::Palette::Danger = FormLayout::Rgb(196, 62, 62);
const engine::Color FormLayout::Palette::Gold = FormLayout::Rgb(226, 166, 34);
const engine::Color FormLayout::Palette::Text = FormLayout::Rgb(255, 255, 255);
const engine::Color FormLayout::Palette::TextDim = FormLayout::Rgb(196, 206, 228);
const engine::Color FormLayout::Palette::Ink = FormLayout::Rgb(12, 14, 20);

void FormLayout::SetUpScaler(engine::GameObject* canvasObject) {
  auto* scaler = canvasObject->GetComponent<engine::CanvasScaler>();
  if (scaler == nullptr) scaler = canvasObject->AddComponent<engine::CanvasScaler>();
  scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {ReferenceWidth, ReferenceHeight};
  scaler->screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;
  scaler->followScreenOrientation = true;
}

engine::RectTransform* FormLayout::Place(engine::Transform* parent, const std::string& name, engine::Vector2 anchor,
                                         engine::Vector2 pos, engine::Vector2 size) {
  engine::RectTransform* rect = engine::RectTransform::CreateObject(name, parent);
  // Both anchors are one point, so the size delta is the full size and pos is the offset from that
  // point in the parent.
  rect->SetAnchors(anchor, anchor);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(pos);
  return rect;
}

engine::RectTransform* FormLayout::Fill(engine::Transform* parent, const std::string& name, float left, float bottom,
                                        float right, float top) {
  engine::RectTransform* rect = engine::RectTransform::CreateObject(name, parent);
  rect->SetAnchors({0, 0}, {1, 1});
  // The anchors span the parent, so the delta is what is missing from its size and the position
  // shifts the centre: margins of 20 left and 0 right give a width 20 smaller, moved 10 to the
  // right.
  rect->SetSizeDelta({-(left + right), -(bottom + top)});
  rect->SetAnchoredPosition({(left - right) / 2, (bottom - top) / 2});
  return rect;
}

// Reuses an image already on the object, so a repeated call recolours it. blocksTaps decides
// whether the image catches taps or lets them pass.
engine::Image* FormLayout::Paint(engine::RectTransform* rect, const engine::Color& color, bool blocksTaps) {
  auto* image = rect->gameObject()->GetComponent<engine::Image>();
  if (image == nullptr) image = rect->gameObject()->AddComponent<engine::Image>();
  image->SetColor(color);
  image->SetRaycastTarget(blocksTaps);
  return image;
}

engine::Image* FormLayout::Panel(engine::Transform* parent, const std::string& name, engine::Vector2 anchor,
                                 engine::Vector2 pos, engine::Vector2 size, const engine::Color& color) {
  return Paint(Place(parent, name, anchor, pos, size), color, true);
}

engine::RectTransform* FormLayout::FormRoot(engine::Transform* parent, const std::string& name,
                                            const engine::Color& background) {
  engine::RectTransform* root = Fill(parent, name);
  // The background is a child beside the form's content, not an image on the root, so PanelOf does
  // not meet it on its way up from a label placed directly on the form.
  Paint(Fill(root, "Background"), background, true);
  return root;
}

namespace {
// The colour of the nearest plain (picture-less) panel that holds the object, if any.
std::optional<engine::Color> PanelOf(engine::Transform* t) {
  // The walk starts with t itself. Images with a sprite or with alpha under 0.5 are passed over,
  // so a clear list or a picture does not decide the ink.
  for (; t != nullptr; t = t->parent())
    if (auto* image = t->gameObject()->GetComponent<engine::Image>();
        image && !image->hasSprite() && image->color().a >= 0.5f)
      return image->color();
  return std::nullopt;
}
}  // namespace

// Only Palette::Text is adapted to the panel; any other colour is kept as given. The panel is read
// once, so text on a panel recoloured later needs InkOn.
engine::Text* FormLayout::Label(engine::Transform* parent, const std::string& name, const std::string& text,
                                engine::Vector2 anchor, engine::Vector2 pos, engine::Vector2 size, int fontSize,
                                engine::TextAnchor align, const engine::Color& color) {
  auto* label = Place(parent, name, anchor, pos, size)->gameObject()->AddComponent<engine::Text>();
  label->SetText(text);
  label->SetFontSize(fontSize);
  label->SetAlignment(align);
  // Plain text on a panel of its own takes the ink that reads on it.
  const std::optional<engine::Color> panel = color == Palette::Text ? PanelOf(parent) : std::nullopt;
  label->SetColor(panel ? TextOn(*panel) : color);
  label->SetRaycastTarget(false);
  return label;
}

// Takes no colour, since it picks one from the panel around it; without a panel it is
// Palette::Text. The text fills the parent less 8 at each side and 4 above and below.
engine::Text* FormLayout::Caption(engine::Transform* parent, const std::string& name, const std::string& text,
                                  int fontSize, engine::TextAnchor align) {
  auto* label = Fill(parent, name, 8, 4, 8, 4)->gameObject()->AddComponent<engine::Text>();
  label->SetText(text);
  label->SetFontSize(fontSize);
  label->SetAlignment(align);
  const std::optional<engine::Color> panel = PanelOf(parent);
  label->SetColor(panel ? TextOn(*panel) : Palette::Text);
  label->SetRaycastTarget(false);
  return label;
}

engine::Button* FormLayout::Button(engine::Transform* parent, const std::string& name, const std::string& label,
                                   engine::Vector2 anchor, engine::Vector2 pos, engine::Vector2 size,
                                   const engine::Color& color, int fontSize) {
  engine::RectTransform* rect = Place(parent, name, anchor, pos, size);
  engine::Image* image = Paint(rect, color, true);
  auto* button = rect->gameObject()->AddComponent<engine::Button>();
  button->SetTargetGraphic(image);
  // The caption comes after Paint, because PanelOf must find this button's colour. An empty label
  // creates no Text child, and Localize then leaves the button unchanged.
  if (!label.empty()) Caption(rect, "Text", label, fontSize);
  return button;
}

engine::Image* FormLayout::Picture(engine::Transform* parent, const std::string& name, const std::string& sprite,
                                   engine::Vector2 anchor, engine::Vector2 pos, engine::Vector2 size) {
  auto* image = Place(parent, name, anchor, pos, size)->gameObject()->AddComponent<engine::Image>();
  if (!sprite.empty()) image->SetSprite(sprite);
  image->SetPreserveAspect(true);
  image->SetRaycastTarget(false);
  return image;
}

engine::Image* FormLayout::ProgressBar(engine::Transform* parent, const std::string& name, engine::Vector2 anchor,
                                       engine::Vector2 pos, engine::Vector2 size) {
  engine::RectTransform* track = Place(parent, name + "Back", anchor, pos, size);
  Paint(track, Palette::Panel, false);
  engine::Image* fill = Paint(Fill(track, name), Palette::Primary, false);
  fill->SetType(engine::Image::Type::Filled);
  fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
  return fill;
}

std::vector<engine::GameObject*> FormLayout::PictureRow(engine::Transform* parent, const std::string& name,
                                                        const std::string& sprite, int count, engine::Vector2 anchor,
                                                        engine::Vector2 pos, float step, engine::Vector2 size) {
  engine::RectTransform* row = Place(parent, name + "s", anchor, pos, {step * static_cast<float>(count), size.y});
  std::vector<engine::GameObject*> pictures;
  for (int k = 0; k < count; ++k) {
    // Centres the row on its middle: three pictures with step 50 stand at -50, 0 and 50, four at
    // -75, -25, 25 and 75. The half is computed in float, as whole numbers would drop it for even
    // counts.
    const float x = step * (static_cast<float>(k) - static_cast<float>(count - 1) / 2);
    pictures.push_back(
        Picture(row, name + std::to_string(k), sprite + std::to_string(k), Centre, {x, 0}, size)->gameObject());
  }
  return pictures;
}

engine::Slider* FormLayout::Slider(engine::Transform* parent, const std::string& name, engine::Vector2 anchor,
                                   engine::Vector2 pos, engine::Vector2 size, float inset, engine::Image** fill,
                                   engine::Image** handle) {
  engine::RectTransform* rect = Place(parent, name, anchor, pos, size);
  Paint(rect, Palette::PanelDark, true);
  engine::RectTransform* fillRect = Fill(Fill(rect, "Fill Area", inset, 0, inset, 0), "Fill");
  engine::Image* fillImage = Paint(fillRect, Palette::Primary, false);
  engine::RectTransform* handleRect = Fill(Fill(rect, "Handle Slide Area", inset, 0, inset, 0), "Handle");
  // On stretched anchors this adds to the area: 40 wider and 24 higher than the span between the
  // anchors.
  handleRect->SetSizeDelta({40, 24});
  engine::Image* handleImage = Paint(handleRect, Palette::Text, false);
  auto* slider = rect->gameObject()->AddComponent<engine::Slider>();
  slider->SetFillRect(fillRect);
  slider->SetHandleRect(handleRect);
  slider->SetTargetGraphic(handleImage);
  if (fill != nullptr) *fill = fillImage;
  if (handle != nullptr) *handle = handleImage;
  return slider;
}

engine::Toggle* FormLayout::Toggle(engine::Transform* parent, const std::string& name, const std::string& label,
                                   engine::Vector2 anchor, engine::Vector2 pos, engine::Vector2 size, int fontSize) {
  engine::RectTransform* rect = Place(parent, name, anchor, pos, size);
  engine::Image* image = Paint(rect, Palette::PanelDark, true);
  Caption(rect, "Text", label, fontSize);
  engine::RectTransform* check = Place(rect, "Checkmark", {0.5f, 0}, {0, 5}, {size.x - 16, 8});
  engine::Image* mark = Paint(check, Palette::Gold, false);
  auto* toggle = rect->gameObject()->AddComponent<engine::Toggle>();
  toggle->SetTargetGraphic(image);
  toggle->SetGraphic(mark);
  return toggle;
}

engine::RectTransform* FormLayout::ScrollList(engine::Transform* parent, const std::string& name,
                                              engine::RectTransform* viewport, engine::Vector2 anchor,
                                              engine::Vector2 pos, float width, float spacing) {
  engine::RectTransform* list = Place(parent, name, anchor, pos, {width, 0});
  // With the pivot at the middle of the top edge, the list starts at height 0 and grows downwards
  // from pos as the fitter follows its rows.
  list->SetPivot({0.5f, 1});
  list->SetAnchoredPosition(pos);
  // Alpha 0 also keeps PanelOf from taking the list for a panel, so text in the rows follows the
  // row's own panel or one further up.
  Paint(list, {0, 0, 0, 0}, true);  // drags between rows scroll too
  auto* rows = list->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  rows->spacing = spacing;
  rows->childAlignment = engine::TextAnchor::UpperCenter;
  rows->childControlWidth = rows->childControlHeight = false;
  rows->childForceExpandWidth = rows->childForceExpandHeight = false;
  rows->padding.top = rows->padding.bottom = static_cast<int>(spacing);
  list->gameObject()->AddComponent<engine::ContentSizeFitter>()->verticalFit =
      engine::ContentSizeFitter::FitMode::PreferredSize;
  auto* scroll = list->gameObject()->AddComponent<engine::ScrollRect>();
  scroll->SetContent(list);
  scroll->SetViewport(viewport);
  scroll->horizontal = false;
  scroll->vertical = true;
  scroll->movementType = engine::ScrollRect::MovementType::Clamped;
  list->gameObject()->AddComponent<engine::RectMask2D>();  // rows outside the window are hidden
  return list;
}

engine::Text* FormLayout::Localize(engine::Text* label, const std::string& key,
                                   const std::vector<std::string>& values) {
  if (label == nullptr) return nullptr;
  // An empty key turns the text already on the label into the key, so a label can be created with
  // its key as text.
  const std::string k = key.empty() ? label->text() : key;
  label->SetText(k);
  // The binding reads its key on waking, so the object sleeps while the key is set.
  engine::GameObject* go = label->gameObject();
  const bool active = go->activeSelf();
  go->SetActive(false);
  auto* binding = go->GetComponent<UILocalization>();
  if (binding == nullptr) binding = go->AddComponent<UILocalization>();
  binding->m_Key = k;
  binding->m_Values = values;
  // Restores the former state, so a hidden label stays hidden; the direct SetText below then fills
  // it in without waiting for it to wake.
  go->SetActive(active);
  binding->SetText();
  return label;
}

// Looks for the child Text that Caption made; a null button or one without that child is passed
// through, so the call can wrap the creation of a button.
engine::Button* FormLayout::Localize(engine::Button* button, const std::string& key) {
  if (button != nullptr)
    if (engine::GameObject* caption = button->gameObject()->FindChild("Text"))
      Localize(caption->GetComponent<engine::Text>(), key);
  return button;
}

engine::Toggle* FormLayout::Localize(engine::Toggle* toggle, const std::string& key) {
  if (toggle != nullptr)
    if (engine::GameObject* caption = toggle->gameObject()->FindChild("Text"))
      Localize(caption->GetComponent<engine::Text>(), key);
  return toggle;
}

namespace {
// Relative luminance of an sRGB colour: each channel is made linear, then weighted. The weights
// add up to 1, so black gives 0 and white 1. Alpha is ignored.
float Luminance(const engine::Color& c) {
  auto channel = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}
}  // namespace

float FormLayout::Contrast(const engine::Color& a, const engine::Color& b) {
  const float la = Luminance(a), lb = Luminance(b);
  // Lighter over darker, so the order of the arguments does not matter. The result runs from 1 for
  // equal colours to 1.05 / 0.05 = 21 for white on black.
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

void FormLayout::InkOn(engine::Text* label, const engine::Color& panel) {
  if (label != nullptr) label->SetColor(TextOn(panel));
}

engine::Color FormLayout::Readable(const engine::Color& color, const engine::Color& panel) {
  // Towards the panel's own ink in tenths, so a seat's colour stays as near to itself as reads.
  const engine::Color ink = TextOn(panel);
  // Step 0 is the colour itself, returned unchanged if it already reads; step 10 is the full ink.
  // If even that misses MinContrast, the ink is returned after the loop.
  for (int step = 0; step <= 10; ++step) {
    const float t = static_cast<float>(step) / 10;
    const engine::Color mixed{color.r + (ink.r - color.r) * t, color.g + (ink.g - color.g) * t,
                              color.b + (ink.b - color.b) * t, color.a};
    if (Contrast(mixed, panel) >= MinContrast) return mixed;
  }
  return ink;
}

engine::Color FormLayout::TextOn(const engine::Color& panel) {
  // A see-through panel is taken over black, as it shows over the dark screens and matches.
  const engine::Color seen{panel.r * panel.a, panel.g * panel.a, panel.b * panel.a, 1};
  // On Gold, white reaches about 2.2 and ink about 8.9, so ink is taken; a tie goes to white.
  return Contrast(Palette::Text, seen) >= Contrast(Palette::Ink, seen) ? Palette::Text : Palette::Ink;
}

}  // namespace Vorn::Main

#include "shell/FormLayout.h"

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

namespace Vorn::Main {

engine::Color FormLayout::Rgb(int r, int g, int b, float a) { return {r / 255.0f, g / 255.0f, b / 255.0f, a}; }

const engine::Color FormLayout::Palette::Screen = FormLayout::Rgb(28, 36, 64);
const engine::Color FormLayout::Palette::Backdrop = FormLayout::Rgb(8, 10, 22, 0.78f);
const engine::Color FormLayout::Palette::Panel = FormLayout::Rgb(46, 60, 102);
const engine::Color FormLayout::Palette::PanelDark = FormLayout::Rgb(34, 44, 78);
const engine::Color FormLayout::Palette::Primary = FormLayout::Rgb(46, 160, 80);
const engine::Color FormLayout::Palette::Secondary = FormLayout::Rgb(44, 112, 196);
const engine::Color FormLayout::Palette::Danger = FormLayout::Rgb(196, 62, 62);
const engine::Color FormLayout::Palette::Gold = FormLayout::Rgb(214, 156, 24);
const engine::Color FormLayout::Palette::Text = FormLayout::Rgb(255, 255, 255);
const engine::Color FormLayout::Palette::TextDim = FormLayout::Rgb(196, 206, 228);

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
  rect->SetAnchors(anchor, anchor);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(pos);
  return rect;
}

engine::RectTransform* FormLayout::Fill(engine::Transform* parent, const std::string& name, float left, float bottom,
                                        float right, float top) {
  engine::RectTransform* rect = engine::RectTransform::CreateObject(name, parent);
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetSizeDelta({-(left + right), -(bottom + top)});
  rect->SetAnchoredPosition({(left - right) / 2, (bottom - top) / 2});
  return rect;
}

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
  Paint(Fill(root, "Background"), background, true);
  return root;
}

engine::Text* FormLayout::Label(engine::Transform* parent, const std::string& name, const std::string& text,
                                engine::Vector2 anchor, engine::Vector2 pos, engine::Vector2 size, int fontSize,
                                engine::TextAnchor align, const engine::Color& color) {
  auto* label = Place(parent, name, anchor, pos, size)->gameObject()->AddComponent<engine::Text>();
  label->SetText(text);
  label->SetFontSize(fontSize);
  label->SetAlignment(align);
  label->SetColor(color);
  label->SetRaycastTarget(false);
  return label;
}

engine::Text* FormLayout::Caption(engine::Transform* parent, const std::string& name, const std::string& text,
                                  int fontSize, engine::TextAnchor align) {
  auto* label = Fill(parent, name, 8, 4, 8, 4)->gameObject()->AddComponent<engine::Text>();
  label->SetText(text);
  label->SetFontSize(fontSize);
  label->SetAlignment(align);
  label->SetColor(Palette::Text);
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
  list->SetPivot({0.5f, 1});
  list->SetAnchoredPosition(pos);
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

}  // namespace Vorn::Main

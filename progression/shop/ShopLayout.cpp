/*
 * Static helpers that create UI objects under a given parent and return the component a caller
 * goes on to configure. Place and Fill make the bare rectangles, Paint gives a rectangle its
 * coloured image, and the other helpers are combinations of these. Apart from the constant palette
 * no state is kept, so calls depend only on their arguments. Each helper that adds a graphic also
 * sets whether it takes taps.
 */
#include "progression/shop/ShopLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Vorn::Main {

const engine::Color ShopLayout::Palette::Screen = Rgb(28, 36, 64);
// The one palette entry with an alpha below 1, so what lies behind it stays partly visible.
const engine::Color ShopLayout::Palette::Backdrop = Rgb(8, 10, 22, 0.78f);
const engine::Color ShopLayout::Palette::Panel = Rgb(46, 60, 102);
const engine::Color ShopLayout::Palette::PanelDark = Rgb(34, 44, 78);
const engine::Color ShopLayout::Palette::Primary = Rgb(46, 160, 80);
const engine::Color ShopLayout::Palette::Secondary = Rgb(44, 112, 196);
const engine::Color ShopLayout::Palette::Danger = Rgb(196, 62, 62);
const engine::Color ShopLayout::Palette::Gold = Rgb(214, 156, 24);
const engine::Color ShopLayout::Palette::Text = Rgb(255, 255, 255);
const engine::Color ShopLayout::Palette::TextDim = Rgb(196, 206, 228);

engine::RectTransform* ShopLayout::Place(engine::Transform* parent, const std::string& name, engine::Vector2 anchor,
                                         engine::Vector2 pos, engine::Vector2 size) {
  engine::RectTransform* rect = engine::RectTransform::CreateObject(name, parent);
  // Both anchors share one point, which makes the size delta the rectangle's real size,
  // independent of the parent's.
  rect->SetAnchors(anchor, anchor);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(pos);
  return rect;
}

engine::RectTransform* ShopLayout::Fill(engine::Transform* parent, const std::string& name, float left, float bottom,
                                        float right, float top) {
  engine::RectTransform* rect = engine::RectTransform::CreateObject(name, parent);
  rect->SetAnchors({0, 0}, {1, 1});
  // The anchors span the parent, so the size delta is what is taken off its size. In a parent 720
  // wide, margins of 20 left and 40 right give a width of 660 and a shift of -10, which covers 20
  // to 680.
  rect->SetSizeDelta({-(left + right), -(bottom + top)});
  rect->SetAnchoredPosition({(left - right) / 2, (bottom - top) / 2});
  return rect;
}

engine::Image* ShopLayout::Paint(engine::RectTransform* rect, const engine::Color& color, bool blocksTaps) {
  // An image already on the object is reused, so painting a rectangle again recolours it and adds
  // no second image.
  auto* image = rect->gameObject()->GetComponent<engine::Image>();
  if (!image) image = rect->gameObject()->AddComponent<engine::Image>();
  image->SetColor(color);
  image->SetRaycastTarget(blocksTaps);
  return image;
}

engine::Image* ShopLayout::Panel(engine::Transform* parent, const std::string& name, engine::Vector2 anchor,
                                 engine::Vector2 pos, engine::Vector2 size, const engine::Color& color) {
  return Paint(Place(parent, name, anchor, pos, size), color, true);
}

engine::RectTransform* ShopLayout::FormRoot(engine::Transform* parent, const std::string& name,
                                            const engine::Color& background) {
  engine::RectTransform* root = Fill(parent, name);
  // The colour goes on a stretched child, made before any content the caller adds; the root itself
  // carries no image.
  Paint(Fill(root, "Background"), background, true);
  return root;
}

engine::Text* ShopLayout::Label(engine::Transform* parent, const std::string& name, const std::string& text,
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

engine::Text* ShopLayout::Caption(engine::Transform* parent, const std::string& name, const std::string& text,
                                  int fontSize, engine::TextAnchor align) {
  // Margins of 8 at the sides and 4 above and below leave 184 x 52 for the text on a 200 x 60
  // button.
  auto* label = Fill(parent, name, 8, 4, 8, 4)->gameObject()->AddComponent<engine::Text>();
  label->SetText(text);
  label->SetFontSize(fontSize);
  label->SetAlignment(align);
  label->SetColor(Palette::Text);
  // Keeps the text from catching taps meant for the button or toggle under it.
  label->SetRaycastTarget(false);
  return label;
}

engine::Button* ShopLayout::Button(engine::Transform* parent, const std::string& name, const std::string& label,
                                   engine::Vector2 anchor, engine::Vector2 pos, engine::Vector2 size,
                                   const engine::Color& color, int fontSize) {
  engine::RectTransform* rect = Place(parent, name, anchor, pos, size);
  // This image both receives the taps and serves as the button's target graphic, so it has to
  // exist before the button is wired.
  engine::Image* image = Paint(rect, color, true);
  auto* button = rect->gameObject()->AddComponent<engine::Button>();
  button->SetTargetGraphic(image);
  if (!label.empty()) Caption(rect, "Text", label, fontSize);
  return button;
}

engine::Image* ShopLayout::Picture(engine::Transform* parent, const std::string& name, const std::string& sprite,
                                   engine::Vector2 anchor, engine::Vector2 pos, engine::Vector2 size) {
  auto* image = Place(parent, name, anchor, pos, size)->gameObject()->AddComponent<engine::Image>();
  if (!sprite.empty()) image->SetSprite(sprite);
  // The sprite keeps its proportions, so `size` is a box to fit into and not the exact drawn size.
  image->SetPreserveAspect(true);
  image->SetRaycastTarget(false);
  return image;
}

engine::Toggle* ShopLayout::Toggle(engine::Transform* parent, const std::string& name, const std::string& label,
                                   engine::Vector2 anchor, engine::Vector2 pos, engine::Vector2 size) {
  engine::RectTransform* rect = Place(parent, name, anchor, pos, size);
  engine::Image* image = Paint(rect, Palette::PanelDark, true);
  Caption(rect, "Text", label, ButtonSize);
  // The mark is a bar along the bottom edge: centred 5 above it and 8 high, it covers 1 to 9, and
  // a toggle 200 wide gets a bar of 184.
  engine::Image* mark = Paint(Place(rect, "Checkmark", {0.5f, 0}, {0, 5}, {size.x - 16, 8}), Palette::Gold, false);
  auto* toggle = rect->gameObject()->AddComponent<engine::Toggle>();
  toggle->SetTargetGraphic(image);
  toggle->SetGraphic(mark);
  return toggle;
}

}  // namespace Vorn::Main

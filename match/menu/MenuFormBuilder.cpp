/*
 * Lets the menu forms fetch their parts by name without caring whether a template supplied them.
 * Child is the base of the others: it finds the object or creates it, and Button, Label, Picture
 * and Slider then add whichever components it lacks. Existing components are reused, so a
 * template's look is kept. InkOnPanel works on a form already built and recolours its
 * free-standing labels.
 */
#include "match/menu/MenuFormBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "shell/FormLayout.h"

namespace Vorn::Main {

engine::GameObject* MenuFormBuilder::Child(engine::Transform* root, const std::string& name) {
  if (engine::Transform* t = root->Find(name)) return t->gameObject();
  return engine::RectTransform::CreateObject(name, root)->gameObject();
}

engine::GameObject* MenuFormBuilder::Button(engine::Transform* root, const std::string& name,
                                            std::function<void()> onClick) {
  engine::GameObject* go = Child(root, name);
  if (go->GetComponent<engine::Image>() == nullptr) go->AddComponent<engine::Image>();
  auto* button = go->GetComponent<engine::Button>();
  if (button == nullptr) button = go->AddComponent<engine::Button>();
  // Adds a listener and does not replace earlier ones, so calling this twice for the same button
  // makes one click run both handlers.
  button->onClick().AddListener(std::move(onClick));
  return go;
}

engine::Text* MenuFormBuilder::Label(engine::Transform* root, const std::string& name) {
  engine::GameObject* go = Child(root, name);
  auto* text = go->GetComponent<engine::Text>();
  return text != nullptr ? text : go->AddComponent<engine::Text>();
}

engine::Image* MenuFormBuilder::Picture(engine::Transform* root, const std::string& name) {
  engine::GameObject* go = Child(root, name);
  auto* image = go->GetComponent<engine::Image>();
  return image != nullptr ? image : go->AddComponent<engine::Image>();
}

engine::Slider* MenuFormBuilder::Slider(engine::Transform* root, const std::string& name, engine::Image** fill,
                                        engine::Image** handle) {
  engine::GameObject* go = Child(root, name);
  auto* slider = go->GetComponent<engine::Slider>();
  if (slider == nullptr) slider = go->AddComponent<engine::Slider>();
  // A template's slider keeps its own fill and handle; a bare one gets them as children.
  engine::Image* f = slider->fillRect() != nullptr ? slider->fillRect()->gameObject()->GetComponent<engine::Image>()
                                                   : Picture(go->transform(), "Fill");
  engine::Image* h = slider->handleRect() != nullptr ? slider->handleRect()->gameObject()->GetComponent<engine::Image>()
                                                     : Picture(go->transform(), "Handle");
  // Only a slider without a rectangle reaches the dereference, and then Picture has just made the
  // image. A template's fill or handle that has no Image gives a null pointer, which is passed on
  // to the caller.
  if (slider->fillRect() == nullptr) slider->SetFillRect(engine::RectTransform::Of(f->gameObject()));
  if (slider->handleRect() == nullptr) slider->SetHandleRect(engine::RectTransform::Of(h->gameObject()));
  // Either output may be null when the caller does not need that image.
  if (fill != nullptr) *fill = f;
  if (handle != nullptr) *handle = h;
  return slider;
}

void MenuFormBuilder::InkOnPanel(engine::Transform* root, const engine::Color& panel) {
  if (root == nullptr) return;
  for (engine::Text* label : root->gameObject()->GetComponentsInChildren<engine::Text>(true)) {
    bool onControl = false;
    // Climbs from the label's own object towards root and stops at the first button. A caption
    // inside GoldBtn is skipped, while a label directly under root is inked. Root itself is not
    // tested, so a button on it would not exempt the labels.
    for (engine::Transform* t = label->transform(); t != nullptr && t != root && !onControl; t = t->parent())
      onControl = t->gameObject()->GetComponent<engine::Button>() != nullptr;
    if (!onControl) FormLayout::InkOn(label, panel);
  }
}

}  // namespace Vorn::Main

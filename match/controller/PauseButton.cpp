/*
 * Opens the pause form on a click, which Awake hooks to the Button of the same object. Add makes
 * the same button in code for a parent that has none.
 */
#include "match/controller/PauseButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "match/MatchServices.h"
#include "match/MenuFormId.h"
#include "shell/FormLayout.h"

namespace Vorn::Main {

void PauseButton::Awake() {
  // Without a Button on the object nothing is hooked and clicks go unnoticed.
  if (auto* button = gameObject()->GetComponent<engine::Button>()) {
    button->onClick().AddListener([this] { OnPauseButtonClick(); });
  }
}

void PauseButton::OnPauseButtonClick() {
  MatchServices::Of(this).PlaySound(MatchServices::SoundClick);
  MatchServices::Of(this).OpenUIForm(MenuFormId::PauseView);
}

engine::Button* PauseButton::Add(engine::Transform* parent, engine::Vector2 anchor, engine::Vector2 position,
                                 engine::Vector2 size) {
  engine::Button* pause = FormLayout::Button(parent, "PauseBtn", "", anchor, position, size, FormLayout::Palette::Text);
  pause->gameObject()->GetComponent<engine::Image>()->SetSprite("Widgets/pause");
  // Added last, so that its Awake can find the Button made above.
  pause->gameObject()->AddComponent<PauseButton>();
  return pause;
}

}  // namespace Vorn::Main

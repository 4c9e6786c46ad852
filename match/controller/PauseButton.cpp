#include "match/controller/PauseButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "match/MatchContext.h"
#include "match/MenuFormId.h"
#include "match/MenuServices.h"
#include "shell/FormLayout.h"

namespace Vorn::Main {

void PauseButton::Awake() {
  if (auto* button = gameObject()->GetComponent<engine::Button>()) {
    button->onClick().AddListener([this] { OnPauseButtonClick(); });
  }
}

void PauseButton::OnPauseButtonClick() {
  MenuServices::PlaySound(MenuServices::SoundClick);
  MatchContext::OpenUIForm(MenuFormId::PauseView);
}

engine::Button* PauseButton::Add(engine::Transform* parent, engine::Vector2 anchor, engine::Vector2 position,
                                 engine::Vector2 size) {
  engine::Button* pause = FormLayout::Button(parent, "PauseBtn", "", anchor, position, size, FormLayout::Palette::Text);
  pause->gameObject()->GetComponent<engine::Image>()->SetSprite("Widgets/pause");
  pause->gameObject()->AddComponent<PauseButton>();
  return pause;
}

}  // namespace Vorn::Main

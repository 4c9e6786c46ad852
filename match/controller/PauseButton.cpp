#include "match/controller/PauseButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "match/MatchContext.h"
#include "match/MenuFormId.h"
#include "match/MenuServices.h"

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

}  // namespace Vorn::Main

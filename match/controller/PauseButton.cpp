#include "match/controller/PauseButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "match/MatchServices.h"
#include "match/MenuFormId.h"

namespace Vorn::Main {

void PauseButton::Awake() {
  if (auto* button = gameObject()->GetComponent<engine::Button>()) {
    button->onClick().AddListener([this] { OnPauseButtonClick(); });
  }
}

void PauseButton::OnPauseButtonClick() {
  MatchServices::Of(this).PlaySound(MatchServices::SoundClick);
  MatchServices::Of(this).OpenUIForm(MenuFormId::PauseView);
}

}  // namespace Vorn::Main

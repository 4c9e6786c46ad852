/*
 * Hooks the click of the Button on its own object when it wakes. The click then reads the running
 * game's id once and uses it twice: to choose the form and as the data that form opens with.
 */
#include "match/controller/GamingPackageButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "match/GamingComponent.h"
#include "match/MatchServices.h"
#include "match/controller/GamingPackageViewData.h"

namespace Vorn::Main {

int GamingPackageButton::FormIdOf(int gameID) {
  return gameID == static_cast<int>(GameID::ZombieSurvival) ? GamingPackageView1 : GamingPackageView;
}

void GamingPackageButton::Awake() {
  if (auto* button = gameObject()->GetComponent<engine::Button>())
    button->onClick().AddListener([this] { OnPackageButtonClick(); });
}

void GamingPackageButton::OnPackageButtonClick() {
  MatchServices::Of(this).PlaySound(MatchServices::SoundClick);
  GamingPackageViewData data;
  // Without a gaming component the id is 0, and a form still opens.
  data.GameID =
      MatchServices::Of(this).gaming() != nullptr ? static_cast<int>(MatchServices::Of(this).gaming()->CurGameID()) : 0;
  MatchServices::Of(this).OpenUIForm(FormIdOf(data.GameID), data);
}

}  // namespace Vorn::Main

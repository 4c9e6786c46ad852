#include "match/controller/GamingPackageButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "match/GamingComponent.h"
#include "match/MatchContext.h"
#include "match/MenuServices.h"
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
  MenuServices::PlaySound(MenuServices::SoundClick);
  GamingPackageViewData data;
  data.GameID = MatchContext::Gaming != nullptr ? static_cast<int>(MatchContext::Gaming->CurGameID()) : 0;
  MatchContext::OpenUIForm(FormIdOf(data.GameID), data);
}

}  // namespace Vorn::Main

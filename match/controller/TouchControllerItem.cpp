/*
 * Links one button to one player: a click is passed to the manager of the current match under
 * playerIndex, which the owner has to set. Awake finds the parts that the other methods use, and
 * these do nothing while their part is missing.
 */
#include "match/controller/TouchControllerItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "match/GamingComponent.h"
#include "match/IGamingManager.h"
#include "match/MatchServices.h"

namespace Vorn::Main {

void TouchControllerItem::Awake() {
  self_ = engine::RectTransform::Of(gameObject());
  if (auto* button = gameObject()->GetComponent<engine::Button>()) {
    button->onClick().AddListener([this] { OnItemCilck(); });
  }
  // An effect assigned beforehand is kept; otherwise a child named "Fire" is taken if there is
  // one.
  if (uiFireEffect == nullptr) {
    if (engine::Transform* t = transform()->Find("Fire")) uiFireEffect = t->gameObject();
  }
}

void TouchControllerItem::SetPosition(const ControllerPositionData& positionData) {
  if (self_ == nullptr) return;
  self_->SetAnchors(positionData.anchors, positionData.anchors);
  self_->SetAnchoredPosition(positionData.anchoredPosition);
  self_->SetLocalEulerAngles(positionData.eulerAngles);
}

void TouchControllerItem::OnItemCilck() {
  GamingComponent* gaming = MatchServices::Of(this).gaming();
  // Looked up on each click, so a change of match needs no new hook; without a manager the click
  // is dropped.
  IGamingManager* m = gaming != nullptr ? gaming->curGameManager : nullptr;
  if (m != nullptr) m->OnPlayerTouchDown(playerIndex);
}

void TouchControllerItem::PlayUIFireEffect(bool active) {
  if (uiFireEffect != nullptr) uiFireEffect->SetActive(active);
}

}  // namespace Vorn::Main

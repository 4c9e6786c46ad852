/*
 * Scales a fill image to show a share of HP. Awake finds the fill child and measures its full
 * width, and later calls work from that width, so it has to run before the first SetHp.
 */
#include "games/floor/BumperCars/BumperCarsHpItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "match/GameCommonUtils.h"

namespace Vorn::Main {

void BumperCarsHpItem::Awake() {
  if (engine::Transform* fill = transform()->Find(fillName)) {
    _hpRect = engine::RectTransform::Of(fill->gameObject());
    _hpImg = fill->gameObject()->GetComponent<engine::Image>();
  }
  if (_hpRect != nullptr) _startWidth = _hpRect->sizeDelta().x;
}

engine::RectTransform* BumperCarsHpItem::rectTransform() const { return engine::RectTransform::Of(gameObject()); }

void BumperCarsHpItem::SetColor(int playerIndex) {
  if (_hpImg != nullptr) _hpImg->SetColor(GameCommonUtils::GetPlayerNoAlphaColor(playerIndex));
}

void BumperCarsHpItem::SetHp(float hp) {
  // Scaled from the measured width, not the current one, so repeated calls don't compound: 80 wide
  // at 0.25 gives 20.
  if (_hpRect != nullptr) _hpRect->SetSizeDelta({_startWidth * hp, _hpRect->sizeDelta().y});
  // A later positive share doesn't bring the bar back; that takes Show(true).
  if (hp <= 0) Show(false);
}

void BumperCarsHpItem::Show(bool active) { gameObject()->SetActive(active); }

}  // namespace Vorn::Main

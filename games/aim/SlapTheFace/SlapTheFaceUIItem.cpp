/*
 * Drives one seat's corner of the HUD: Bind stores the parts and measures the bar, after which the
 * setters move the pointer and fill the hit-point gauge. A shadow marks where the pointer stood
 * and grows until its tween ends and hides it. Parts that are null are skipped.
 */
#include "games/aim/SlapTheFace/SlapTheFaceUIItem.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "match/GameCommonUtils.h"

namespace Vorn::Main {

void SlapTheFaceUIItem::Bind(engine::Image* progress, engine::Image* hp, engine::RectTransform* point,
                             engine::RectTransform* pointShadow) {
  _imgProgress = progress;
  _imgHP = hp;
  rectPoint = point;
  rectPointShadow = pointShadow;
  // Half the width, as progress runs from -1 to 1 around the middle: with 85, a progress of 0.5
  // lands at 42.5. It is measured once, so a later resize needs another Bind.
  if (auto* bar = progress != nullptr ? engine::RectTransform::Of(progress->gameObject()) : nullptr)
    _progressWidth = bar->rect().width / 2;
}

void SlapTheFaceUIItem::SetPoint(float progress) {
  if (rectPoint == nullptr) return;
  rectPoint->SetAnchoredPosition({_progressWidth * progress, rectPoint->anchoredPosition().y});
}

void SlapTheFaceUIItem::SetPlayerIndex(int playerIndex) {
  if (_imgHP != nullptr) _imgHP->SetColor(GameCommonUtils::GetPlayerColor(playerIndex));
}

void SlapTheFaceUIItem::SetHPProgress(float progress) {
  if (_imgHP != nullptr) _imgHP->SetFillAmount(progress);
}

void SlapTheFaceUIItem::ShowShadow() {
  if (rectPointShadow == nullptr || rectPoint == nullptr) return;
  // Otherwise the earlier tween would go on scaling the shadow and hide the new one too soon.
  if (_shadowTween != nullptr) _shadowTween->Kill();
  // A copy of the position, so the shadow stays put while the pointer moves on.
  rectPointShadow->SetAnchoredPosition(rectPoint->anchoredPosition());
  rectPointShadow->SetLocalScale({1, 1, 0});
  rectPointShadow->gameObject()->SetActive(true);
  _shadowTween =
      engine::Tweens::Scale(rectPointShadow, {_shadowSize.x, _shadowSize.y, 0}, shadowTime)->OnComplete([this] {
        HideShadow();
      });
}

void SlapTheFaceUIItem::HideShadow() {
  if (rectPointShadow == nullptr) return;
  rectPointShadow->gameObject()->SetActive(false);
  rectPointShadow->SetLocalScale({1, 1, 0});
}

void SlapTheFaceUIItem::ResetUI() {
  if (_shadowTween != nullptr) _shadowTween->Kill();
  _shadowTween = nullptr;
  HideShadow();  // a shadow cut short by the end of the last match goes too
}

}  // namespace Vorn::Main

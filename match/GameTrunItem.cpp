/*
 * Animates a turn banner by scale alone. Show starts from zero scale and, when asked to appear,
 * grows the banner to full size while a timer sets the warp flag shortly after. ResetItem undoes
 * all of this for the next opening.
 */
#include "match/GameTrunItem.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/GameCommonUtils.h"
#include "shell/FormLayout.h"

namespace Vorn::Main {

void GameTrunItem::Bind() {
  if (bound_) return;
  bound_ = true;
  _img = gameObject()->GetComponentInChildren<engine::Image>(true);
  _text = gameObject()->GetComponentInChildren<engine::Text>(true);
}

void GameTrunItem::Show(bool value) {
  transform()->SetLocalScale({0, 0, 0});
  if (!value) return;
  if (_tween) _tween->Kill();
  _tween = engine::Tweens::Scale(transform(), 1.0f, 0.3f);
  Invoke("SetWarpText", 0.1f, [this] { SetWarpText(); });
}

void GameTrunItem::SetWarpText() {
  if (gameObject()->activeInHierarchy()) warpStarted_ = true;
}

void GameTrunItem::SetColor(int index) {
  Bind();
  if (_img != nullptr) _img->SetColor(GameCommonUtils::GetPlayerNoAlphaColor(index));
  FormLayout::InkOn(_text, GameCommonUtils::GetPlayerNoAlphaColor(index));
}

void GameTrunItem::ResetItem() {
  if (_tween) {
    _tween->Kill();
    _tween.reset();
  }
  transform()->SetLocalScale({0, 0, 0});
  // A pending timer would otherwise set the warp flag again after the reset.
  CancelInvoke();
  warpStarted_ = false;
}

}  // namespace Vorn::Main

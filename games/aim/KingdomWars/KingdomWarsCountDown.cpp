/*
 * Shows a hold countdown as whole seconds and a scaled bar; Awake must run first, because it
 * records the bar's full width that UpdateTime then scales from.
 */
#include "games/aim/KingdomWars/KingdomWarsCountDown.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace Vorn::Main {

void KingdomWarsCountDown::Awake() {
  if (_transProgress == nullptr && _spriteProgress != nullptr) _transProgress = _spriteProgress->transform();
  if (_transProgress != nullptr) _progressWidth = _transProgress->localScale().x;
}

void KingdomWarsCountDown::UpdateTime(float time, float percent) {
  // The cast drops the fraction, so 19.9 shows 19 and the last second shows 0.
  if (_txtTime != nullptr) _txtTime->text = std::to_string(static_cast<int>(time));
  // Scaling from the recorded width, not the current one, keeps repeated calls from compounding.
  if (_transProgress != nullptr) _transProgress->SetLocalScale({_progressWidth * percent, 5, 1});
}

void KingdomWarsCountDown::SetProgressColor(const engine::Color& color) {
  if (_spriteProgress != nullptr) _spriteProgress->color = color;
}

}  // namespace Vorn::Main

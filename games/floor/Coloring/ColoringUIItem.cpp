#include "games/floor/Coloring/ColoringUIItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "match/GameCommonUtils.h"

namespace Vorn::Main {

void ColoringUIItem::Awake() { cacheRectTransform = engine::RectTransform::Of(gameObject()); }

void ColoringUIItem::SetScore(int score) {
  // Every cell change refreshes every badge; only a new number is set.
  if (_scoreTxt == nullptr || score == _shown) return;
  _shown = score;
  _scoreTxt->SetText(std::to_string(score));
}

void ColoringUIItem::SetBgColor(int playerIndex) {
  if (_scoreBg != nullptr) _scoreBg->SetColor(GameCommonUtils::GetPlayerColor(playerIndex));
}

}  // namespace Vorn::Main

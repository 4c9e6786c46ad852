/*
 * Shows a score and a player's colour through the text and image that Awake finds among the
 * object's children, so Awake must have run before SetScore can show a number.
 */
#include "match/CommonScoreItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "match/GameCommonUtils.h"
#include "shell/FormLayout.h"

namespace Vorn::Main {

void CommonScoreItem::Awake() {
  cacheRectTransform = engine::RectTransform::Of(gameObject());
  _scoreTxt = gameObject()->GetComponentInChildren<engine::Text>(true);
  _scoreBg = gameObject()->GetComponentInChildren<engine::Image>(true);
}

void CommonScoreItem::SetScore(int score) {
  // Games refresh every badge on every change; an unchanged number is left alone.
  std::string text = std::to_string(score);
  if (_scoreTxt != nullptr && _scoreTxt->text() != text) _scoreTxt->SetText(text);
}

// An index outside 1 to 4 gives white, the fallback of GetPlayerColor. The text is handed the same
// colour as the background, so keep the two calls on one index.
void CommonScoreItem::SetBgColor(int playerIndex) {
  if (_scoreBg != nullptr) _scoreBg->SetColor(GameCommonUtils::GetPlayerColor(playerIndex));
  FormLayout::InkOn(_scoreTxt, GameCommonUtils::GetPlayerColor(playerIndex));
}

void CommonScoreItem::ResetItem() {
  if (_scoreTxt != nullptr) _scoreTxt->SetText("0");
}

}  // namespace Vorn::Main

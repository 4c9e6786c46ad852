/*
 * Shows one seat's score and colour on its badge. References not set by the builder are looked up
 * in Awake, and the setters skip a part that is still missing.
 */
#include "games/table/MenoryCards/MenoryCardsUIItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "match/GameCommonUtils.h"
#include "shell/FormLayout.h"

namespace Vorn::Main {

void MenoryCardsUIItem::Awake() {
  if (_scoreBg == nullptr) _scoreBg = gameObject()->GetComponent<engine::Image>();
  if (_scoreText == nullptr) _scoreText = gameObject()->GetComponentInChildren<engine::Text>(true);
}

void MenoryCardsUIItem::SetBgColor(int playerIndex) {
  // One colour drives both the background and the ink, so the text is adjusted whenever the panel
  // behind it changes.
  const engine::Color colour = GameCommonUtils::GetPlayerColor(playerIndex);
  if (_scoreBg != nullptr) _scoreBg->SetColor(colour);
  if (_scoreText != nullptr) FormLayout::InkOn(_scoreText, colour);
}

void MenoryCardsUIItem::SetScore(int score) {
  if (_scoreText != nullptr) _scoreText->SetText(std::to_string(score));
}

engine::RectTransform* MenoryCardsUIItem::RectTransform() const { return engine::RectTransform::Of(gameObject()); }

}  // namespace Vorn::Main

/*
 * Keeps the last score set, even when there is no text to show it.
 */
#include "games/table/Pool/PoolViewScoreItem.h"

#include <string>

#include "engine/ui/Text.h"

namespace Vorn::Main {

void PoolViewScoreItem::SetScore(int score) {
  _shown = score;
  if (_scoreText != nullptr) _scoreText->SetText(std::to_string(score));
}

}  // namespace Vorn::Main

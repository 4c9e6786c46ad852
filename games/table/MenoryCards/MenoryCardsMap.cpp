/*
 * Tints the table background for a 1-based seat; a missing background or a seat without a colour
 * changes nothing.
 */
#include "games/table/MenoryCards/MenoryCardsMap.h"

#include "engine/render/SpriteRenderer.h"

namespace Vorn::Main {

void MenoryCardsMap::SetBgColor(int playerIndex) {
  if (_bgColor == nullptr || playerIndex < 1 || playerIndex > static_cast<int>(colors.size())) return;
  _bgColor->color = colors[static_cast<size_t>(playerIndex - 1)];
}

}  // namespace Vorn::Main

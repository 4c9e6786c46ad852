/*
 * Dresses a painter's body and hand for one seat; the index must fit both sprite lists, or nothing
 * changes, skinIndex() included.
 */
#include "games/floor/Coloring/ColoringPlayerSkin.h"

#include "games/floor/Coloring/ColoringSprite.h"

namespace Vorn::Main {

void ColoringPlayerSkin::SetSkin(int playerIndex) {
  if (playerIndex < 0 || playerIndex >= static_cast<int>(_bodySprites.size()) ||
      playerIndex >= static_cast<int>(_handSprites.size()))
    return;
  _skinIndex = playerIndex;
  ColoringSprite::Set(_bodyRenderer, _bodySprites[static_cast<size_t>(playerIndex)]);
  ColoringSprite::Set(_handRenderer, _handSprites[static_cast<size_t>(playerIndex)]);
}

}  // namespace Vorn::Main

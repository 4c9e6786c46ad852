/*
 * Remembers the last accepted index, -1 before the first, and gives its sprite to the renderer,
 * which may be null.
 */
#include "games/floor/TableSoccer/TableSoccerPlayerSkin.h"

#include "games/floor/TableSoccer/TableSoccerSprite.h"

namespace Vorn::Main {

void TableSoccerPlayerSkin::SetSkin(int playerIndex) {
  if (playerIndex < 0 || playerIndex >= static_cast<int>(_skinSprites.size())) return;
  _skinIndex = playerIndex;
  TableSoccerSprite::Set(_skinRenderer, _skinSprites[static_cast<size_t>(playerIndex)]);
}

}  // namespace Vorn::Main

/*
 * Writes the stored colour pixel by pixel through the wrapper; a width or height of zero writes
 * nothing.
 */
#include "games/floor/Coloring/paint/ClearToColorPaintingCommand.h"

#include "games/floor/Coloring/paint/Texture2DWrapper.h"

namespace Vorn::Main {

void ClearToColorPaintingCommand::Execute(Texture2DWrapper& inTexture, int inWidth, int inHeight) const {
  for (int y = 0; y < inHeight; ++y)
    for (int x = 0; x < inWidth; ++x) inTexture.SetPixel(x, y, _colourToClearTo);
}

}  // namespace Vorn::Main

#include "games/floor/Coloring/paint/DrawPaintingCommand.h"

namespace Vorn::Main {

void DrawPaintingCommand::Execute(bool /*inIsExtension: no extension stamps in this kit*/,
                                  const DrawFunction& draw) const {
  if (!draw) return;
  for (engine::Vector2 point : _points) draw(point, _drawColor);
}

}  // namespace Vorn::Main

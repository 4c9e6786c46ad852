#pragma once
// Fills the whole picture with one colour.
#include "engine/math/Color.h"
#include "games/floor/Coloring/paint/BasePaintingCommand.h"

namespace Vorn::Main {

class Texture2DWrapper;

class ClearToColorPaintingCommand : public BasePaintingCommand {
 public:
  ClearToColorPaintingCommand() = default;
  explicit ClearToColorPaintingCommand(const engine::Color& colour) : _colourToClearTo(colour) {}

  void SetColor(const engine::Color& colour) { _colourToClearTo = colour; }
  const engine::Color& colour() const { return _colourToClearTo; }
  // Every pixel (x, y) with x < inWidth and y < inHeight, row by row.
  void Execute(Texture2DWrapper& inTexture, int inWidth, int inHeight) const;
  void Clear() override { _colourToClearTo = engine::Color(0, 0, 0, 0); }

 private:
  engine::Color _colourToClearTo{0, 0, 0, 0};
};

}  // namespace Vorn::Main

#pragma once
// Stamps the brush at texture coordinates (each from 0 to 1) in one colour.
#include <functional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "games/floor/Coloring/paint/BasePaintingCommand.h"

namespace Vorn::Main {

class DrawPaintingCommand : public BasePaintingCommand {
 public:
  using DrawFunction = std::function<void(engine::Vector2 uv, const engine::Color& colour)>;

  DrawPaintingCommand() = default;
  DrawPaintingCommand(const engine::Color& drawColor, engine::Vector2 firstPoint)
      : _points{firstPoint}, _drawColor(drawColor) {}

  void SetDrawColor(const engine::Color& colour) { _drawColor = colour; }
  void AddPoint(engine::Vector2 inUV) { _points.push_back(inUV); }
  const std::vector<engine::Vector2>& points() const { return _points; }
  const engine::Color& drawColor() const { return _drawColor; }
  // Calls `draw` for every point in order with the command's colour.
  void Execute(bool inIsExtension, const DrawFunction& draw) const;
  void Clear() override {
    _drawColor = engine::Color(1, 0, 0, 1);
    _points.clear();
  }

 private:
  std::vector<engine::Vector2> _points;
  engine::Color _drawColor{1, 0, 0, 1};
};

}  // namespace Vorn::Main

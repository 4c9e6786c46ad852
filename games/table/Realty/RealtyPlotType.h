#pragma once
// The kinds of Realty board squares.

namespace Vorn::Main {

enum class RealtyPlotType {
  PlayerStartPoint = 0,
  TreasureBox = 1,
  Random1Point = 2,  // good luck
  Random2Point = 3,  // bad luck
  Empty = 4,         // a plot to buy and upgrade
  Hospital = 5,
};

}  // namespace Vorn::Main

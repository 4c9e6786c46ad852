#pragma once
// What a flight of the board form carries: money to a panel, a prop to its button, or a loss
// shown at the seat's own panel.

namespace Vorn::Main {

enum class RealtyFlyItemType { Score = 0, Dice = 1, Roadblock = 2, Boom = 3, FloatScore = 4 };

}  // namespace Vorn::Main

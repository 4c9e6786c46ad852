#pragma once
// The props a Realty seat holds and puts on squares.

namespace Vorn::Main {

enum class RealtyPropType { None = 0, Dice = 1, Roadblock = 2, Boom = 3 };

}  // namespace Vorn::Main

#pragma once
// What an arrow touched: the ground or a wall (None), or a hit zone of the other archer.
namespace Vorn::Main {

enum class ArcheryMasterPlayerPart { None = 0, Head = 1, Body = 2, Leg = 3 };

}  // namespace Vorn::Main

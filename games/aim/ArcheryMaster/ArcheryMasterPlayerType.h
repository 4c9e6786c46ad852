#pragma once
// The archer kind: the warrior is always player 1, the ninja always player 2.
namespace Vorn::Main {

enum class ArcheryMasterPlayerType { wusi = 0, renzhe = 1 };

}  // namespace Vorn::Main

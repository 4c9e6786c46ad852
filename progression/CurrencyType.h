#pragma once
// The currencies of the wallet; the number is part of the storage key.
namespace Vorn::Main {

enum class CurrencyType : int { Gold = 1 };

}  // namespace Vorn::Main

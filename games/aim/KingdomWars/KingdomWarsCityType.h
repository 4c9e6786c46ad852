#pragma once
// The kinds of city: a seat's capital, an ordinary city and the centre whose hold wins.
namespace Vorn::Main {

enum class KingdomWarsCityType { PlayerCity = 0, NomalCity = 1, CenterCity = 2 };

}  // namespace Vorn::Main

#pragma once
// A count per seat 1-4 (index 0 for "none", such as a match without a winner), as balance tests
// tally wins or first deaths, and its text for a failure message ("3 5 4 4").
#include <array>
#include <string>

namespace Vorn::Main {

using SeatCounts = std::array<int, 5>;

inline std::string SeatCountsText(const SeatCounts& n) {
  return std::to_string(n[1]) + " " + std::to_string(n[2]) + " " + std::to_string(n[3]) + " " + std::to_string(n[4]);
}

}  // namespace Vorn::Main

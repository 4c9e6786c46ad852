#pragma once
// The game's tuning (data/Modules/MenoryCards/MenoryCardsTuning.json): the 30 card places of the
// table (ten rows of three, row-major from the top row, symmetric about z = 0) and the four
// difficulty records (Easy, Medium, Hard, Extra). A file whose places are not 30, whose pair count
// is not 7, 11 or 15, or whose weights are negative or add up to more than 100 within a vector is
// logged and not used.
#include <array>
#include <vector>

#include "engine/math/MathTypes.h"
#include "games/table/MenoryCards/MenoryCardsAIData.h"
#include "match/kit/TuningReader.h"

namespace Vorn::Main {

struct MenoryCardsTuning {
  static constexpr int kPlaces = 30;

  std::vector<engine::Vector3> places = BuiltInPlaces();
  engine::Vector2 cardSize{1.15f, 1.0f};
  // Easy forgets often and plays the smallest deck; Extra remembers every pair it has seen.
  std::array<MenoryCardsAIData, 4> levels{{
      {7, {10, 30, 0}, {30, 30, 40}, {60, 0, 0}},
      {11, {15, 55, 0}, {60, 20, 20}, {80, 0, 0}},
      {15, {10, 80, 0}, {85, 5, 10}, {95, 0, 0}},
      {15, {0, 100, 0}, {100, 0, 0}, {100, 0, 0}},
  }};

  static std::vector<engine::Vector3> BuiltInPlaces();
  void Read(TuningReader& r);
  static MenoryCardsTuning Load();
};

}  // namespace Vorn::Main

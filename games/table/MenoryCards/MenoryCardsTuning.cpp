/*
 * Supplies the tuning: the built-in card places, and the reading of a file's values over the
 * defaults with a check on each group. A failed check is reported to the reader under its key.
 */
#include "games/table/MenoryCards/MenoryCardsTuning.h"

#include <string>

#include "match/kit/GameModule.h"

namespace Vorn::Main {

namespace {

constexpr const char* kLevelNames[] = {"easy", "medium", "hard", "extra"};

void ReadWeights(TuningReader& r, const char* key, engine::Vector3& weights) {
  // Each weight is limited on its own and then the sum: 60, 20, 20 passes, while 60, 30, 20 passes
  // the first test and fails the second with 110.
  r.Vector(key, weights, 0, 100);
  r.Check(weights.x + weights.y + weights.z <= 100, key, "weights that add up to at most 100");
}

}  // namespace

std::vector<engine::Vector3> MenoryCardsTuning::BuiltInPlaces() {
  // Ten rows 1.2 apart from z = 5.4 down to -5.4, three columns 1.45 apart.
  std::vector<engine::Vector3> places;
  // Place 0 is at x -1.45, z 5.4; place 29, in row 9 and column 2, is at x 1.45, z -5.4.
  for (int row = 0; row < 10; ++row)
    for (int col = 0; col < 3; ++col)
      places.push_back({-1.45f + 1.45f * static_cast<float>(col), 0, 5.4f - 1.2f * static_cast<float>(row)});
  return places;
}

void MenoryCardsTuning::Read(TuningReader& r) {
  r.Points("places", places, -20, 20, kPlaces);
  r.Check(places.size() == static_cast<size_t>(kPlaces), "places", "30 card places");
  r.Vector("cardSize", cardSize, 0.1f, 5);
  // Names and records are matched by index, so both arrays must keep the same order and length.
  for (size_t i = 0; i < levels.size(); ++i) {
    r.Object(kLevelNames[i], [this, i](TuningReader& level) {
      MenoryCardsAIData& data = levels[i];
      level.Number("cardCount", data.CardCount, 7, 15);
      level.Check(data.CardCount == 7 || data.CardCount == 11 || data.CardCount == 15, "cardCount",
                  "7, 11 or 15 pairs");
      ReadWeights(level, "firstRandom", data.firstRandom);
      ReadWeights(level, "secondRandom", data.secondRandom);
      ReadWeights(level, "thirdRandom", data.thirdRandom);
    });
  }
}

MenoryCardsTuning MenoryCardsTuning::Load() {
  return GameModule::Of(GameID::MemoryCards).LoadTuning<MenoryCardsTuning>();
}

}  // namespace Vorn::Main

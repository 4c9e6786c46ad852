/*
 * Fills the game's tuning in two passes: Read takes each key with its permitted range, then
 * ClampRoundTargets pulls the round lists into 0..maxTargets. Load runs both in that order. A
 * caller that goes through Parse alone has to call ClampRoundTargets itself before it uses the
 * lists.
 */
#include "games/floor/SpotItDifference/SpotItDifferenceTuning.h"

#include <climits>

#include "engine/core/Log.h"
#include "match/kit/GameModule.h"

namespace Vorn::Main {

void SpotItDifferenceTuning::Read(TuningReader& r) {
  // Any whole number is taken here and clamped after the read (ClampRoundTargets), so one bad
  // entry does not throw away the rest of the file.
  const size_t rounds = static_cast<size_t>(maxRounds);
  // The list may hold 1 to maxRounds entries; only its length is limited here, not the entries'
  // values.
  r.Numbers("easyRoundTargets", easyRoundTargets, 1, rounds, INT_MIN, INT_MAX);
  r.Numbers("mediumRoundTargets", mediumRoundTargets, 1, rounds, INT_MIN, INT_MAX);
  r.Numbers("hardRoundTargets", hardRoundTargets, 1, rounds, INT_MIN, INT_MAX);
  r.Number("roundTime", roundTime, 1, 60);
  r.Number("roundSwitchTime", roundSwitchTime, 1, 10);
  r.Number("playerMoveSpeedScale", playerMoveSpeedScale, 0.2f, 10);
  r.Object("body", [this](TuningReader& body) {
    body.Number("radius", bodyRadius, 0.05f, 0.39f);
    body.Number("mass", mass, 0.05f, 100);
    body.Number("drag", drag, 0, 50);
  });
}

// For example {8, -2, 150} becomes {8, 0, 101} and adds 2 to the result. A second call finds
// nothing left to change and returns 0.
int SpotItDifferenceTuning::ClampRoundTargets() {
  int clamped = 0;
  auto clamp = [&clamped](std::vector<int>& list, const char* name) {
    for (size_t i = 0; i < list.size(); ++i) {
      const int v = list[i];
      if (v >= 0 && v <= maxTargets) continue;
      list[i] = v < 0 ? 0 : maxTargets;
      ++clamped;
      // The entry is already overwritten here, so the old value comes from v.
      engine::Log::Warning("SpotItDifference: /" + std::string(name) + "/" + std::to_string(i) + ": " +
                           std::to_string(v) + " target tiles clamped to " + std::to_string(list[i]));
    }
  };
  clamp(easyRoundTargets, "easyRoundTargets");
  clamp(mediumRoundTargets, "mediumRoundTargets");
  clamp(hardRoundTargets, "hardRoundTargets");
  return clamped;
}

SpotItDifferenceTuning SpotItDifferenceTuning::Load() {
  SpotItDifferenceTuning tuning = GameModule::Of(GameID::SpotItDifference).LoadTuning<SpotItDifferenceTuning>();
  tuning.ClampRoundTargets();
  return tuning;
}

}  // namespace Vorn::Main

/*
 * Fills the tuning from a TuningReader, one key per field, with the allowed limits passed beside
 * each number. The colour lists share a helper that reads into a scratch list first, so a field is
 * replaced only when its whole list is accepted.
 */
#include "games/aim/KingdomWars/KingdomWarsTuning.h"

#include "engine/math/MathTypes.h"
#include "match/kit/GameModule.h"
#include "match/kit/TuningReader.h"

namespace Vorn::Main {

namespace {

constexpr size_t kSides = 4;

// A list of colours, each {"rgb": [r, g, b]} with channels from 0 to 255.
void Colors(TuningReader& r, const char* key, std::vector<engine::Color>& out, size_t count) {
  std::vector<engine::Vector3> rgb;
  r.Points(key, rgb, 0, 255, count, "rgb");
  r.Check(rgb.empty() || rgb.size() == count, key, "needs " + std::to_string(count) + " colours");
  // An empty or refused list returns before out is cleared, so the colours already in the field
  // stay.
  if (!r.ok() || rgb.empty()) return;
  out.clear();
  // Channels are scaled to the 0 to 1 range: 51 becomes 0.2. Alpha is fixed at 1.
  for (const engine::Vector3& c : rgb) out.emplace_back(c.x / 255, c.y / 255, c.z / 255, 1);
}

}  // namespace

void KingdomWarsTuning::Read(TuningReader& r) {
  r.Number("soldierMoveSpeed", soldierMoveSpeed, 0.2f, 10);
  r.Number("extraAIIntervel", extraAIIntervel, 0.2f, 10);
  Colors(r, "playerCityColorList", playerCityColorList, kSides);
  Colors(r, "lineColorList", lineColorList, kSides);
  // The helper works on lists, so the single colour is read as a list of one; if that stays empty,
  // the default is kept.
  std::vector<engine::Color> neutral;
  Colors(r, "defaultCityColor", neutral, 1);
  if (!neutral.empty()) defaultCityColor = neutral.front();
  Colors(r, "prismColors", prismColors, kSides);
  r.List<std::string>(
      "citySpriteList", citySpriteList, [](TuningReader& item, std::string& name) { item.Text("name", name); }, kSides);
  r.Number("viewHalfWidth", viewHalfWidth, 1, 20);
  r.Number("viewHalfDepth", viewHalfDepth, 1, 20);
}

KingdomWarsTuning KingdomWarsTuning::Load() {
  return GameModule::Of(GameID::KingdomWars).LoadTuning<KingdomWarsTuning>();
}

}  // namespace Vorn::Main

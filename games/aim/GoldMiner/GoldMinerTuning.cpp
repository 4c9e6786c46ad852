/*
 * Builds the built-in item layout and fills the tuning from a TuningReader, giving each value a
 * range or a length. Lists nest: a layout's items and bounds are read inside that layout's own
 * callback, through the reader handed to it. Checks after the reads cover what a range on one
 * value can't, such as an exact count, a non-empty list or the order of two values.
 */
#include "games/aim/GoldMiner/GoldMinerTuning.h"

#include <string>

#include "match/kit/GameModule.h"
#include "match/kit/TuningReader.h"

namespace Vorn::Main {

namespace {

constexpr float kMaxPlace = 50;
constexpr float kMaxSpeed = 30;
constexpr float kMaxPause = 20;

}  // namespace

GoldMinerTuning::Layout GoldMinerTuning::DefaultLayout() {
  Layout layout;
  using T = GoldMinerItemType;
  // Appends a finished copy to the layout, so the items keep the order of the calls below.
  auto item = [&layout](T type, float x, float z, float speed, int score, float radius) {
    Item it;
    it.data.ItemType = type;
    it.data.Speed = speed;
    it.data.Score = score;
    it.position = {x, z};
    it.radius = radius;
    layout.items.push_back(it);
  };
  item(T::Gem, 0, 0, 2.5f, 100, 0.3f);
  item(T::Gold, -2, 2, 1.2f, 50, 0.5f);
  item(T::Stone, 2, -2, 0.8f, 10, 0.5f);
  item(T::LuckyBag, 2, 2, 2, 20, 0.4f);
  // These match the default fieldHalfSize but are separate numbers: another field size in the data
  // does not move the built-in walls.
  const float w = 4.4f, d = 7.4f, t = 0.5f;
  // Each wall's centre lies half a thickness outside the field, which puts its inner face on the
  // edge: the right wall is centred at 4.65 and spans 4.4 to 4.9. The end walls are 9.8 wide, so
  // they also cover the corners.
  layout.bounds = {{{0, d + t / 2}, {2 * w + 2 * t, t}},
                   {{0, -d - t / 2}, {2 * w + 2 * t, t}},
                   {{w + t / 2, 0}, {t, 2 * d}},
                   {{-w - t / 2, 0}, {t, 2 * d}}};
  return layout;
}

void GoldMinerTuning::Read(TuningReader& r) {
  r.Number("countDownTime", countDownTime, 1, 600);
  r.Number("defaultSpeed", defaultSpeed, 0.1f, kMaxSpeed);
  r.Number("clickSpeedAdd", clickSpeedAdd, 0, kMaxSpeed);
  r.Number("clickSpeedAddTime", clickSpeedAddTime, 0, 10);
  r.Vector("fieldHalfSize", fieldHalfSize, 1, kMaxPlace);
  r.Number("hookRest", hookRest, 0, 0.99f);
  r.List<Placement>(
      "playerPositions", playerPositions,
      [](TuningReader& p, Placement& out) {
        p.Vector("position", out.position, -kMaxPlace, kMaxPlace);
        p.Number("rotationY", out.rotationY, -360, 360);
      },
      4);
  // Exactly four, since entry i belongs to seat i + 1.
  r.Check(playerPositions.size() == 4, "playerPositions", "needs 4 seat placements");
  r.List<std::string>(
      "hookSpriteList", hookSpriteList, [](TuningReader& s, std::string& out) { s.Text("sprite", out); }, 4);
  r.Check(hookSpriteList.size() == 4, "hookSpriteList", "needs 4 hook sprites");
  r.List<Layout>(
      "itemMap", itemMap,
      [](TuningReader& l, Layout& layout) {
        l.List<Item>(
            "items", layout.items,
            [](TuningReader& i, Item& item) {
              // The kind passes through an int to be read as a number. The limits 0 and 3 are Gem
              // and LuckyBag, so a new kind also needs a higher limit here.
              int type = static_cast<int>(item.data.ItemType);
              i.Number("ItemType", type, 0, 3);
              item.data.ItemType = static_cast<GoldMinerItemType>(type);
              // A speed of 0 or below would never bring the hook home.
              i.Number("Speed", item.data.Speed, 0.05f, kMaxSpeed);
              i.Number("Score", item.data.Score, 0, 10000);
              i.Vector("position", item.position, -kMaxPlace, kMaxPlace);
              i.Number("radius", item.radius, 0.05f, 5);
            },
            200);
        l.Check(!layout.items.empty(), "items", "needs at least one item");
        l.List<Bound>(
            "bounds", layout.bounds,
            [](TuningReader& b, Bound& bound) {
              b.Vector("centre", bound.centre, -kMaxPlace, kMaxPlace);
              // Up to 100, enough for one wall centred at 0 to span every permitted place from -50
              // to 50.
              b.Vector("size", bound.size, 0.05f, 2 * kMaxPlace);
            },
            50);
        // Without bounds a hook that misses would go out for ever.
        l.Check(!layout.bounds.empty(), "bounds", "needs the bounds that turn a hook back");
      },
      20);
  r.Check(!itemMap.empty(), "itemMap", "needs at least one layout");
  r.Numbers("AiCheckTime", AiCheckTime, 6, 6, 0, kMaxPause);
  // Steps through the pairs at 0, 2 and 4; the defaults pass as 2 and 5, 1.5 and 3.5, 0.8 and 2.
  // Equal ends are allowed, and testing k + 1 keeps the second index inside a list of odd length.
  for (size_t k = 0; k + 1 < AiCheckTime.size(); k += 2)
    r.Check(AiCheckTime[k] <= AiCheckTime[k + 1], "AiCheckTime", "needs each lowest pause at most its highest");
  // A period of 0 would divide by zero.
  r.Numbers("aiLoopCount", aiLoopCount, 3, 3, 1, 100);
}

GoldMinerTuning GoldMinerTuning::Load() { return GameModule::Of(GameID::GoldMiner).LoadTuning<GoldMinerTuning>(); }

}  // namespace Vorn::Main

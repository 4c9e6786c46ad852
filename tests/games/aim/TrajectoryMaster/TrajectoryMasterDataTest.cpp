// The map files and the tuning: what makes a map unusable, map 1 standing in for a bad map, no
// match without map 1, and the tuning's seat tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/aim/TrajectoryMaster/TrajectoryMasterMapData.h"
#include "games/aim/TrajectoryMaster/TrajectoryMasterMapEntity.h"
#include "games/aim/TrajectoryMaster/TrajectoryMasterTuning.h"
#include "match/kit/TuningReader.h"
#include "shell/UIFormId.h"
#include "tests/games/aim/TrajectoryMaster/TrajectoryMasterFixture.h"

namespace Vorn::Main {
namespace {

// A valid wall on its own, put in front of the other objects below so that a refusal can only come
// from what is added to it.
const std::string kWall = R"({"kind": "wall", "x": 0, "z": 6.1, "w": 7.2, "d": 0.2})";

// Joins nothing itself: a caller that adds to kWall has to bring the separating comma.
std::string Map(const std::string& objects) { return R"({"objects": [)" + objects + "]}"; }

TEST(TrajectoryMasterMapDataTest, AMapNeedsKnownKindsFiniteNumbersAndAWall) {
  struct Case {
    std::string text;
    bool usable;
  };
  // Among the refused texts, the lone box has no wall, 1e999 is too large for a double, one box
  // lacks its x, and the car's move takes 0 seconds. The last two are cut-off JSON and an empty
  // text, which have to fail through the return value like the rest.
  const Case cases[] = {
      {Map(kWall + R"(, {"kind": "car", "x": 1, "z": 0, "moves": [{"point": [2, 0], "seconds": 2}]})"), true},
      {Map(R"({"kind": "box", "x": 0, "z": 0})"), false},
      {Map(kWall + R"(, {"kind": "tree", "x": 0, "z": 0})"), false},
      {Map(kWall + R"(, {"kind": "box", "x": 1e999, "z": 0})"), false},
      {Map(kWall + R"(, {"kind": "box", "z": 0})"), false},
      {Map(kWall + R"(, {"kind": "car", "x": 0, "z": 0, "moves": [{"point": [2, 0], "seconds": 0}]})"), false},
      {"{\"objects\": [", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TrajectoryMasterMapData map;
    std::string error;
    EXPECT_EQ(TrajectoryMasterMapData::Read(c.text, map, error), c.usable);
    // The error text is filled exactly when the read fails, so a caller can rely on either signal.
    EXPECT_EQ(error.empty(), c.usable);
  }
}

class TrajectoryMasterShippedMapsTest : public TrajectoryMasterFixture {};

TEST_F(TrajectoryMasterShippedMapsTest, AreUsableWithEveryKind) {
  for (int n = 1; n <= TrajectoryMasterMapData::mapCount; ++n) {
    SCOPED_TRACE(n);
    TrajectoryMasterMapData map;
    std::string error;
    // Maps are numbered from 1 but the texts are held from 0, so map n is at n - 1.
    ASSERT_TRUE(TrajectoryMasterMapData::Read(TrajectoryMasterTemplates::ReadMapFiles()[static_cast<size_t>(n - 1)],
                                              map, error))
        << error;
    bool kinds[4] = {};
    // The kind's enum value is the index, so this array and the check below have to grow if a
    // fifth kind is added.
    for (const TrajectoryMasterObstacle& o : map.objects) kinds[static_cast<int>(o.kind)] = true;
    EXPECT_TRUE(kinds[0] && kinds[1] && kinds[2] && kinds[3]);
  }
}

// Both texts are well formed but list only three entries where four seats need one each. The
// second also carries a valid playerHp of 3, which must be dropped with the rest: one bad table
// rejects the whole text.
TEST(TrajectoryMasterTuningTest, FewerThanFourSeatsOrLimitsKeepTheBuiltInValues) {
  const TrajectoryMasterTuning defaults;
  for (const std::string& text :
       {std::string(
            R"({"createPlayerPoints": [{"position": [0, 0, 1]}, {"position": [0, 0, 2]}, {"position": [0, 0, 3]}]})"),
        std::string(R"({"limitRotate": [[-75, 75], [105, 255], [-75, 75]], "playerHp": 3})")}) {
    TrajectoryMasterTuning tuning;
    EXPECT_FALSE(TuningReader::Parse(text, tuning));
    EXPECT_EQ(tuning.createPlayerPoints, defaults.createPlayerPoints);
    EXPECT_EQ(tuning.limitRotate, defaults.limitRotate);
    EXPECT_EQ(tuning.playerHp, defaults.playerHp);
  }
}

class TrajectoryMasterBadMapTest : public TrajectoryMasterFixture {
 protected:
  // Registers the shipped maps again with map `badMap`, counted from 1, replaced by one that has
  // no wall. It has to run before the match is entered, since SetUp has already registered the
  // good set.
  void RegisterWith(int badMap) {
    std::vector<std::string> texts = TrajectoryMasterTemplates::ReadMapFiles();
    texts[static_cast<size_t>(badMap - 1)] = Map(R"({"kind": "box", "x": 0, "z": 0})");
    TrajectoryMasterTemplates::Register(TrajectoryMasterTuning::Load(), texts);
  }
};

TEST_F(TrajectoryMasterBadMapTest, AnUnusableMapIsPlayedAsMapOne) {
  RegisterWith(4);
  StartMatch(PlayerCountType::TwoPlayer);
  const std::vector<bool>& usable = manager()->usableMaps;
  ASSERT_EQ(usable.size(), 10u);
  // Map 4 sits at index 3, the one entry expected to be false; the bad text must not affect its
  // neighbours.
  for (size_t i = 0; i < usable.size(); ++i) EXPECT_EQ(usable[i], i != 3) << i;
}

TEST_F(TrajectoryMasterBadMapTest, WithoutMapOneTheMatchDoesNotStart) {
  RegisterWith(1);
  // EnterMatch is used here because the fixture's StartMatch asserts that the match gets going,
  // which is just what must not happen.
  EnterMatch(GameID::TrajectoryMaster, PlayerCountType::TwoPlayer);
  eng.Step();
  EXPECT_FALSE(FormOpen(static_cast<int>(UIFormId::TrajectoryMasterView)));
  ASSERT_EQ(toasts.size(), 1u);
  // Having no manager and having one that is not gaming both count as not started.
  EXPECT_EQ(Manager() != nullptr && Manager()->IsGaming(), false);
}

}  // namespace
}  // namespace Vorn::Main

// The map files: what makes a map unusable, map 1 standing in for a bad map or an empty package
// list, no match without a usable map 1, and a start without a map.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/aim/KingdomWars/KingdomWarsMapData.h"
#include "tests/games/aim/KingdomWars/KingdomWarsFixture.h"

namespace Vorn::Main {
namespace {

// Two capitals, a centre and a city between them; `extra` is added to the city list.
std::string Map(const std::string& centreKind = "centre", const std::string& link = "[0, 1, 2]",
                const std::string& extra = "", const std::string& prisms = "[]") {
  // Links are indices into the city list: 0 and 1 are the capitals, 2 the centre and 3 the city
  // joining them. The first three link to 3 alone, so `link` has to name exactly 0, 1 and 2 for
  // every link to run both ways. The arguments are pasted in as raw JSON, which is why `extra`
  // must bring its own leading comma.
  return R"({"cities": [
    {"kind": "capital", "x": 1, "z": -4, "links": [3]},
    {"kind": "capital", "x": -1, "z": 4, "links": [3]},
    {"kind": ")" +
         centreKind + R"(", "x": 0, "z": 0, "links": [3]},
    {"kind": "city", "x": 0, "z": -1, "step": 0, "links": )" +
         link + "}" + extra + R"(],
   "capitals": [0, 1], "towers": [{"point": [1, -5]}, {"point": [-1, 5]}], "prisms": )" +
         prisms + "}";
}

TEST(KingdomWarsMapDataTest, AMapNeedsKnownKindsTwoWayLinksACentreFiniteNumbersAndPolygons) {
  struct Case {
    std::string text;
    bool usable;
  };
  // Each text built by Map departs from the usable default in one argument, so a row shows the
  // effect of that change. The two prism rows mark the border: two corners are refused, three are
  // accepted. The last two rows are a JSON text cut short and an empty one.
  const Case cases[] = {
      {Map(), true},
      {Map("castle"), false},                                                            // unknown kind
      {Map("city"), false},                                                              // no centre
      {Map("centre", "[0, 1]"), false},                                                  // one-way: 2 links to 3 alone
      {Map("centre", "[0, 1, 2, 9]"), false},                                            // dangling
      {Map("centre", "[0, 1, 2, 3]"), false},                                            // to itself
      {Map("centre", "[0, 1, 2]", R"(, {"kind": "city", "x": 1e999, "z": 0})"), false},  // not finite
      {Map("centre", "[0, 1, 2]", "", R"([{"corners": [{"point": [0, 0]}, {"point": [1, 0]}]}])"), false},
      {Map("centre", "[0, 1, 2]", "", R"([{"corners": [{"point": [0, 0]}, {"point": [1, 0]}, {"point": [0, 1]}]}])"),
       true},
      {"{\"cities\": [", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The map and the message are new for each case, so a message left by an earlier refusal
    // cannot satisfy the check below.
    KingdomWarsMapData map;
    std::string error;
    EXPECT_EQ(KingdomWarsMapData::Read(c.text, map, error), c.usable) << error;
    if (!c.usable) {
      EXPECT_FALSE(error.empty());
    }
  }
}

TEST(KingdomWarsMapDataTest, ThePackagedMapsAreUsableWithFourCapitals) {
  // These are plain tests without the fixture, whose SetUp otherwise sets the data root, so it has
  // to be set before the files are read.
  engine::AssetRegistry::Get().SetDataRoot(VORN_SOURCE_DATA_DIR);
  for (int n = 1; n <= KingdomWarsMapData::mapCount; ++n) {
    SCOPED_TRACE(n);
    std::vector<std::string> texts = KingdomWarsTemplates::ReadMapFiles();
    KingdomWarsMapData map;
    std::string error;
    // Maps are numbered from 1 and the texts from 0, so map 1 is texts[0]. A refused map stops the
    // test before its fields are read.
    ASSERT_TRUE(KingdomWarsMapData::Read(texts[static_cast<size_t>(n - 1)], map, error)) << error;
    // Four capitals let a map serve a match of four; with fewer, such a match falls back to map 1,
    // as a test below shows.
    EXPECT_EQ(map.capitals.size(), 4u);
    EXPECT_GE(map.centre, 0);
  }
}

class KingdomWarsMapTest : public KingdomWarsFixture {
 protected:
  // The flag is cleared in the constructor because SetUp runs before the test body and would
  // already have registered the packaged maps. Each test therefore calls Register itself, with the
  // texts it needs, before it enters a match.
  KingdomWarsMapTest() { registerOnSetUp = false; }
};

TEST_F(KingdomWarsMapTest, ABadMapOrAMissingPackageFallsBackToMapOne) {
  std::vector<std::string> texts = KingdomWarsTemplates::ReadMapFiles();
  // Index 1 is map 2, and its unknown city kind makes it unreadable while map 1 stays good.
  texts[1] = Map("castle");
  KingdomWarsTemplates::Register(KingdomWarsTuning{}, texts);
  // Checked before the match starts, so the error comes from registering and not from play.
  EXPECT_FALSE(errors.empty());  // map 2 logged
  progression.selectedPackages = std::vector<int>{2};
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Easy, 3);
  EXPECT_EQ(manager()->mapID(), 1);
  EXPECT_TRUE(manager()->IsGaming());
}

TEST_F(KingdomWarsMapTest, NoPackagesMeansMapOne) {
  KingdomWarsTemplates::Register();
  // This replaces the {1} chosen by the fixture, so map 1 can only come from the fallback and not
  // from the selection.
  progression.selectedPackages = std::vector<int>{};
  StartMatch(PlayerCountType::TwoPlayer);
  EXPECT_EQ(manager()->mapID(), 1);
}

TEST_F(KingdomWarsMapTest, AMapWithTooFewCapitalsServesOnlySmallMatches) {
  std::vector<std::string> texts = KingdomWarsTemplates::ReadMapFiles();
  // This text is usable in itself, so it is the number of seats that rules map 3 out: four players
  // against two capitals.
  texts[2] = Map();  // two capitals
  KingdomWarsTemplates::Register(KingdomWarsTuning{}, texts);
  progression.selectedPackages = std::vector<int>{3};
  StartMatch(PlayerCountType::FourPlayer);
  EXPECT_EQ(manager()->mapID(), 1);
}

TEST_F(KingdomWarsMapTest, WithoutAUsableMapOneTheMatchGoesBackWithAToast) {
  std::vector<std::string> texts = KingdomWarsTemplates::ReadMapFiles();
  // Map 1 is what the other maps fall back to, so once it is unreadable nothing is left to play
  // on.
  texts[0] = "{";
  KingdomWarsTemplates::Register(KingdomWarsTuning{}, texts);
  // StartMatch would assert that the match begins, so the test only enters it and lets five
  // seconds pass.
  EnterMatch(GameID::KingdomWars, PlayerCountType::TwoPlayer);
  StepSeconds(5);
  // Either outcome passes: no manager at all, or one whose match is not running.
  EXPECT_FALSE(Manager() != nullptr && Manager()->IsGaming());
  ASSERT_FALSE(toasts.empty());
}

TEST_F(KingdomWarsMapTest, AMapThatCannotBeShownFallsBackToMapOne) {
  KingdomWarsTemplates::Register();
  // The text of map 2 is still good here. Taking away the builder for its path makes the map fail
  // later, when it has to be shown, and the fallback must cover that as well.
  engine::AssetRegistry::Get().UnregisterBuilder(KingdomWarsManager::kingdomWarsMapPath(2));
  progression.selectedPackages = std::vector<int>{2};
  StartMatch(PlayerCountType::TwoPlayer);
  EXPECT_EQ(manager()->mapID(), 1);
  EXPECT_TRUE(manager()->IsGaming());
}

TEST_F(KingdomWarsMapTest, WithoutAMapToShowTheMatchGoesBackWithAToast) {
  KingdomWarsTemplates::Register();
  // Map 1 reads well but cannot be built, so here the fallback itself fails and the match must end
  // as it does with an unreadable map 1.
  engine::AssetRegistry::Get().UnregisterBuilder(KingdomWarsManager::kingdomWarsMapPath(1));
  EnterMatch(GameID::KingdomWars, PlayerCountType::TwoPlayer);
  StepSeconds(5);
  EXPECT_FALSE(Manager() != nullptr && Manager()->IsGaming());
  EXPECT_FALSE(toasts.empty());
}

TEST_F(KingdomWarsMapTest, AStartWithoutAMapLogsAndLeaves) {
  KingdomWarsTemplates::Register();
  // The manager is added to an empty object by hand, outside any match, so StartGame runs with no
  // map loaded.
  engine::GameObject* object = engine::GameObject::Create("Bare");
  auto* bare = object->AddComponent<KingdomWarsManager>();
  // Errors logged earlier are dropped, so the count of one below belongs to StartGame alone.
  errors.clear();
  bare->StartGame();
  EXPECT_FALSE(bare->IsGaming());
  EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
}  // namespace Vorn::Main

// The packaged tuning, and tuning, tables and packages the rules cannot use: logged, safe
// defaults, never a crash.
#include <string>

#include "VovOridavudorFixture.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/LogCapture.h"

namespace Vorn::Main {
namespace {

using Testing::LogCapture;

// Loads the packaged file first and checks its values against the field's geometry, then feeds a
// fresh tuning one bad text at a time and expects Parse to refuse it with the defaults intact.
TEST(VovOridavudorTuning, ThePackagedTuningFitsTheRulesAndUnusableValuesKeepTheDefaults) {
  Testing::LogCapture log;
  engine::AssetRegistry::Get().SetDataRoot(VORN_SOURCE_DATA_DIR);
  const VovOridavudorTuning t = VovOridavudorTuning::Load();
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  ASSERT_GE(t.splitDatas.size(), 5u);
  EXPECT_EQ(t.splitDatas[4].splitCount, 10);  // the comeback gate's kind
  // Counts must rise strictly, so a later index is a stronger gate and the four kinds before the
  // comeback one split into fewer than ten.
  for (size_t i = 1; i < t.splitDatas.size(); ++i)
    EXPECT_GT(t.splitDatas[i].splitCount, t.splitDatas[i - 1].splitCount);
  // Gate slots +-2 inside the counted box, kings at the ends, volleys from inside the box behind the gate rows.
  EXPECT_LE(4 * t.rowSizeMultiple, 4.0f);
  // The side walls have to stand inside the counted box, or a soldier would leave it and be
  // counted before a wall could turn it.
  EXPECT_LT(t.wallX, 4.0f);
  for (int side = 1; side <= 2; ++side) {
    // Side 1 shoots towards +z and side 2 towards -z, so the forward offset changes sign to bring
    // both volleys inwards from their kings.
    const float z = t.kings.Position(side).z + (side == 1 ? t.createSoldierForward : -t.createSoldierForward);
    EXPECT_LT(std::abs(z), 7.0f);
    // Row 9 is the deepest start row of a gate, so a volley created nearer the centre would begin
    // beyond that row and miss its split.
    EXPECT_GT(std::abs(z), 9 * t.columnSizeMultiple);
  }

  for (const char* bad : {R"({"splitDatas": [{"splitCount": 2}, {"splitCount": 3}]})",  // fewer than five kinds
                          R"({"soldierSpeed": 1e999})",                                 // not finite
                          R"({"soldierSpeed": 0})", R"({"princessMaxCount": 0})", R"({"columnSizeMultiple": 0})",
                          R"({"limitRotate": [[-70, 70], [60, 300]]})",  // side 2 past 270
                          R"({"splitDatas": [{"splitCount": 2, "splitColor": "green"}, {"splitCount": 3},
                               {"splitCount": 4}, {"splitCount": 5}, {"splitCount": 10}]})"}) {
    // A new object for each text, so the checks below compare with the built-in defaults and not
    // with what an earlier text left.
    VovOridavudorTuning tuning;
    EXPECT_FALSE(tuning.Parse(bad)) << bad;
    // The two-entry list would leave 2 here if it were stored before being checked; the list with
    // the unusable colour has five entries itself, so there only the false result tells.
    EXPECT_EQ(tuning.splitDatas.size(), 5u) << bad;
    EXPECT_FLOAT_EQ(tuning.soldierSpeed, 3) << bad;
    EXPECT_FLOAT_EQ(tuning.limitRotate[1].y, 250) << bad;
  }
}

class VovOridavudorData : public VovOridavudorFixture {};

TEST_F(VovOridavudorData, TablesTheRulesCannotUseAreLoggedAndLeaveOutWhatTheyCannotGive) {
  struct Case {
    const char* what;
    const char* levels;
    const char* bands;
    // Compared only when the case replaces the level table; the band case keeps the packaged bars,
    // so its 0 is not used.
    size_t bars;
    bool firstGates;
    const char* logged;
  };
  for (const Case& c : {
           // Three bars, two sizes: the third bar is left out.
           Case{"short sizes", "\t1\tx\t-3|0|3\t-2|0|2\t3|1\n", nullptr, 2, true,
                "the bars without a size are left out"},
           Case{"no level 1", "\t5\tx\t0\t0\t1\n", nullptr, 0, true, "has no level 1"},
           Case{"no levels", "", nullptr, 0, true, "has no rows"},
           Case{"no band at row 0", nullptr, "\t1\tx\t1\t12\t3\t3\n\t2\tx\t-12\t-1\t3\t3\n", 0, false,
                "no band of VovOrIdavudorSplitInfo holds row 0"},
       }) {
    if (c.levels != nullptr) UseRowsText<VornVovOrIdavudorLevelInfo>(c.levels);
    if (c.bands != nullptr) UseRowsText<VornVovOrIdavudorSplitInfo>(c.bands);
    // Capturing starts after the tables are swapped and before the match starts, so the expected
    // message has to come from laying out the field.
    LogCapture log;
    StartMatch(PlayerCountType::TwoPlayer);
    if (c.levels != nullptr) {
      EXPECT_EQ(manager()->obstacleIds().size(), c.bars) << c.what;
    }
    EXPECT_EQ(manager()->GetPlayerSplitList(1).empty(), !c.firstGates) << c.what;
    EXPECT_TRUE(log.Contains(c.logged)) << c.what;
    // The match plays on: a volley goes out and comes home.
    StillComputer();
    manager()->PlayerShoot(1);
    // The side is locked until its last soldier is gone, so CanShoot turning true shows the whole
    // volley was delivered, even with no bars or gates laid.
    EXPECT_TRUE(StepUntil([&] { return manager()->CanShoot(1); }, 15)) << c.what;
    gaming->ExitGame();
    // Both tables go back whichever was replaced, so the next case has a single fault.
    UsePackagedRows<VornVovOrIdavudorLevelInfo>("VovOrIdavudorLevelInfo");
    UsePackagedRows<VornVovOrIdavudorSplitInfo>("VovOrIdavudorSplitInfo");
  }
}

TEST_F(VovOridavudorData, APackageWithoutItsAtlasOrNoPackageAtAllPlaysInThemeOne) {
  for (bool none : {false, true}) {
    if (none) {
      progression.selectedPackages = std::vector<int>{};
    } else {
      progression.selectedPackages = std::vector<int>{4};
    }
    LogCapture log;
    StartMatch(PlayerCountType::TwoPlayer);
    // The two fallbacks differ: package 4 keeps its own id and only borrows theme 1's pictures,
    // while an empty selection changes the package itself to 1.
    EXPECT_EQ(manager()->packageID(), none ? 1 : 4);
    EXPECT_EQ(manager()->themeID(), 1);
    EXPECT_TRUE(log.Contains(none ? "package 1 is used" : "theme 1's pictures are used"));
    manager()->PlayerShoot(1);
    // The volley's first soldier comes out without delay, so one step is enough to have one whose
    // picture can be checked.
    eng.Step();
    ASSERT_FALSE(manager()->soldierIds(1).empty());
    auto* renderer =
        Soldier(manager()->soldierIds(1).front())->gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
    ASSERT_NE(renderer->sprite(), nullptr);
    EXPECT_EQ(renderer->sprite()->name(), VovOridavudorManager::soldier1Name);
    ASSERT_NE(Princess()->gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true)->sprite(), nullptr);
    gaming->ExitGame();
  }
}

}  // namespace
}  // namespace Vorn::Main

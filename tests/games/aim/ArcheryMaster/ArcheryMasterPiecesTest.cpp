/*
 * Checks what surrounds the duel: the progress reported after a match, the way pointer input
 * reaches the archers, what leaving a match puts back, and which tuning files are accepted. The
 * match tests start a real match, act through the manager or a scripted pointer, step the engine
 * so that events and input are delivered, and then read the archers, arrows and HUD. The tuning
 * test needs no match: it parses changed copies of one small file and compares the error text and
 * the values that remain.
 */
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ArcheryMasterFixture.h"
#include "engine/app/EntityGroup.h"
#include "engine/input/ScriptRunner.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/ui/EventSystem.h"
#include "games/aim/ArcheryMaster/ArcheryMasterClickItem.h"
#include "games/aim/ArcheryMaster/ArcheryMasterTuning.h"
#include "games/aim/ArcheryMaster/ArcheryMasterView.h"
#include "match/controller/ControllerScriptVerbs.h"
#include "shell/UIFormId.h"

namespace Vorn::Main {

namespace {

using Part = ArcheryMasterPlayerPart;
using UpdateList = IMatchProgression::UpdateList;

// The HUD form of the running match, or null when it is not open or is of another type. It is
// looked up on each call, so a test sees it disappear once the match is left.
ArcheryMasterView* View() { return dynamic_cast<ArcheryMasterView*>(MatchServices::OfScene().GetUIForm(302001)); }

}  // namespace

// Landed parts are written straight into the manager and deaths are called directly, so each case
// fixes the exact history that the reports are built from, without any shooting.
TEST_F(ArcheryMasterFixture, ReportsFollowPlayerOnesLandedArrowsWhenPlayerOneWins) {
  struct Case {
    PlayerCountType mode;
    GameAIType level;
    std::vector<Part> parts;
    int loser;
    UpdateList achievements, dailyTasks;
  };
  // Read side by side, the rows show the rules: a Body beside a Head loses 5 and 7 to 9, a None
  // beside a Head keeps 7 to 9, a two-player match earns no achievement, and heads alone earn
  // nothing when player one loses.
  const Case cases[] = {
      {PlayerCountType::OnePlayer, GameAIType::Hard, {Part::Head, Part::Body}, 2, {{4, 1}}, {}},
      {PlayerCountType::OnePlayer,
       GameAIType::Hard,
       {Part::Head, Part::Head},
       2,
       {{4, 1}, {5, 1}},
       {{7, 1}, {8, 1}, {9, 1}}},
      {PlayerCountType::TwoPlayer, GameAIType::NotAI, {Part::None, Part::Head}, 2, {}, {{7, 1}, {8, 1}, {9, 1}}},
      {PlayerCountType::OnePlayer, GameAIType::Extra, {Part::Leg}, 2, {{4, 1}, {57, 1}}, {{10, 1}, {11, 1}, {12, 1}}},
      {PlayerCountType::OnePlayer, GameAIType::Hard, {Part::Head, Part::Head}, 1, {}, {}},
  };
  for (const Case& c : cases) {
    // The recorder outlives a match, so reports left from the case before would be counted in this
    // one.
    progression.achievementUpdates.clear();
    progression.dailyTaskUpdates.clear();
    StartMatch(c.mode, c.level);
    for (Part part : c.parts) manager()->AddShootPlayerPart(1, part);
    manager()->OnPlayerDeath(c.loser);
    // 3 - loser is the other seat: 2 for 1 and 1 for 2. If this death counted, the winner would
    // change or more than two result rows would appear.
    manager()->OnPlayerDeath(3 - c.loser);  // a second death in the round is not recorded
    EXPECT_EQ(manager()->GetGameResults().size(), 2u);
    EXPECT_EQ(manager()->isPlayerwin(), c.loser == 2);
    manager()->GameEnd(0);
    eng.Step();
    // An empty list in the case stands for no report at all, not for one report with nothing in
    // it. A filled one stands for exactly one report.
    const std::vector<UpdateList> achievements =
        c.achievements.empty() ? std::vector<UpdateList>{} : std::vector<UpdateList>{c.achievements};
    const std::vector<UpdateList> tasks =
        c.dailyTasks.empty() ? std::vector<UpdateList>{} : std::vector<UpdateList>{c.dailyTasks};
    EXPECT_EQ(progression.achievementUpdates, achievements) << static_cast<int>(c.mode) << " " << c.parts.size();
    EXPECT_EQ(progression.dailyTaskUpdates, tasks) << static_cast<int>(c.mode) << " " << c.parts.size();
    gaming->ExitGame();
  }
}

TEST_F(ArcheryMasterFixture, TheHudsPadsAimAndLooseThroughRealPointerInput) {
  engine::EventSystem::Get();
  ControllerScriptVerbs::Register();
  StartMatch(PlayerCountType::TwoPlayer);
  ArcheryMasterView* view = View();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->ClickItem(2)->gameObject()->activeSelf());
  ASSERT_NE(view->ClickItem(1)->hint, nullptr);
  EXPECT_TRUE(view->ClickItem(1)->hint->activeSelf());
  std::string error;
  // The times are seconds from the script's start. Nine frames are 0.15 s, which takes in both
  // presses but not the release at 0.2 s; the next nine reach 0.3 s and so include it. Seat 1's
  // finger stays down until the second script lifts it.
  ASSERT_TRUE(engine::ScriptRunner::Get().Load("0 stick 1 -0.7 -0.5\n0.1 stick 2 0.7 -0.5\n0.2 release 2\n", &error))
      << error;
  eng.StepFrames(9);
  EXPECT_FALSE(view->ClickItem(1)->hint->activeSelf()) << "the hint goes with the first press";
  EXPECT_TRUE(Player(1)->trajectory() != nullptr);
  // Pulled back and down by (0.7, 0.5) of a 6.3-unit reach: pushed up and forward at 5 per unit.
  const engine::Vector2 push = Player(1)->GetPushSpeed();
  EXPECT_NEAR(push.x, 0.7f * 6.3f * 5, 0.05f);
  EXPECT_NEAR(push.y, 0.5f * 6.3f * 5, 0.05f);
  eng.StepFrames(9);
  EXPECT_TRUE(Player(2)->GetIsShoot());
  EXPECT_EQ(manager()->GetArrow(2), nullptr) << "the ninja waits for the warrior's release";
  ASSERT_TRUE(engine::ScriptRunner::Get().Load("0 release 1\n", &error)) << error;
  eng.StepFrames(3);
  EXPECT_NE(manager()->GetArrow(1), nullptr);
  EXPECT_NE(manager()->GetArrow(2), nullptr);
  // The script runner is shared by the whole process, so verbs left registered would still be
  // there for later tests.
  for (const char* verb : {"touch", "stick", "release"}) engine::ScriptRunner::UnregisterVerb(verb);
}

TEST_F(ArcheryMasterFixture, InAOnePlayerMatchTheComputersHalfTakesNoTouches) {
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Hard);
  ASSERT_NE(View(), nullptr);
  EXPECT_FALSE(View()->ClickItem(2)->gameObject()->activeSelf());
  // Stick reports whether the seat's pad took the press, so a hidden pad has to give false while
  // the human's gives true.
  EXPECT_FALSE(ControllerScriptVerbs::Stick(2, 0.5f, 0.5f));
  EXPECT_TRUE(ControllerScriptVerbs::Stick(1, -0.5f, -0.5f));
}

TEST_F(ArcheryMasterFixture, LeavingTheMatchHidesEveryPieceAndGivesTheSceneItsCameraAndGravityBack) {
  // Taken before the match starts, because the match sets its own gravity and this is the value
  // that must come back.
  const engine::Vector2 gravity = engine::Physics2D::gravity();
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Hard);
  EXPECT_FALSE(camera->activeSelf()) << "the seat cameras take over";
  EXPECT_FLOAT_EQ(engine::Physics2D::gravity().y, -8);
  Loose(1, {-3, -2});  // two arrows in flight, ghosts left
  ASSERT_NE(manager()->GetArrow(2), nullptr);
  gaming->ExitGame();
  eng.Step();
  EXPECT_EQ(entities->GetEntityGroup("Game")->EntityCount(), 0);
  EXPECT_TRUE(manager()->playerEntities().empty());
  EXPECT_EQ(manager()->GetArrow(1), nullptr);
  EXPECT_EQ(View(), nullptr);
  EXPECT_TRUE(camera->activeSelf());
  EXPECT_EQ(engine::Physics2D::gravity(), gravity);
  EXPECT_EQ(engine::GameObject::Find("TrajectoryCopy"), nullptr);
  // A delayed call still waiting here would run after the match's pieces are gone.
  EXPECT_EQ(eng.pendingInvokeCount(), 0u);
}

// Runs without the fixture, so it has to set the data root itself before loading.
TEST(ArcheryMasterTuning, ThePackagedFileLoadsAndUnusableValuesKeepTheBuiltInOnes) {
  engine::AssetRegistry::Get().SetDataRoot(VORN_SOURCE_DATA_DIR);
  const ArcheryMasterTuning packaged = ArcheryMasterTuning::Load();
  EXPECT_FLOAT_EQ(packaged.gravity, 8);
  EXPECT_EQ(packaged.groundPoints.size(), 6u);
  EXPECT_FLOAT_EQ(packaged.easyAi.None.none, 60);
  EXPECT_FLOAT_EQ(packaged.extraAi.Head.head, 50);

  // The smallest usable file: the members that must be there.
  const nlohmann::ordered_json base = nlohmann::ordered_json::parse(R"({
    "cameras": [{"orthographicSize": 4}, {"orthographicSize": 4}],
    "seatPoints": [{"position": [0, 0, 0]}, {"position": [70, 0, 0]}],
    "battlefield": {"groundPoints": [{"point": [-30, -30]}, {"point": [-30, 6]}, {"point": [0, 6]},
                                     {"point": [70, 6]}, {"point": [105, 6]}, {"point": [105, -30]}]}})");
  ArcheryMasterTuning usable;
  std::string error;
  ASSERT_TRUE(usable.Parse(base.dump(), &error)) << error;
  EXPECT_FLOAT_EQ(usable.cameras[1].orthographicSize, 4);

  struct Bad {
    const char* pointer;  // the member changed (set, or removed when `value` is null)
    const char* value;
    const char* error;
  };
  // Each row breaks one rule. 1e39 is a valid double but too large for a float, -2147483649 is one
  // below the smallest 32-bit int, and the Easy chances add up to 60 + 30 + 20 + 15 = 125. A mass
  // or camera size of 0 is inside its range and is refused by a separate check, which is why its
  // message differs from that of a negative one.
  const Bad bad[] = {
      {"/gravity", "1e39", "/gravity: needs a finite number"},
      {"/gravity", "0", "/gravity: needs a pull above 0"},
      {"/arrow", R"({"mass": -1})", "/arrow/mass: needs a number from 0 to 1000"},
      {"/arrow", R"({"mass": 0})", "/arrow/mass: needs a mass and a gravity scale above 0"},
      {"/cameras/0/orthographicSize", "-4", "/cameras/0/orthographicSize: needs a number from 0 to 1000"},
      {"/cameras/0/orthographicSize", "0", "/cameras/0/orthographicSize: needs a size above 0"},
      {"/dots", R"({"count": 100000000})", "/dots/count: needs a whole number from 0 to 100"},
      {"/dots", R"({"count": -2147483649})", "/dots/count: needs a whole number from 0 to 100"},
      {"/dots", R"({"count": 2.5})", "/dots/count: needs a whole number"},
      {"/ai", R"({"Easy": {"None": {"none": 60, "head": 30, "body": 20, "leg": 15}}})",
       "/ai/Easy/None: needs chances that add up to at most 100"},
      {"/ai", R"({"Hard": {"Leg": {"leg": -5}}})", "/ai/Hard/Leg/leg: needs a number from 0 to 100"},
      {"/cameras", nullptr, "/cameras: is missing"},
      {"/seatPoints", nullptr, "/seatPoints: is missing"},
      {"/seatPoints/1", nullptr, "/seatPoints: needs one point per seat (2)"},
      {"/battlefield/groundPoints", nullptr, "/battlefield/groundPoints: is missing"},
      {"/battlefield/groundPoints/5", nullptr, "/battlefield/groundPoints: needs at least 6 points (0 to 5 are moved)"},
  };
  for (const Bad& b : bad) {
    nlohmann::ordered_json text = base;
    const nlohmann::ordered_json::json_pointer at(b.pointer);
    // Removal goes through the parent, and the library erases array elements by index but object
    // members by key. For "/seatPoints/1" the parent is an array, so element 1 goes and one point
    // is left.
    if (b.value == nullptr) {
      nlohmann::ordered_json& parent = text[at.parent_pointer()];
      if (parent.is_array()) {
        parent.erase(static_cast<size_t>(std::stoi(at.back())));
      } else {
        parent.erase(at.back());
      }
    } else {
      // Indexing by pointer creates a member that is absent, which is how "/gravity" or "/dots"
      // gets into a copy of the base that has neither.
      text[at] = nlohmann::ordered_json::parse(b.value);
    }
    // A new object for each row holds the built-in values. The base sets the second camera's size
    // to 4, so finding 5 afterwards shows that even the valid members of a refused file were not
    // taken over.
    ArcheryMasterTuning kept;
    EXPECT_FALSE(kept.Parse(text.dump(), &error)) << b.pointer;
    EXPECT_EQ(error, b.error);
    EXPECT_FLOAT_EQ(kept.gravity, 8) << b.pointer;
    EXPECT_FLOAT_EQ(kept.cameras[1].orthographicSize, 5) << "nothing of a bad file is used";
  }
}

}  // namespace Vorn::Main

// The computer archer in seeded matches against a stand-in: every aim checked against its rules.
#include <cmath>
#include <vector>

#include "ArcheryMasterFixture.h"
#include "engine/core/Random.h"

namespace Vorn::Main {

namespace {

using Part = ArcheryMasterPlayerPart;

// The row the computer should aim from, worked out from where its arrows landed. The last landing
// decides: a part names its own row, and a None gives "None" unless the last three are all None.
// So {Head, None, None} gives "None" and {None, None, None} gives "Body". The n >= 3 test comes
// first because n is unsigned and n - 3 would wrap on a shorter list.
const char* ExpectedRow(const std::vector<Part>& list) {
  if (list.empty()) return "None";
  static const char* names[] = {"None", "Head", "Body", "Leg"};
  const size_t n = list.size();
  if (list.back() != Part::None) return names[static_cast<int>(list.back())];
  return n >= 3 && list[n - 2] == Part::None && list[n - 3] == Part::None ? "Body" : "None";
}

}  // namespace

TEST_F(ArcheryMasterFixture, TheComputerPicksItsRowByItsLastArrowCreepsItsShortAimsAndLandsOnItsPoint) {
  engine::Random::InitState(11);
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Easy);
  ArcheryMasterAI::StandIn(1, GameAIType::Easy);
  int checked = 0, firstShort = 0, creeps = 0, afterThreeMisses = 0, landings = 0, freshAfterPart = 0;
  bool partAimed = false;
  ArcheryMasterAI* ai = Player(2)->ai();
  int aims = ai->aimCount();
  ArcheryMasterArrowEntity* arrow = nullptr;
  int arrowFrames = 0;
  engine::Vector2 arrowTarget{0, 0};
  for (int frame = 0; frame < 900 * 60 && checked < 60; ++frame) {
    // Read before the step, because an aim made during it replaces lastShootNonePoint, and the row
    // and the creep are judged by what the computer knew beforehand.
    const std::vector<Part> list = manager()->GetShootPlayerPart(2);
    const engine::Vector2 last = ai->lastShootNonePoint;
    const engine::Vector2 human = Position(1);
    eng.Step();
    if (!manager()->IsGaming()) {  // a death: play again, with a fresh computer archer
      ASSERT_TRUE(StepUntil([&] { return !endTeams.empty(); }, 8));
      endTeams.clear();
      gaming->GameRestart();
      ASSERT_TRUE(StepUntil([&] { return manager()->IsGaming(); }, 5));
      ai = Player(2)->ai();
      // The count starts from the new archer's own, so an aim it has already made is not checked:
      // its state beforehand was never read.
      aims = ai->aimCount();
      partAimed = false;
      arrow = nullptr;
      continue;
    }
    if (ai->aimCount() > aims) {
      aims = ai->aimCount();
      ++checked;
      const std::string row = ai->rowName(), aim = ai->aimName();
      EXPECT_EQ(row, ExpectedRow(list)) << "aim " << checked;
      afterThreeMisses += list.size() >= 3 && list.back() == Part::None && row == "Body";
      const engine::Vector2 target = ai->lastTarget();
      if (aim == "Short") {
        // A stored point of (0, 0) means there is no short aim to creep on from, as at the start
        // of a match or after an aim at a part.
        if (last == engine::Vector2(0, 0)) {
          // 10 to 19 whole units from the human, towards the computer.
          const float d = target.x - human.x;
          EXPECT_GE(d, 10 - 1e-3f);
          EXPECT_LE(d, 19 + 1e-3f);
          EXPECT_NEAR(d, std::round(d), 1e-3f);
          EXPECT_FLOAT_EQ(target.y, human.y);
          ++firstShort;
          freshAfterPart += partAimed;
        } else {
          // The human stands on the left, so creeping closer lowers x: from a last aim at x = 15
          // the next lies between 11 and 13, at the same height.
          const float step = last.x - target.x;
          EXPECT_GE(step, 2 - 1e-3f);
          EXPECT_LE(step, 4 + 1e-3f);
          EXPECT_FLOAT_EQ(target.y, last.y);
          ++creeps;
        }
        EXPECT_EQ(ai->lastShootNonePoint, target);
      } else {
        ASSERT_NE(aim, "Origin") << "the packaged rows add up to 100";
        const int part = aim == "Head" ? 1 : aim == "Body" ? 2 : 3;
        EXPECT_EQ(target, PartPoint(1, part));
        EXPECT_EQ(ai->lastShootNonePoint, engine::Vector2(0, 0));
        partAimed = true;
      }
    }
    // The computer's arrow is where it aimed 2.5 s after it left, while nothing has stopped it.
    if (ArcheryMasterArrowEntity* now = manager()->GetArrow(2); now != arrow) {
      arrow = now;
      arrowFrames = 0;
      arrowTarget = ai->lastTarget();
    } else if (arrow != nullptr && ++arrowFrames == 150 && arrow->isFly()) {
      const engine::Vector3 p = arrow->pos();
      EXPECT_LT(glm::length(engine::Vector2(p.x, p.y) - arrowTarget), 0.5f);
      ++landings;
    }
  }
  EXPECT_EQ(checked, 60);
  EXPECT_GT(firstShort, 0);
  EXPECT_GT(creeps, 0);
  EXPECT_GT(afterThreeMisses, 0) << "three arrows in the ground bring the body's row";
  EXPECT_GT(freshAfterPart, 0) << "an aim at a part starts the short aims over";
  EXPECT_GT(landings, 10);
}

}  // namespace Vorn::Main

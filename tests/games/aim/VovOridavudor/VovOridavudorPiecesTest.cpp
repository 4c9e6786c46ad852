// The field's pieces: gates and their fans, the layout of bars and gate rows, the computer king
// and the touch pads.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "VovOridavudorFixture.h"
#include "engine/render/TextMesh.h"
#include "engine/time/Time.h"
#include "games/aim/VovOridavudor/VovOridavudorItem.h"
#include "games/aim/VovOridavudor/VovOridavudorObstacleEntity.h"
#include "games/aim/VovOridavudor/VovOridavudorView.h"
#include "match/controller/SeatPads.h"
#include "match/kit/ComputerSeat.h"
#include "shell/SoundID.h"
#include "shell/UIFormId.h"

namespace Vorn::Main {
namespace {

using M = VovOridavudorManager;

class VovOridavudorPieces : public VovOridavudorFixture {
 protected:
  void HideBars() {
    for (int id : std::vector<int>(manager()->obstacleIds())) MatchEntities::Hide(id);
  }
  // A soldier standing (speed 0) where nothing touches it, to fill a side's field.
  void Standing(int side, int count) {
    for (int i = 0; i < count; ++i) {
      int id = manager()->CreateSolider(side, {-2.5f, 0, side == 1 ? -0.3f : 0.3f}, {0, side == 1 ? 0.0f : 180.0f, 0},
                                        M::soldier1Name, 0);
      Soldier(id)->curSpeed = 0;
    }
  }
};

TEST(VovOridavudorRules, FansCentreOnTheHeadingAndSoldiersStayWithin70DegreesOfTheirWay) {
  EXPECT_EQ(M::GetSpliteAngle(0, 3, 20), (std::vector<float>{-20, 0, 20}));
  EXPECT_EQ(M::GetSpliteAngle(180, 3, 20), (std::vector<float>{160, 180, 200}));
  EXPECT_EQ(M::GetSpliteAngle(10, 2, 15), (std::vector<float>{2.5f, 17.5f}));
  EXPECT_TRUE(M::GetSpliteAngle(0, 0, 10).empty());
  struct Case {
    int side;
    float yaw, clamped;
  };
  for (Case c : {Case{1, 75, 70}, Case{1, 200, 290}, Case{1, 70, 70}, Case{1, 180, 290}, Case{1, 290, 290},
                 Case{1, -20, -20}, Case{1, 30, 30}, Case{1, -100, 290}, Case{2, 100, 110}, Case{2, 300, 250},
                 Case{2, 250, 250}, Case{2, 0, 110}, Case{2, 180, 180}, Case{2, 110, 110}}) {
    EXPECT_FLOAT_EQ(M::ClampSoldierAngle(c.side, c.yaw), c.clamped) << c.side << " " << c.yaw;
  }
}

TEST_F(VovOridavudorPieces, AGateSplitsAnySoldierButTheOnesItMadeAndAFullSidePassesUnsplit) {
  StartMatch(PlayerCountType::TwoPlayer);
  StillComputer();
  HideBars();
  // A standing soldier on each side keeps the fields from emptying, which would lay new gates.
  Standing(1, 1);
  Standing(2, 1);
  const int keep1 = manager()->soldierIds(1).front(), keep2 = manager()->soldierIds(2).front();
  auto clearOthers = [&] {
    for (int side = 1; side <= 2; ++side) {
      for (int id : std::vector<int>(manager()->soldierIds(side)))
        if (id != keep1 && id != keep2) MatchEntities::Hide(id);
    }
  };
  const int gateId = manager()->GetPlayerSplitList(1).front();
  VovOridavudorSplitEntity* gate = Gate(gateId);
  ASSERT_NE(gate, nullptr);
  const engine::Vector3 at = gate->transform()->position();
  const int n = manager()->tuning().splitDatas[static_cast<size_t>(gate->splitIndex())].splitCount;
  EXPECT_EQ(gate->label()->text, "X" + std::to_string(n));

  // A soldier the gate made walks through it.
  int id = manager()->CreateSolider(1, at - engine::Vector3(0, 0, 0.5f), {0, 0, 0}, M::soldier1Name, gateId);
  eng.StepSeconds(0.3);
  EXPECT_NE(Soldier(id), nullptr);
  EXPECT_EQ(manager()->soldierIds(1).size(), 2u);
  clearOthers();

  // Any other soldier, of either side, becomes the gate's fan; the gate pulses.
  for (int side : {1, 2}) {
    const float dz = side == 1 ? -0.5f : 0.5f;
    id = manager()->CreateSolider(side, at + engine::Vector3(0, 0, dz), {0, side == 1 ? 0.0f : 180.0f, 0},
                                  M::soldier1Name, 0);
    sounds.clear();
    eng.StepSeconds(0.3);
    EXPECT_EQ(Soldier(id), nullptr) << side;
    EXPECT_EQ(static_cast<int>(manager()->soldierIds(side).size()), n + 1) << side;
    for (int made : manager()->soldierIds(side)) {
      if (made == keep1 || made == keep2) continue;
      EXPECT_TRUE(Soldier(made)->IsSplitTigger(gateId)) << side;
    }
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), static_cast<int>(SoundID::sound_multiply)), 1) << side;
    clearOthers();
  }

  // 100 soldiers of a side on the field pass unsplit; 99 still get the whole fan.
  Standing(1, 99);
  int last = manager()->soldierIds(1).back();
  EXPECT_FALSE(manager()->OnSplitTigger(Soldier(last), 0, gateId).has_value());
  EXPECT_NE(Soldier(last), nullptr);
  MatchEntities::Hide(last);
  last = manager()->soldierIds(1).back();
  std::optional<std::vector<int>> fan = manager()->OnSplitTigger(Soldier(last), 4, gateId);
  ASSERT_TRUE(fan.has_value());
  EXPECT_EQ(fan->size(), 10u);
  EXPECT_EQ(manager()->soldierIds(1).size(), 98u + 10u);
}

TEST_F(VovOridavudorPieces, BarsMarkTheirRowsAndBlockedGateSlotsMoveToTheLowestFreeOne) {
  UseRowsText<VornVovOrIdavudorLevelInfo>("\t1\tbars\t2|-3|4|4|4\t0|2|-4|-2|0\t1|4|1|1|1\n");
  StartMatch(PlayerCountType::TwoPlayer);
  StillComputer();
  ASSERT_EQ(manager()->obstacleIds().size(), 5u);
  const auto& occupied = manager()->obsDatas();
  auto columns = [&](int row) {
    auto it = occupied.find(row);
    return it == occupied.end() ? std::vector<int>{} : it->second.columns;
  };
  EXPECT_EQ(columns(2), std::vector<int>{0});  // size 1: its own row only
  EXPECT_TRUE(columns(1).empty());
  EXPECT_TRUE(columns(3).empty());
  for (int row = -5; row <= -1; ++row) EXPECT_EQ(columns(row), std::vector<int>{2}) << row;  // size 4: r - 2 .. r + 2
  EXPECT_TRUE(columns(-6).empty());
  EXPECT_TRUE(columns(0).empty());
  // Row 4 has columns -4, -2 and 0 taken: slots -2, -1 and 0.
  EXPECT_EQ(manager()->GetNotCollisionPos(4, 1), 1);
  EXPECT_EQ(manager()->GetNotCollisionPos(4, 0), 1);  // the lowest free from -2, not the nearest
  EXPECT_EQ(manager()->GetNotCollisionPos(4, -2), 1);
  EXPECT_EQ(manager()->GetNotCollisionPos(-3, 1), -2);
  EXPECT_EQ(manager()->GetNotCollisionPos(7, 0), 0);  // a row without bars
  // The bars stand where the grid puts them, as long as their size.
  const VovOridavudorTuning& t = manager()->tuning();
  auto* bar = MatchEntities::Get<VovOridavudorObstacleEntity>(manager()->obstacleIds()[1]);
  ASSERT_NE(bar, nullptr);
  EXPECT_NEAR(bar->transform()->position().x, 2 * t.rowSizeMultiple, 1e-5);
  EXPECT_NEAR(bar->transform()->position().z, -3 * t.columnSizeMultiple, 1e-5);
}

TEST_F(VovOridavudorPieces, TheFirstGatesMirrorAndLaterRowsFollowThePrincess) {
  StartMatch(PlayerCountType::TwoPlayer);
  StillComputer();
  const std::vector<int>& one = manager()->GetPlayerSplitList(1);
  const std::vector<int>& two = manager()->GetPlayerSplitList(2);
  ASSERT_EQ(one.size(), 4u);
  ASSERT_EQ(two.size(), 4u);
  const float step = manager()->tuning().columnSizeMultiple;
  const float first = Gate(one[0])->transform()->position().z / step;
  EXPECT_TRUE(std::abs(first + 8) < 1e-3 || std::abs(first + 9) < 1e-3) << first;
  for (size_t i = 0; i < 4; ++i) {
    const engine::Vector3 a = Gate(one[i])->transform()->position(), b = Gate(two[i])->transform()->position();
    EXPECT_NEAR(a.x, b.x, 1e-5);
    EXPECT_NEAR(a.z, -b.z, 1e-5);
    EXPECT_NEAR(a.z / step, first + 2 * static_cast<float>(i), 1e-3);
    EXPECT_EQ(Gate(one[i])->splitIndex(), Gate(two[i])->splitIndex());
  }

  // The princess's row, halves to even (on a grid of 0.5 so the halves are exact).
  VovOridavudorTuning halves = manager()->tuning();
  halves.columnSizeMultiple = 0.5f;
  const VovOridavudorTuning packaged = manager()->tuning();
  manager()->SetTuning(halves);
  Princess()->isGame = false;
  for (auto [z, row] :
       std::vector<std::pair<float, int>>{{0.25f, 0}, {0.75f, 2}, {-1.25f, -2}, {-1.75f, -4}, {1.0f, 2}}) {
    Princess()->transform()->SetPosition({0, 0, z});
    EXPECT_EQ(manager()->GetPrincessPos(), row) << z;
  }
  manager()->SetTuning(packaged);

  // Princess row -5: side 1 gets an X10 comeback gate on row -9 and one on row -7; rows -8 and -9
  // leave it none; the other side gets more.
  struct Case {
    int row, side;
    std::vector<int> rows;
  };
  for (const Case& c : {Case{-5, 1, {-9, -7}}, Case{-8, 1, {}}, Case{-9, 1, {}}, Case{5, 2, {9, 7}},
                        Case{-5, 2, {8, 6, 4, 2, 0, -2}}, Case{0, 1, {-8, -6, -4, -2}}}) {
    Princess()->transform()->SetPosition({0, 0, static_cast<float>(c.row) * step});
    manager()->HideSplit(c.side);
    manager()->CreateSplit(c.side);
    const std::vector<int>& gates = manager()->GetPlayerSplitList(c.side);
    ASSERT_EQ(gates.size(), c.rows.size()) << c.row;
    const bool comeback = c.side == 1 ? c.row < -4 : c.row > 4;
    const float start = gates.empty() ? 0 : Gate(gates[0])->transform()->position().z / step;
    for (size_t i = 0; i < gates.size(); ++i) {
      const float z = Gate(gates[i])->transform()->position().z / step;
      if (comeback) {
        EXPECT_NEAR(z, static_cast<float>(c.rows[i]), 1e-3) << c.row;  // comeback: the deepest start row
      } else {
        // A drawn start row of 8 or 9, then every second row.
        const float drawnOffset = start - static_cast<float>(c.rows[0]);
        EXPECT_TRUE(std::abs(drawnOffset) < 1e-3 || std::abs(std::abs(drawnOffset) - 1) < 1e-3) << c.row;
        EXPECT_NEAR(z - start, static_cast<float>(c.rows[i] - c.rows[0]), 1e-3) << c.row;
      }
    }
    if (comeback && !gates.empty()) {
      EXPECT_EQ(Gate(gates[0])->label()->text, "X10");
      EXPECT_EQ(Gate(gates[0])->splitIndex(), M::comebackSplitIndex);
    }
  }
}

// Each level plays its tuning row: Medium waits just past half a second and aims at its first
// gate exactly, Easy waits longer and errs, Hard waits less and goes for its strongest gate; all
// turn two degrees a frame and throw one random volley after their aimed series.
TEST_F(VovOridavudorPieces, TheComputerWaitsAimsAtItsGateInSeriesAndTurnsTwoDegreesAFrame) {
  struct Level {
    GameAIType level;
    int aimed, random;
  };
  for (Level l : {Level{GameAIType::Easy, 2, 1}, Level{GameAIType::Medium, 5, 1}, Level{GameAIType::Hard, 9, 1},
                  Level{GameAIType::NotAI, 0, 0}}) {
    auto* ai = engine::GameObject::Create("ai")->AddComponent<VovOridavudorAI>();
    ai->InitAI(l.level, 2);
    EXPECT_EQ(ai->AimCount, l.aimed);
    EXPECT_EQ(ai->randomCount, l.random);
    EXPECT_TRUE(ai->isAim);
  }

  for (GameAIType level : {GameAIType::Easy, GameAIType::Medium, GameAIType::Hard}) {
    const std::string name = "level " + std::to_string(static_cast<int>(level));
    StartMatch(PlayerCountType::OnePlayer, level);
    VovOridavudorAI* ai = King(2)->ai();
    ASSERT_NE(ai, nullptr) << name;
    const VovOridavudorTuning::Computer row =
        manager()->tuning().computers[static_cast<size_t>(ComputerSeat::DifficultyRow(level))];
    EXPECT_FLOAT_EQ(ai->checkInterval, row.wait) << name;
    std::vector<bool> series, expectedSeries;
    std::vector<float> waits, targets, expected;
    float freeSince = engine::Time::time();
    float lastYaw = manager()->GetPlayerYaw(2);
    bool wasFree = true;
    for (int frame = 0; frame < 120 * 60 && series.size() < 12; ++frame) {
      const bool aimedNext = ai->isAim;
      const VovOridavudorAIStep before = ai->vovOridavudorAIStep;
      // Where the next aimed shot goes: the first gate or the strongest (the first of equals), or
      // the centre without one.
      engine::Vector3 target{0, 0, 0};
      int best = -1;
      for (int id : manager()->GetPlayerSplitList(2)) {
        const int count = manager()->tuning().splitDatas[static_cast<size_t>(Gate(id)->splitIndex())].splitCount;
        if (best < 0 || (row.strongestGate && count > best)) {
          best = count;
          target = Gate(id)->transform()->position();
        }
      }
      eng.Step();
      if (before == VovOridavudorAIStep::Idle && ai->vovOridavudorAIStep == VovOridavudorAIStep::Rotate) {
        series.push_back(aimedNext);
        waits.push_back(engine::Time::time() - freeSince);
        targets.push_back(ai->targetRotate());
        const engine::Vector3 v = target - manager()->GetPlayerTransfomPosition(2);
        float yaw = std::acos(v.z / std::sqrt(v.x * v.x + v.z * v.z)) * 57.29578f;
        if (target.x < 0) yaw = 360 - yaw;
        expected.push_back(aimedNext ? yaw : -1);
        lastYaw = manager()->GetPlayerYaw(2);
      } else if (ai->vovOridavudorAIStep == VovOridavudorAIStep::Rotate) {
        const float yaw = manager()->GetPlayerYaw(2);
        EXPECT_NEAR(std::fabs(yaw - lastYaw), 2, 1e-2) << name;
        lastYaw = yaw;
      }
      // Every volley is taken off the field at once, so the side is free again; every third time
      // its gates go too, so it aims at the centre.
      if (!manager()->soldierIds(2).empty() && manager()->shootDatas().empty()) {
        for (int id : std::vector<int>(manager()->soldierIds(2))) MatchEntities::Hide(id);
        if (series.size() % 3 == 0) manager()->HideSplit(2);
      }
      const bool free = manager()->CanShoot(2);
      if (free && !wasFree) freeSince = engine::Time::time();
      wasFree = free;
    }
    ASSERT_EQ(series.size(), 12u) << name;
    const int aimed = ai->AimCount;
    for (size_t i = 0; i < series.size(); ++i)
      expectedSeries.push_back(i % static_cast<size_t>(aimed + 1) != static_cast<size_t>(aimed));
    EXPECT_EQ(series, expectedSeries) << name;
    for (size_t i = 0; i < series.size(); ++i) {
      EXPECT_GT(waits[i], row.wait) << name << " " << i;
      EXPECT_LT(waits[i], row.wait + 3.0f / 60) << name << " " << i;
      if (series[i]) {
        const float lo = std::clamp(expected[i] - row.aimError, 110.0f, 250.0f);
        const float hi = std::clamp(expected[i] + row.aimError, 110.0f, 250.0f);
        EXPECT_GE(targets[i], lo - 1e-2f) << name << " " << i;
        EXPECT_LE(targets[i], hi + 1e-2f) << name << " " << i;
      }
      EXPECT_TRUE(targets[i] >= 110 && targets[i] <= 250) << name << " " << i;
    }
    gaming->ExitGame();
  }
}

TEST_F(VovOridavudorPieces, APadTurnsItsKingTowardsTheFingerWithinItsLimitsAndShootsOnLift) {
  StartMatch(PlayerCountType::TwoPlayer);
  auto* view = Form<VovOridavudorView>(static_cast<int>(UIFormId::VovOridavudorView));
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(SeatPads::Has(1));
  ASSERT_TRUE(SeatPads::Has(2));
  // A finger right of side 1's king asks for 90 and gets the upper limit 70.
  ASSERT_TRUE(SeatPads::Stick(1, {1, 0}));
  eng.StepFrames(2);
  EXPECT_NEAR(manager()->GetPlayerYaw(1), 70, 1e-3);
  EXPECT_TRUE(King(1)->IsLineShow());
  ASSERT_TRUE(SeatPads::Stick(1, {-0.5f, 0.5f}));  // up-left: -45
  eng.StepFrames(2);
  EXPECT_NEAR(manager()->GetPlayerYaw(1), 315, 1e-2);
  ASSERT_TRUE(SeatPads::Release(1));
  eng.StepFrames(2);
  EXPECT_FALSE(King(1)->IsLineShow());
  EXPECT_FALSE(manager()->soldierIds(1).empty());
  // While the volley is out the pad turns nothing and fires nothing.
  ASSERT_TRUE(SeatPads::Stick(1, {0.3f, 1}));
  eng.StepFrames(2);
  EXPECT_NEAR(manager()->GetPlayerYaw(1), 315, 1e-2);
  EXPECT_FALSE(King(1)->IsLineShow());
  const size_t queued = manager()->shootDatas().size();
  SeatPads::Release(1);
  eng.Step();
  EXPECT_LE(manager()->shootDatas().size(), queued);

  // Side 2's finger down-left of its king gives a yaw between 180 and 270 (here 225).
  ASSERT_TRUE(SeatPads::Stick(2, {-1, -1}));
  eng.StepFrames(2);
  EXPECT_NEAR(manager()->GetPlayerYaw(2), 225, 1e-2);
  SeatPads::Release(2);
  eng.StepFrames(2);
  EXPECT_FALSE(manager()->soldierIds(2).empty());
  gaming->ExitGame();

  // One player: side 2 has no pad.
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Easy);
  EXPECT_TRUE(SeatPads::Has(1));
  EXPECT_FALSE(SeatPads::Has(2));
}

}  // namespace
}  // namespace Vorn::Main

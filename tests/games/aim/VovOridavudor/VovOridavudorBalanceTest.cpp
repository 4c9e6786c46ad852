// Seeded computer-fought matches with the packaged tuning and tables: matches end, each computer
// king wins its share, the Hard king beats the Easy one more often than not, and every rule of the
// game happens in play: splits, deflections by bars and walls, power mode, comeback gates and a
// side's field reaching its limit.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "VovOridavudorFixture.h"
#include "engine/core/Random.h"
#include "engine/render/TextMesh.h"
#include "shell/SoundID.h"

namespace Vorn::Main {
namespace {

struct Outcome {
  int winner = 0;  // 0 when the match did not end
  int splits = 0;
  int barTurns = 0;
  int wallTurns = 0;
  bool power = false;
  bool comeback = false;
  bool fullField = false;
};

class VovOridavudorBalance : public VovOridavudorFixture {
 protected:
  // One one-player match of the seed: side 1 played by a `side1` stand-in against side 2's `side2`
  // computer, to its end (at most five minutes).
  Outcome Play(uint32_t seed, GameAIType side1, GameAIType side2) {
    engine::Random::InitState(seed);
    StartMatch(PlayerCountType::OnePlayer, side2);
    VovOridavudorAI::StandIn(1, side1);
    Outcome o;
    std::map<int, float> yaws;
    sounds.clear();
    for (int i = 0; i < 300 * 60 && manager()->IsGaming(); ++i) {
      eng.Step();
      if (!manager()->IsGaming()) break;
      std::map<int, float> now;
      for (int side = 1; side <= 2; ++side) {
        o.power |= manager()->isPlayerPower(side);
        o.fullField |= manager()->soldierIds(side).size() >= 100;
        for (int id : manager()->soldierIds(side)) {
          VovOridavudorSoldierEntity* s = Soldier(id);
          if (s == nullptr) continue;
          const float yaw = s->Yaw();
          auto was = yaws.find(id);
          if (was != yaws.end() && std::abs(was->second - yaw) > 0.5f) {
            (std::abs(s->transform()->position().x) > 3.3f ? o.wallTurns : o.barTurns) += 1;
          }
          now[id] = yaw;
        }
        for (int gate : manager()->GetPlayerSplitList(side)) {
          VovOridavudorSplitEntity* g = Gate(gate);
          const bool side1Deep = side == 1 && manager()->GetPrincessPos() < -4;
          const bool side2Deep = side == 2 && manager()->GetPrincessPos() > 4;
          if (g != nullptr && (side1Deep || side2Deep) && g->label()->text == "X10") o.comeback = true;
        }
      }
      yaws.swap(now);
    }
    o.splits = static_cast<int>(std::count(sounds.begin(), sounds.end(), static_cast<int>(SoundID::sound_multiply)));
    for (const GameResultData& row : manager()->GetGameResults()) {
      if (row.isWin) o.winner = row.playerIndex;
    }
    gaming->ExitGame();
    return o;
  }
};

TEST_F(VovOridavudorBalance, HardAgainstHardEndsAndEachKingWinsItsShareWithEveryRuleInPlay) {
  constexpr int kSeeds = 16;
  int wins[3] = {0, 0, 0};
  int withPower = 0, withComeback = 0, withFullField = 0, withBars = 0, withWalls = 0;
  for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
    Outcome o = Play(seed, GameAIType::Hard, GameAIType::Hard);
    EXPECT_GT(o.splits, 0) << seed;
    ++wins[o.winner];
    withPower += o.power;
    withComeback += o.comeback;
    withFullField += o.fullField;
    withBars += o.barTurns > 0;
    withWalls += o.wallTurns > 0;
  }
  const std::string tally = "wins " + std::to_string(wins[1]) + " : " + std::to_string(wins[2]);
  EXPECT_EQ(wins[0], 0) << "matches that did not end";
  EXPECT_GE(wins[1], kSeeds / 4) << tally;
  EXPECT_GE(wins[2], kSeeds / 4) << tally;
  EXPECT_GT(withPower, 0);
  EXPECT_GT(withComeback, 0);
  EXPECT_GT(withFullField, 0);
  EXPECT_GT(withBars, kSeeds / 2);
  EXPECT_GT(withWalls, kSeeds / 2);
}

TEST_F(VovOridavudorBalance, TheHardKingBeatsTheEasyOneMoreOftenThanNot) {
  constexpr int kSeeds = 12;
  int hardWins = 0;
  for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
    Outcome o = Play(seed, GameAIType::Easy, GameAIType::Hard);
    hardWins += o.winner == 2;
  }
  EXPECT_GT(hardWins, kSeeds / 2) << hardWins << " of " << kSeeds;
}

}  // namespace
}  // namespace Vorn::Main

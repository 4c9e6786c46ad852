// Seeded computer-driven matches with the packaged tuning. The game draws nothing at random, so
// each seed shifts and turns the cars a little off their start points. Matches end, every seat
// wins its share, and every rule of the game happens in play.
#include <array>
#include <set>
#include <string>

#include "BumperCarsFixture.h"
#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "games/floor/BumperCars/BumperCarsAI.h"
#include "match/GameCommonUtils.h"

namespace Vorn::Main {

namespace {

struct Outcome {
  int winner = 0;  // seat of the first winning row, 0 when the match did not end
  double seconds = 0;
  std::set<int> hpLost;  // HP single strikes took: 1 head, 3 tail, 6 body (sums when several parts met)
  bool fled = false, slight = false, serious = false;
  int explosions = 0;
};

using PerSeat = std::array<int, 5>;

std::string Text(const PerSeat& n) {
  return std::to_string(n[1]) + " " + std::to_string(n[2]) + " " + std::to_string(n[3]) + " " + std::to_string(n[4]);
}

class BumperCarsBalance : public BumperCarsFixture {
 protected:
  // One match of the seed, at most a minute, with computers of `level`. Human seats are driven
  // by stand-ins of that level unless `idleHumans`, when they never touch their sticks.
  Outcome Play(uint32_t seed, PlayerCountType mode, GameAIType level, int computers, bool idleHumans) {
    engine::Random::InitState(seed);
    StartMatch(mode, level, computers);
    for (int seat = 1; !idleHumans && seat <= GameCommonUtils::GetRealPlayerCount(mode); ++seat) {
      BumperCarsAI::StandIn(seat, level);
    }
    for (const auto& [seat, car] : manager()->players()) {
      engine::Transform* t = car->transform();
      t->SetPosition(t->position() +
                     engine::Vector3(engine::Random::Range(-0.4f, 0.4f), 0, engine::Random::Range(-0.4f, 0.4f)));
      t->SetRotation(t->rotation() * engine::Quat::Euler(0, engine::Random::Range(-25.0f, 25.0f), 0));
    }
    Outcome o;
    std::array<int, 5> hp{20, 20, 20, 20, 20};
    const size_t sounds0 = sounds.size();
    for (int i = 0; i < 60 * 60 && manager()->IsGaming(); ++i) {
      eng.Step();
      for (const auto& [seat, car] : manager()->players()) {
        int& last = hp[static_cast<size_t>(seat)];
        if (car->HP() < last) o.hpLost.insert(last - car->HP());
        last = car->HP();
        o.slight |= car->GetBumperCarsState() == BumperCarsState::Slight;
        o.serious |= car->GetBumperCarsState() == BumperCarsState::Serious;
        o.fled |= car->ai() != nullptr && car->ai()->state() == BumperCarsAI::BumperCarsAIState::RunAway;
      }
    }
    o.seconds = MatchTime();
    for (size_t k = sounds0; k < sounds.size(); ++k) o.explosions += sounds[k] == 33;
    if (!manager()->IsGaming()) {
      for (const GameResultData& row : manager()->GetGameResults()) {
        if (row.isWin && o.winner == 0) o.winner = row.playerIndex;
      }
    }
    gaming->ExitGame();
    return o;
  }
};

TEST_F(BumperCarsBalance, FourDriversOfOneLevelEachWinTheirShare) {
  constexpr int kSeeds = 40;
  PerSeat wins{};
  for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
    ++wins[static_cast<size_t>(Play(seed, PlayerCountType::FourPlayer, GameAIType::Hard, 0, false).winner)];
  }
  EXPECT_EQ(wins[0], 0) << "matches that did not end";
  for (int seat = 1; seat <= 4; ++seat)
    EXPECT_GE(wins[static_cast<size_t>(seat)], kSeeds / 8) << "wins: " << Text(wins);
}

// The three difficulties in turn against a human who never steers.
TEST_F(BumperCarsBalance, ComputersRamAnIdleHumanOutAndEveryRuleHappens) {
  constexpr int kSeeds = 42;
  constexpr GameAIType kLevels[] = {GameAIType::Easy, GameAIType::Medium, GameAIType::Hard};
  std::set<int> hpLost;
  int fled = 0, slight = 0, serious = 0, humanFirstOut = 0, humanWins = 0;
  for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
    Outcome o = Play(seed, PlayerCountType::OnePlayer, kLevels[seed % 3], 3, true);
    EXPECT_NE(o.winner, 0) << "seed " << seed << " did not end in a minute";
    humanWins += o.winner == 1;
    hpLost.insert(o.hpLost.begin(), o.hpLost.end());
    fled += o.fled;
    slight += o.slight;
    serious += o.serious;
    humanFirstOut += o.explosions == 1;
  }
  for (int part : {1, 3, 6}) EXPECT_TRUE(hpLost.count(part)) << "no strike took " << part << " HP";
  // A car that never moves is rammed out in most matches; it wins only when the computers put
  // each other out first, less often than a quarter.
  EXPECT_LT(humanWins, kSeeds / 4);
  EXPECT_GT(fled, kSeeds / 8);
  EXPECT_EQ(slight, kSeeds);
  EXPECT_EQ(serious, kSeeds);
  EXPECT_LT(humanFirstOut, kSeeds / 2);  // the computers fight each other too
}

// Every mode with its humans played as a person would: each drives at its nearest rival and lets
// go of its stick now and then; Medium computers fill the seats. Each match ends with one car or
// one team left (or no human), ranked by survival.
TEST_F(BumperCarsBalance, EveryModePlaysToAnEndWithHumansRammingEachOther) {
  struct Mode {
    PlayerCountType mode;
    std::vector<int> computers;
  };
  const Mode modes[] = {{PlayerCountType::OnePlayer, {1, 2, 3}},
                        {PlayerCountType::TwoPlayer, {0, 1, 2}},
                        {PlayerCountType::ThreePlayer, {0, 1}},
                        {PlayerCountType::FourPlayer, {0}},
                        {PlayerCountType::TwoPlayerVsTwoPlayer, {0}}};
  for (const Mode& m : modes) {
    for (int computers : m.computers) {
      SCOPED_TRACE(std::to_string(static_cast<int>(m.mode)) + " with " + std::to_string(computers) + " computers");
      StartMatch(m.mode, GameAIType::Medium, computers);
      const int humans = GameCommonUtils::GetRealPlayerCount(m.mode);
      const bool teams = m.mode == PlayerCountType::TwoPlayerVsTwoPlayer;
      for (int frame = 0; frame < 60 * 120 && manager()->IsGaming(); ++frame) {
        for (int seat = 1; seat <= humans; ++seat) {
          BumperCarsPlayerEntity* car = Car(seat);
          if (car->isDeath()) continue;
          if (frame % 120 >= 100) {  // a fifth of the time off the stick
            if (frame % 120 == 100) manager()->OnPlayerJoystickUp(seat);
            continue;
          }
          BumperCarsPlayerEntity* rival = nullptr;
          float best = 1e9f;
          for (const auto& [other, otherCar] : manager()->players()) {
            if (other == seat || otherCar->isDeath() || (teams && otherCar->teamIndex == car->teamIndex)) continue;
            float d = engine::Mathf::Distance(otherCar->transform()->position(), car->transform()->position());
            if (d < best) best = d, rival = otherCar;
          }
          if (rival == nullptr) continue;
          engine::Vector3 to = rival->transform()->position() - car->transform()->position();
          Steer(seat, {to.x, to.z});
        }
        eng.Step();
      }
      ASSERT_FALSE(manager()->IsGaming()) << "no end in two minutes";
      const auto& rows = manager()->GetGameResults();
      EXPECT_EQ(rows.size(), static_cast<size_t>(humans + computers));
      std::set<int> winningTeams;
      for (const GameResultData& row : rows) {
        if (row.isWin) winningTeams.insert(Car(row.playerIndex)->teamIndex);
      }
      EXPECT_EQ(winningTeams.size(), 1u);
      gaming->ExitGame();
    }
  }
}

}  // namespace

}  // namespace Vorn::Main

// Matches of every mode with the packaged tuning and people who ram their nearest rival. The
// seeded balance sweep through the program (idle, blind and stand-in people) is in
// tests/app/BalanceTest.cpp and scripts/balance.
#include <set>
#include <string>

#include "BumperCarsFixture.h"
#include "engine/math/Mathf.h"
#include "match/GameCommonUtils.h"

namespace Vorn::Main {

namespace {

class BumperCarsBalance : public BumperCarsFixture {};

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

// A small seeded sample of what the balance tool (scripts/balance) measures, played through the
// program session with the reference players: every game's matches end within its limit whoever
// takes the people's seats, and an idle person never wins against Hard computers. The full sweep
// (every mode and level over 40 seeds) stays in the tool.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <set>
#include <string>

#include "app/ReferenceMatch.h"
#include "engine/core/Log.h"
#include "games/floor/BumperCars/BumperCarsAI.h"
#include "games/floor/BumperCars/BumperCarsManager.h"
#include "games/floor/BumperCars/BumperCarsPlayerEntity.h"
#include "match/kit/GameDescriptor.h"

namespace Vorn::Main {
namespace {

namespace fs = std::filesystem;
using Person = ReferenceMatch::Person;

class Balance : public ::testing::Test {
 protected:
  void SetUp() override { engine::Log::SetEcho(false); }
  ReferenceMatch::Outcome Play(const GameDescriptor& game, PlayerCountType mode, int computers, int level,
                               Person person, int seed) {
    return ReferenceMatch::Play({&game, mode, computers, level, person, seed, {}}, save_.string());
  }
  std::string What(const GameDescriptor& game, int level, Person person, int seed) const {
    return ToString(game.gameID) + " level " + std::to_string(level) + " " + ReferenceMatch::Name(person) + " seed " +
           std::to_string(seed);
  }
  const fs::path save_ = fs::temp_directory_path() / ("partyplay-balance-" + std::to_string(::getpid()));
};

// Two cars of computers pushed at each other and circled at the centre for ever while the two
// people's cars stood still; now each driver looks for another car after a chase that never
// meets, and the idle cars are rammed out.
TEST_F(Balance, BumperCarsWithTwoIdlePeopleAndTwoComputersEndsAtEveryLevel) {
  const GameDescriptor* game = GameDescriptor::Find(GameID::BumperCars);
  ASSERT_NE(game, nullptr);
  for (int level = 1; level <= 3; ++level)
    for (int seed = 1; seed <= 2; ++seed) {
      const ReferenceMatch::Outcome o = Play(*game, PlayerCountType::TwoPlayer, 2, level, Person::Idle, seed);
      ASSERT_TRUE(o.started);
      EXPECT_TRUE(o.ended) << What(*game, level, Person::Idle, seed);
      EXPECT_EQ(o.winners & 3u, 0u) << What(*game, level, Person::Idle, seed) << ": an idle person won";
    }
}

// An idle person's car against three computers of each level in turn: the computers ram it out
// in most matches, and every strike, wound and flight of the rules happens.
TEST_F(Balance, BumperCarsComputersRamAnIdlePersonOutAndEveryRuleHappens) {
  const GameDescriptor* game = GameDescriptor::Find(GameID::BumperCars);
  ASSERT_NE(game, nullptr);
  constexpr int kSeeds = 12;
  std::set<int> hpLost;  // HP single strikes took: 1 head, 3 tail, 6 body (sums when several parts met)
  int fled = 0, slight = 0, serious = 0, personWins = 0;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    std::array<int, 5> hp{20, 20, 20, 20, 20};
    bool sawFlight = false, sawSlight = false, sawSerious = false;
    ReferenceMatch::Request r{game, PlayerCountType::OnePlayer, 3, 1 + seed % 3, Person::Idle, seed, {}};
    r.everyFrame = [&] {
      for (const auto& [seat, car] : BumperCarsManager::Instance()->players()) {
        int& last = hp[static_cast<size_t>(seat)];
        if (car->HP() < last) hpLost.insert(last - car->HP());
        last = car->HP();
        sawSlight |= car->GetBumperCarsState() == BumperCarsState::Slight;
        sawSerious |= car->GetBumperCarsState() == BumperCarsState::Serious;
        sawFlight |= car->ai() != nullptr && car->ai()->state() == BumperCarsAI::BumperCarsAIState::RunAway;
      }
    };
    const ReferenceMatch::Outcome o = ReferenceMatch::Play(r, save_.string());
    EXPECT_TRUE(o.ended) << "seed " << seed;
    personWins += (o.winners & 1u) != 0;
    fled += sawFlight;
    slight += sawSlight;
    serious += sawSerious;
  }
  for (int part : {1, 3, 6}) EXPECT_TRUE(hpLost.count(part)) << "no strike took " << part << " HP";
  EXPECT_LT(personWins, kSeeds / 4);
  EXPECT_GT(fled, 0);
  EXPECT_GT(slight, 0);
  EXPECT_GT(serious, 0);
}

// Every game with one person against its benchmark's computers at Hard: the match ends within the
// game's limit with each reference player (an idle one where the rules go on without it), and the
// idle person never wins.
TEST_F(Balance, EveryGameEndsWithEachReferencePlayerAndAnIdlePersonLosesToHard) {
  for (const GameDescriptor& game : GameDescriptor::All()) {
    ASSERT_FALSE(game.benchModes.empty()) << ToString(game.gameID);
    const GameDescriptor::Mode mode = game.benchModes.front();
    ASSERT_TRUE(game.blind) << ToString(game.gameID) << " has no blind player";
    for (Person person : {Person::Idle, Person::Blind, Person::StandIn}) {
      if (person == Person::Idle && game.waitsForPeople) continue;  // its rules wait for the person
      const int seed = 3;
      const ReferenceMatch::Outcome o = Play(game, mode.mode, mode.computers, 3, person, seed);
      ASSERT_TRUE(o.started) << What(game, 3, person, seed);
      // As in the balance tool: without computer seats, people alone who never look may leave
      // nothing that ends the match (a revive form that waits for an answer).
      const bool alone = mode.computers == 0 && person != Person::StandIn;
      if (!alone) {
        EXPECT_TRUE(o.ended) << What(game, 3, person, seed) << " ran past " << game.matchLimit << " s";
      }
      // As in the balance tool: without computer seats (a co-operative game) there is no one to
      // lose to.
      if (person == Person::Idle && mode.computers > 0) {
        EXPECT_EQ(o.winners & 1u, 0u) << What(game, 3, person, seed) << ": idle won";
      }
    }
  }
}

// The level ladder on 20 seeds, in the games where the full sweep shows it widest: the Medium
// stand-in wins more against Easy computers than against Hard ones. (Twelve seeds left
// ArcheryMaster's physics a tie under another compiler's arithmetic.)
TEST_F(Balance, TheStandInWinsMoreAgainstEasyThanAgainstHard) {
  for (GameID id : {GameID::SlapTheFace, GameID::WhackAMole, GameID::ArcheryMaster, GameID::BumperCars,
                    GameID::Coloring, GameID::MonsterRush, GameID::RevolverDuel, GameID::VovOrIdavudor}) {
    const GameDescriptor* game = GameDescriptor::Find(id);
    ASSERT_NE(game, nullptr);
    const GameDescriptor::Mode mode = game->benchModes.front();
    int wins[4] = {};
    for (int level : {1, 3})
      for (int seed = 1; seed <= 20; ++seed)
        wins[level] += (Play(*game, mode.mode, mode.computers, level, Person::StandIn, seed).winners & 1u) != 0;
    EXPECT_GT(wins[1], wins[3]) << ToString(id);
  }
}

// Three people tapping without looking against one Hard SlapTheFace computer: its slaps wait for
// the narrow Green middle, theirs land there one time in ten, so they win at most half their share.
TEST_F(Balance, ThreeBlindPeopleLoseToOneHardSlapTheFaceComputer) {
  const GameDescriptor* game = GameDescriptor::Find(GameID::SlapTheFace);
  ASSERT_NE(game, nullptr);
  constexpr int kSeeds = 8;
  int peopleWins = 0;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    const ReferenceMatch::Outcome o = Play(*game, PlayerCountType::ThreePlayer, 1, 3, Person::Blind, seed);
    ASSERT_TRUE(o.ended) << What(*game, 3, Person::Blind, seed);
    peopleWins += (o.winners & 7u) != 0;
  }
  EXPECT_LE(peopleWins, kSeeds * 3 / 4 / 2);
}

// Two Extra computers of RevolverDuel face each other across the ring and shoot each other about a
// second in, leaving two idle people alive who never hit each other: the match clock ends it, and
// nobody wins.
TEST_F(Balance, RevolverDuelWithTwoIdlePeopleLeftAloneEndsOnTheClockWithNoWinner) {
  const GameDescriptor* game = GameDescriptor::Find(GameID::RevolverDuel);
  ASSERT_NE(game, nullptr);
  const ReferenceMatch::Outcome o = Play(*game, PlayerCountType::TwoPlayer, 2, 4, Person::Idle, 1);
  ASSERT_TRUE(o.started);
  EXPECT_TRUE(o.ended) << "ran past " << game->matchLimit << " s";
  EXPECT_EQ(o.winners, 0u);
  EXPECT_NEAR(o.seconds, 120, 1);
}

}  // namespace
}  // namespace Vorn::Main

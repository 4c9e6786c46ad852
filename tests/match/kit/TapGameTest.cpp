// The guide's tap game (docs/adding-a-game.md, "A game in one folder"), built here as a new game
// would be, with nothing outside this file: one rule (the first seat to five taps wins), a
// computer seat carried by the manager, and the result rows handed to EndMatch.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/time/Time.h"
#include "match/kit/ComputerSeat.h"
#include "match/kit/GameManagerEntity.h"
#include "match/kit/GameModule.h"
#include "match/kit/GamingManager.h"
#include "match/kit/MatchResults.h"
#include "match/kit/MatchSeats.h"
#include "support/GameFixture.h"

namespace Vorn::Main {
namespace {

class TapRaceAI;

class TapRaceManager : public GamingManager<TapRaceManager> {
 public:
  static constexpr int target = 5;

  void StartGame() override {
    GamingManager<TapRaceManager>::StartGame();
    _taps.clear();
    for (const Seat& s : MatchSeats(*cacheGamingData)) {
      _seats.push_back(s);
      if (s.computer()) ComputerSeat::AttachSeat<TapRaceAI>(gameObject(), s.index);
    }
  }
  void OnPlayerTouchDown(int playerIndex) override {
    BaseGamingManager::OnPlayerTouchDown(playerIndex);
    if (!isGaming || ++_taps[playerIndex] < target) return;
    std::vector<ScoreEntry> entries;
    for (const Seat& s : _seats) entries.push_back({s.index, _taps[s.index], s.aiType});
    ComputerSeat::RetireAll<TapRaceAI>(gameObject());
    EndMatch(RankByScore(entries), playerIndex);
  }
  void GameRestart() override {
    ComputerSeat::RetireAll<TapRaceAI>(gameObject());
    _seats.clear();
    GamingManager<TapRaceManager>::GameRestart();
  }
  void ExitGame() override {
    GamingManager<TapRaceManager>::ExitGame();
    ComputerSeat::RetireAll<TapRaceAI>(gameObject());
    _seats.clear();
  }

 private:
  std::vector<Seat> _seats;
  std::map<int, int> _taps;
};

// Taps its seat once a second, as the seat's button would.
class TapRaceAI : public ComputerSeat {
 public:
  void Start() override {
    _timer.SetRange(1, 1);
    _timer.Restart();
  }
  void Update() override {
    if (_timer.Tick(engine::Time::deltaTime())) TapSeat(seat());
  }

 private:
  RandomIntervalTimer _timer;
};

class TapRaceManagerEntity : public GameManagerEntity<TapRaceManager> {};

// What the game's templates file does.
void RegisterTapRace() {
  GameModule& module = GameModule::Of(GameID::GoldMiner);
  module.Unregister();
  module.ManagerEntity<TapRaceManagerEntity>([](engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create("TapRaceManager", parent);
    root->AddComponent<TapRaceManager>();
    return root;
  });
}

class TapGameTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    RegisterTapRace();
  }
  void TearDown() override {
    GameModule::Of(GameID::GoldMiner).Unregister();
    GameFixture::TearDown();
  }
};

TEST_F(TapGameTest, APersonRacesTheComputerSeatAndTheFirstToFiveTapsWins) {
  ASSERT_TRUE(StartMatch(GameID::GoldMiner, PlayerCountType::OnePlayer, GameAIType::Hard, 1));
  const BaseGamingManager* manager = Manager();
  for (int i = 0; i < TapRaceManager::target; ++i) Tap(1);
  ASSERT_FALSE(manager->IsGaming());
  const std::vector<GameResultData>& rows = manager->GetGameResults();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].playerIndex, 1);
  EXPECT_TRUE(rows[0].isWin);
  EXPECT_EQ(rows[0].playerName, "Player1");
  EXPECT_EQ(rows[1].playerName, "HardBot1");  // the base named the computer seat's row
  EXPECT_LT(rows[1].playerScore, TapRaceManager::target);
}

TEST_F(TapGameTest, TheComputerSeatWinsWhenNobodyTapsAndStopsAtTheEnd) {
  ASSERT_TRUE(StartMatch(GameID::GoldMiner, PlayerCountType::OnePlayer, GameAIType::Easy, 1));
  ASSERT_TRUE(StepUntil([&] { return !Manager()->IsGaming(); }, 8));
  const std::vector<GameResultData>& rows = Manager()->GetGameResults();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].playerIndex, 2);
  EXPECT_EQ(rows[0].playerScore, TapRaceManager::target);
  eng.StepSeconds(3);
  EXPECT_EQ(Manager()->GetGameResults()[0].playerScore, TapRaceManager::target);  // retired: no more taps
}

}  // namespace
}  // namespace Vorn::Main

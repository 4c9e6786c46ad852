/*
 * Checks the data that travels through a match: event arguments, the result record and the
 * analytics adapter. Event arguments come from static Create functions and end in the reference
 * pool, either through Release in the test or through the event component once dispatched. After
 * that point a test may compare the old pointer but must not read through it as if it still owned
 * the object.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/app/EventComponent.h"
#include "engine/app/ReferencePool.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "match/GameResultSystemInfo.h"
#include "match/MatchAnalyticsAdapter.h"
#include "match/events/ControllerUIEffectEventArgs.h"
#include "match/events/GameEndEventArgs.h"
#include "match/events/GameEnterEventArgs.h"
#include "match/events/GameExitEventArgs.h"
#include "match/events/GamePauseEventArgs.h"
#include "match/events/GamePlayerDeathEventArgs.h"
#include "match/events/GameStartEventArgs.h"
#include "match/events/PlayerTouchEventArgs.h"
#include "match/events/ScoreChangeEventArgs.h"
#include "match/events/SetControllerViewEventArgs.h"
#include "match/events/SetControllerViewPauseBtnEventArgs.h"
#include "match/events/SetCountDownTimeEventArgs.h"

namespace Vorn::Main {
namespace {

TEST(MatchData, EnterEventCarriesFreshMatchDataWithDefaults) {
  auto* e = GameEnterEventArgs::Create(GameID::Pool, PlayerCountType::ThreePlayer, GameAIType::Hard);
  // The shared pointer is copied out before the event is released, so the match data has an owner
  // of its own. Only the three values given to Create are set; the checks below pin the defaults
  // of the rest.
  std::shared_ptr<GamingData> data = e->GamingData();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->gameID, GameID::Pool);
  EXPECT_EQ(data->playerCountType, PlayerCountType::ThreePlayer);
  EXPECT_EQ(data->gameAIType, GameAIType::Hard);
  EXPECT_EQ(data->gameControllerType, GameControllerType::None);
  EXPECT_EQ(data->controllerUIType, ControllerUIType::Round);
  EXPECT_EQ(data->gameOrientation, GameOrientation::vertical);
  EXPECT_FALSE(data->gameNeedDice);
  EXPECT_EQ(data->gameAINum, 0);
  engine::ReferencePool::Release(e);
  // The receiver keeps the match data; the pool does not clear it.
  EXPECT_EQ(data->gameID, GameID::Pool);
}

TEST(MatchData, EventIdsDifferPerClassAndStayFixed) {
  // A set drops duplicates, so twelve classes must leave twelve ids. Two classes sharing an id
  // would deliver one event to the other's handlers, which then cast it to the wrong type.
  std::set<int> ids = {GameEnterEventArgs::EventId(),
                       GameExitEventArgs::EventId(),
                       GameStartEventArgs::EventId(),
                       GameEndEventArgs::EventId(),
                       GamePauseEventArgs::EventId(),
                       GamePlayerDeathEventArgs::EventId(),
                       SetControllerViewEventArgs::EventId(),
                       ControllerUIEffectEventArgs::EventId(),
                       ScoreChangeEventArgs::EventId(),
                       SetCountDownTimeEventArgs::EventId(),
                       SetControllerViewPauseBtnEventArgs::EventId(),
                       PlayerTouchEventArgs::EventId()};
  EXPECT_EQ(ids.size(), 12u);
  EXPECT_EQ(ids.count(90000), 0u);  // the framework's own pooled event id
  EXPECT_EQ(GameEndEventArgs::EventId(), GameEndEventArgs::EventId());
  auto* e = GameEndEventArgs::Create(2);
  // Handlers subscribe with the static id, while a fired object reports its own through Id(), so
  // the two must agree.
  EXPECT_EQ(e->Id(), GameEndEventArgs::EventId());
  engine::ReferencePool::Release(e);
}

// Pooled arguments come back cleared after dispatch, and only the fields Clear names are reset.
TEST(MatchData, DispatchedArgumentsReturnToThePoolCleared) {
  engine::Engine eng;
  auto* events = engine::GameObject::Create("Framework")->AddComponent<engine::EventComponent>();
  // -1 is neither the fired team, 3, nor the cleared value, 0, so it can only mean that the
  // handler has not run.
  int seenTeam = -1;
  // The static cast relies on the subscription: this handler is registered only for the id of
  // GameEndEventArgs.
  events->Subscribe(GameEndEventArgs::EventId(), &seenTeam, "end", [&](void*, const engine::GameEventArgs& e) {
    seenTeam = static_cast<const GameEndEventArgs&>(e).teamIndex;
  });
  GameEndEventArgs* first = GameEndEventArgs::Create(3);
  // Firing hands the object over to the event component, which returns it to the pool after
  // dispatch. Calling Release here as well would return it twice.
  events->Fire(nullptr, first);
  EXPECT_EQ(seenTeam, -1);  // queued until the next dispatch
  eng.Step();
  EXPECT_EQ(seenTeam, 3);
  // Getting the same address back shows that the object was returned to the pool and reused. Its
  // teamIndex has gone from 3 to 0, so it was cleared on the way.
  GameEndEventArgs* again = engine::ReferencePool::Acquire<GameEndEventArgs>();
  EXPECT_EQ(again, first);
  EXPECT_EQ(again->teamIndex, 0);
  engine::ReferencePool::Release(again);

  auto* score = ScoreChangeEventArgs::Create(4, 25);
  EXPECT_EQ(score->playerIndex, 4);
  EXPECT_EQ(score->score, 25);
  // Clear resets the score but leaves the seat at 4. A reused object can therefore carry an old
  // seat until Create writes a new one.
  score->Clear();
  EXPECT_EQ(score->score, 0);
  EXPECT_EQ(score->playerIndex, 4);
  engine::ReferencePool::Release(score);

  auto* pause = GamePauseEventArgs::Create(true);
  pause->Clear();
  EXPECT_FALSE(pause->isPause);
  engine::ReferencePool::Release(pause);
}

TEST(MatchData, RecordScoreAlwaysShowsTheRecordLine) {
  GameResultSystemInfo info;
  EXPECT_FALSE(info.IsShowRecord);
  // The second argument decides only IsNewRecord. Passing false still turns IsShowRecord on, so
  // the record line appears even when the record was not beaten.
  info.SetRecordScore(61234, false, GameScoreType::Time);
  EXPECT_TRUE(info.IsShowRecord);
  EXPECT_FALSE(info.IsNewRecord);
  EXPECT_EQ(info.RecordScore, 61234);
  EXPECT_EQ(info.scoreType, GameScoreType::Time);
}

// The adapter reaches an analytics object by its own operations, overloads included.
TEST(MatchData, AnalyticsAdapterForwardsEveryCall) {
  // Target does not derive from IMatchAnalytics. The adapter is a template over the target's type,
  // so matching function names and parameters are enough.
  struct Target {
    std::vector<std::string> calls;
    // The suffix is the number of arguments, which shows in the log which of the two overloads was
    // reached.
    void OnGameStartEvent(const std::string& n, int, int, int, int) { calls.push_back(n + "/5"); }
    void OnGameStartEvent(const std::string& n, int, int, int) { calls.push_back(n + "/4"); }
    void On1PGameOverEvent(const std::string& n, int, int, bool, int, bool, int) { calls.push_back(n); }
    void On2PGameOverEvent(const std::string& n, int, const std::string& r, int, bool, int) {
      calls.push_back(n + " " + r);
    }
    void OnInsightGameStartEvent(const std::string& n, int, int, int, int, int) { calls.push_back(n); }
    void OnInsightGameEndEvent(const std::string& n, int, int, int, int, int, int) { calls.push_back(n); }
    void OnInsightUserAddDic(const std::string& n, int v) { calls.push_back(n + " " + std::to_string(v)); }
    void OnInsightRewardVedioEvent(const std::string& n, int scene, int) {
      calls.push_back(n + " " + std::to_string(scene));
    }
    void OnInsightGameZombieDieEvent(const std::string& n, int, int level, const std::string& w1, const std::string&,
                                     const std::string&) {
      calls.push_back(n + " " + std::to_string(level) + " " + w1);
    }
  } target;
  MatchAnalyticsAdapter<Target> adapter(&target);
  // Calls go through the interface, so each one passes through the adapter's virtual functions
  // before it reaches the target.
  IMatchAnalytics& a = adapter;
  a.OnGameStartEvent("gamestart_1P", 1, 2, 3, 4);
  a.OnGameStartEvent("gamestart_2P", 1, 3, 4);
  a.On1PGameOverEvent("gameover_1P", 1, 2, true, 5, true, 0);
  a.On2PGameOverEvent("gameover_2P", 1, "r2_1_2", 5, true, 0);
  a.OnInsightGameStartEvent("game_start", 1, 2, 3, 4, 5);
  a.OnInsightGameEndEvent("game_end", 1, 2, 3, 4, 5, 6);
  a.OnInsightUserAddDic("total_game", 1);
  a.OnInsightRewardVedioEvent("ad_reward_show", 2, 40);
  a.OnInsightGameZombieDieEvent("zombie_die", 15, 3, "1_0_", "0_0_", "0_0_");
  // The comparison covers order as well as content. In the last entry, 3 is the level and 1_0_ the
  // first of the three strings, so swapped arguments would show up.
  EXPECT_EQ(target.calls, (std::vector<std::string>{"gamestart_1P/5", "gamestart_2P/4", "gameover_1P",
                                                    "gameover_2P r2_1_2", "game_start", "game_end", "total_game 1",
                                                    "ad_reward_show 2", "zombie_die 3 1_0_"}));
}

}  // namespace
}  // namespace Vorn::Main

/*
 * Plays whole matches on an engine stepped by hand, with a stub manager in the game's place that a
 * set number of touches brings to its end. A match enters through the gaming component, shows a
 * countdown or dice form, starts about three seconds in, and at its end shows win badges and then
 * the game-over form. The tests read back what reached the analytics, progression and
 * game-selection recorders. The stub's static settings and the service wiring are shared state:
 * set-up resets the first, and a test that rewires a service puts the fixture's recorder back
 * before its own object goes out of scope.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>

#include "engine/app/EntityComponent.h"
#include "engine/app/EntityGroup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "engine/native/NativeBridge.h"
#include "engine/physics3d/Physics.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "framework/GameEntryBase.h"
#include "framework/LogCapture.h"
#include "framework/VornConfigComponent.h"
#include "framework/platform/PlatformComponentBase.h"
#include "match/ControllerUI.h"
#include "match/GameCountDownView.h"
#include "match/GameDiceItem.h"
#include "match/GameDiceView.h"
#include "match/GameResultSystemInfo.h"
#include "match/GameWinView.h"
#include "match/MatchAnalyticsAdapter.h"
#include "match/MatchFormId.h"
#include "match/ProcedureGaming.h"
#include "match/events/GameEnterEventArgs.h"
#include "match/events/GameExitEventArgs.h"
#include "match/events/GamePauseEventArgs.h"
#include "match/events/GameStartEventArgs.h"
#include "shell/TovraAnalytics.h"
#include "support/GameFixture.h"
#include "support/StubGame.h"

namespace Vorn::Main {
namespace {

// Leaves playerName unset, so a name read back from the results was filled in when the match
// ended.
GameResultData Row(int rank, int index, bool win, GameAIType ai = GameAIType::NotAI) {
  GameResultData r;
  r.rankid = rank;
  r.playerIndex = index;
  r.isWin = win;
  r.aiType = ai;
  return r;
}

// Compares whole lines and ignores their position. Tests that care about order or about extra
// calls compare the full list instead.
bool Has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The defaults from SetUp describe a two-player match that the third touch ends with player 2 as
// winner. A test overrides them before EnterMatch.
class MatchFlowTest : public GameFixture {
 protected:
  // The base set-up runs first because the subscription at the end goes through events.
  void SetUp() override {
    GameFixture::SetUp();
    for (GameID g : {GameID::SlapTheFace, GameID::Pool}) RegisterStubGame(g);
    // These are static members and would carry over from the test before, so every one the tests
    // change is set again here.
    StubGameManager::touchesToEnd = 3;
    StubGameManager::winTeam = 2;
    StubGameManager::resultRows = {Row(1, 2, true), Row(2, 1, false)};
    StubGameManager::achievementCounts.clear();
    StubGameManager::dailyTaskCounts.clear();
    // Both clocks are recorded because a pause holds the scaled one back while the unscaled one
    // runs on. One entry per start event also lets tests count the starts.
    events->Subscribe(GameStartEventArgs::EventId(), this, "start", [this](void*, const engine::GameEventArgs&) {
      startTimes.push_back(engine::Time::time());
      startRealTimes.push_back(engine::Time::unscaledTime());
    });
  }
  // Undoes SetUp in reverse: the stub games go before the base fixture is torn down.
  void TearDown() override {
    for (GameID g : {GameID::SlapTheFace, GameID::Pool}) UnregisterStubGame(g);
    GameFixture::TearDown();
  }
  // Gives null when there is no current manager or it is not the stub, which is why some tests
  // assert on it before use.
  StubGameManager* Manager() const { return dynamic_cast<StubGameManager*>(gaming->curGameManager); }
  // No opponents stored for the mode, so the AIinfo table is not needed.
  void NoOpponents(GameID g, const char* mode) {
    // The key joins the game's number and the mode, so SlapTheFace in two-player mode gives
    // GameAINum9_TwoPlayer.
    settings->SetInt("GameAINum" + std::to_string(static_cast<int>(g)) + "_" + mode, 0);
  }

  // Filled in pairs by the start subscription: the same index in both lists is the same start.
  std::vector<float> startTimes, startRealTimes;
};

// About 0.0167 s. Times are seen only at frame boundaries, so the checks allow a few of these as
// tolerance.
constexpr float kFrame = 1.0f / 60.0f;

// Follows one match from entry to the game-over form and checks what each recorder received on the
// way.
TEST_F(MatchFlowTest, CountdownMatchRunsFromCountdownToGameOverForm) {
  NoOpponents(GameID::SlapTheFace, "TwoPlayer");
  // Two entries for the same id, so the sum 1 + 2 = 3 is what progression should get for
  // achievement 5.
  StubGameManager::achievementCounts = {{5, 1}, {5, 2}};
  StubGameManager::dailyTaskCounts = {{8, 1}};
  // These three numbers come back at the end as the game-over form's statistics: 1 finished task,
  // then the achievement counts 2 and 0.
  progression.finishedTasks = 1;
  progression.finishedAchievements = {2, 0};
  EnterMatch(GameID::SlapTheFace, PlayerCountType::TwoPlayer);

  ASSERT_NE(Manager(), nullptr);
  auto* countdown = Form<GameCountDownView>(MatchFormId::GameCountDownView);
  ASSERT_NE(countdown, nullptr);
  // Starts with the text shown at opening. The loop then adds a text only when it differs from the
  // last one, so frames that repeat it add nothing.
  std::vector<std::string> shown{countdown->ShownText()};
  float closedAt = -1;
  while (engine::Time::time() < 3.5f) {
    eng.Step();
    // The close is noted before the text is looked at, so the view is no longer read once its form
    // is gone.
    if (closedAt < 0 && !FormOpen(MatchFormId::GameCountDownView)) closedAt = engine::Time::time();
    if (closedAt < 0 && countdown->ShownText() != shown.back()) shown.push_back(countdown->ShownText());
  }
  // Only the first three texts count; a further change just before closing would not matter.
  EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 3), (std::vector<std::string>{"3", "2", "1"}));
  EXPECT_NEAR(closedAt, 3.0f, 2 * kFrame);

  ASSERT_EQ(startTimes.size(), 1u);
  // The small slack below 3 s absorbs the rounding of summed float frame times; above it, two
  // frames are allowed.
  EXPECT_GE(startTimes[0], 3.0f - 1e-4f);
  EXPECT_LT(startTimes[0], 3.0f + 2 * kFrame);
  EXPECT_TRUE(Manager()->IsGaming());

  // The third touch reaches touchesToEnd and ends the match within the call. No step is needed, so
  // endedAt is the exact end on the game clock.
  for (int player : {1, 2, 1}) Manager()->OnPlayerTouchDown(player);
  float endedAt = engine::Time::time();
  EXPECT_FALSE(Manager()->IsGaming());
  ASSERT_EQ(Manager()->GetGameResults().size(), 2u);
  // Names follow each row's player index and not its place: the first row has index 2 and becomes
  // Player2.
  EXPECT_EQ(Manager()->GetGameResults()[0].playerName, "Player2");
  EXPECT_EQ(Manager()->GetGameResults()[1].playerName, "Player1");

  // Counts of the match reach progression at the end, summed per id in first-seen order.
  ASSERT_EQ(progression.achievementUpdates.size(), 1u);
  EXPECT_EQ(progression.achievementUpdates[0], (IMatchProgression::UpdateList{{5, 3}}));
  ASSERT_EQ(progression.dailyTaskUpdates.size(), 1u);

  // One badge, at player 2's seat of the four-seat touch list.
  auto* win = Form<GameWinView>(MatchFormId::GameWinView);
  ASSERT_NE(win, nullptr);
  ASSERT_EQ(win->GameWinItems().size(), 1u);
  auto* badge = engine::RectTransform::Of(win->GameWinItems()[0]);
  // Seats count from 0 and players from 1, so player 2 sits at index 1.
  const auto& seat2 = ControllerUI::touchFourPlayerWinPositionData[1];
  EXPECT_EQ(badge->anchorMin(), seat2.anchors);
  EXPECT_EQ(badge->anchoredPosition(), seat2.anchoredPosition);

  ASSERT_TRUE(StepUntil([&] { return FormOpen(MatchFormId::GameOverView); }, 3));
  // The win badges stay up for two seconds before the game-over form opens, measured from the
  // third touch.
  EXPECT_NEAR(engine::Time::time() - endedAt, 2.0f, 2 * kFrame);
  auto* over = Form<RecordingForm>(MatchFormId::GameOverView);
  // The cast throws if the form was opened with data of another type, so it also checks the type
  // handed over.
  auto info = std::any_cast<std::shared_ptr<GameResultSystemInfo>>(over->lastData);
  ASSERT_EQ(info->AllRestuleData.size(), 2u);
  EXPECT_EQ(info->AllRestuleData[0].playerName, "Player2");
  EXPECT_EQ(info->StatisticsDatas, (std::vector<int>{1, 2, 0}));

  // Taken from the manager, since the duration depends on the frames stepped and is rounded to
  // whole seconds.
  int gameTime = Manager()->GetGameEndTime();
  // The full list is compared, so a missing, repeated or reordered call fails the test.
  EXPECT_EQ(analytics.calls, (std::vector<std::string>{
                                 "gamestart_2P 9 0 0",
                                 "game_start 9 0 0 2 0",
                                 "gameover_2P 9 r2_2_1 " + std::to_string(gameTime) + " 1 0",
                                 "total_game_type 1",
                                 "total_game 1",
                                 "game_end 9 0 2 1 " + std::to_string(gameTime) + " 0",
                             }));
  EXPECT_EQ(gameSelect.calls, (std::vector<std::string>{"start SlapTheFace", "end SlapTheFace"}));
}

// Checks that human rows are named after the player and computer rows after their level.
TEST_F(MatchFlowTest, ResultNamesFollowTheComputerPlayersLevel) {
  settings->SetInt("GameAINum9_OnePlayer", 3);
  // One touch is enough here, because the single human is the only one who presses.
  StubGameManager::touchesToEnd = 1;
  // The human's row stands first although its rank is 2. The expected names come in this same
  // order, so ending the match does not sort the rows by rank.
  StubGameManager::resultRows = {Row(2, 1, false), Row(1, 2, true, GameAIType::Easy),
                                 Row(3, 3, false, GameAIType::Medium), Row(4, 4, false, GameAIType::Extra)};
  EnterMatch(GameID::SlapTheFace, PlayerCountType::OnePlayer, GameAIType::Easy);
  // Just past the three-second countdown, so the touch falls into play and not into the opening.
  eng.StepSeconds(3.1);
  Manager()->OnPlayerTouchDown(1);
  std::vector<std::string> names;
  for (const auto& r : Manager()->GetGameResults()) names.push_back(r.playerName);
  // Seats 2, 3 and 4 give the bot numbers 1, 2 and 3, and the level Medium is written as Normal.
  EXPECT_EQ(names, (std::vector<std::string>{"Player1", "EasyBot1", "NormalBot2", "ExtraBot3"}));
  // The human came second: a loss for the one-player end events.
  EXPECT_TRUE(Has(analytics.calls, "gameover_1P 9 1 0 3 1 0"));
  EXPECT_TRUE(Has(analytics.calls, "game_end 9 1 1 2 3 3"));
}

// A pause in the opening must delay the start in real time while leaving it at three seconds of
// game time.
TEST_F(MatchFlowTest, PauseHoldsBackTheStartByItsLength) {
  NoOpponents(GameID::SlapTheFace, "TwoPlayer");
  int pauses = 0;
  events->Subscribe(GamePauseEventArgs::EventId(), this, "pause", [&](void*, const engine::GameEventArgs& e) {
    // Adds one only when isPause is set, so an event that reports the resume does not raise the
    // count.
    pauses += static_cast<const GamePauseEventArgs&>(e).isPause ? 1 : 0;
  });
  EnterMatch(GameID::SlapTheFace, PlayerCountType::TwoPlayer);
  eng.StepSeconds(1);
  gaming->PauseGame();
  eng.StepSeconds(2);
  // Three real seconds have passed by now, one running and two paused. A countdown on real time
  // would have started the match already.
  EXPECT_TRUE(startTimes.empty());
  EXPECT_TRUE(FormOpen(MatchFormId::GameCountDownView));
  gaming->ResumeGame();
  ASSERT_TRUE(StepUntil([&] { return !startTimes.empty(); }, 4));
  EXPECT_EQ(pauses, 1);
  // One second before the pause, two paused and the remaining two of the countdown make 5 s on the
  // unscaled clock. The scaled clock below shows 3 s.
  EXPECT_NEAR(startRealTimes[0], 5.0f, 3 * kFrame);
  EXPECT_NEAR(startTimes[0], 3.0f, 3 * kFrame);
}

// The dice form takes the countdown's place, yet the match must still start at three seconds,
// whichever human the dice choose.
TEST_F(MatchFlowTest, DiceMatchOfTwoHumansClosesTheDiceFormAndStartsAtThreeSeconds) {
  NoOpponents(GameID::Pool, "TwoPlayer");
  // The stub stands in for Pool, with the enter hook Pool's descriptor gives.
  GamingComponent::EnterExitHooks()[GameID::Pool].enter = [] { engine::Physics::SetDefaultContactOffset(0.0001f); };
  EnterMatch(GameID::Pool, PlayerCountType::TwoPlayer);
  ASSERT_NE(Manager(), nullptr);
  int chosen = Manager()->dicePlayerIndex;
  // Either human may be drawn, so everything below is worked out from the drawn index.
  ASSERT_TRUE(chosen == 1 || chosen == 2);
  auto* dice = Form<GameDiceView>(MatchFormId::GameDiceView);
  ASSERT_NE(dice, nullptr);
  EXPECT_FALSE(FormOpen(MatchFormId::GameCountDownView));
  ASSERT_EQ(dice->ShowDicItems().size(), 2u);
  EXPECT_FLOAT_EQ(dice->DelyTime(), GameDiceView::CloseDelay(chosen));

  // Two cycles of 0.2 s per badge, then the final pass and the closing delay: 2 s.
  float closedAt = -1;
  // Badges count from 0 and players from 1.
  GameDiceItem* chosenItem = dice->GameDiceItems()[chosen - 1];
  float chosenScale = 0;
  // Runs past the expected start at 3 s so that the loop sees both the form's closing and the
  // start event.
  while (engine::Time::time() < 3.2f) {
    eng.Step();
    // Overwritten on every frame the form is open, so what remains is the scale in the last frame
    // before closing.
    if (closedAt < 0 && FormOpen(MatchFormId::GameDiceView)) chosenScale = chosenItem->transform()->localScale().x;
    if (closedAt < 0 && !FormOpen(MatchFormId::GameDiceView)) closedAt = engine::Time::time();
  }
  // Two cycles over two badges at 0.2 s make 0.8 s, and the fixed 2 s follow: 2.8 s, whichever
  // player was drawn.
  EXPECT_NEAR(closedAt, 2.8f, 3 * kFrame);
  EXPECT_FLOAT_EQ(chosenScale, 1.5f);
  ASSERT_EQ(startTimes.size(), 1u);
  EXPECT_NEAR(startTimes[0], 3.0f, 2 * kFrame);
  EXPECT_EQ(Manager()->starts, 1);
  // Entering Pool set the fine contact offset for the match.
  EXPECT_FLOAT_EQ(engine::Physics::defaultContactOffset(), 0.0001f);
  // The hook table is static, so the entry is removed here or later tests that enter Pool would
  // run it too.
  GamingComponent::EnterExitHooks().erase(GameID::Pool);
}

// With a single human there is nothing to draw: player 1 starts. The badges stand for the human
// and the two opponents.
TEST_F(MatchFlowTest, DiceOfOnePlayerAgainstTwoOpponentsShowsThreeBadgesAndPlayerOneStarts) {
  settings->SetInt("GameAINum20_OnePlayer", 2);
  // Repeated because a random choice could hit player 1 by chance in a single run.
  for (int run = 0; run < 3; ++run) {
    EnterMatch(GameID::Pool, PlayerCountType::OnePlayer, GameAIType::Easy);
    EXPECT_EQ(Manager()->dicePlayerIndex, 1);
    EXPECT_EQ(Form<GameDiceView>(MatchFormId::GameDiceView)->ShowDicItems().size(), 3u);
    // The match is left and the engine stepped before the next round, so that each round enters
    // from outside a match.
    events->Fire(this, GameExitEventArgs::Create());
    eng.Step();
  }
}

// Quitting while the opening runs, during play and after the end but before the game-over form.
TEST_F(MatchFlowTest, LeavingMidMatchLeavesNoNamedCallRoutineOrTweenRunning) {
  // With endFirst set, the match is played to its end before leaving; otherwise it is left in
  // whatever state leaveAfter seconds have brought it to.
  struct Case {
    GameID game;
    double leaveAfter;
    bool endFirst;
  };
  // One second falls into the countdown or dice form, four seconds into play. The last case ends
  // the match first and so leaves within the two seconds before the game-over form.
  for (Case c : {Case{GameID::SlapTheFace, 1.0, false}, Case{GameID::Pool, 1.0, false},
                 Case{GameID::SlapTheFace, 4.0, false}, Case{GameID::Pool, 4.0, true}}) {
    SCOPED_TRACE(ToString(c.game) + " " + std::to_string(c.leaveAfter));
    NoOpponents(c.game, "TwoPlayer");
    // All cases share one fixture, so the records of the previous case are dropped here.
    startTimes.clear();
    analytics.calls.clear();
    // The main procedure has been entered by earlier cases too, so the check below compares
    // against the count taken before this match.
    auto* main = fsm->GetProcedure<TestMainProcedure>();
    int mainEnters = main->enters;
    EnterMatch(c.game, PlayerCountType::TwoPlayer);
    eng.StepSeconds(c.leaveAfter);
    if (c.endFirst) {
      for (int player : {1, 2, 1}) Manager()->OnPlayerTouchDown(player);
    }
    // A match left in its opening has no start yet, one left after four seconds has one. Comparing
    // with this count later shows that no start arrives after leaving.
    size_t startsBefore = startTimes.size();
    events->Fire(this, GameExitEventArgs::Create());
    eng.Step();
    EXPECT_EQ(fsm->CurrentProcedure(), main);
    EXPECT_EQ(main->enters, mainEnters + 1);
    EXPECT_FALSE(entities->HasEntity(gaming->_curGameEntityId));
    for (int form : {MatchFormId::GameCountDownView, MatchFormId::GameDiceView, MatchFormId::GameWinView}) {
      EXPECT_FALSE(FormOpen(form)) << form;
    }
    // A delayed call, routine or tween that outlived the match would run on after its manager and
    // forms are gone, so all three counts must be zero right after leaving.
    EXPECT_EQ(eng.pendingInvokeCount(), 0u);
    EXPECT_EQ(eng.runningRoutineCount(), 0u);
    EXPECT_EQ(engine::Tweens::ActiveTweenCount(), 0);
    // Longer than both the three-second opening and the two-second wait for the game-over form, so
    // anything still scheduled would show up here.
    eng.StepSeconds(4);
    EXPECT_EQ(startTimes.size(), startsBefore);
    EXPECT_FALSE(FormOpen(MatchFormId::GameOverView));
  }
}

// GameRestart replays on the same entity and manager, whereas RestartGame on the gaming component
// replaces the entity.
TEST_F(MatchFlowTest, ContinueAfterTheEndPlaysAgainInPlace) {
  NoOpponents(GameID::SlapTheFace, "TwoPlayer");
  EnterMatch(GameID::SlapTheFace, PlayerCountType::TwoPlayer);
  eng.StepSeconds(3.1);
  StubGameManager* manager = Manager();
  // Kept to show later that the restart created no new entity.
  int entityId = gaming->_curGameEntityId;
  for (int player : {1, 2, 1}) manager->OnPlayerTouchDown(player);
  // Steps past the two seconds between the end and the game-over form.
  eng.StepSeconds(2.1);
  ASSERT_TRUE(FormOpen(MatchFormId::GameOverView));
  EXPECT_GT(manager->GameEndTime, 0);

  // The restart works within the call: the badges are closed, the countdown is open and the end
  // time is back to 0 before any step.
  gaming->GameRestart();
  float restartedAt = engine::Time::time();
  EXPECT_FALSE(FormOpen(MatchFormId::GameWinView));
  EXPECT_TRUE(FormOpen(MatchFormId::GameCountDownView));
  EXPECT_EQ(manager->GameEndTime, 0);
  EXPECT_EQ(gaming->_curGameEntityId, entityId);
  ASSERT_TRUE(StepUntil([&] { return startTimes.size() == 2; }, 4));
  // The replay gets a full countdown of its own, counted from the restart.
  EXPECT_NEAR(startTimes[1] - restartedAt, 3.0f, 2 * kFrame);
  EXPECT_EQ(Manager(), manager);
  // Quitting the replayed match before its end counts no second end with the game selection.
  events->Fire(this, GameExitEventArgs::Create());
  eng.Step();
  // The replay adds a second start, but the only end recorded is that of the match played out.
  EXPECT_EQ(gameSelect.calls, (std::vector<std::string>{"start SlapTheFace", "end SlapTheFace", "start SlapTheFace"}));
}

// Behind the game-over form the match stands still: a falling body stops and the games' entities
// get no updates, until the match is played again or left.
TEST_F(MatchFlowTest, TheMatchStandsStillBehindTheGameOverFormUntilItIsPlayedAgainOrLeft) {
  NoOpponents(GameID::SlapTheFace, "TwoPlayer");
  EnterMatch(GameID::SlapTheFace, PlayerCountType::TwoPlayer);
  // The ball shows whether physics runs, and the entity group's paused flag whether the games'
  // entities are updated. The stand-still has to cover both.
  engine::GameObject* ball = engine::GameObject::Create("Ball");
  ball->transform()->SetPosition({0, 100, 0});
  ball->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
  ball->AddComponent<engine::Rigidbody>();
  // The same pointer is used through every restart below and is checked again after the match has
  // been left.
  const engine::EntityGroup* group = entities->GetEntityGroup(BaseGamingManager::entityGroupName);
  ASSERT_NE(group, nullptr);
  eng.StepSeconds(3.1);
  for (int player : {1, 2, 1}) Manager()->OnPlayerTouchDown(player);
  EXPECT_FALSE(group->paused());  // the win badges' two seconds still run
  // Height at the end of play; it must still drop during the two seconds of win badges.
  float before = ball->transform()->position().y;
  eng.StepSeconds(2.1);
  ASSERT_TRUE(FormOpen(MatchFormId::GameOverView));
  EXPECT_LT(ball->transform()->position().y, before);
  EXPECT_TRUE(group->paused());
  const float held = ball->transform()->position().y;
  eng.StepSeconds(1);
  // Compared exactly: a single physics step under gravity would already change the height.
  EXPECT_EQ(ball->transform()->position().y, held);

  // The hold is lifted by the restart itself, before the next frame.
  gaming->GameRestart();
  EXPECT_FALSE(group->paused());
  eng.StepSeconds(0.5);
  EXPECT_LT(ball->transform()->position().y, held);

  // Played again before the form comes up: the late form holds nothing.
  ASSERT_TRUE(StepUntil([&] { return startTimes.size() == 2; }, 4));
  for (int player : {1, 2, 1}) Manager()->OnPlayerTouchDown(player);
  // Restarted in the same frame as the end. The 2.1 s that follow go beyond the moment the form of
  // the finished match was due, and the group must still be running.
  gaming->GameRestart();
  eng.StepSeconds(2.1);
  EXPECT_FALSE(group->paused());

  // Left from the game-over form: the next match runs.
  ASSERT_TRUE(StepUntil([&] { return startTimes.size() == 3; }, 4));
  // This time the form is allowed to come up, so the match is held when the exit event is fired.
  for (int player : {1, 2, 1}) Manager()->OnPlayerTouchDown(player);
  eng.StepSeconds(2.1);
  ASSERT_TRUE(group->paused());
  events->Fire(this, GameExitEventArgs::Create());
  eng.Step();
  EXPECT_FALSE(group->paused());
  // Taken after the exit step, so one more frame is enough to show that bodies fall again.
  const float left = ball->transform()->position().y;
  eng.Step();
  EXPECT_LT(ball->transform()->position().y, left);
}

// Counts are checked twice: on a manager alone, with limits per id, and then through a whole
// match.
TEST_F(MatchFlowTest, ProgressionCountsRespectLimitsAndFinishedTasks) {
  // An id without a limit of its own gets INT_MAX, a target that the values used here do not
  // reach.
  struct LimitedProgression : RecordingProgression {
    int GetAchievementLimit(int id) override { return id == 1 ? 10 : INT_MAX; }
    int GetDailyTaskLimit(int id) override { return id == 2 ? 5 : INT_MAX; }
  } limited;
  // Points the service at a local object, so it is set back before this test enters a match or
  // returns.
  services().wiring.progression = &limited;
  StubGameManager manager;
  manager.AddAchievenmentData(1, 1, 9);     // below the target: not counted
  manager.AddAchievenmentData(1, 2, 10);    // reaches it
  manager.AddAchievenmentData(3, 1, 1000);  // unknown achievement: the largest target is never reached
  // The value 5 meets the target of 5, so the count 4 is taken. The next call passes no value and
  // still adds its 1, which makes 5.
  manager.AddDailyTaskData(2, 4, 5);
  manager.AddDailyTaskData(2, 1);
  // The 2 comes from the second call alone; the first stayed below the target and achievement 3
  // left no entry.
  EXPECT_EQ(manager.achievementUpdateList, (IMatchProgression::UpdateList{{1, 2}}));
  EXPECT_EQ(manager.dailyTaskUpdateList, (IMatchProgression::UpdateList{{2, 5}}));
  // The match below has to report to the fixture's recorder, which the checks at the end read.
  services().wiring.progression = &progression;

  // With every task of the day finished, only the achievements are handed over.
  NoOpponents(GameID::SlapTheFace, "TwoPlayer");
  // Must be set before the match ends, since that is when the counts are handed over.
  progression.allTasksFinished = true;
  StubGameManager::achievementCounts = {{4, 1}};
  StubGameManager::dailyTaskCounts = {{8, 1}};
  EnterMatch(GameID::SlapTheFace, PlayerCountType::TwoPlayer);
  eng.StepSeconds(3.1);
  for (int player : {1, 2, 1}) Manager()->OnPlayerTouchDown(player);
  EXPECT_EQ(progression.achievementUpdates.size(), 1u);
  EXPECT_TRUE(progression.dailyTaskUpdates.empty());
}

// Draws must reach every selected package, and return the number passed in when there is none to
// choose from.
TEST_F(MatchFlowTest, PackageDrawTakesEverySelectedPackageAndFallsBackLoggedWithoutOne) {
  NoOpponents(GameID::SlapTheFace, "TwoPlayer");
  progression.selectedPackages = std::vector<int>{301, 302, 303};
  EnterMatch(GameID::SlapTheFace, PlayerCountType::TwoPlayer);
  std::map<int, int> drawn;
  // An even draw gives about 100 hits per package. The bound of 60 below lies far enough under
  // that for chance not to fail the test.
  for (int i = 0; i < 300; ++i) ++drawn[Manager()->DrawPackage(1)];
  EXPECT_EQ(drawn.size(), 3u);
  for (auto [id, n] : drawn) {
    EXPECT_TRUE(id >= 301 && id <= 303) << id;
    EXPECT_GT(n, 60) << id;
  }

  // A game without package rows (or an empty selection) draws the fallback and says so.
  Testing::LogCapture log;
  // The selection changes during the match, so the manager is told through its update event before
  // the next draw.
  progression.selectedPackages = std::vector<int>{};
  Manager()->OnGamePackageUpdateEvent();
  EXPECT_EQ(Manager()->DrawPackage(7), 7);
  // An absent selection, unlike the empty list above, means the game has no package rows. Both
  // must lead to the fallback.
  progression.selectedPackages.reset();
  Manager()->OnGamePackageUpdateEvent();
  EXPECT_EQ(Manager()->DrawPackage(1), 1);
  // One warning for each of the two fallback draws. The capture began after the 300 regular draws,
  // so it holds nothing of theirs.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
  EXPECT_TRUE(log.Contains("package 7 is used"));
}

// A difficulty stored during the match takes effect at the manager's restart and replaces the Easy
// it was entered with.
TEST_F(MatchFlowTest, ManagerRestartTakesTheStoredDifficulty) {
  NoOpponents(GameID::SlapTheFace, "TwoPlayer");
  EnterMatch(GameID::SlapTheFace, PlayerCountType::TwoPlayer, GameAIType::Easy);
  settings->SetInt("GameDifficulty9", 3);
  Manager()->RestartGame();
  EXPECT_EQ(gaming->CurGamingData()->gameAIType, GameAIType::Hard);
  EXPECT_TRUE(FormOpen(MatchFormId::GameCountDownView));
  eng.StepSeconds(3.1);
  // The restart came during the first countdown. One start event means that countdown was replaced
  // and not left running beside the new one.
  EXPECT_EQ(startTimes.size(), 1u);
  EXPECT_EQ(Manager()->GetGameDifficulty(), 3);
}

// Each way of failing must end the same: one toast, back in the main procedure, no entity left
// behind.
TEST_F(MatchFlowTest, AGameThatCannotBeEnteredSendsThePlayerBackWithAToast) {
  // The way in is a function because the last case bypasses EnterMatch.
  struct Case {
    const char* what;
    std::function<void()> enter;
  };
  std::vector<Case> cases = {
      {"manager not registered", [&] { EnterMatch(GameID::Racing, PlayerCountType::TwoPlayer); }},
      {"id 0", [&] { EnterMatch(static_cast<GameID>(0), PlayerCountType::TwoPlayer); }},
      {"id 22", [&] { EnterMatch(static_cast<GameID>(22), PlayerCountType::TwoPlayer); }},
      {"no match data",
       [&] {
         // Without match data the procedure is entered directly, so it has to cope with null
         // itself.
         gaming->SetCurGamingData(nullptr);
         fsm->ChangeState<ProcedureGaming>();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Cleared for each case, so the count of one below belongs to this entry alone.
    toasts.clear();
    c.enter();
    eng.Step();
    EXPECT_EQ(toasts.size(), 1u);
    EXPECT_EQ(fsm->CurrentProcedure(), fsm->GetProcedure<TestMainProcedure>());
    EXPECT_EQ(entities->EntityCount(), 0);
  }
}

// EnterGame must fill in controller, layout, orientation and dice from the game alone; the test
// passes only the game and the mode.
TEST_F(MatchFlowTest, EnterGameSetsWhatEachGameNeeds) {
  struct Case {
    GameID game;
    GameControllerType controller;
    ControllerUIType layout;
    GameOrientation orientation;
    bool dice;
  };
  // FlipCow is the one horizontal case and MemoryCards the one with dice, so both values of each
  // setting are covered.
  for (Case c :
       {Case{GameID::FlipCow, GameControllerType::Touch, ControllerUIType::Round, GameOrientation::horizontal, false},
        Case{GameID::ArcheryMaster, GameControllerType::None, ControllerUIType::VerticalCenter,
             GameOrientation::vertical, false},
        Case{GameID::MemoryCards, GameControllerType::None, ControllerUIType::Round2, GameOrientation::vertical, true},
        Case{GameID::KingdomWars, GameControllerType::None, ControllerUIType::Round, GameOrientation::vertical, false},
        Case{GameID::Racing, GameControllerType::JoyStick, ControllerUIType::Round, GameOrientation::vertical,
             false}}) {
    SCOPED_TRACE(ToString(c.game));
    // SetUp registers only SlapTheFace and Pool; the games of this table are added for the length
    // of their case.
    RegisterStubGame(c.game);
    NoOpponents(c.game, "TwoPlayer");
    EnterMatch(c.game, PlayerCountType::TwoPlayer);
    const GamingData& d = *gaming->CurGamingData();
    EXPECT_EQ(d.gameControllerType, c.controller);
    EXPECT_EQ(d.controllerUIType, c.layout);
    EXPECT_EQ(d.gameOrientation, c.orientation);
    EXPECT_EQ(d.gameNeedDice, c.dice);
    // The camera follows the orientation: top-down, or along the depth axis for FlipCow.
    engine::Vector3 expected =
        c.orientation == GameOrientation::vertical ? engine::Vector3(0, 10, 0) : engine::Vector3(0, 0, -10);
    EXPECT_EQ(camera->transform()->position(), expected);
    // The match is left before its game is unregistered, so no manager of that game is in play at
    // that point.
    events->Fire(this, GameExitEventArgs::Create());
    eng.Step();
    UnregisterStubGame(c.game);
  }
  // Folder and template names come from the game's row and can differ from the enum name and from
  // each other. They are asset paths and must be kept letter by letter.
  EXPECT_EQ(GamingComponent::ManagerAssetPath(*GamingComponent::FindGameRow(GameID::FlipCow)),
            "Assets/GameMain/VResources/Modules/FlipCow/Templates/FilpCowManager.tpl");
  EXPECT_EQ(GamingComponent::ManagerAssetPath(*GamingComponent::FindGameRow(GameID::MemoryCards)),
            "Assets/GameMain/VResources/Modules/MenoryCards/Templates/MenoryCardsManager.tpl");
}

// One badge per winning row, in row order, at the winner's seat; a seat the list lacks gets none.
TEST_F(MatchFlowTest, WinBadgesSitAtTheWinnersSeats) {
  settings->SetInt("GameAINum9_TwoPlayerVsTwoPlayer", 0);
  StubGameManager::touchesToEnd = 1;
  // Winners sit at seats 3, 1 and 5. The list has four seats, so seat 5 gets no badge and two
  // remain.
  StubGameManager::resultRows = {Row(1, 3, true), Row(2, 2, false), Row(1, 1, true), Row(2, 4, false), Row(1, 5, true)};
  EnterMatch(GameID::SlapTheFace, PlayerCountType::TwoPlayerVsTwoPlayer);
  eng.StepSeconds(3.1);
  Manager()->OnPlayerTouchDown(1);
  auto* win = Form<GameWinView>(MatchFormId::GameWinView);
  ASSERT_NE(win, nullptr);
  ASSERT_EQ(win->GameWinItems().size(), 2u);
  const auto& list = ControllerUI::touchFourPlayerWinPositionData;
  // Badges keep the order of the rows and not of the seats: seat 3 is index 2 and comes first,
  // seat 1 is index 0.
  EXPECT_EQ(engine::RectTransform::Of(win->GameWinItems()[0])->anchoredPosition(), list[2].anchoredPosition);
  EXPECT_EQ(engine::RectTransform::Of(win->GameWinItems()[1])->anchoredPosition(), list[0].anchoredPosition);
  // Only one of four humans pressed: not a real match.
  EXPECT_FALSE(Manager()->IsGameTrue());
  EXPECT_TRUE(Has(analytics.calls, "gameover_2v2 9 r22_1_2 3 0 0"));
}

// Each trace line is one JSON object; the test picks out the two that mark the start and the end
// of the match.
TEST_F(MatchFlowTest, TraceShowsTheMatchStartAndTheResultRows) {
  NoOpponents(GameID::SlapTheFace, "TwoPlayer");
  std::vector<nlohmann::json> lines;
  // The sink is in place before tracing is switched on, so the first line is not lost. It writes
  // into a local list and must be removed before that list goes away.
  engine::Trace::SetSink([&](const std::string& line) { lines.push_back(nlohmann::json::parse(line)); });
  engine::Trace::Enable(true);
  EnterMatch(GameID::SlapTheFace, PlayerCountType::TwoPlayer, GameAIType::Hard);
  eng.StepSeconds(3.1);
  for (int player : {1, 2, 1}) Manager()->OnPlayerTouchDown(player);
  engine::Trace::Enable(false);
  engine::Trace::SetSink(nullptr);
  std::vector<nlohmann::json> match;
  // Other events are traced as well, so the list is narrowed before its size is checked.
  for (auto& l : lines) {
    if (l["ev"] == "match_start" || l["ev"] == "match_end") match.push_back(l);
  }
  ASSERT_EQ(match.size(), 2u);
  EXPECT_EQ(match[0]["gameID"], 9);
  EXPECT_EQ(match[0]["mode"], "TwoPlayer");
  EXPECT_EQ(match[0]["difficulty"], 3);
  EXPECT_EQ(match[0]["opponents"], 0);
  // The team comes from the stub's winTeam and the rows from its resultRows, so the trace carries
  // what the manager reported.
  EXPECT_EQ(match[1]["teamIndex"], 2);
  ASSERT_EQ(match[1]["results"].size(), 2u);
  EXPECT_EQ(match[1]["results"][0]["playerName"], "Player2");
  EXPECT_EQ(match[1]["results"][0]["isWin"], true);
  EXPECT_EQ(match[1]["results"][1]["rankid"], 2);
}

// Two ways to replace a running match: restarting the same game with freshly read settings, and
// moving on to another one.
TEST_F(MatchFlowTest, PauseFormRestartReadsTheOpponentCountAgainAndRandomNextGameReplacesTheMatch) {
  settings->SetInt("GameAINum9_OnePlayer", 1);
  EnterMatch(GameID::SlapTheFace, PlayerCountType::OnePlayer, GameAIType::Easy);
  int firstEntity = gaming->_curGameEntityId;
  EXPECT_EQ(gaming->CurGamingData()->gameAINum, 1);
  // Changed after entry, so a 3 after the restart can only have been read again from the settings.
  settings->SetInt("GameAINum9_OnePlayer", 3);
  gaming->RestartGame();
  EXPECT_EQ(gaming->CurGamingData()->gameAINum, 3);
  // A new entity with a new id; the check after it makes sure that the old one is gone.
  EXPECT_NE(gaming->_curGameEntityId, firstEntity);
  EXPECT_FALSE(entities->HasEntity(firstEntity));

  // Fills in just the game and the mode. The dice flag checked below is therefore set on the way
  // into the match.
  struct PoolPick : RecordingGameSelect {
    std::shared_ptr<GamingData> GetRandomGamingData() override {
      auto d = std::make_shared<GamingData>();
      d->gameID = GameID::Pool;
      d->playerCountType = PlayerCountType::OnePlayer;
      return d;
    }
  } pick;
  services().wiring.gameSelect = &pick;
  settings->SetInt("GameAINum20_OnePlayer", 1);
  gaming->StartRandomGame();
  EXPECT_EQ(gaming->CurGameID(), GameID::Pool);
  EXPECT_TRUE(gaming->CurGamingData()->gameNeedDice);
  EXPECT_TRUE(FormOpen(MatchFormId::GameDiceView));
  // A count of one shows that the old match's entity was removed when the new one came in.
  EXPECT_EQ(entities->EntityCount(), 1);
  // The pick is a local object, so the wiring must not point at it after the test.
  services().wiring.gameSelect = &gameSelect;
}

// Halves go to the even neighbour: 12.5 gives 12 and 13.5 gives 14. Rounding halves up would give
// 13 for the first.
TEST_F(MatchFlowTest, GameEndTimeRoundsHalvesToEven) {
  StubGameManager manager;
  for (auto [seconds, rounded] : std::vector<std::pair<float, int>>{{12.5f, 12}, {13.5f, 14}, {12.4f, 12}}) {
    manager.GameEndTime = seconds;
    EXPECT_EQ(manager.GetGameEndTime(), rounded) << seconds;
  }
}

// The higher level wins both ways: a stored 3 beats the asked Easy, and an asked Extra is used
// where the test has stored nothing.
TEST_F(MatchFlowTest, GoToGameEntersAtTheHigherOfStoredAndAskedDifficulty) {
  std::vector<int> difficulties;
  // Reads the level from the enter event itself, so neither game needs a stub manager for this
  // check.
  events->Subscribe(GameEnterEventArgs::EventId(), this, "enter", [&](void*, const engine::GameEventArgs& e) {
    difficulties.push_back(static_cast<int>(static_cast<const GameEnterEventArgs&>(e).GamingData()->gameAIType));
  });
  settings->SetInt("GameDifficulty7", 3);
  gaming->GoToGame(GameID::WhackAMole, PlayerCountType::OnePlayer, GameAIType::Easy);
  gaming->GoToGame(GameID::Coloring, PlayerCountType::OnePlayer, GameAIType::Extra);
  eng.Step();
  EXPECT_EQ(difficulties, (std::vector<int>{3, 4}));
  // The level used is written back, so Coloring, whose number is 17, now has 4 stored.
  EXPECT_EQ(settings->GetInt("GameDifficulty17", 0), 4);
}

}  // namespace
}  // namespace Vorn::Main

namespace Vorn::Main {
namespace {

// The match's analytics through the game's analytics object and the platform component reach the
// native layer as its events, in order.
TEST_F(MatchFlowTest, MatchAnalyticsReachTheNativeLayer) {
  // The platform component keeps static state, which is cleared so that earlier tests cannot
  // affect what is sent.
  PlatformComponentBase::ResetStatics();
  auto fake = std::make_shared<engine::RecordingNativeBackend>();
  engine::NativeBridge::Get().SetBackend(fake);
  engine::GameObject* go = engine::GameObject::Create("Platform");
  GameEntryBase::VornConfig = go->AddComponent<VornConfigComponent>();
  GameEntryBase::Platform = go->AddComponent<PlatformComponentBase>();
  // The object and its adapter live on the stack, so the service must be pointed away from them
  // before the test returns.
  TovraAnalytics tovra;
  MatchAnalyticsAdapter<TovraAnalytics> adapter(&tovra);
  services().wiring.analytics = &adapter;

  NoOpponents(GameID::SlapTheFace, "TwoPlayer");
  EnterMatch(GameID::SlapTheFace, PlayerCountType::TwoPlayer);
  ASSERT_TRUE(StepUntil([&] { return Manager() && Manager()->IsGaming(); }, 4));
  for (int player : {1, 2, 1}) Manager()->OnPlayerTouchDown(player);

  // Hides the fixture's member of the same name for the rest of this test.
  std::vector<std::string> events;
  for (const auto& call : fake->CallsOf("onEventCount"))
    events.push_back(engine::NativeBridge::AsString(call.args.at(0)).value_or(""));
  // The two total counts that the first test sees among the analytics calls are missing here,
  // since they do not travel as events.
  EXPECT_EQ(events, (std::vector<std::string>{"gamestart_2P", "game_start", "gameover_2P", "game_end"}));
  auto starts = fake->CallsOf("onEventCount");
  ASSERT_FALSE(starts.empty());
  // The second argument carries the parameters as JSON text, in which the game's number 9 appears
  // with a prefix.
  EXPECT_NE(engine::NativeBridge::AsString(starts[0].args.at(1)).value_or("").find("\"game_id\":\"g_9\""),
            std::string::npos);
  // The two per-player counts go out as user properties.
  EXPECT_FALSE(fake->CallsOf("onUserProperty").empty());

  // The wiring and the static entries outlive this test while the adapter and the analytics object
  // do not, so all of them are reset.
  services().wiring.analytics = &analytics;
  GameEntryBase::Platform = nullptr;
  GameEntryBase::VornConfig = nullptr;
  engine::NativeBridge::Get().SetBackend(nullptr);
}

}  // namespace
}  // namespace Vorn::Main

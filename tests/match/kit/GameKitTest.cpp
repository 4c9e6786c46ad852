/*
 * Checks the kit that games are built from: reading tuning files, ranking results, seating people
 * and computers, the seat HUD, and registering a game's assets. The plain tests call these parts
 * directly with small values. Those on the GameKit fixture run inside a live match setup, where
 * opening forms, firing events and stepping the engine matter. Much of what they hold fast is
 * order: ties keep the order given, seats keep the order of registration, and retired components
 * leave at the next step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "match/GameCommonUtils.h"
#include "match/MenuFormId.h"
#include "match/events/GamePlayerDeathEventArgs.h"
#include "match/kit/ComputerSeat.h"
#include "match/kit/GameModule.h"
#include "match/kit/MatchEntities.h"
#include "match/kit/MatchResults.h"
#include "match/kit/MatchSeats.h"
#include "match/kit/SeatHud.h"
#include "match/kit/TuningReader.h"
#include "support/GameFixture.h"
#include "support/StubGame.h"

namespace Vorn::Main {
namespace {

// The member initialisers are the defaults. Read names the members a file may set and states their
// limits, so a file needs to hold just what differs.
struct SampleTuning {
  struct Point {
    std::string name = "unnamed";
    engine::Vector3 position{0, 0, 0};
  };
  float speed = 0.8f;
  int lives = 3;
  std::vector<engine::Vector2> pauses{{1, 2}, {0.5f, 1}, {0.2f, 0.4f}};
  std::vector<Point> points{{"a", {1, 0, 0}}};
  std::vector<int> weights{1, 2, 3};
  std::vector<int> steps{1, 2, 3};
  std::vector<float> scales;
  void Read(TuningReader& r) {
    // A single count is a minimum: a list of four passes as well.
    r.Numbers("weights", weights, 3);
    r.Numbers("scales", scales);
    r.Number("speed", speed);
    r.Number("lives", lives);
    // Two counts set a minimum and a maximum; with 3 and 3 the list must have exactly three
    // entries.
    r.Numbers("steps", steps, 3, 3);
    // Limits are checked after the member has been read, so they see the file's value or, if it is
    // absent, the default.
    r.Check(lives <= 9, "lives", "needs at most 9");
    if (lives < 1) r.Reject("lives", "needs at least 1 life");
    r.Check(speed >= 0, "speed", "needs a number of at least 0");
    r.Ranges("pauses", pauses, 3);
    r.List<Point>("points", points, [](TuningReader& item, Point& p) {
      // Without this an item lacking a position would quietly keep the default (0, 0, 0).
      item.Require("position");
      item.Text("name", p.name);
      item.Vector("position", p.position);
      // The name given is relative to the item; the reader puts the list and index in front, as in
      // /points/1/position.
      if (p.position.y < 0) item.Reject("position", "lies below the floor");
    });
  }
};

TEST(TuningReader, MembersOverTheDefaultsAndErrorsNameTheirPath) {
  SampleTuning t;
  ASSERT_TRUE(TuningReader::Parse(
      R"({"lives": 5, "points": [{"position": [0, 0, 2]}, {"name": "b", "position": [1, 1, 1]}],
          "weights": [4, 0, 3, 9], "steps": [4, 8, 16], "scales": [0.5, 2]})",
      t));
  EXPECT_EQ(t.lives, 5);
  EXPECT_EQ(t.weights, (std::vector<int>{4, 0, 3, 9}));
  EXPECT_EQ(t.steps, (std::vector<int>{4, 8, 16}));
  EXPECT_EQ(t.scales, (std::vector<float>{0.5f, 2}));
  EXPECT_FLOAT_EQ(t.speed, 0.8f);  // absent: the default stays
  // A list in the file replaces the default list instead of adding to it, so the default point "a"
  // is gone.
  ASSERT_EQ(t.points.size(), 2u);
  EXPECT_EQ(t.points[0].name, "unnamed");  // an item's absent member takes the item's default
  EXPECT_FLOAT_EQ(t.points[0].position.z, 2);

  struct Bad {
    const char* text;
    const char* error;
  };
  // Indices in the paths count from 0. 1e39 is a proper JSON number but lies beyond the largest
  // float, about 3.4e38, so it counts as not finite. Likewise 3000000000 is whole but does not fit
  // a 32-bit int, whose largest value is 2147483647.
  for (Bad bad : {Bad{"[1]", "the tuning is not a JSON object"},
                  Bad{R"({"speed": "fast"})", "/speed: needs a finite number"},
                  Bad{R"({"lives": 2.5})", "/lives: needs a whole number"},
                  Bad{R"({"lives": 0})", "/lives: needs at least 1 life"},
                  Bad{R"({"points": [{"position": [0, 0, 0]}, {"position": [0, -1, 0]}]})",
                      "/points/1/position: lies below the floor"},
                  Bad{R"({"speed": 1e39})", "/speed: needs a finite number"},
                  Bad{R"({"speed": -1})", "/speed: needs a number of at least 0"},
                  Bad{R"({"pauses": [[1, 2], [1, 1e39], [0, 1]]})", "/pauses/1: needs [minimum, maximum]"},
                  Bad{R"({"pauses": [[1, 2], [2, 1], [0, 1]]})", "/pauses/1: needs [minimum, maximum]"},
                  Bad{R"({"pauses": [[1, 2]]})", "/pauses: needs 3 rows of [minimum, maximum]"},
                  Bad{R"({"weights": [1, 2]})", "/weights: needs a list of at least 3 whole numbers"},
                  Bad{R"({"weights": [1, 2.5, 3]})", "/weights: needs a list of at least 3 whole numbers"},
                  Bad{R"({"scales": [1, "x"]})", "/scales: needs a list of finite numbers"},
                  Bad{R"({"scales": [1e39]})", "/scales: needs a list of finite numbers"},
                  Bad{R"({"points": [{"position": [0, 0, 0]}, {"name": "c"}]})", "/points/1/position: is missing"},
                  Bad{R"({"speed": 2, "points": [{"position": [0, 0]}]})", "/points/0/position: needs 3 numbers"},
                  Bad{R"({"weights": [1, 2, 3000000000]})", "/weights: needs a list of at least 3 whole numbers"},
                  Bad{R"({"steps": [1, 2, 3.5]})", "/steps: needs 3 whole numbers"},
                  Bad{R"({"steps": [1, 2, 3, 4]})", "/steps: needs 3 whole numbers"},
                  Bad{R"({"speed": 2, "lives": 12})", "/lives: needs at most 9"}}) {
    // Some rows hold a valid speed of 2 ahead of the faulty member. The speed must still be 0.8
    // afterwards, so values read before the error may not reach the caller's object.
    SampleTuning kept;
    std::string error;
    EXPECT_FALSE(TuningReader::Parse(bad.text, kept, &error)) << bad.text;
    EXPECT_EQ(error, bad.error);
    EXPECT_FLOAT_EQ(kept.speed, 0.8f) << bad.text;  // nothing of a bad file is used
    EXPECT_EQ(kept.points.size(), 1u) << bad.text;
    EXPECT_EQ(kept.weights, (std::vector<int>{1, 2, 3})) << bad.text;
  }
}

TEST(MatchResults, RankByScoreKeepsTiesInTheOrderGiven) {
  // The two nines come first as seats 2 and 4, then the two fives as seats 1 and 3. Ranks run on
  // without sharing, so seat 4 gets rank 2 and does not win despite its equal score.
  std::vector<GameResultData> rows = RankByScore({{1, 5}, {2, 9}, {3, 5, GameAIType::Hard}, {4, 9}});
  std::vector<int> seats, ranks;
  for (const auto& r : rows) {
    seats.push_back(r.playerIndex);
    ranks.push_back(r.rankid);
    EXPECT_EQ(r.isWin, r.rankid == 1);
  }
  EXPECT_EQ(seats, (std::vector<int>{2, 4, 1, 3}));
  EXPECT_EQ(ranks, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(rows[3].aiType, GameAIType::Hard);
  // With the second argument true every row is a win, whatever its rank.
  for (const auto& r : RankByScore({{1, 1}, {2, 2}}, true)) EXPECT_TRUE(r.isWin);
}

// Two against two: the side ahead ranks 1 and wins with every seat, each side's seats in the
// order given and all scoring their side's score; a tie goes to the first side.
TEST(MatchResults, RankSidesByScorePutsTheSideAheadFirstAndATieToTheFirstSide) {
  // The members' own scores are 0 or left out; the rows must carry the side's score instead.
  SideScore odd{3, {{1}, {3, 0, GameAIType::Hard}}};
  SideScore even{6, {{2}, {4, 0, GameAIType::Easy}}};
  // Holds the compared fields of a result row, so that expected tables can be written in one line.
  struct Row {
    int seat, rank, score;
    bool win;
  };
  auto rowsOf = [](const std::vector<GameResultData>& rows) {
    std::vector<Row> out;
    for (const auto& r : rows) {
      EXPECT_EQ(r.scoreType, GameScoreType::Score);
      out.push_back({r.playerIndex, r.rankid, r.playerScore, r.isWin});
    }
    return out;
  };
  auto expect = [](const std::vector<Row>& got, const std::vector<Row>& want) {
    // A fatal check leaves this lambda at once, which keeps the loop below from reading past the
    // end of a shorter result.
    ASSERT_EQ(got.size(), want.size());
    for (size_t k = 0; k < want.size(); ++k) {
      SCOPED_TRACE(k);
      EXPECT_EQ(got[k].seat, want[k].seat);
      EXPECT_EQ(got[k].rank, want[k].rank);
      EXPECT_EQ(got[k].score, want[k].score);
      EXPECT_EQ(got[k].win, want[k].win);
    }
  };
  std::vector<GameResultData> rows = RankSidesByScore(odd, even);
  expect(rowsOf(rows), {{2, 1, 6, true}, {4, 1, 6, true}, {1, 2, 3, false}, {3, 2, 3, false}});
  EXPECT_EQ(rows[1].aiType, GameAIType::Easy);
  EXPECT_EQ(rows[3].aiType, GameAIType::Hard);
  // At 3 against 3 the side passed first takes rank 1, so the order of the arguments decides a
  // tie.
  even.score = 3;
  expect(rowsOf(RankSidesByScore(odd, even)), {{1, 1, 3, true}, {3, 1, 3, true}, {2, 2, 3, false}, {4, 2, 3, false}});
}

TEST(MatchResults, SurvivalEndTestNeedsOneTeamOrNoHumanLeft) {
  SurvivalRanking ranking;
  ranking.Register(1, 1, GameAIType::NotAI);
  ranking.Register(2, 2, GameAIType::NotAI);
  ranking.Register(3, 1, GameAIType::Easy);
  int winTeam = -1;
  // Two teams and two people are still in.
  EXPECT_FALSE(ranking.IsDecided(winTeam));
  EXPECT_TRUE(ranking.SetOut(2, 1.0f));
  EXPECT_FALSE(ranking.SetOut(2, 2.0f));    // out once
  EXPECT_TRUE(ranking.IsDecided(winTeam));  // seats 1 and 3 are both of team 1
  EXPECT_EQ(winTeam, 1);
  // Brings the seats back in while keeping their registration, so the next case starts from the
  // same three.
  ranking.ClearOut();
  ranking.SetOut(1, 1.0f);
  // Seat 3 still stands for team 1, so both teams are in, and a person is among them.
  EXPECT_FALSE(ranking.IsDecided(winTeam));  // human 2 against computer 3
  ranking.SetOut(2, 1.5f);
  EXPECT_TRUE(ranking.IsDecided(winTeam));  // only a computer player is left
  // Seat 3 is the one left, and its team is reported although no person of that team remains.
  EXPECT_EQ(winTeam, 1);
}

TEST(SeatEntities, ASeatRemovedLeavesTheOthersInOrderAndComesBackAtTheEnd) {
  // The values are never looked at; the container is checked by the addresses it hands back.
  int a = 1, b = 2, c = 3;
  SeatEntities<int> seats;
  // Registered as 1, 4, 2 so that the order of registration differs from the order of seat
  // numbers.
  seats.Register(1, &a);
  seats.Register(4, &b);
  seats.Register(2, &c);
  EXPECT_TRUE(seats.Remove(4));
  EXPECT_FALSE(seats.Remove(4));
  EXPECT_EQ(seats.Get(4), nullptr);
  // Seat 3 was never registered, so nothing is left out and the list shows the remaining seats in
  // order. Seat 0 below serves the same purpose.
  EXPECT_EQ(seats.Others(3), (std::vector<int*>{&a, &c}));
  seats.Register(4, &b);  // registered again: after the seats still in
  EXPECT_EQ(seats.Others(0), (std::vector<int*>{&a, &c, &b}));
}

TEST(ComputerSeat, DifficultyRowsAndTheRandomTimerStayInTheirRange) {
  EXPECT_EQ(ComputerSeat::DifficultyRow(GameAIType::Easy), 0);
  EXPECT_EQ(ComputerSeat::DifficultyRow(GameAIType::Medium), 1);
  EXPECT_EQ(ComputerSeat::DifficultyRow(GameAIType::Hard), 2);
  // A level without a row of its own falls back to the first row.
  EXPECT_EQ(ComputerSeat::DifficultyRow(GameAIType::Extra), 0);
  engine::Engine eng;
  RandomIntervalTimer timer;
  timer.SetRange(0.5f, 1.0f);
  timer.Restart();
  int rings = 0;
  // 600 ticks of 0.1 s make 60 s. The remaining time is read before each tick, so a newly drawn
  // interval is checked against the upper bound too.
  for (int i = 0; i < 600; ++i) {
    float before = timer.remaining();
    EXPECT_LE(before, 1.0f);
    rings += timer.Tick(0.1f);
  }
  EXPECT_GE(rings, 60);  // at least one every 1.0 s over 60 s
  // No interval is shorter than 0.5 s, so 60 s hold at most 120 rings.
  EXPECT_LE(rings, 120);
}

TEST(MatchSeats, PeopleFirstThenTheComputersAtTheMatchsLevelInTheirTeams) {
  struct Case {
    PlayerCountType mode;
    int opponents, count;  // count: MatchSeats' default when kOpponentCount
    MatchSeats::Pairing pairing;
    std::vector<int> teams;
    std::vector<GameAIType> levels;
  };
  using P = PlayerCountType;
  using A = GameAIType;
  // Alternate deals teams as 1, 2, 1, 2 and Halves as 1, 1, 2, 2. The difference shows in the
  // two-against-two rows; elsewhere each seat is a team of its own.
  const auto alt = MatchSeats::Pairing::Alternate, halves = MatchSeats::Pairing::Halves;
  for (const Case& c : std::vector<Case>{
           {P::OnePlayer, 3, MatchSeats::kOpponentCount, alt, {1, 2, 3, 4}, {A::NotAI, A::Hard, A::Hard, A::Hard}},
           {P::TwoPlayer, 1, MatchSeats::kOpponentCount, alt, {1, 2, 3}, {A::NotAI, A::NotAI, A::Hard}},
           {P::TwoPlayerVsTwoPlayer,
            0,
            MatchSeats::kOpponentCount,
            alt,
            {1, 2, 1, 2},
            {A::NotAI, A::NotAI, A::NotAI, A::NotAI}},
           {P::TwoPlayerVsTwoPlayer,
            0,
            MatchSeats::kOpponentCount,
            halves,
            {1, 1, 2, 2},
            {A::NotAI, A::NotAI, A::NotAI, A::NotAI}},
           {P::OnePlayer, 5, 4, alt, {1, 2, 3, 4}, {A::NotAI, A::Hard, A::Hard, A::Hard}},  // four places on the field
           {P::OnePlayer, 0, 2, alt, {1, 2}, {A::NotAI, A::Hard}},
       }) {
    // An explicit count is the total number of seats and overrides the match's opponents. Five
    // opponents with a count of 4 leave three computers beside one person; no opponents with a
    // count of 2 still bring one.
    GamingData data;
    data.playerCountType = c.mode;
    data.gameAIType = GameAIType::Hard;
    data.gameAINum = c.opponents;
    std::vector<int> indices, teams;
    std::vector<GameAIType> levels;
    for (const Seat& s : MatchSeats(data, c.count).Pair(c.pairing)) {  // a temporary lives as long as the loop
      indices.push_back(s.index);
      teams.push_back(s.team);
      levels.push_back(s.aiType);
    }
    SCOPED_TRACE(ToString(c.mode) + " " + std::to_string(c.opponents));
    EXPECT_EQ(teams, c.teams);
    EXPECT_EQ(levels, c.levels);
    // Seat numbers run from 1 without gaps, people and computers alike.
    for (size_t k = 0; k < indices.size(); ++k) EXPECT_EQ(indices[k], static_cast<int>(k) + 1);
  }
  GamingData one;
  one.gameAINum = 1;
  one.gameAIType = GameAIType::NotAI;
  // The match names no computer level here, so Level supplies one. One person sits first, which
  // makes the second seat the computer whose level is read below.
  const MatchSeats seats = MatchSeats(one).Level(GameAIType::Medium);
  EXPECT_EQ(seats.humans(), 1);
  EXPECT_EQ((*std::next(seats.begin())).aiType, GameAIType::Medium);
}

TEST(GameModule, TheTuningPathFollowsTheRowsModuleFolder) {
  EXPECT_EQ(GameModule::Of(GameID::RevolverDuel).TuningPath(),
            "Assets/GameMain/VResources/Modules/RevolverDuel/RevolverDuelTuning.json");
  // The folder is spelled differently from the enum name, here and for the memory game. The path
  // has to come from the game's row, since one built from the enum name would point elsewhere.
  EXPECT_EQ(GameModule::Of(GameID::VovOrIdavudor).TuningPath(),
            "Assets/GameMain/VResources/Modules/VovOridavudor/VovOridavudorTuning.json");
  EXPECT_EQ(GameModule::Of(GameID::MemoryCards).TuningPath(),
            "Assets/GameMain/VResources/Modules/MenoryCards/MenoryCardsTuning.json");
}

TEST(TuningReader, PointListsReadTheirMemberAndNameABadPoint) {
  // The element type picks the member read: three-dimensional points use "position",
  // two-dimensional ones "point".
  struct Points {
    std::vector<engine::Vector3> seats{{1, 0, 0}};
    std::vector<engine::Vector2> ground;
    void Read(TuningReader& r) {
      r.Points("seats", seats);
      r.Points("ground", ground);
    }
  } t;
  ASSERT_TRUE(TuningReader::Parse(R"({"seats": [{"position": [0, 1, 2]}, {"position": [3, 4, 5]}],
                                      "ground": [{"point": [1, 2]}]})",
                                  t));
  EXPECT_EQ(t.seats, (std::vector<engine::Vector3>{{0, 1, 2}, {3, 4, 5}}));
  EXPECT_EQ(t.ground, (std::vector<engine::Vector2>{{1, 2}}));
  std::string error;
  EXPECT_FALSE(TuningReader::Parse(R"({"seats": [{"position": [0, 1, 2]}, {"position": [3]}]})", t, &error));
  EXPECT_EQ(error, "/seats/1/position: needs 3 numbers");
}

class GameKit : public GameFixture {};

// Adds nothing to its base; it gives the attach and lookup calls a concrete type to work with.
struct JoyStickSeat : ComputerSeat {};

TEST_F(GameKit, ManagerEntityOpensTheTablesControllerAndClosesItWhenHidden) {
  struct Case {
    GameID game;
    int form;  // 0: the game reads its own input
  };
  // The two forms stand for the two kinds of controller a game's row can name, and the last game
  // names neither.
  for (Case c : {Case{GameID::SlapTheFace, MenuFormId::TouchControllerView},
                 Case{GameID::BumperCars, MenuFormId::JoyStickControllerView}, Case{GameID::Realty, 0}}) {
    SCOPED_TRACE(ToString(c.game));
    // The stub's template and entity must be known before the match starts, because starting it
    // shows the manager entity.
    RegisterStubGame(c.game);
    ASSERT_TRUE(StartMatch(c.game, PlayerCountType::TwoPlayer, GameAIType::NotAI, 0));
    EXPECT_EQ(StubGameManager::Instance(), Manager());
    // Both forms are checked for each game, so opening the wrong one is noticed as well as opening
    // none.
    for (int id : {MenuFormId::TouchControllerView, MenuFormId::JoyStickControllerView}) {
      EXPECT_EQ(FormOpen(id), id == c.form) << id;
    }
    gaming->ExitGame();
    EXPECT_FALSE(FormOpen(MenuFormId::TouchControllerView));
    EXPECT_FALSE(FormOpen(MenuFormId::JoyStickControllerView));
    // Registrations outlast the match, so they are undone before the next game's turn.
    UnregisterStubGame(c.game);
  }
}

TEST_F(GameKit, ARetiredComputerSeatIsNeverHandedBack) {
  engine::GameObject* seat = engine::GameObject::Create("Seat");
  JoyStickSeat* first = ComputerSeat::Attach<JoyStickSeat>(seat);
  EXPECT_EQ(ComputerSeat::Attach<JoyStickSeat>(seat), first);
  // Retire clears the pointer it is given, so a copy is kept to look at the old component.
  JoyStickSeat* retired = first;
  ComputerSeat::Retire(first);
  EXPECT_EQ(first, nullptr);
  EXPECT_TRUE(retired->retired());
  // The retired component is still on the object until the engine steps, so Attach has to pass
  // over it and add a new one.
  JoyStickSeat* again = ComputerSeat::Attach<JoyStickSeat>(seat);  // shown again in the same frame
  EXPECT_NE(again, retired);
  eng.Step();
  // The step has removed the retired component; the one attached after it remains.
  EXPECT_EQ(seat->GetComponents<JoyStickSeat>().size(), 1u);
}

TEST_F(GameKit, ABodilessGameCarriesOneComputerPlayerPerSeatOnItsManager) {
  engine::GameObject* manager = engine::GameObject::Create("Manager");
  // Both components sit on one object and are told apart by seat number, so asking for seat 2
  // again returns the same one.
  JoyStickSeat* two = ComputerSeat::AttachSeat<JoyStickSeat>(manager, 2);
  JoyStickSeat* three = ComputerSeat::AttachSeat<JoyStickSeat>(manager, 3);
  EXPECT_NE(two, three);
  EXPECT_EQ(two->seat(), 2);
  EXPECT_EQ(three->seat(), 3);
  EXPECT_EQ(ComputerSeat::AttachSeat<JoyStickSeat>(manager, 2), two);
  ComputerSeat::RetireAll<JoyStickSeat>(manager);
  EXPECT_TRUE(two->retired());
  EXPECT_TRUE(three->retired());
  EXPECT_NE(ComputerSeat::AttachSeat<JoyStickSeat>(manager, 2), two);  // a new match's player
  eng.Step();
  // Seats 2 and 3 of the old match are gone after the step, leaving the new seat 2.
  EXPECT_EQ(manager->GetComponents<JoyStickSeat>().size(), 1u);
}

TEST_F(GameKit, SeatHudPutsTheMatchsSeatsInTheirCornersAndHidesTheOut) {
  settings->SetInt(GameCommonUtils::GameAINumKey(static_cast<int>(GameID::SlapTheFace), PlayerCountType::OnePlayer), 2);
  SetMatch(GameID::SlapTheFace, PlayerCountType::OnePlayer);
  gaming->CurGamingData()->gameAINum = 2;
  RegisterForm<RecordingForm>(309001, [](engine::GameObject* root) {
    // Four seats are made though the match fills three, so that the fourth can be seen to be
    // hidden.
    for (int seat = 1; seat <= 4; ++seat) {
      engine::RectTransform::CreateObject("Seat" + std::to_string(seat), root->transform())
          ->gameObject()
          ->AddComponent<engine::Image>();
    }
  });
  ASSERT_TRUE(services().OpenUIForm(309001));
  auto* form = Form<RecordingForm>(309001);
  SeatHud hud;
  hud.BindChildren<engine::Image>(form->gameObject(), {SeatHud::Corners::Clockwise, 10, 20});
  std::vector<int> reset;
  // Set before Open, which calls it for the seats it shows.
  hud.onShowSeat = [&reset](int seat) { reset.push_back(seat); };
  hud.Open(form, *gaming->CurGamingData());
  EXPECT_EQ(reset, (std::vector<int>{1, 2, 3}));  // one human and two computer players
  EXPECT_FALSE(hud.IsShown(4));
  EXPECT_EQ(hud.Item(1)->anchorMin(), engine::Vector2(1, 0));  // the mode's seat is placed
  // Seat 1 sits in the lower right corner, where the margin of 10 turns into -10 to point inwards;
  // the margin of 20 stays positive, upwards.
  EXPECT_EQ(hud.Item(1)->anchoredPosition(), engine::Vector2(-10, 20));
  EXPECT_EQ(hud.Item(2)->gameObject()->GetComponent<engine::Image>()->color(), GameCommonUtils::GetPlayerColor(2));
  // Fire queues the event and the following step delivers it, so the HUD changes after the step.
  services().Fire(nullptr, GamePlayerDeathEventArgs::Create(2));
  eng.Step();
  EXPECT_FALSE(hud.IsShown(2));
  services().CloseUIForm(309001);
  services().Fire(nullptr, GamePlayerDeathEventArgs::Create(3));
  eng.Step();
  EXPECT_TRUE(hud.IsShown(3));  // a closed form hears nothing

  // A HUD that keeps showing what a seat made keeps the seats that are out.
  ASSERT_TRUE(services().OpenUIForm(309001));
  SeatHud keeping;
  // The last value switches off hiding on death, so the same event leaves seat 2 in view.
  keeping.BindChildren<engine::Image>(form->gameObject(), {SeatHud::Corners::Clockwise, 10, 20, false});
  keeping.Open(form, *gaming->CurGamingData());
  services().Fire(nullptr, GamePlayerDeathEventArgs::Create(2));
  eng.Step();
  EXPECT_TRUE(keeping.IsShown(2));
}

TEST_F(GameKit, AModuleUndoesWhatItRegistered) {
  GameModule& module = GameModule::Of(GameID::TableSoccer);
  std::string own = module.TemplatePath("TableSoccerBall");
  std::string shared = "Assets/GameMain/VResources/Effect/SharedTestEffect.prefab";
  auto builder = [](engine::Transform* p) { return engine::GameObject::Create("x", p); };
  // Registered outside the module, to stand for an asset that another owner shares.
  engine::AssetRegistry::Get().RegisterBuilder(shared, builder);
  module.ManagerEntity<StubGameManagerEntity>(builder);
  module.Template(own, builder);
  module.Template(shared, builder, true);  // someone else's: kept, not taken over
  // Registers a form too, so that Unregister has a manager entity, a template and a form to take
  // back.
  module.Form(319001, module.TemplatePath("TableSoccerView"), "Main", builder);
  EXPECT_EQ(own, "Assets/GameMain/VResources/Modules/TableSoccer/Templates/TableSoccerBall.tpl");
  EXPECT_EQ(GamingComponent::ManagerEntities().count(GameID::TableSoccer), 1u);
  module.Unregister();
  EXPECT_FALSE(module.IsRegistered());
  EXPECT_FALSE(engine::AssetRegistry::Get().HasBuilder(own));
  // The manager's own template was registered through ManagerEntity under the path from the game's
  // row, and has to go as well.
  EXPECT_FALSE(engine::AssetRegistry::Get().HasBuilder(
      GamingComponent::ManagerAssetPath(*GamingComponent::FindGameRow(GameID::TableSoccer))));
  EXPECT_TRUE(engine::AssetRegistry::Get().HasBuilder(shared));
  EXPECT_EQ(GamingComponent::ManagerEntities().count(GameID::TableSoccer), 0u);
  // The form id is unknown again, so opening it fails.
  EXPECT_FALSE(services().OpenUIForm(319001));
  // The module left this builder alone, so whoever registered it removes it.
  engine::AssetRegistry::Get().UnregisterBuilder(shared);
}

}  // namespace
}  // namespace Vorn::Main

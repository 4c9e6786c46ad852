/*
 * Checks the static match helpers for seats, teams, colours, random picks, stored opponent counts
 * and pixel conversion, then the placement tables behind the controller UI. Table-driven tests
 * loop over local rows, so a new case is usually one more row. Tests that create game objects
 * declare a local Engine before the first one. Helpers that draw random numbers are seeded first
 * to make runs repeatable, and static state such as screenDpi is put back afterwards.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/app/SettingComponent.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/RectTransform.h"
#include "match/ControllerUI.h"
#include "match/GameCommonUtils.h"
#include "match/GameControllerViewData.h"
#include "match/GamingComponent.h"
#include "match/MatchServices.h"

namespace Vorn::Main {
namespace {

using PCT = PlayerCountType;

TEST(GameCommonUtils, PlayerCountsPerMode) {
  struct Row {
    int mode, real, atLeastTwo;
  };
  // Modes are plain ints cast to the enum so that values outside it can be tried too. Mode 5 still
  // means four people. The minimum of two lifts only mode 1, from 1 to 2. The unknown modes 6, 0
  // and -3 give 1 in both columns, so the second helper is not simply max(real, 2).
  for (Row r : {Row{1, 1, 2}, Row{2, 2, 2}, Row{3, 3, 3}, Row{4, 4, 4}, Row{5, 4, 4}, Row{6, 1, 1}, Row{0, 1, 1},
                Row{-3, 1, 1}}) {
    SCOPED_TRACE(r.mode);
    EXPECT_EQ(GameCommonUtils::GetRealPlayerCount(static_cast<PCT>(r.mode)), r.real);
    EXPECT_EQ(GameCommonUtils::GetAtLastTwoPlayerCount(static_cast<PCT>(r.mode)), r.atLeastTwo);
  }
}

TEST(GameCommonUtils, PlayerAndAICountAddsTheMatchOpponents) {
  engine::Engine eng;
  // The helper is passed only the mode, so the opponent number has to come from the match data
  // held by this component. Until that data is set, opponents count as zero.
  auto* gaming = engine::GameObject::Create("Gaming")->AddComponent<GamingComponent>();
  EXPECT_EQ(GameCommonUtils::GetPlayerAndAICount(PCT::OnePlayer), 1);  // no match at all
  auto data = std::make_shared<GamingData>();
  data->gameAINum = 3;
  gaming->SetCurGamingData(data);
  // One person plus 3 opponents gives 4; two against two has four people, so 4 + 3 = 7.
  EXPECT_EQ(GameCommonUtils::GetPlayerAndAICount(PCT::OnePlayer), 4);
  EXPECT_EQ(GameCommonUtils::GetPlayerAndAICount(PCT::TwoPlayerVsTwoPlayer), 7);
}

TEST(GameCommonUtils, TeamsPairOddAndEvenOnlyInTwoAgainstTwo) {
  struct Row {
    int index;
    PCT mode;
    int team;
  };
  // In two against two, odd seats form team 1 and even seats team 2. In the four player mode each
  // seat is its own team, so seat 3 gives 1 in the first case and 3 in the second.
  for (Row r : {Row{1, PCT::TwoPlayerVsTwoPlayer, 1}, Row{2, PCT::TwoPlayerVsTwoPlayer, 2},
                Row{3, PCT::TwoPlayerVsTwoPlayer, 1}, Row{4, PCT::TwoPlayerVsTwoPlayer, 2}, Row{3, PCT::FourPlayer, 3},
                Row{4, PCT::FourPlayer, 4}}) {
    EXPECT_EQ(GameCommonUtils::GetTeamIDByPlayerIndex(r.index, r.mode), r.team) << r.index;
  }
  // Without a mode the answer follows the two against two pairing: seat 3 gives 1, not 3.
  EXPECT_EQ(GameCommonUtils::GetTeamIDByPlayerIndex(3), 1);
  EXPECT_EQ(GameCommonUtils::GetTeamIDByPlayerIndex(4), 2);
}

TEST(GameCommonUtils, SeatColoursAndTheirFallbacks) {
  engine::Color red = GameCommonUtils::GetPlayerColor(1);
  EXPECT_FLOAT_EQ(red.r, 1.0f);
  EXPECT_FLOAT_EQ(red.g, 40 / 255.0f);
  EXPECT_FLOAT_EQ(red.a, 0.8f);
  // "NoAlpha" means fully opaque: alpha is 1 here, where GetPlayerColor gives 0.8.
  engine::Color green = GameCommonUtils::GetPlayerNoAlphaColor(4);
  EXPECT_FLOAT_EQ(green.r, 143 / 255.0f);
  EXPECT_FLOAT_EQ(green.a, 1.0f);
  // Seats run from 1 to 4. These values lie outside that range, and both functions answer with
  // white instead of indexing a table.
  for (int outside : {0, 5, -1}) {
    EXPECT_EQ(GameCommonUtils::GetPlayerColor(outside), engine::Color::White());
    EXPECT_EQ(GameCommonUtils::GetPlayerNoAlphaColor(outside), engine::Color::White());
  }
  // This lookup counts from 0, so 4 is a valid index. Outside the table it falls back to entry 0,
  // unlike the seat colours, which fall back to white.
  EXPECT_EQ(GameCommonUtils::GetGameColor(4), GameCommonUtils::gameUIColors[4]);
  EXPECT_EQ(GameCommonUtils::GetGameColor(5), GameCommonUtils::gameUIColors[0]);
  EXPECT_EQ(GameCommonUtils::GetGameColor(-1), GameCommonUtils::gameUIColors[0]);
}

TEST(GameCommonUtils, FourSeatPlacementsClockwiseAndOblique) {
  engine::Engine eng;
  auto* rt = engine::RectTransform::CreateObject("Piece");
  // Each seat has one expected corner per layout. In the clockwise checks that corner must be
  // anchorMin, anchorMax and pivot alike, which pins the piece to the corner at a fixed size.
  struct Row {
    int index;
    engine::Vector2 clockCorner, clockPos;
    float clockZ;
    engine::Vector2 obliqueCorner, obliquePos;
    float obliqueZ;
  };
  // Clockwise order goes bottom right, bottom left, top left, top right. Oblique order puts seats
  // 1 and 2 diagonally opposite, so only seats 2 and 3 differ between the layouts. Offsets point
  // inwards: 10, 20 becomes (-10, 20) at corner (1, 0) and (10, -20) at corner (0, 1). Seats on
  // the top edge are turned by 180 degrees to face their players.
  for (Row r : {Row{1, {1, 0}, {-10, 20}, 0, {1, 0}, {-10, 20}, 0}, Row{2, {0, 0}, {10, 20}, 0, {0, 1}, {10, -20}, 180},
                Row{3, {0, 1}, {10, -20}, 180, {0, 0}, {10, 20}, 0},
                Row{4, {1, 1}, {-10, -20}, 180, {1, 1}, {-10, -20}, 180}}) {
    SCOPED_TRACE(r.index);
    // The same rectangle is reused for every row and both layouts, so each setter has to overwrite
    // whatever the previous call left behind, including a rotation of 180 going back to 0.
    GameCommonUtils::SetClockwiseFourPlayerUIPosition(rt, r.index, 10, 20);
    GameCommonUtils::SetClockwiseFourPlayerUIRotation(rt, r.index);
    EXPECT_EQ(rt->anchorMin(), r.clockCorner);
    EXPECT_EQ(rt->anchorMax(), r.clockCorner);
    EXPECT_EQ(rt->pivot(), r.clockCorner);
    EXPECT_EQ(rt->anchoredPosition(), r.clockPos);
    EXPECT_NEAR(rt->localEulerAngles().z, r.clockZ, 1e-3);
    GameCommonUtils::SetObliqueFourPlayerUIPosition(rt, r.index, 10, 20);
    GameCommonUtils::SetObliqueFourPlayerUIRotation(rt, r.index);
    EXPECT_EQ(rt->anchorMin(), r.obliqueCorner);
    EXPECT_EQ(rt->anchoredPosition(), r.obliquePos);
    EXPECT_NEAR(rt->localEulerAngles().z, r.obliqueZ, 1e-3);
  }
  // Anchors only, and unknown indices change nothing.
  rt->SetPivot({0.5f, 0.5f});
  // Seat 2 lands on (0, 1), which is the oblique order; the clockwise order would give (0, 0). The
  // pivot must keep the centre value set just before.
  GameCommonUtils::SetUIAnchorByIndex(rt, 2);
  EXPECT_EQ(rt->anchorMin(), engine::Vector2(0, 1));
  EXPECT_EQ(rt->pivot(), engine::Vector2(0.5f, 0.5f));
  // 5, 0 and 3 are indices these three calls do not handle, so the anchor must still be the (0, 1)
  // set above.
  GameCommonUtils::SetUIAnchorByIndex(rt, 5);
  GameCommonUtils::SetClockwiseFourPlayerUIPosition(rt, 0, 1, 1);
  GameCommonUtils::SetTwoPlayerUIPosition(rt, 3, 1, 1);
  EXPECT_EQ(rt->anchorMin(), engine::Vector2(0, 1));
  // The second of two players sits at the top centre, and both offsets are negated, x as well as
  // y: 5, 7 becomes (-5, -7).
  GameCommonUtils::SetTwoPlayerUIPosition(rt, 2, 5, 7);
  EXPECT_EQ(rt->anchorMin(), engine::Vector2(0.5f, 1));
  EXPECT_EQ(rt->anchoredPosition(), engine::Vector2(-5, -7));
  GameCommonUtils::SetClockwiseFourPlayerUIPosition(nullptr, 1, 1, 1);  // absent rectangle: no crash
}

TEST(GameCommonUtils, UniqueRandomNumbersAreDistinctAndInRange) {
  engine::Random::InitState(7);
  // The range 3 to 7 holds exactly five values and five are asked for, so the result must be the
  // whole range. This also shows that the upper bound is included.
  std::vector<int> all = GameCommonUtils::GetUniqueRandomNumbers(3, 7, 5);
  EXPECT_EQ(std::set<int>(all.begin(), all.end()), (std::set<int>{3, 4, 5, 6, 7}));
  // A set drops duplicates, so a size of 10 means that all ten drawn numbers differ.
  std::vector<int> some = GameCommonUtils::GetUniqueRandomNumbers(-2, 100, 10);
  EXPECT_EQ(std::set<int>(some.begin(), some.end()).size(), 10u);
  for (int v : some) EXPECT_TRUE(v >= -2 && v <= 100);
  // The error count is cleared here so that the 1 expected below belongs to the next call alone.
  engine::Log::ResetCounts();
  // The range 1 to 3 cannot supply four distinct numbers. The answer is an empty list and one
  // logged error, so callers must check the size before indexing.
  EXPECT_TRUE(GameCommonUtils::GetUniqueRandomNumbers(1, 3, 4).empty());
  EXPECT_EQ(engine::Log::ErrorCount(), 1);
}

TEST(GameCommonUtils, WeightedPickFollowsTheWeights) {
  engine::Random::InitState(11);
  std::map<int, int> picks;
  // Each pair is an id and its weight. The weights add up to 1 + 3 + 0 = 4, so id 9 should come up
  // in 3 of 4 picks, or 0.75. Over 4000 picks the standard deviation is about 0.007, which leaves
  // the 0.03 margin more than four deviations wide.
  for (int i = 0; i < 4000; ++i) ++picks[GameCommonUtils::GetIdByWeight({{7, 1}, {9, 3}, {4, 0}})];
  // A weight of zero must never win. count() looks the id up without inserting it, which picks[4]
  // would do.
  EXPECT_EQ(picks.count(4), 0u);
  EXPECT_NEAR(picks[9] / 4000.0, 0.75, 0.03);
  // -1 means there was nothing to choose from: an empty list, or weights that add up to zero.
  EXPECT_EQ(GameCommonUtils::GetIdByWeight({}), -1);
  EXPECT_EQ(GameCommonUtils::GetIdByWeight({{1, 0}, {2, 0}}), -1);
  EXPECT_EQ(GameCommonUtils::GetTotalWeight({{7, 1}, {9, 3}}), 4);
}

TEST(GameCommonUtils, DefaultOpponentCountComesFromSettingsThenTheTable) {
  engine::Engine eng;
  engine::GameObject* fw = engine::GameObject::Create("Framework");
  auto* settings = fw->AddComponent<engine::SettingComponent>();
  MatchServices& services = fw->AddComponent<GamingComponent>()->services();
  services.wiring.setting = settings;
  services.wiring.aiInfoDefault = [](int gameID) -> std::optional<std::vector<int>> {
    if (gameID == 16) return std::vector<int>{3, 1, 0};
    return std::nullopt;
  };

  EXPECT_EQ(GameCommonUtils::GetDefaultAINum(services, GameID::Realty, PCT::OnePlayer), 3);
  EXPECT_EQ(GameCommonUtils::GetDefaultAINum(services, GameID::Realty, PCT::TwoPlayer), 1);
  // Asking for the count also stores it, under a key made of the game's number and the mode's
  // name. The fallback of -5 is a value the helper does not produce here, so reading 1 proves that
  // the key was written.
  EXPECT_EQ(settings->GetInt("GameAINum16_TwoPlayer", -5), 1);
  // Four people and two against two: no opponents.
  EXPECT_EQ(GameCommonUtils::GetDefaultAINum(services, GameID::Realty, PCT::FourPlayer), 0);
  EXPECT_EQ(GameCommonUtils::GetDefaultAINum(services, GameID::Realty, PCT::TwoPlayerVsTwoPlayer), 0);
  // A count of zero is stored like any other; the -5 fallback tells a stored 0 from a missing key.
  EXPECT_EQ(settings->GetInt("GameAINum16_TwoPlayerVsTwoPlayer", -5), 0);
  // A stored count wins over the table.
  settings->SetInt("GameAINum16_OnePlayer", 2);
  // The table still says 3 for this mode, so getting 2 shows that the settings are read first.
  EXPECT_EQ(GameCommonUtils::GetDefaultAINum(services, GameID::Realty, PCT::OnePlayer), 2);
  // No row: -1, stored, so the table is asked again next time.
  EXPECT_EQ(GameCommonUtils::GetDefaultAINum(services, GameID::Pool, PCT::OnePlayer), -1);
  // The fallback is 0 this time, so -1 can only come from a stored value.
  EXPECT_EQ(settings->GetInt("GameAINum20_OnePlayer", 0), -1);
}

TEST(GameCommonUtils, DpConversionUsesTheScreenDensity) {
  // With a density of 0 the conversion leaves the number unchanged. At 320 it gives 10 * 320 / 160
  // = 20.
  GameCommonUtils::screenDpi = 0;
  EXPECT_FLOAT_EQ(GameCommonUtils::ConvertDpToPixels(10), 10);
  GameCommonUtils::screenDpi = 320;
  EXPECT_FLOAT_EQ(GameCommonUtils::ConvertDpToPixels(10), 20);
  // The density is static and outlives this test, so it is put back for whichever test runs next.
  GameCommonUtils::screenDpi = 0;
}

// Every entry of every placement list: anchors, rotation z and offset; pivot and x/y rotation 0.
TEST(ControllerUI, PlacementLists) {
  struct E {
    float ax, ay, z, x, y;
  };
  struct L {
    const char* name;
    const ControllerUI::List* list;
    std::vector<E> entries;
  };
  // Order matters, as callers pick entries by position. The clockFourWin list holds the same
  // placements as touchFourWin with the second and third swapped, and clockTwoWin is its first and
  // third entries. Joystick lists keep z at 0 even on the top edge, while the win lists turn top
  // entries by 180.
  std::vector<L> lists = {
      {"touchTwo", &ControllerUI::touchTwoPlayerPositionData, {{0.5f, 0, 0, 0, 100}, {0.5f, 1, 180, 0, -100}}},
      {"touchFour",
       &ControllerUI::touchFourPlayerPositionData,
       {{1, 0, 20, -105, 82}, {0, 1, 200, 105, -82}, {0, 0, -20, 105, 82}, {1, 1, -200, -105, -82}}},
      {"joyTwo", &ControllerUI::joystickTwoPlayerPositionData, {{0.5f, 0, 0, 0, 131}, {0.5f, 1, 0, 0, -131}}},
      {"joyFour",
       &ControllerUI::joystickFourPlayerPositionData,
       {{1, 0, 0, -131, 131}, {0, 1, 0, 131, -131}, {0, 0, 0, 131, 131}, {1, 1, 0, -131, -131}}},
      {"touchTwoWin", &ControllerUI::touchTwoPlayerWinPositionData, {{0.5f, 0, 0, 0, 284}, {0.5f, 1, 180, 0, -284}}},
      {"touchFourWin",
       &ControllerUI::touchFourPlayerWinPositionData,
       {{1, 0, 0, -125, 265}, {0, 1, 180, 125, -265}, {0, 0, 0, 125, 265}, {1, 1, 180, -125, -265}}},
      {"joyTwoWin", &ControllerUI::joystickTwoPlayerWinPositionData, {{0.5f, 0, 0, 0, 258}, {0.5f, 1, 180, 0, -258}}},
      {"joyFourWin",
       &ControllerUI::joystickFourPlayerWinPositionData,
       {{1, 0, 0, -131, 258}, {0, 1, 180, 131, -258}, {0, 0, 0, 131, 258}, {1, 1, 180, -131, -258}}},
      {"clockFourWin",
       &ControllerUI::clockwiseFourPlayerWinPositionData,
       {{1, 0, 0, -125, 265}, {0, 0, 0, 125, 265}, {0, 1, 180, 125, -265}, {1, 1, 180, -125, -265}}},
      {"clockTwoWin", &ControllerUI::clockwiseTwoPlayerWinPositionData, {{1, 0, 0, -125, 265}, {0, 1, 180, 125, -265}}},
  };
  for (const L& l : lists) {
    // ASSERT rather than EXPECT, because the loop below indexes both lists by the same k and would
    // read past the end of a shorter one.
    ASSERT_EQ(l.list->size(), l.entries.size()) << l.name;
    for (size_t k = 0; k < l.entries.size(); ++k) {
      SCOPED_TRACE(std::string(l.name) + " " + std::to_string(k));
      const ControllerPositionData& p = (*l.list)[k];
      const E& e = l.entries[k];
      EXPECT_EQ(p.anchors, engine::Vector2(e.ax, e.ay));
      EXPECT_EQ(p.pivot, engine::Vector2(0, 0));
      EXPECT_EQ(p.eulerAngles, engine::Vector3(0, 0, e.z));
      EXPECT_EQ(p.anchoredPosition, engine::Vector2(e.x, e.y));
    }
  }
}

TEST(ControllerUI, WinListByControllerLayoutAndParticipants) {
  using CT = GameControllerType;
  using UT = ControllerUIType;
  struct Row {
    CT ct;
    UT ut;
    int participants;
    const ControllerUI::List* list;
  };
  // Touch looks only at the layout: Round takes the four-player list even for 2 participants, and
  // Round2 the two-player list even for 4. None and JoyStick share the other lists, and only their
  // Round2 rows depend on participants: 3 gives the clockwise four-player list, 2 the two-player
  // one.
  for (Row r : {Row{CT::Touch, UT::Round, 2, &ControllerUI::touchFourPlayerWinPositionData},
                Row{CT::Touch, UT::VerticalCenter, 2, &ControllerUI::touchTwoPlayerWinPositionData},
                Row{CT::Touch, UT::Round2, 4, &ControllerUI::touchTwoPlayerWinPositionData},
                Row{CT::None, UT::VerticalCenter, 4, &ControllerUI::joystickTwoPlayerWinPositionData},
                Row{CT::JoyStick, UT::Round, 2, &ControllerUI::joystickFourPlayerWinPositionData},
                Row{CT::None, UT::Round2, 3, &ControllerUI::clockwiseFourPlayerWinPositionData},
                Row{CT::JoyStick, UT::Round2, 2, &ControllerUI::clockwiseTwoPlayerWinPositionData}}) {
    // Addresses are compared, so the function must return the static list itself and not an equal
    // copy.
    EXPECT_EQ(&ControllerUI::WinPositionList(r.ct, r.ut, r.participants), r.list)
        << static_cast<int>(r.ct) << " " << static_cast<int>(r.ut) << " " << r.participants;
  }
}

TEST(ControllerUI, ViewDataDefaultsPutThePauseButtonAtTheBottomCentre) {
  GameControllerViewData d;
  EXPECT_EQ(static_cast<int>(d.countType), 0);
  EXPECT_EQ(d.uiType, ControllerUIType::Round);
  // The button hangs from the middle of the bottom edge, 65.5 units up, and is placed by its own
  // centre, unlike the list entries above, whose pivot is (0, 0).
  EXPECT_EQ(d.pauseButtonPosition.anchors, engine::Vector2(0.5f, 0));
  EXPECT_EQ(d.pauseButtonPosition.pivot, engine::Vector2(0.5f, 0.5f));
  EXPECT_EQ(d.pauseButtonPosition.eulerAngles, engine::Vector3(0, 0, 0));
  EXPECT_EQ(d.pauseButtonPosition.anchoredPosition, engine::Vector2(0, 65.5f));
}

}  // namespace
}  // namespace Vorn::Main

/*
 * Follows a Coloring match from single claims to its result. A claim changes grid cells, and the
 * cells feed the scores, the area owners and each seat's position list; the end of the clock, or a
 * direct call of CheckGameResult, then turns the scores into ranks, an end event and progress
 * counts. Where exact numbers matter, cells are claimed by hand through the fixture; two tests
 * leave the painting to computer painters instead. Scores and areas are read straight after a
 * claim, while events and the form are read after a frame has been stepped.
 */
#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

#include "ColoringFixture.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/floor/Coloring/ColoringAI.h"
#include "games/floor/Coloring/ColoringMapEntity.h"
#include "games/floor/Coloring/ColoringUIItem.h"
#include "games/floor/Coloring/ColoringView.h"
#include "games/floor/Coloring/paint/PaintableCanvas.h"
#include "games/floor/Coloring/paint/Texture2DWrapper.h"
#include "match/CountDownItem.h"
#include "match/GameCommonUtils.h"
#include "shell/UIFormId.h"

namespace Vorn::Main {

namespace {

constexpr int kView = static_cast<int>(UIFormId::ColoringView);

// The ids of the last counts handed over, in id order; none when nothing was.
std::vector<int> Ids(const std::vector<IMatchProgression::UpdateList>& updates) {
  // Only the last hand-over is looked at, so a caller that must rule out a second one checks the
  // size of the list itself. A count other than 1 fails the test, but its id is still returned.
  std::vector<int> ids;
  if (!updates.empty())
    for (const auto& [id, count] : updates.back()) {
      EXPECT_EQ(count, 1) << id;
      ids.push_back(id);
    }
  std::sort(ids.begin(), ids.end());
  return ids;
}

}  // namespace

// A repaint is a transfer: the old owner loses the cell in its score, its position list and the
// area's counts, and the new owner gains it.
TEST_F(ColoringFixture, PaintingAnotherSeatsCellMovesOnePointAndPaintingOwnCellsChangesNothing) {
  StartMatch(PlayerCountType::FourPlayer);
  eng.Step();
  // The frame before this lets events of the match start through, so the counter sees only the
  // claims below.
  scoreEvents = 0;
  const engine::Vector3 centre = manager()->grid()->GetWorldCenterPosition(3, 3);
  Claim(1, 3, 3);
  eng.Step();
  EXPECT_EQ(manager()->playerScores(), (std::vector<int>{1, 0, 0, 0}));
  EXPECT_EQ(scoreEvents, 1);
  Claim(2, 3, 3);
  eng.Step();
  EXPECT_EQ(manager()->playerScores(), (std::vector<int>{0, 1, 0, 0}));
  // Two scores changed, 1 to 0 and 0 to 1, yet the claim raised a single event.
  EXPECT_EQ(scoreEvents, 2);
  EXPECT_TRUE(manager()->ColorPositions(1).empty());
  EXPECT_EQ(manager()->ColorPositions(2), std::vector<engine::Vector3>{centre});
  const ColoringArea& area = manager()->colorAreas()[0];
  EXPECT_EQ(area.ColorCounts, (std::array<int, 4>{0, 1, 0, 0}));
  Claim(2, 3, 3);
  eng.Step();
  EXPECT_EQ(manager()->playerScores(), (std::vector<int>{0, 1, 0, 0}));
  // A claim that changes no owner raises no event, and the position list keeps one entry for the
  // cell instead of gaining a duplicate.
  EXPECT_EQ(scoreEvents, 2);
  EXPECT_EQ(manager()->ColorPositions(2).size(), 1u);
  // Claims off the grid are ignored.
  manager()->SetDrawResult({-20, 0, -20}, 0.5f, 3);
  EXPECT_EQ(manager()->GetScore(3), 0);
  // A seat that is not in the match answers -1, which sets it apart from a seat holding no cells.
  EXPECT_EQ(manager()->GetScore(5), -1);
}

TEST_F(ColoringFixture, TheClaimCircleIsMeasuredFromTheBrushCellsCentreAndExcludesItsEdge) {
  StartMatch(PlayerCountType::FourPlayer);
  const XZGrid& grid = *manager()->grid();
  // For each neighbour, in a part of the grid of its own: r exactly the distance from the brush
  // cell's centre to the neighbour's centre, as the claim measures it.
  struct Case {
    int i, j, di, dj;
  };
  for (Case c : {Case{5, 5, 1, 0}, {15, 5, -1, 0}, {5, 20, 0, 1}, {15, 20, 0, -1}}) {
    const engine::Vector3 centre = grid.GetWorldCenterPosition(c.i, c.j);
    const float r = engine::Mathf::Distance(grid.GetWorldCenterPosition(c.i + c.di, c.j + c.dj), centre);
    manager()->SetDrawResult(centre, r, 1);
    EXPECT_EQ(grid.GetValue(c.i, c.j), 1);
    // A neighbour at exactly r stays unclaimed, so the comparison has to be strictly less than the
    // radius.
    EXPECT_EQ(grid.GetValue(c.i + c.di, c.j + c.dj), 0) << c.i << "," << c.j;
  }
  // A brush point off its cell's centre: the circle is still round the centre.
  const engine::Vector3 brush = grid.GetWorldCenterPosition(10, 10) + engine::Vector3(0.09f, 0, -0.09f);
  manager()->SetDrawResult(brush, 0.201f, 2);
  // Five is the brush cell and its four side neighbours, which lie just inside 0.201; the diagonal
  // ones lie outside. Measured from the brush point itself, the neighbours on the side away from
  // the offset would be out of reach.
  EXPECT_EQ(manager()->GetScore(2), 5);
  for (auto [i, j] : {std::pair{9, 10}, {11, 10}, {10, 9}, {10, 11}, {10, 10}}) EXPECT_EQ(grid.GetValue(i, j), 2);
  EXPECT_EQ(grid.GetValue(11, 11), 0);
  // The packaged brush claims a stripe of three cells.
  EXPECT_NEAR(manager()->ClaimRadius(), 0.35f, 1e-4f);
}

TEST_F(ColoringFixture, TheDefaultGridHasSixtyAreasOwnedByMoreThanHalfOfTheirCells) {
  StartMatch(PlayerCountType::FourPlayer);
  const std::vector<ColoringArea>& areas = manager()->colorAreas();
  ASSERT_EQ(areas.size(), 60u);
  // Areas are numbered up a column first, ten to a column. Nine of them are 5 by 5 cells; the
  // tenth has only rows 45 and 46 left, which makes 5 by 2, or 10 cells.
  for (size_t k = 0; k < areas.size(); ++k) EXPECT_EQ(areas[k].TotalCount, k % 10 == 9 ? 10 : 25) << k;
  // The last row's area of column 0 (cells 0-4 of rows 45 and 46): seat 1's from its sixth cell on.
  for (int n = 0; n < 10; ++n) {
    Claim(1, n % 5, 45 + n / 5);
    // Half of 10 is not enough: five cells leave the area unowned and the sixth takes it. The
    // owner is read after each claim with no frame between, so it has to be updated within the
    // claim.
    EXPECT_EQ(areas[9].PlayerIndex, n + 1 >= 6 ? 1 : 0) << n + 1;
  }
  // Any other area from its thirteenth cell on.
  for (int n = 0; n < 25; ++n) {
    Claim(3, 10 + n % 5, 20 + n / 5);
    // Area 24 is the fifth of the third column: cells 10 to 14 of rows 20 to 24. Half of 25 is
    // 12.5, so 12 cells leave it unowned and 13 take it.
    EXPECT_EQ(areas[24].PlayerIndex, n + 1 >= 13 ? 3 : 0) << n + 1;
  }
}

// Ownership changes only when another seat passes half; the owner dropping below half does not
// free the area.
TEST_F(ColoringFixture, AnAreaStaysWithItsOwnerUntilAnotherSeatHoldsMoreThanHalf) {
  StartMatch(PlayerCountType::FourPlayer);
  const ColoringArea& area = manager()->colorAreas()[0];
  auto cell = [](int n) { return std::pair{n % 5, n / 5}; };
  for (int n = 0; n < 25; ++n) Claim(1, cell(n).first, cell(n).second);
  ASSERT_EQ(area.PlayerIndex, 1);
  for (int n = 0; n < 12; ++n) Claim(2, cell(n).first, cell(n).second);
  EXPECT_EQ(area.PlayerIndex, 1);  // 13 to 12
  // Cell 24 is still seat 1's, as seat 2 took cells 0 to 11. The counts become 12, 12 and 1, so no
  // seat holds more than half.
  Claim(3, cell(24).first, cell(24).second);
  EXPECT_EQ(area.ColorCounts[0], 12);  // seat 1 holds less than half
  EXPECT_EQ(area.PlayerIndex, 1);
  Claim(2, cell(12).first, cell(12).second);
  EXPECT_EQ(area.PlayerIndex, 2);  // 13 of 25
}

// The grid is the reference here: scores, area counts and position lists are kept up to date cell
// by cell, and a missed or doubled update would make one of them drift away from it during play.
TEST_F(ColoringFixture, ScoresAreasAndPositionListsFollowEveryCellChangeOfAPlayedMatch) {
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Hard, 3);
  for (double t : {5.0, 20.0, 40.0}) {
    StepToMatchTime(t);
    SCOPED_TRACE(t);
    const std::vector<int>& scores = manager()->playerScores();
    EXPECT_EQ(GridCounts(), scores);
    std::vector<int> fromAreas(4, 0);
    for (const ColoringArea& area : manager()->colorAreas())
      for (int k = 0; k < 4; ++k) fromAreas[static_cast<size_t>(k)] += area.ColorCounts[static_cast<size_t>(k)];
    // Each cell belongs to one area, so the areas' counts for a seat must add up to its score.
    EXPECT_EQ(fromAreas, scores);
    for (int seat = 1; seat <= 4; ++seat) {
      const std::vector<engine::Vector3>& cells = manager()->ColorPositions(seat);
      ASSERT_EQ(static_cast<int>(cells.size()), scores[static_cast<size_t>(seat - 1)]);
      for (const engine::Vector3& c : cells) EXPECT_EQ(manager()->grid()->GetValue(c), seat);
    }
  }
  // The computer painters paint and claim; the idle human holds nothing.
  EXPECT_EQ(manager()->GetScore(1), 0);
  for (int seat = 2; seat <= 4; ++seat) EXPECT_GT(manager()->GetScore(seat), 100) << seat;
  PaintableCanvas* canvas = manager()->map()->DrawCanvas();
  // Counts the pixels with any paint on them, which ties the visible canvas to the play and not
  // just to the claimed cells.
  int painted = 0;
  for (int y = 0; y < canvas->canvasHeightInPixels(); ++y)
    for (int x = 0; x < canvas->canvasWidthInPixels(); ++x) painted += canvas->paintableTexture()->GetPixel(x, y).a > 0;
  EXPECT_GT(painted, canvas->canvasWidthInPixels() * canvas->canvasHeightInPixels() / 3);
}

// Ties do not simply stay in seat order. Scores 5, 5, 7 give seats 3, 2, 1, as if seats 1 and 3
// had changed places around seat 2; a stable sort would give 3, 1, 2 and change who is ranked
// second.
TEST(ColoringSort, EqualScoresKeepTheOrderThePlatformSortLeavesThem) {
  struct Case {
    std::vector<int> scores;
    std::vector<int> seats;
  };
  const Case cases[] = {
      {{5, 5}, {1, 2}},
      {{3, 7}, {2, 1}},
      {{5, 5, 7}, {3, 2, 1}},
      {{7, 5, 5}, {1, 2, 3}},
      {{5, 7, 5}, {2, 1, 3}},
      {{4, 4, 4, 4}, {1, 2, 3, 4}},
      {{1, 9, 9, 2}, {2, 3, 4, 1}},
      {{6}, {1}},
  };
  for (const Case& c : cases) {
    std::vector<int> seats;
    for (const auto& [seat, score] : ColoringManager::SortByScore(c.scores)) seats.push_back(seat);
    EXPECT_EQ(seats, c.seats) << ::testing::PrintToString(c.scores);
  }
}

// The claims give 5, 5 and 7 cells in separate columns, so no seat takes another's, and the tie
// comes out as 3, 2, 1 like the same scores in the sort test.
TEST_F(ColoringFixture, TheResultRanksTheSeatsByCellsAndEndsWithTheFirstSeat) {
  StartMatch(PlayerCountType::ThreePlayer);
  ClaimColumn(1, 0, 5);
  ClaimColumn(2, 1, 5);
  ClaimColumn(3, 2, 7);
  manager()->CheckGameResult();
  EXPECT_FALSE(manager()->IsGaming());
  const auto& rows = manager()->GetGameResults();
  ASSERT_EQ(rows.size(), 3u);
  const int seats[] = {3, 2, 1}, scores[] = {7, 5, 5};
  for (size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(rows[k].playerIndex, seats[k]) << k;
    // Seats with equal scores do not share a rank: seats 2 and 1 both hold 5 cells and are ranked
    // second and third.
    EXPECT_EQ(rows[k].rankid, static_cast<int>(k) + 1) << k;
    EXPECT_EQ(rows[k].isWin, k == 0) << k;
    EXPECT_EQ(rows[k].playerScore, scores[k]) << k;
    EXPECT_EQ(rows[k].scoreType, GameScoreType::Score) << k;
    EXPECT_EQ(rows[k].playerName, "Player" + std::to_string(seats[k])) << k;
  }
  manager()->CheckGameResult();  // asked again after the end: nothing more
  EXPECT_EQ(manager()->GetGameResults().size(), 3u);
  eng.Step();
  // One entry also shows that the second CheckGameResult raised no second end event.
  EXPECT_EQ(endSeats, std::vector<int>{3});
}

// Achievement 40 counts when seat 1's score reaches its target, 41 when the score does not exceed
// it, and neither when a computer wins. Tasks 97 to 99 count when the total of all seats reaches
// the target; 100 to 102 count when a human winner's margin over the second is no larger than it.
TEST_F(ColoringFixture, ProgressCountsSeatOnesScoreTheTotalAndAHumanWinnersMargin) {
  struct Case {
    const char* name;
    PlayerCountType mode;
    int computers;
    std::vector<int> cells;  // claimed per seat
    std::vector<std::pair<int, int>> achievementLimits, taskLimits;
    std::vector<int> achievements, tasks;  // expected counted ids
  };
  // In the first case the scores are 9 and 5: the total 14 meets 14 but not 15, and the margin 4
  // fits 4 but not 3. The filler target of 1000 keeps 97 to 99 from counting but lets 100 to 102
  // count for any human winner, which is why 102 is expected there.
  const Case cases[] = {
      {"seat 1 wins by 4",
       PlayerCountType::TwoPlayer,
       0,
       {9, 5},
       {{40, 9}, {41, 9}},
       {{97, 14}, {98, 15}, {100, 4}, {101, 3}},
       {40, 41},
       {97, 100, 102}},
      {"seat 1 below both limits",
       PlayerCountType::TwoPlayer,
       0,
       {9, 5},
       {{40, 10}, {41, 8}},
       {{97, 99}, {98, 99}, {99, 99}},
       {},
       {100, 101, 102}},
      // No target for 40; 41 counts for any score below its (absent, largest) target.
      {"human winner, every score equal",
       PlayerCountType::FourPlayer,
       0,
       {3, 3, 3, 3},
       {},
       {{100, 0}, {101, 0}, {102, 0}},
       {41},
       {100, 101, 102}},
      {"computer winner",
       PlayerCountType::OnePlayer,
       1,
       {3, 10},
       {{40, 0}, {41, 99}},
       {{97, 13}, {98, 13}, {99, 13}, {100, 99}},
       {},
       {97, 98, 99}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    progression.achievementLimits.clear();
    progression.dailyTaskLimits.clear();
    for (auto [id, limit] : c.achievementLimits) progression.achievementLimits[id] = limit;
    for (auto [id, limit] : c.taskLimits) progression.dailyTaskLimits[id] = limit;
    // Tasks not named are drawn today with a target nothing reaches.
    for (int id = 97; id <= 102; ++id) progression.dailyTaskLimits.emplace(id, 1000);
    // All cases share one progression, so what an earlier case handed over has to go before the
    // next match.
    progression.achievementUpdates.clear();
    progression.dailyTaskUpdates.clear();
    StartMatch(c.mode, GameAIType::Easy, c.computers);
    // Computer painters stand still here: the claims decide.
    for (const auto& [seat, painter] : manager()->players())
      if (painter->ai() != nullptr) painter->ai()->isGaming = false, painter->moveSpeed = 0;
    // Each seat gets a column of its own, so no claim takes a cell from another seat and the
    // scores equal the numbers in the case.
    for (size_t k = 0; k < c.cells.size(); ++k) ClaimColumn(static_cast<int>(k) + 1, static_cast<int>(k), c.cells[k]);
    manager()->CheckGameResult();
    EXPECT_LE(progression.achievementUpdates.size(), 1u);
    EXPECT_EQ(Ids(progression.achievementUpdates), c.achievements);
    EXPECT_EQ(Ids(progression.dailyTaskUpdates), c.tasks);
    gaming->ExitGame();
  }
}

TEST_F(ColoringFixture, ARestartLeavesNothingOfTheLastPlayAndTheNextPlayLastsTheWholeTime) {
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Hard, 3);
  StepToMatchTime(20);
  ASSERT_GT(manager()->GetScore(2), 0);
  gaming->GameRestart();
  EXPECT_EQ(manager()->playerScores(), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(GridCounts(), (std::vector<int>{0, 0, 0, 0}));
  for (int seat = 1; seat <= 4; ++seat) EXPECT_TRUE(manager()->ColorPositions(seat).empty());
  for (const ColoringArea& area : manager()->colorAreas()) {
    EXPECT_EQ(area.PlayerIndex, 0);
    EXPECT_EQ(area.ColorCounts, (std::array<int, 4>{0, 0, 0, 0}));
  }
  for (int seat = 1; seat <= 4; ++seat)
    EXPECT_EQ(Player(seat)->transform()->position(), manager()->map()->GetSpawnPosition(seat)) << seat;
  PaintableCanvas* canvas = manager()->map()->DrawCanvas();
  // The centre pixel stands for the whole canvas: fully transparent means the paint was wiped
  // along with the grid.
  EXPECT_EQ(canvas->paintableTexture()->GetPixel(canvas->canvasWidthInPixels() / 2, canvas->canvasHeightInPixels() / 2),
            (engine::Color{0, 0, 0, 0}));
  auto* view = Form<ColoringView>(kView);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->_clocks.countDown->ShownText(), "60");
  // The clock of the abandoned play ticks no more: during the new countdown it stays at 60.
  eng.StepSeconds(2.5);
  EXPECT_EQ(view->_clocks.countDown->ShownText(), "60");
  ASSERT_TRUE(StepUntil([&] { return manager()->IsGaming(); }, 2));
  const float start = manager()->GetGameStartTime();
  ASSERT_TRUE(StepUntil([&] { return !manager()->IsGaming(); }, 70));
  // Measured from the new start. Had the 20 seconds already played been carried over, the play
  // would end after about 40.
  EXPECT_NEAR(engine::Time::time() - start, 60.0, 0.05);
  EXPECT_EQ(manager()->GetGameResults().size(), 4u);
}

TEST_F(ColoringFixture, TheClockCountsTheWholeTimeHoldsInAPauseAndAsksForTheResultOnce) {
  StartMatch(PlayerCountType::TwoPlayer);
  auto* view = Form<ColoringView>(kView);
  ASSERT_NE(view, nullptr);
  // A reference, so later checks see the widget's current text without fetching it again.
  const std::string& clock = view->_clocks.countDown->ShownText();
  auto clone = [&] { return view->_clocks.clone->text(); };
  eng.Step();  // the start reaches the form
  EXPECT_EQ(clock, "60");
  EXPECT_EQ(clone(), "60");  // both clocks show the same seconds
  // Two frames past the second, so that its tick has run and the texts have changed.
  StepToMatchTime(30 + 2.0 / 60);
  EXPECT_EQ(clock, "30");
  EXPECT_EQ(clone(), "30");
  // A pause of the game time holds the clock.
  gaming->PauseGame();
  // Five seconds of frames, stepped by number because the match time stands still during the
  // pause.
  eng.StepFrames(5 * 60);
  EXPECT_EQ(clock, "30");
  gaming->ResumeGame();
  StepToMatchTime(59 + 2.0 / 60);
  EXPECT_EQ(clock, "1");
  EXPECT_EQ(clone(), "1");
  EXPECT_TRUE(manager()->IsGaming());
  StepToMatchTime(60 + 2.0 / 60);
  EXPECT_FALSE(manager()->IsGaming());
  EXPECT_EQ(manager()->GetGameResults().size(), 2u);
  EXPECT_EQ(clock, "");  // the widget reset itself
  eng.StepSeconds(3);
  // Still one row for each of the two seats: the expired clock did not ask for the result again.
  EXPECT_EQ(manager()->GetGameResults().size(), 2u);
}

TEST_F(ColoringFixture, TheBadgesShowTheMatchsSeatsInTheirColoursAndFollowEveryCellChange) {
  StartMatch(PlayerCountType::ThreePlayer);
  auto* view = Form<ColoringView>(kView);
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->_coloringItems.size(), 4u);
  // The form has four badges whatever the match; the one without a seat is hidden, not removed.
  for (int seat = 1; seat <= 4; ++seat) EXPECT_EQ(view->seats().IsShown(seat), seat <= 3) << seat;
  EXPECT_EQ(view->_coloringItems[1]->background()->color(), GameCommonUtils::GetPlayerColor(2));
  ClaimColumn(2, 4, 6);
  // Takes the lowest of seat 2's six cells, so both badges must change: 6 becomes 5 and 0 becomes
  // 1.
  Claim(3, 4, 0);
  eng.Step();
  EXPECT_EQ(view->_coloringItems[0]->scoreText()->text(), "0");
  EXPECT_EQ(view->_coloringItems[1]->scoreText()->text(), "5");
  EXPECT_EQ(view->_coloringItems[2]->scoreText()->text(), "1");
}

}  // namespace Vorn::Main

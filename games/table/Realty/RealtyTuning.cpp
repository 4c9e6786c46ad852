/*
 * Reads the game's settings, checks them and answers questions about them. Load asks the game's
 * module for a tuning; Read takes each value with its own limits, and only when all of them were
 * accepted does Check test the rules that span several values. WeightOf and CellPosition then work
 * on the finished data. The board is a list of squares in walking order, each with a unique id,
 * and the built-in one meets the same rules.
 */
#include "games/table/Realty/RealtyTuning.h"
#include "match/kit/GameModule.h"

#include <algorithm>
#include <set>

namespace Vorn::Main {

namespace {

// What a match can play: money (four players' sums stay within int), places in world units.
constexpr int kMaxMoney = 1000000;
// Bounds cell coordinates and the saucer's places in both directions, from -100 to 100.
constexpr float kMaxPlace = 100;

// Read finds a kind by searching this list, so a new kind must be added here as well as in
// KindName before a board can use it.
constexpr RealtyPlotType kKinds[] = {
    RealtyPlotType::PlayerStartPoint, RealtyPlotType::TreasureBox, RealtyPlotType::Random1Point,
    RealtyPlotType::Random2Point,     RealtyPlotType::Empty,       RealtyPlotType::Hospital};

}  // namespace

// These names are the words a board file uses, so changing one makes existing files fail to load.
const char* RealtyTuning::KindName(RealtyPlotType kind) {
  switch (kind) {
    case RealtyPlotType::PlayerStartPoint:
      return "PlayerStartPoint";
    case RealtyPlotType::TreasureBox:
      return "TreasureBox";
    case RealtyPlotType::Random1Point:
      return "Random1Point";
    case RealtyPlotType::Random2Point:
      return "Random2Point";
    case RealtyPlotType::Empty:
      return "Empty";
    case RealtyPlotType::Hospital:
      return "Hospital";
  }
  return "";
}

std::vector<RealtyTuning::Square> RealtyTuning::BuiltInBoard() {
  // A ring of 24 squares round a 7 x 7 grid, walked up the right side from seat 1's corner
  // (bottom right), along the top to seat 2's corner, down the left side and back along the
  // bottom; every seat starts in its own corner of the screen.
  using K = RealtyPlotType;
  // The seat is -1 for squares that belong to no seat's start.
  struct Row {
    K kind;
    int seat;
    float col, row;
  };
  // The order is the route: the last square, at column 5 of row 0, lies beside the first at column
  // 6, which closes the ring.
  const Row rows[] = {
      {K::PlayerStartPoint, 1, 6, 0}, {K::Empty, -1, 6, 1},    {K::Empty, -1, 6, 2},
      {K::TreasureBox, -1, 6, 3},     {K::Empty, -1, 6, 4},    {K::Random1Point, -1, 6, 5},
      {K::PlayerStartPoint, 4, 6, 6}, {K::Empty, -1, 5, 6},    {K::Random2Point, -1, 4, 6},
      {K::Empty, -1, 3, 6},           {K::Hospital, -1, 2, 6}, {K::Empty, -1, 1, 6},
      {K::PlayerStartPoint, 2, 0, 6}, {K::Empty, -1, 0, 5},    {K::Empty, -1, 0, 4},
      {K::TreasureBox, -1, 0, 3},     {K::Empty, -1, 0, 2},    {K::Random1Point, -1, 0, 1},
      {K::PlayerStartPoint, 3, 0, 0}, {K::Empty, -1, 1, 0},    {K::Random2Point, -1, 2, 0},
      {K::Empty, -1, 3, 0},           {K::Empty, -1, 4, 0},    {K::Empty, -1, 5, 0},
  };
  std::vector<Square> board;
  int id = 1;
  // Ids follow the route from 1, so the start squares get 1, 7, 13 and 19 and the hospital 11.
  for (const Row& r : rows) board.push_back({id++, r.kind, r.seat, {r.col, r.row}});
  return board;
}

void RealtyTuning::Read(TuningReader& r) {
  r.Object("board", [this](TuningReader& board) {
    board.Number("cellSize", cellSize, 0, 10);
    board.List<Square>(
        "squares", squares,
        [](TuningReader& item, Square& square) {
          item.Require("id");
          item.Require("kind");
          item.Require("cell");
          item.Number("id", square.id, 0, 100000);
          std::string kind;
          item.Text("kind", kind);
          auto known =
              std::find_if(std::begin(kKinds), std::end(kKinds), [&](RealtyPlotType k) { return kind == KindName(k); });
          if (known == std::end(kKinds)) {
            // When an earlier step has already failed this item, that error stands and no second
            // one is added about the kind.
            if (item.ok())
              item.Reject("kind",
                          "needs a square kind (PlayerStartPoint, TreasureBox, Random1Point, "
                          "Random2Point, Empty or Hospital)");
          } else {
            square.kind = *known;
          }
          // The seat is not required, since only start squares need one. The limits let -1 through
          // for the rest; Check is stricter with start squares.
          item.Number("seat", square.seat, -1, kSeats);
          item.Vector("cell", square.cell, -kMaxPlace, kMaxPlace);
        },
        200);
  });
  r.Numbers("plotItemToll", plotItemToll, 0, 100, 0, kMaxMoney);
  r.Object("weights", [this](TuningReader& weights) {
    weights.Object("easy", [this](TuningReader& w) { easyWeight.Read(w); });
    weights.Object("medium", [this](TuningReader& w) { mediumWeight.Read(w); });
    weights.Object("hard", [this](TuningReader& w) { hardWeight.Read(w); });
  });
  r.Object("initialScore", [this](TuningReader& s) {
    s.Number("easy", easyInitialScore, 0, kMaxMoney);
    s.Number("medium", mediumInitialScore, 0, kMaxMoney);
    s.Number("hard", hardInitialScore, 0, kMaxMoney);
  });
  r.Number("plotItemPrice", plotItemPrice, 0, kMaxMoney);
  r.Number("plotItemMaxLevel", plotItemMaxLevel, 1, 100);
  r.Number("throughOrStopStartPoint", throughOrStopStartPoint, 0, kMaxMoney);
  r.Object("goodLuck", [this](TuningReader& g) {
    g.Number("rewardPoorest", good2, 0, kMaxMoney);
    g.Number("gainFromOther", good3, 0, kMaxMoney);
    g.Number("rewardSelf", good4, 0, kMaxMoney);
    g.Number("rewardVideo", good5, 0, kMaxMoney);
  });
  r.Object("badLuck", [this](TuningReader& b) {
    b.Number("punishWealthiest", bad1, 0, kMaxMoney);
    b.Number("punishSelf", bad2, 0, kMaxMoney);
    b.Number("rewardOtherFromSelf", bad3, 0, kMaxMoney);
  });
  r.Number("aiBoughtPlotMinScore", aiBoughtPlotMinScore, 0, kMaxMoney);
  r.Number("tokenSpeed", tokenSpeed, 0, 100);
  r.Vector("ufoFrom", ufoFrom, -kMaxPlace, kMaxPlace);
  r.Vector("ufoTo", ufoTo, -kMaxPlace, kMaxPlace);
  // Check compares values with each other, which has a meaning only once each has been read
  // properly.
  if (r.ok()) Check(r);
}

// The rules the board must keep for the game to be played at all.
void RealtyTuning::Check(TuningReader& r) const {
  // Each broken rule ends the check at once, so only the first one found is reported.
  if (squares.size() < 3) return r.Reject("board", "needs at least 3 squares");
  std::set<int> ids;
  bool hospital = false;
  // Indexed by seat, so slot 0 stays unused. The seat is tested before it is used as an index,
  // which keeps the count inside the array.
  int starts[kSeats + 1] = {};
  for (const Square& square : squares) {
    if (!ids.insert(square.id).second) return r.Reject("board", "repeats the square id " + std::to_string(square.id));
    hospital |= square.kind == RealtyPlotType::Hospital;
    if (square.kind != RealtyPlotType::PlayerStartPoint) continue;
    if (square.seat < 1 || square.seat > kSeats) return r.Reject("board", "has a start square without a seat 1-4");
    ++starts[square.seat];
  }
  for (int seat = 1; seat <= kSeats; ++seat) {
    // Exactly one: a missing start and a doubled one are both refused, because the manager keeps a
    // single start square per seat.
    if (starts[seat] != 1) return r.Reject("board", "needs one start square for seat " + std::to_string(seat));
  }
  if (!hospital) return r.Reject("board", "needs a hospital");
  if (plotItemMaxLevel < 1) return r.Reject("plotItemMaxLevel", "needs at least 1");
  // Extra tolls are allowed, missing ones are not: with 3 levels, 2 tolls are refused and 5 pass.
  if (static_cast<int>(plotItemToll.size()) < plotItemMaxLevel)
    return r.Reject("plotItemToll", "needs a toll for each of the " + std::to_string(plotItemMaxLevel) + " levels");
  if (easyWeight.HasNegative() || mediumWeight.HasNegative() || hardWeight.HasNegative())
    return r.Reject("weights", "needs weights of 0 or more");
  // Read passes 0 as the lower limit for both; this makes 0 itself unacceptable, as it would put
  // all squares on one spot or keep tokens from moving.
  if (cellSize <= 0 || tokenSpeed <= 0) return r.Reject("board", "needs a cell size and a token speed above 0");
}

// Any type other than Hard and Medium gets the easy weights, so there is always an answer.
const RealtyPlotRandomWeightData& RealtyTuning::WeightOf(GameAIType aiType) const {
  if (aiType == GameAIType::Hard) return hardWeight;
  if (aiType == GameAIType::Medium) return mediumWeight;
  return easyWeight;
}

// Places a cell so that the middle of the board's bounds falls on the origin; columns run along x
// and rows along z. On the built-in board the bounds are 0 to 6 and the centre is 3, so with a
// cell size of 1 the cell (6, 0) lands at (3, 0, -3). Without squares the cell is its own centre
// and the result is the origin.
engine::Vector3 RealtyTuning::CellPosition(engine::Vector2 cell) const {
  engine::Vector2 low = squares.empty() ? cell : squares.front().cell, high = low;
  for (const Square& square : squares) {
    low = glm::min(low, square.cell);
    high = glm::max(high, square.cell);
  }
  engine::Vector2 centre = (low + high) * 0.5f;
  return {(cell.x - centre.x) * cellSize, 0, (cell.y - centre.y) * cellSize};
}

RealtyTuning RealtyTuning::Load() { return GameModule::Of(GameID::Realty).LoadTuning<RealtyTuning>(); }

}  // namespace Vorn::Main

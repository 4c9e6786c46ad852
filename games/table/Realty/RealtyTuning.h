#pragma once
// The game's tuning (data/Modules/Realty/RealtyTuning.json): the board (squares in walking order
// with their kind, id, start seat and cell), the tolls by level, the computer roll weights per
// difficulty, the start scores, prices and event amounts, the token's speed and where the
// ambulance and the saucer come from and leave to. The values below are the built-in ones, the
// rules' own amounts; the file sets the played ones (a smaller start bonus, smaller luck gains and
// steeper tolls, so that matches end in minutes). A file that is malformed, or whose board lacks a
// start square for a seat or a hospital, repeats an id, has fewer tolls than levels or a negative
// weight, is logged and not used.
#include <string>
#include <vector>

#include "engine/math/MathTypes.h"
#include "games/table/Realty/RealtyPlotRandomWeightData.h"
#include "games/table/Realty/RealtyPlotType.h"
#include "match/MatchEnums.h"
#include "match/kit/TuningReader.h"

namespace Vorn::Main {

struct RealtyTuning {
  struct Square {
    int id = -1;
    RealtyPlotType kind = RealtyPlotType::Empty;
    int seat = -1;               // the seat of a start square
    engine::Vector2 cell{0, 0};  // column (left to right) and row (bottom to top) on the board's grid
  };

  static constexpr int kSeats = 4;

  float cellSize = 0.8f;  // world units between neighbouring cells
  std::vector<Square> squares = BuiltInBoard();
  std::vector<int> plotItemToll{50, 100, 200, 350, 500};
  RealtyPlotRandomWeightData easyWeight{};
  RealtyPlotRandomWeightData mediumWeight{2, 2, 2, 1, 2, 1, 2};
  // Hard wants good luck, starts and plots, and shuns the others' plots and bad luck.
  RealtyPlotRandomWeightData hardWeight{3, 2, 4, 0, 3, 0, 2};
  int easyInitialScore = 1000;
  int mediumInitialScore = 1500;
  int hardInitialScore = 2000;
  int plotItemPrice = 200;
  int plotItemMaxLevel = 5;
  int throughOrStopStartPoint = 500;
  int good2 = 500, good3 = 50, good4 = 300, good5 = 500;
  int bad1 = 500, bad2 = 300, bad3 = 50;
  int aiBoughtPlotMinScore = 500;
  float tokenSpeed = 3;  // world units per second
  // Where the ambulance and the saucer come from and leave to: off the board, outside the view.
  engine::Vector3 ufoFrom{-4.5f, 1.5f, 7.5f};
  engine::Vector3 ufoTo{4.5f, 1.5f, -7.5f};

  static std::vector<Square> BuiltInBoard();
  static const char* KindName(RealtyPlotType kind);

  void Read(TuningReader& r);
  const RealtyPlotRandomWeightData& WeightOf(GameAIType aiType) const;
  // The world position of a cell, the board centred on the origin.
  engine::Vector3 CellPosition(engine::Vector2 cell) const;
  bool Parse(const std::string& text, std::string* error = nullptr) { return TuningReader::Parse(text, *this, error); }
  static RealtyTuning Load();

 private:
  void Check(TuningReader& r) const;
};

}  // namespace Vorn::Main

#pragma once
// How much a computer seat wants to stop on each kind of square: the weights of its roll's faces
// (one record per difficulty, from the tuning).
#include "match/kit/TuningReader.h"

namespace Vorn::Main {

struct RealtyPlotRandomWeightData {
  int StartPoint = 1;
  int TreasureBox = 1;
  int Random1Point = 1;
  int Random2Point = 2;
  int Empty = 1;
  int OtherPlayer = 3;
  int Own = 1;
  static constexpr int kMaxWeight = 1000;  // so that their sum stays far within int

  void Read(TuningReader& r) {
    r.Number("StartPoint", StartPoint, 0, kMaxWeight);
    r.Number("TreasureBox", TreasureBox, 0, kMaxWeight);
    r.Number("Random1Point", Random1Point, 0, kMaxWeight);
    r.Number("Random2Point", Random2Point, 0, kMaxWeight);
    r.Number("Empty", Empty, 0, kMaxWeight);
    r.Number("OtherPlayer", OtherPlayer, 0, kMaxWeight);
    r.Number("Own", Own, 0, kMaxWeight);
  }
  bool HasNegative() const {
    return StartPoint < 0 || TreasureBox < 0 || Random1Point < 0 || Random2Point < 0 || Empty < 0 || OtherPlayer < 0 ||
           Own < 0;
  }
};

}  // namespace Vorn::Main

#pragma once
// The game's tuning (data/Modules/SpotItDifference/SpotItDifferenceTuning.json): the round lists
// of each difficulty (one entry per round, the number of target tiles of that round), the round
// and switching times, the figures' speed and their round body. The values below are the defaults;
// a missing or malformed file is logged and they are used.
#include <string>
#include <vector>

#include "match/kit/TuningReader.h"

namespace Vorn::Main {

struct SpotItDifferenceTuning {
  // Tiles outside the middle area: a round can place at most one target fewer than these.
  static constexpr int maxTargets = 101;
  static constexpr int maxRounds = 30;

  // Target tiles per round: Easy, Medium, Hard. Late rounds have fewer targets than figures left,
  // so two figures end up sharing a tile.
  std::vector<int> easyRoundTargets{8, 7, 6, 5, 4, 3};
  std::vector<int> mediumRoundTargets{6, 5, 4, 3, 3, 2, 2};
  std::vector<int> hardRoundTargets{5, 4, 3, 3, 2, 2, 1, 1};
  // Seconds of a round and from a round's end to the next round.
  int roundTime = 10;
  int roundSwitchTime = 2;
  // The figures' speed in units per second.
  float playerMoveSpeedScale = 2.5f;
  // The figure's round body: radius, mass and drag.
  float bodyRadius = 0.2f;
  float mass = 1;
  float drag = 8;

  void Read(TuningReader& r);
  bool Parse(const std::string& text, std::string* error = nullptr) { return TuningReader::Parse(text, *this, error); }
  static SpotItDifferenceTuning Load();
  // Entries outside 0..maxTargets clamped into it, each logged; returns how many were.
  int ClampRoundTargets();
};

}  // namespace Vorn::Main

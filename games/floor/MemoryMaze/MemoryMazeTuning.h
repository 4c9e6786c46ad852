#pragma once
// The game's tuning (data/Modules/MemoryMaze/MemoryMazeTuning.json): the mask's waits between
// breaths, the runners' speed factor by difficulty, the computer runners' switch times and
// path-keeping chances (Easy, Medium, Hard), and the runner's body. The values below are the
// defaults; a missing or malformed file is logged and they are used.
#include <string>
#include <vector>

#include "match/kit/TuningReader.h"

namespace Vorn::Main {

struct MemoryMazeTuning {
  static constexpr int difficulties = 3;  // Easy, Medium, Hard

  // Seconds from the mask's growth to the first breath, then between breaths (the last repeats).
  std::vector<float> maskTimeIntervals{5, 8};
  // The speed factor of every runner of a match: Easy, Medium, the others.
  std::vector<float> playerMoveSpeedScales{0.8f, 0.9f, 1.0f};
  // Computer runners: seconds between two switches, and the chance to keep to the path at one.
  std::vector<float> aiDeterminedTime{1.0f, 0.8f, 0.6f};
  std::vector<float> aiDeterminedProbability{0.6f, 0.8f, 0.9f};
  // The runner's round body: radius, mass and drag (a bumped runner slides to a stop).
  float bodyRadius = 0.17f;
  float mass = 1;
  float drag = 8;

  void Read(TuningReader& r);
  bool Parse(const std::string& text, std::string* error = nullptr) { return TuningReader::Parse(text, *this, error); }
  static MemoryMazeTuning Load();
};

}  // namespace Vorn::Main

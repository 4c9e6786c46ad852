#pragma once
// The game's tuning (data/Modules/SlapTheFace/SlapTheFaceTuning.json): the four seats, each turned
// to its first target of the four-seat ring; the bar's ranges (kind and damage); the swelling
// states by hit points with their pointer speeds (entry 0 is the starting state); the computer
// players' choice tables, one per difficulty with one row per swelling state (Healthy first); and
// the animation lengths. The values below are the defaults; a missing file, or one that breaks a
// rule below, is logged and they are used:
//   - the ranges cover -1 to 1 without a gap, the last maximum above 1 (a pointer at exactly 1 is
//     held), every kind is present and every damage is at least 1;
//   - the states hold every hit-point value from 0 to 50, each with a speed above 0;
//   - every table has a row for each swelling state, each row ascending.
// Rules the game fixes (50 hit points, 0.5 s between slaps, the ring order) are in the manager.
#include <string>
#include <utility>
#include <vector>

#include "games/aim/SlapTheFace/SlapTheFaceAIState.h"
#include "games/aim/SlapTheFace/SlapTheFaceStateData.h"
#include "games/aim/SlapTheFace/SlapTheFacrPointData.h"
#include "match/kit/SeatLayout.h"
#include "match/kit/TuningReader.h"

namespace Vorn::Main {

struct SlapTheFaceTuning {
  static constexpr int maxHp = 50;

  using Table = std::vector<SlapTheFaceAIState>;

  SeatLayout seats{4,
                   {{{1.6f, 0, -1.2f}, -90}, {{-1.6f, 0, 1.2f}, 90}, {{-1.6f, 0, -1.2f}, 0}, {{1.6f, 0, 1.2f}, 180}}};
  // Short Red ends (reached once a sweep), wide Orange and Yellow (twice), a narrow Green middle
  // worth ten Yellows: a slap at a random moment lands in Green one time in ten, so three people
  // who tap without looking lose to one computer that waits for Green.
  std::vector<SlapTheFacrPointData> slapPointDatas = {
      {-1.0f, -0.8f, SlapTheFaceAttackType::Red, 1},     {-0.8f, -0.45f, SlapTheFaceAttackType::Orange, 1},
      {-0.45f, -0.1f, SlapTheFaceAttackType::Yellow, 2}, {-0.1f, 0.1f, SlapTheFaceAttackType::Green, 20},
      {0.1f, 0.45f, SlapTheFaceAttackType::Yellow, 2},   {0.45f, 0.8f, SlapTheFaceAttackType::Orange, 1},
      {0.8f, 1.01f, SlapTheFaceAttackType::Red, 1}};
  std::vector<SlapTheFaceStateData> slapTheFaceStateDatas{{40, 51, 1.2f, SlapTheFacePlayerStateType::Healthy},
                                                          {30, 40, 1.5f, SlapTheFacePlayerStateType::SlightlySwollen},
                                                          {20, 30, 1.8f, SlapTheFacePlayerStateType::VerySwollen},
                                                          {10, 20, 2.1f, SlapTheFacePlayerStateType::Disfigured},
                                                          {1, 10, 2.6f, SlapTheFacePlayerStateType::NearFainting},
                                                          {0, 1, 2.6f, SlapTheFacePlayerStateType::Dead}};
  Table easyAISlapTheFaceProbability{{{50, 80, 95, 100}}, {{50, 80, 95, 100}}, {{45, 75, 92, 100}},
                                     {{45, 75, 92, 100}}, {{40, 70, 90, 100}}, {{50, 80, 95, 100}}};
  Table mediumAISlapTheFaceProbability{{{20, 45, 70, 100}}, {{20, 45, 70, 100}}, {{15, 40, 65, 100}},
                                       {{15, 35, 60, 100}}, {{10, 30, 55, 100}}, {{20, 45, 70, 100}}};
  Table hardAISlapTheFaceProbability{{{5, 10, 25, 100}}, {{5, 10, 25, 100}}, {{0, 10, 20, 100}},
                                     {{0, 5, 15, 100}},  {{0, 5, 10, 100}},  {{5, 10, 25, 100}}};
  // Seconds: the body's "idle", "slap" and "slap2", the head's "idle" and "slap".
  std::vector<std::pair<std::string, float>> bodyAnimations{{"idle", 1.0f}, {"slap", 0.15f}, {"slap2", 0.2f}};
  std::vector<std::pair<std::string, float>> headAnimations{{"idle", 1.0f}, {"slap", 0.3f}};

  void Read(TuningReader& r);
  // Parses JSON text over these values; false (values unchanged) when it is not usable.
  bool Parse(const std::string& text, std::string* error = nullptr) { return TuningReader::Parse(text, *this, error); }
  // The tuning read through the asset registry, or the defaults.
  static SlapTheFaceTuning Load();
};

}  // namespace Vorn::Main

#pragma once
// The game's tuning (data/Modules/VovOridavudor/VovOridavudorTuning.json): the kings' places and
// yaw limits, the volley, the soldiers' speeds, the field grid, the gate kinds, the side walls,
// what the camera shows, the pieces' sizes, the computer king's play per level and the kings'
// animation lengths. The values below are
// the defaults; a missing or malformed file, or one the rules cannot use (fewer than five gate
// kinds, a divisor of 0, limits a king cannot turn within), is logged and they are used. Rules
// the game fixes (the soldier box, the counting and power thresholds, the gate rows) stay in the
// manager.
#include <string>
#include <utility>
#include <vector>

#include "engine/math/MathTypes.h"
#include "games/aim/VovOridavudor/VovOridavudorSplitData.h"
#include "match/kit/SeatLayout.h"
#include "match/kit/TuningReader.h"

namespace Vorn::Main {

struct VovOridavudorTuning {
  // The kings at the ends of the field: side 1 at -z facing +z, side 2 at +z facing -z.
  SeatLayout kings{2, {{{0, 0, -7.4f}, 0}, {{0, 0, 7.4f}, 180}}};
  // How far in front of its king a volley starts.
  float createSoldierForward = 0.7f;
  // Allowed yaw (min, max) of each side, degrees: side 1 inside (-90, 90), side 2 inside (90, 270).
  std::vector<engine::Vector2> limitRotate{{-70, 70}, {110, 250}};
  int soldierCount = 5;
  float soldierShootTime = 0.3f;
  float playerMoveSpeed = 0.1f;
  float soldierSpeed = 3;
  float soldierPowerSpeed = 4;
  float rowSizeMultiple = 0.9f;     // x spacing of level columns
  float columnSizeMultiple = 0.7f;  // z spacing of field rows
  int defaultSplitCount = 4;
  float princessMaxCount = 200;
  int maxSoldierCount = 100;
  float maxPrincessPos = 6.3f;
  std::vector<VovOridavudorSplitData> splitDatas{{2, engine::Color(0.40f, 0.73f, 0.42f, 1), 15},
                                                 {3, engine::Color(0.26f, 0.65f, 0.96f, 1), 12},
                                                 {4, engine::Color(0.67f, 0.28f, 0.74f, 1), 12},
                                                 {5, engine::Color(1.00f, 0.65f, 0.15f, 1), 10},
                                                 {10, engine::Color(0.94f, 0.33f, 0.31f, 1), 10}};
  // The side walls at x = +-wallX.
  float wallX = 3.9f;
  float wallThickness = 0.2f;
  float wallLength = 15;
  // Half the width and half the height of the ground the camera shows at least.
  engine::Vector2 view{4.3f, 8.2f};
  float kingSize = 1.1f;
  float soldierRadius = 0.15f;
  float soldierSize = 0.36f;
  engine::Vector2 gateSize{1.3f, 0.4f};
  float princessRadius = 0.45f;
  float princessSize = 1.0f;
  float aimLineLength = 3.2f;
  // World units a full drag of a scripted stick reaches from the king.
  float padReach = 4;
  // How a computer king plays at each level (Easy, Medium, Hard): the wait before it aims once its
  // side may shoot, the largest error (degrees either way) of an aimed volley, and whether it aims
  // at its strongest gate (the most soldiers, the first laid of equals) or at its first laid one.
  struct Computer {
    float wait = 0.5f;
    float aimError = 0;
    bool strongestGate = false;
  };
  std::vector<Computer> computers{{1.5f, 12, false}, {0.5f, 0, false}, {0.1f, 0, true}};
  std::vector<std::pair<std::string, float>> animations{{"idle", 1.0f}, {"idle2", 0.8f}, {"win", 1.2f}, {"lose", 1.2f}};

  void Read(TuningReader& r);
  // Parses JSON text over these values; false (values unchanged) when it is not usable.
  bool Parse(const std::string& text) { return TuningReader::Parse(text, *this); }
  static VovOridavudorTuning Load();
};

}  // namespace Vorn::Main

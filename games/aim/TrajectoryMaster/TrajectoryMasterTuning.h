#pragma once
// What the TrajectoryMaster rules leave open, read from
// data/Modules/TrajectoryMaster/TrajectoryMasterTuning.json over these defaults: the four seat
// points (seats 1 and 3 at the bottom facing up the screen, 2 and 4 at the top facing down, each in
// its SeatHud corner), each seat's aim limits, the shooters' hit points, clip and refill, the
// preview, the computer pauses per level and the field's size (its walls are in the map files).
#include <vector>

#include "engine/math/MathTypes.h"
#include "games/aim/common/PauseRanges.h"

namespace Vorn::Main {

class TuningReader;

struct TrajectoryMasterTuning {
  // Seat i + 1 stands at createPlayerPoints[i].
  std::vector<engine::Vector3> createPlayerPoints{
      {1.5f, 0, -4.1f}, {-1.5f, 0, 4.1f}, {-1.5f, 0, -4.1f}, {1.5f, 0, 4.1f}};
  // Lowest and highest yaw, degrees; seats 2 and 4 on the 0..360 scale.
  std::vector<engine::Vector2> limitRotate{{-75, 75}, {105, 255}, {-75, 75}, {105, 255}};
  // Pause between two computer shots: Easy, Medium, Hard (Extra takes Hard's unless given).
  PauseRanges aiShootSpeed{{{2.5f, 4}, {1.8f, 3}, {1.2f, 2}}};
  int playerHp = 1;
  int maxBulletNum = 5;
  float recoverTime = 3;
  float maxDistance = 0.2f;
  int maxReflections = 10;
  // The field inside the walls, world units (x across, z up the screen).
  float halfWidth = 3.4f;
  float halfDepth = 5.3f;
  float playerRadius = 0.38f;
  float shootPointForward = 0.55f;

  void Read(TuningReader& r);
  static TrajectoryMasterTuning Load();
};

}  // namespace Vorn::Main

#pragma once
// The game's tuning (data/Modules/Coloring/ColoringTuning.json): what the manager, floor, canvas
// and painter templates carry. The values below are the defaults; a missing or malformed file (a
// speed list shorter than three entries, a weight list shorter than three, a member of the wrong
// shape) is logged and they are used. Rules the game fixes (the 30 x 47 grid of 0.2 cells, areas
// of 5 x 5 cells, the claim radius from the brush) stay in the manager.
#include <string>
#include <vector>

#include "engine/math/MathTypes.h"
#include "match/kit/TuningReader.h"

namespace Vorn::Main {

struct ColoringTuning {
  // The manager.
  std::vector<float> playerMoveSpeedScales{1.5f, 2, 2.5f};  // Easy, Medium, the others
  std::vector<int> easyAiBehaviourRandomWeight{1, 1, 8};    // Attack, StriveForVictory, Avoidance
  std::vector<int> mediumAiBehaviourRandomWeight{4, 1, 5};
  std::vector<int> hardAiBehaviourRandomWeight{8, 2, 0};
  int countDownTime = 60;
  float brushScale = 0.8f;

  // The canvas picture; the canvas itself is the score grid's size, 6 x 9.4.
  int pixelsPerMetre = 20;
  float canvasBrushScale = 0.25f;  // the template's own, until the floor sets the manager's
  float brushWeight = 75;          // x the frame time >= 1: one frame paints the full colour
  std::string brushTexture = "Assets/GameMain/VResources/Modules/Coloring/Textures/ColoringBrush.png";

  // The floor: spawn points near the corners (seat 1 bottom right, 2 top left, 3 bottom left,
  // 4 top right, as the seats' sticks and badges sit) and the walls round the canvas.
  std::vector<engine::Vector3> spawnPoints{{2.2f, 0, -3.6f}, {-2.2f, 0, 3.6f}, {-2.2f, 0, -3.6f}, {2.2f, 0, 3.6f}};
  float wallThickness = 0.3f;

  // The painter.
  float bodyRadius = 0.3f;
  engine::Vector3 brushOffset{0, 0.5f, -0.15f};  // the brush point, behind the body and above the floor
  engine::Vector3 checkOffset{0, 0, 0.35f};      // the point the computer painter tests, ahead

  void Read(TuningReader& r);
  static ColoringTuning Load();
};

}  // namespace Vorn::Main

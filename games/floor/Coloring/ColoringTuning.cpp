#include "games/floor/Coloring/ColoringTuning.h"

namespace Vorn::Main {

void ColoringTuning::Read(TuningReader& r) {
  // The manager reads speed entries 0 to 2 and the first three weights of each list.
  r.Numbers("playerMoveSpeedScales", playerMoveSpeedScales, 3);
  r.Numbers("easyAiBehaviourRandomWeight", easyAiBehaviourRandomWeight, 3);
  r.Numbers("mediumAiBehaviourRandomWeight", mediumAiBehaviourRandomWeight, 3);
  r.Numbers("hardAiBehaviourRandomWeight", hardAiBehaviourRandomWeight, 3);
  r.Number("countDownTime", countDownTime);
  r.Number("brushScale", brushScale);
  r.Object("canvas", [this](TuningReader& canvas) {
    canvas.Vector("size", canvasSize);
    canvas.Number("pixelsPerMetre", pixelsPerMetre);
    canvas.Number("brushScale", canvasBrushScale);
    canvas.Number("brushWeight", brushWeight);
    canvas.Text("brushTexture", brushTexture);
  });
  r.Object("floor", [this](TuningReader& floor) {
    floor.Object("spawnPoints", [this](TuningReader& spawns) {
      const char* seats[] = {"1", "2", "3", "4"};
      for (size_t k = 0; k < 4; ++k) spawns.Vector(seats[k], spawnPoints[k]);
    });
    floor.Number("wallThickness", wallThickness);
  });
  r.Object("painter", [this](TuningReader& painter) {
    painter.Number("bodyRadius", bodyRadius);
    painter.Vector("brushOffset", brushOffset);
    painter.Vector("checkOffset", checkOffset);
  });
}

}  // namespace Vorn::Main

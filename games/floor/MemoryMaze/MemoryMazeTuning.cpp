/*
 * Reads the game's tuning fields through a TuningReader, each with its allowed range, and loads
 * them by way of the game's module.
 */
#include "games/floor/MemoryMaze/MemoryMazeTuning.h"

#include "match/kit/GameModule.h"

namespace Vorn::Main {

void MemoryMazeTuning::Read(TuningReader& r) {
  r.Numbers("maskTimeIntervals", maskTimeIntervals, 1, 16, 0.5f, 120);
  // Used as both the least and the greatest count, so these lists need exactly one entry per
  // difficulty.
  const size_t rows = static_cast<size_t>(difficulties);
  r.Numbers("playerMoveSpeedScales", playerMoveSpeedScales, rows, rows, 0.2f, 5);
  r.Numbers("aiDeterminedTime", aiDeterminedTime, rows, rows, 0.05f, 30);
  r.Numbers("aiDeterminedProbability", aiDeterminedProbability, rows, rows, 0, 1);
  r.Object("body", [this](TuningReader& body) {
    body.Number("radius", bodyRadius, 0.05f, 0.29f);
    body.Number("mass", mass, 0.05f, 100);
    body.Number("drag", drag, 0, 50);
  });
}

MemoryMazeTuning MemoryMazeTuning::Load() { return GameModule::Of(GameID::MemoryMaze).LoadTuning<MemoryMazeTuning>(); }

}  // namespace Vorn::Main

#pragma once
// The shown map (one template per map file) and its cars: a car with moves drives from its start
// to each point in turn at an even speed, taking each move's seconds, then back to its start, and
// again; a car without moves stands still.
#include <any>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/MathTypes.h"
#include "framework/Entity.h"
#include "games/aim/TrajectoryMaster/TrajectoryMasterMapData.h"

namespace Vorn::Main {

class TrajectoryMasterMapEntity : public Vorn::Entity {
 public:
  void OnShow(const std::any& userData) override;
};

class TrajectoryMasterCar : public engine::Behaviour {
 public:
  // The loop: start, then each move's point; the last leg returns to the start.
  void SetPath(engine::Vector2 start, std::vector<TrajectoryMasterCarMove> moves);
  void Update() override;

  bool needMove() const { return !_moves.empty(); }

 private:
  engine::Vector2 _start{0, 0};
  std::vector<TrajectoryMasterCarMove> _moves;
  int _leg = 0;
  float _t = 0;
};

}  // namespace Vorn::Main

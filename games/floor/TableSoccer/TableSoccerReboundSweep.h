#pragma once
// Turns a post's rebound target round a circle on game time. A post in the middle of the table
// then sends the balls that touch it towards every side in turn: standing paddles cannot hold a
// ball in one path for good, so every goal gets balls, kept or not.
#include "engine/core/Behaviour.h"
#include "engine/math/MathTypes.h"

namespace Vorn::Main {

class TableSoccerReboundSweep : public engine::Behaviour {
 public:
  // The circle's centre and radius on the table, the seconds of one turn.
  void Set(engine::Vector3 centre, float radius, float period);

  void Update() override;

 private:
  void Place();

  engine::Vector3 _centre{0, 0, 0};
  float _radius = 0;
  float _period = 0;
  float _time = 0;
};

}  // namespace Vorn::Main

#pragma once
// Runs the command service's pump every 1/60 s of scaled game time on the current engine, so it
// stops while game time is stopped. One per engine; it goes away with the engine.
#include "engine/core/Engine.h"

namespace Vorn {

class CommandServicePump : public engine::EngineService {
 public:
  CommandServicePump();
  // Makes sure the current engine (if any) runs the pump.
  static void Attach();

  // Most pump ticks one long frame may run.
  static constexpr int kMaxTicksPerFrame = 8;

 private:
  void Tick();
  engine::Engine* engine_ = nullptr;
  double accumulated_ = 0;
};

}  // namespace Vorn

/*
 * Turns uneven frame times into fixed steps of CommandService::ExecuteCommand, using a Tick
 * registered for the engine's update phase.
 */
#include "framework/net/CommandServicePump.h"

#include "framework/net/CommandService.h"

namespace Vorn {

CommandServicePump::CommandServicePump() : engine_(engine::Engine::Current()) {
  if (engine_ != nullptr) engine_->AddSystem(engine::FramePhase::Update, 0, [this] { Tick(); });
}

void CommandServicePump::Attach() {
  engine::Engine* engine = engine::Engine::Current();
  if (engine != nullptr && engine->FindService<CommandServicePump>() == nullptr) {
    engine->Service<CommandServicePump>();
  }
}

void CommandServicePump::Tick() {
  accumulated_ += engine_->time().deltaTime;
  int ticks = 0;
  while (accumulated_ + 1e-9 >= CommandService::kPumpInterval && ticks < kMaxTicksPerFrame) {
    accumulated_ -= CommandService::kPumpInterval;
    ++ticks;
    CommandService::Instance()->ExecuteCommand();
  }
  // Reaching the cap drops the backlog: a 0.5 s frame holds about 30 steps, runs 8 and forgets the
  // rest.
  if (ticks == kMaxTicksPerFrame) accumulated_ = 0;
}

}  // namespace Vorn

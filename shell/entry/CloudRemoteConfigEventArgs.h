#pragma once
// Fired when the remote configuration has arrived and been merged.
#include "engine/app/GameEventArgs.h"
#include "engine/app/ReferencePool.h"

namespace Vorn::Main {

class CloudRemoteConfigEventArgs : public engine::GameEventArgs {
 public:
  static int EventId() { return engine::EventIdOf<CloudRemoteConfigEventArgs>(); }
  int Id() const override { return EventId(); }
  static CloudRemoteConfigEventArgs* Create() { return engine::ReferencePool::Acquire<CloudRemoteConfigEventArgs>(); }
  void Clear() override {}
};

}  // namespace Vorn::Main

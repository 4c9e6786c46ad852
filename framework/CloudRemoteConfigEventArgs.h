#pragma once
// Announces that remote configuration has arrived; carries nothing.
#include "engine/app/GameEventArgs.h"
#include "engine/app/ReferencePool.h"

namespace Vorn {

class CloudRemoteConfigEventArgs : public engine::GameEventArgs {
 public:
  static int EventId() { return engine::EventIdOf<CloudRemoteConfigEventArgs>(); }
  static CloudRemoteConfigEventArgs* Create() { return engine::ReferencePool::Acquire<CloudRemoteConfigEventArgs>(); }
  int Id() const override { return EventId(); }
  void Clear() override {}
};

}  // namespace Vorn

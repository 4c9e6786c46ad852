#pragma once
// The start-up stage event, taken from the reference pool. Its user data is a completion
// callback (std::function<void()>) for LoadResourceFinish and empty otherwise.
#include <any>

#include "engine/app/GameEventArgs.h"
#include "engine/app/ReferencePool.h"
#include "shell/procedure/UpdateResourceEventType.h"

namespace Vorn::Main {

class UpdateResourceEventArgs : public engine::GameEventArgs {
 public:
  static int EventId() { return engine::EventIdOf<UpdateResourceEventArgs>(); }
  int Id() const override { return EventId(); }

  UpdateResourceEventType EventType = UpdateResourceEventType::UpdateBuildInfo;
  std::any UserData;

  static UpdateResourceEventArgs* Create(UpdateResourceEventType eventType, std::any userData = {}) {
    auto* e = engine::ReferencePool::Acquire<UpdateResourceEventArgs>();
    e->EventType = eventType;
    e->UserData = std::move(userData);
    return e;
  }
  // Leaves both values as they are; Create sets them again.
  void Clear() override {}

  // Fires the stage through the registry's event component (queued).
  static void Fire(void* sender, UpdateResourceEventType eventType, std::any userData = {});
};

}  // namespace Vorn::Main

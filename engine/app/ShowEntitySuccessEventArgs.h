/*
 * Carries a shown entity's logic, id, duration and user data, in an instance taken from the
 * reference pool by Create and emptied by Clear.
 */
#pragma once
// Fired when an entity has been shown.
#include <any>

#include "engine/app/GameEventArgs.h"
#include "engine/app/ReferencePool.h"

namespace engine {

class EntityLogic;

class ShowEntitySuccessEventArgs : public GameEventArgs {
 public:
  static int EventId() { return EventIdOf<ShowEntitySuccessEventArgs>(); }
  int Id() const override { return EventId(); }

  EntityLogic* Entity = nullptr;
  int EntityId = 0;
  float Duration = 0;
  std::any UserData;

  static ShowEntitySuccessEventArgs* Create(EntityLogic* entity, int entityId, float duration, std::any userData) {
    auto* e = ReferencePool::Acquire<ShowEntitySuccessEventArgs>();
    e->Entity = entity;
    e->EntityId = entityId;
    e->Duration = duration;
    e->UserData = std::move(userData);
    return e;
  }
  // Drops the raw Entity pointer and the user data, so an idle instance neither refers to an
  // entity nor keeps the caller's data alive.
  void Clear() override {
    Entity = nullptr;
    EntityId = 0;
    Duration = 0;
    UserData.reset();
  }
};

}  // namespace engine

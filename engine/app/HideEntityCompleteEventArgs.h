/*
 * Carries the details of a hidden entity to event handlers in a pooled record. Create fills a
 * record acquired from the reference pool, the event pool matches it to handlers by Id(), and
 * Clear wipes it for reuse.
 */
#pragma once
// Fired when an entity has been hidden.
#include <any>
#include <string>

#include "engine/app/GameEventArgs.h"
#include "engine/app/ReferencePool.h"

namespace engine {

class EntityGroup;

class HideEntityCompleteEventArgs : public GameEventArgs {
 public:
  static int EventId() { return EventIdOf<HideEntityCompleteEventArgs>(); }
  int Id() const override { return EventId(); }

  int EntityId = 0;
  std::string EntityAssetName;
  // Not owned; Clear drops the pointer without touching the group.
  EntityGroup* Group = nullptr;
  std::any UserData;

  static HideEntityCompleteEventArgs* Create(int entityId, std::string assetName, EntityGroup* group,
                                             std::any userData) {
    auto* e = ReferencePool::Acquire<HideEntityCompleteEventArgs>();
    e->EntityId = entityId;
    e->EntityAssetName = std::move(assetName);
    e->Group = group;
    e->UserData = std::move(userData);
    return e;
  }
  void Clear() override {
    EntityId = 0;
    EntityAssetName.clear();
    Group = nullptr;
    // Destroys the held value, so an idle pooled record keeps no user object alive.
    UserData.reset();
  }
};

}  // namespace engine

/*
 * Carries the details of a failed attempt to show an entity, in an instance taken from the
 * reference pool by Create and emptied by Clear.
 */
#pragma once
// Fired when an entity could not be shown (no template, no logic, id in use, unknown group).
#include <any>
#include <string>

#include "engine/app/GameEventArgs.h"
#include "engine/app/ReferencePool.h"

namespace engine {

class ShowEntityFailureEventArgs : public GameEventArgs {
 public:
  static int EventId() { return EventIdOf<ShowEntityFailureEventArgs>(); }
  int Id() const override { return EventId(); }

  int EntityId = 0;
  std::string EntityAssetName;
  std::string EntityGroupName;
  std::string ErrorMessage;
  std::any UserData;

  // Sets every field, so nothing in a reused instance depends on its earlier contents. The strings
  // and user data are taken by value and moved in.
  static ShowEntityFailureEventArgs* Create(int entityId, std::string assetName, std::string groupName,
                                            std::string error, std::any userData) {
    auto* e = ReferencePool::Acquire<ShowEntityFailureEventArgs>();
    e->EntityId = entityId;
    e->EntityAssetName = std::move(assetName);
    e->EntityGroupName = std::move(groupName);
    e->ErrorMessage = std::move(error);
    e->UserData = std::move(userData);
    return e;
  }
  // Resetting UserData also releases whatever the caller put in it.
  void Clear() override {
    EntityId = 0;
    EntityAssetName.clear();
    EntityGroupName.clear();
    ErrorMessage.clear();
    UserData.reset();
  }
};

}  // namespace engine

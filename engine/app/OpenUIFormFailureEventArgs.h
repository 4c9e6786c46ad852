/*
 * Carries the details of a failed opening as a pooled event: Create fills an object taken from
 * ReferencePool, and Clear, which the pool calls on release, resets the fields so that the next
 * Acquire starts without old data.
 */
#pragma once
// Fired when a form could not be opened (no template, no form logic, unknown group).
#include <any>
#include <string>

#include "engine/app/GameEventArgs.h"
#include "engine/app/ReferencePool.h"

namespace engine {

class OpenUIFormFailureEventArgs : public GameEventArgs {
 public:
  // Static, so code can name the event without an instance; Id gives the same value for an object
  // at hand.
  static int EventId() { return EventIdOf<OpenUIFormFailureEventArgs>(); }
  int Id() const override { return EventId(); }

  int SerialId = 0;
  std::string UIFormAssetName;
  std::string UIGroupName;
  bool PauseCoveredUIForm = false;
  std::string ErrorMessage;
  std::any UserData;

  static OpenUIFormFailureEventArgs* Create(int serialId, std::string assetName, std::string groupName,
                                            bool pauseCovered, std::string error, std::any userData) {
    auto* e = ReferencePool::Acquire<OpenUIFormFailureEventArgs>();
    e->SerialId = serialId;
    e->UIFormAssetName = std::move(assetName);
    e->UIGroupName = std::move(groupName);
    e->PauseCoveredUIForm = pauseCovered;
    e->ErrorMessage = std::move(error);
    e->UserData = std::move(userData);
    return e;
  }
  void Clear() override {
    SerialId = 0;
    UIFormAssetName.clear();
    UIGroupName.clear();
    PauseCoveredUIForm = false;
    ErrorMessage.clear();
    // Drops the user data at release instead of keeping it alive on the free list.
    UserData.reset();
  }
};

}  // namespace engine

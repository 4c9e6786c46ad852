/*
 * Carries the details of a closed form as an event. Create takes an object from ReferencePool and
 * fills in its fields, and Clear puts them back to their empty values so that a reused object
 * keeps nothing of the previous form.
 */
#pragma once
// Fired when a form has closed.
#include <any>
#include <string>

#include "engine/app/GameEventArgs.h"
#include "engine/app/ReferencePool.h"

namespace engine {

class UIGroup;

class CloseUIFormCompleteEventArgs : public GameEventArgs {
 public:
  static int EventId() { return EventIdOf<CloseUIFormCompleteEventArgs>(); }
  int Id() const override { return EventId(); }

  int SerialId = 0;
  std::string UIFormAssetName;
  UIGroup* Group = nullptr;
  std::any UserData;

  static CloseUIFormCompleteEventArgs* Create(int serialId, std::string assetName, UIGroup* group, std::any userData) {
    auto* e = ReferencePool::Acquire<CloseUIFormCompleteEventArgs>();
    e->SerialId = serialId;
    e->UIFormAssetName = std::move(assetName);
    e->Group = group;
    e->UserData = std::move(userData);
    return e;
  }
  void Clear() override {
    SerialId = 0;
    UIFormAssetName.clear();
    // The group is only pointed to, so this deletes nothing.
    Group = nullptr;
    UserData.reset();
  }
};

}  // namespace engine

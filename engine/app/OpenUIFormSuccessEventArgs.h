/*
 * Reports an opened form through a pooled event: Create takes an object from ReferencePool and
 * fills it, and Clear resets it when the pool takes it back.
 */
#pragma once
// Fired when a form has opened.
#include <any>

#include "engine/app/GameEventArgs.h"
#include "engine/app/ReferencePool.h"

namespace engine {

class UIFormLogic;

class OpenUIFormSuccessEventArgs : public GameEventArgs {
 public:
  static int EventId() { return EventIdOf<OpenUIFormSuccessEventArgs>(); }
  int Id() const override { return EventId(); }

  UIFormLogic* UIForm = nullptr;
  int SerialId = 0;
  float Duration = 0;
  std::any UserData;

  static OpenUIFormSuccessEventArgs* Create(UIFormLogic* form, int serialId, float duration, std::any userData) {
    auto* e = ReferencePool::Acquire<OpenUIFormSuccessEventArgs>();
    e->UIForm = form;
    e->SerialId = serialId;
    e->Duration = duration;
    e->UserData = std::move(userData);
    return e;
  }
  void Clear() override {
    // The form is only pointed to, not owned, so a pooled event must not keep its address.
    UIForm = nullptr;
    SerialId = 0;
    Duration = 0;
    UserData.reset();
  }
};

}  // namespace engine

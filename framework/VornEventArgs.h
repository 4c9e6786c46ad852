#pragma once
// One pooled event record for many purposes: the sender picks the id, EventType says what
// happened and UserData carries the payload.
#include <any>
#include <string>

#include "engine/app/GameEventArgs.h"

namespace Vorn {

class VornEventArgs : public engine::GameEventArgs {
 public:
  // A record from the reference pool with id, type and user data set.
  static VornEventArgs* Create(int eventId, const std::string& eventType, std::any userData = {});

  int Id() const override { return m_eventId; }
  void Clear() override;

  const std::string& EventType() const { return mEventType; }
  void SetEventType(const std::string& type) { mEventType = type; }
  const std::any& UserData() const { return mUserData; }
  void SetUserData(std::any data) { mUserData = std::move(data); }

 private:
  int m_eventId = 0;
  std::string mEventType;
  std::any mUserData;
};

}  // namespace Vorn

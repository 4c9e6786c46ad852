#pragma once
// The answer to a login: status, the account's open id and its name.
#include <string>

#include "framework/VornModelBase.h"
#include "framework/net/CallBackStatus.h"

namespace Vorn {

class NetLoginData : public VornModelBase {
 public:
  CallBackStatus mState = CallBackStatus(0);
  std::string openid;
  std::string name;

  int Id() const override { return m_Id; }

  void VisitJson(VornJsonMembers& m) override {
    m.Serialized("mState", mState);
    m.Serialized("openid", openid);
    m.Serialized("name", name);
  }
};

}  // namespace Vorn

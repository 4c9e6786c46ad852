/*
 * Describes one user account on top of the common answer fields, so that several account commands
 * share one answer type. The emulation also saves it as the user record of a strategy, which makes
 * its JSON keys a storage format as well.
 */
#pragma once
// A user account: answer of "getUserInfo", "startRetrieveInviter", "registerVisitor",
// "startBindAccount" and "registerWithMessenger".
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/VornJsonMembers.h"
#include "reward_service/VornMessengerBeanData.h"
#include "reward_service/VornResultsData.h"

namespace Vorn {

// The reset done by guideInitData leaves the stored user record alone, so an account outlives it.
class VornUserBeanData : public VornResultsData {
 public:
  std::optional<std::string> getId;
  std::optional<std::string> getName;
  std::optional<std::string> getAvatar;
  std::optional<std::string> getDeviceId;
  bool isHasWithdraw = false;
  int64_t getInstallAt = 0;
  // Null while no messenger data is set; copies of the user share this object.
  std::shared_ptr<VornMessengerBeanData> getMessenger;
  int64_t getCreateAt = 0;
  int64_t getSeverTime = 0;
  std::optional<std::string> getInviterId;
  std::optional<std::string> getInvitationCode;
  int32_t getIpType = 0;
  std::optional<std::string> getCountryCode;

  void VisitJson(VornJsonMembers& m) {
    VornResultsData::VisitJson(m);
    m.Field("getId", getId);
    m.Field("getName", getName);
    m.Field("getAvatar", getAvatar);
    m.Field("getDeviceId", getDeviceId);
    m.Field("isHasWithdraw", isHasWithdraw);
    m.Field("getInstallAt", getInstallAt);
    m.Field("getMessenger", getMessenger);
    m.Field("getCreateAt", getCreateAt);
    m.Field("getSeverTime", getSeverTime);
    m.Field("getInviterId", getInviterId);
    m.Field("getInvitationCode", getInvitationCode);
    m.Field("getIpType", getIpType);
    m.Field("getCountryCode", getCountryCode);
  }
};

}  // namespace Vorn

/*
 * Groups five optional texts about the linked account, each tied to a JSON key spelled like its
 * member.
 */
#pragma once
// The chat messenger account linked to a user.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/VornJsonMembers.h"

namespace Vorn {

class VornMessengerBeanData {
 public:
  std::optional<std::string> getAppId;
  std::optional<std::string> getOpenId;
  std::optional<std::string> getUnionId;
  std::optional<std::string> getNickName;
  // The key has this exact spelling, with a lower-case `i` in `img`; a tidier key would no longer
  // match.
  std::optional<std::string> getHeadimgurl;

  void VisitJson(VornJsonMembers& m) {
    m.Field("getAppId", getAppId);
    m.Field("getOpenId", getOpenId);
    m.Field("getUnionId", getUnionId);
    m.Field("getNickName", getNickName);
    m.Field("getHeadimgurl", getHeadimgurl);
  }
};

}  // namespace Vorn

/*
 * Wraps one optional list of keyed values and links it to its JSON key.
 */
#pragma once
// The master of an invitation group.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/VornJsonMembers.h"
#include "reward_service/VornDictionaryInfoData.h"

namespace Vorn {

class VornChiefInfoData {
 public:
  // A stored list, not a getter; no value differs from an empty list.
  std::optional<std::vector<VornDictionaryInfoData>> getInviteAwardMap;

  void VisitJson(VornJsonMembers& m) { m.Field("getInviteAwardMap", getInviteAwardMap); }
};

}  // namespace Vorn

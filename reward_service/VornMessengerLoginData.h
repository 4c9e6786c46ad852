#pragma once
// Answer of "messengerLogin": the messenger's login code.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/VornJsonMembers.h"
#include "reward_service/VornResultsData.h"

namespace Vorn {

class VornMessengerLoginData : public VornResultsData {
 public:
  std::optional<std::string> msgrCode;

  void VisitJson(VornJsonMembers& m) {
    VornResultsData::VisitJson(m);
    m.Field("msgrCode", msgrCode);
  }
};

}  // namespace Vorn

#pragma once
// Builds the envelope of a reward-service command: `callBackName` ("{name}_{local ticks}"), then
// `executeName`; the command's parameters follow in the order they are set.
#include <string>

#include "framework/VornJsonMembers.h"

namespace Vorn {

class VornJsonCallData {
 public:
  VornJsonCallData() = delete;
  static OrderedJson Creat(const std::string& callName);
};

}  // namespace Vorn

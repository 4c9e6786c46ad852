/*
 * Joins a mission's id and name with its frequency settings and the times done;
 * VornNormalMissionsProgressData holds a list of these.
 */
#pragma once
// Progress of one mission.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/VornJsonMembers.h"

namespace Vorn {

class VornMissionProgressData {
 public:
  std::optional<std::string> getId;
  std::optional<std::string> getName;
  int32_t getFrequency = 0;
  int32_t getFrequencyType = 0;
  int32_t getTimesDone = 0;
  // 64 bits wide, unlike the counters above; narrowing it could cut off large values.
  int64_t getTimeStamp = 0;

  void VisitJson(VornJsonMembers& m) {
    m.Field("getId", getId);
    m.Field("getName", getName);
    m.Field("getFrequency", getFrequency);
    m.Field("getFrequencyType", getFrequencyType);
    m.Field("getTimesDone", getTimesDone);
    m.Field("getTimeStamp", getTimeStamp);
  }
};

}  // namespace Vorn

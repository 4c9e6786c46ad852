/*
 * Extends the common answer record with the outcome of an ad command, read through VisitJson and
 * handed to the requester by VornBriselManager::ShowAd.
 */
#pragma once
// Answer of "showAd", "hideAd" and "hideNativeAd".
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/VornJsonMembers.h"
#include "reward_service/VornResultsData.h"

namespace Vorn {

class VornAdResultsData : public VornResultsData {
 public:
  int32_t adStatus = 0;
  std::optional<std::string> tid;
  bool clickAd = false;
  double ecpm = 0;
  int64_t startShowTime = 0;
  // A double, while startShowTime is a 64-bit integer, so their difference is a double.
  double endShowTime = 0;
  int32_t showAdClickCount = 0;

  void VisitJson(VornJsonMembers& m) {
    // The base adds its own members, such as `ret`, which ShowAd reads.
    VornResultsData::VisitJson(m);
    m.Field("adStatus", adStatus);
    m.Field("tid", tid);
    m.Field("clickAd", clickAd);
    m.Field("ecpm", ecpm);
    m.Field("startShowTime", startShowTime);
    m.Field("endShowTime", endShowTime);
    m.Field("showAdClickCount", showAdClickCount);
  }
};

}  // namespace Vorn

#pragma once
// Status or result of an ad, as the native layer reports it (also built locally for refusals).
#include <string>

#include "framework/VornModelBase.h"
#include "framework/net/CallBackStatus.h"
#include "framework/platform/AdsType.h"

namespace Vorn {

class VornAdData : public VornModelBase {
 public:
  AdsType mType = AdsType::None;
  CallBackStatus mStatus = CallBackStatus(0);
  std::string adUnitId;
  std::string adSourceName;
  std::string adSourceId;
  std::string ecpm;
  std::string mPlaceId;
  std::string mErrorCode;
  std::string mErrorMessage;

  int Id() const override { return m_Id; }

  void VisitJson(VornJsonMembers& m) override {
    m.Field("mType", mType);
    m.Field("mStatus", mStatus);
    m.Field("adUnitId", adUnitId);
    m.Field("adSourceName", adSourceName);
    m.Field("adSourceId", adSourceId);
    m.Field("ecpm", ecpm);
    m.Field("mPlaceId", mPlaceId);
    m.Field("mErrorCode", mErrorCode);
    m.Field("mErrorMessage", mErrorMessage);
  }
};

}  // namespace Vorn

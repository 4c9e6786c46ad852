#pragma once
// One entry of the banner stack: the banner a form asked for and the one on screen while the
// entry is on top. Entries come from and return to a pool.
#include <cstdint>
#include <string>

#include "framework/platform/AdsType.h"

namespace Vorn {

class VornShowBannerData {
 public:
  int32_t UIFormId = 0;
  AdsType TargetAdsType = AdsType::None;
  AdsType ShowAdsType = AdsType::None;
  std::string SceneId;
  int32_t GameCount = 0;
  int32_t RoundCount = 0;
  int32_t Stage = 0;
  bool NotShowBanner = false;

  static VornShowBannerData* CreateParam();
  void Clear();
  void Release();
};

}  // namespace Vorn

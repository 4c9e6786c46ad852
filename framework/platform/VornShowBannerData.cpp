/*
 * Recycles banner entries through one process-wide pool that owns the idle ones. CreateParam
 * passes ownership to the caller and Release takes it back, so an entry must be released once and
 * not used afterwards.
 */
#include "framework/platform/VornShowBannerData.h"

#include <memory>
#include <vector>

namespace Vorn {

namespace {
std::vector<std::unique_ptr<VornShowBannerData>>& Pool() {
  static std::vector<std::unique_ptr<VornShowBannerData>> pool;
  return pool;
}
}  // namespace

VornShowBannerData* VornShowBannerData::CreateParam() {
  auto& pool = Pool();
  VornShowBannerData* data;
  if (pool.empty()) {
    data = new VornShowBannerData();
  } else {
    data = pool.back().release();
    pool.pop_back();
  }
  // Covers new and reused entries alike.
  data->Clear();
  return data;
}

void VornShowBannerData::Clear() {
  UIFormId = 0;
  TargetAdsType = ShowAdsType = AdsType::None;
  SceneId.clear();
  GameCount = RoundCount = Stage = 0;
  NotShowBanner = false;
}

void VornShowBannerData::Release() {
  Clear();
  Pool().emplace_back(this);
}

}  // namespace Vorn

#pragma once
// A configured-ad request as callers fill it, passed by value.
#include <cstdint>
#include <string>

#include "framework/platform/AdsType.h"

namespace Vorn {

struct AdParamStruct {
  std::string mCpPlaceId;
  AdsType mType = AdsType::None;
  int32_t mPosX = 0;
  int32_t mPosY = 0;
  int32_t mValue = 0;
  int32_t mGameCount = 0;
  int32_t mRoundCount = 0;
  int32_t mStage = 0;
  int32_t mHeight = 0;
  int32_t mWidth = 0;
};

}  // namespace Vorn

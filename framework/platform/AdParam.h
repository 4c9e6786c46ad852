#pragma once
// The parameter record of a configured ad as it is sent to the native layer, taken from and
// returned to a pool of records.
#include <cstdint>
#include <string>

#include "framework/VornModelBase.h"

namespace Vorn {

class AdParam : public VornModelBase {
 public:
  std::string mCpPlaceId;
  int32_t mType = 0;
  int32_t mPosX = 0;
  int32_t mPosY = 0;
  int32_t mValue = 0;
  int32_t mHeight = 0;
  int32_t mWidth = 0;
  int32_t mGameCount = 0;
  int32_t mRoundCount = 0;
  int32_t mStage = 0;

  int Id() const override { return m_Id; }

  // A cleared record from the pool; give it back with Release().
  static AdParam* CreateParam();
  void Clear();
  void Release();
  // Records waiting in the pool (tests).
  static size_t PooledCount();

  // The wire form: exactly these ten members in this order (field mapping).
  std::string ToWireJson() const { return Serialization(); }

  void VisitJson(VornJsonMembers& m) override {
    m.Field("mCpPlaceId", mCpPlaceId);
    m.Field("mType", mType);
    m.Field("mPosX", mPosX);
    m.Field("mPosY", mPosY);
    m.Field("mValue", mValue);
    m.Field("mHeight", mHeight);
    m.Field("mWidth", mWidth);
    m.Field("mGameCount", mGameCount);
    m.Field("mRoundCount", mRoundCount);
    m.Field("mStage", mStage);
  }
};

}  // namespace Vorn

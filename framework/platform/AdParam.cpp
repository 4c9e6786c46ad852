/*
 * Recycles ad parameter records through one shared pool. The pool owns the records waiting in it;
 * CreateParam passes ownership to the caller, and Release takes it back.
 */
#include "framework/platform/AdParam.h"

#include <memory>
#include <vector>

namespace Vorn {

namespace {
std::vector<std::unique_ptr<AdParam>>& Pool() {
  static std::vector<std::unique_ptr<AdParam>> pool;
  return pool;
}
}  // namespace

AdParam* AdParam::CreateParam() {
  auto& pool = Pool();
  AdParam* param;
  if (pool.empty()) {
    param = new AdParam();
  } else {
    param = pool.back().release();
    pool.pop_back();
  }
  param->Clear();
  return param;
}

void AdParam::Clear() {
  mCpPlaceId.clear();
  mType = mPosX = mPosY = mValue = mHeight = mWidth = mGameCount = mRoundCount = mStage = 0;
}

void AdParam::Release() {
  Clear();
  // The pool will delete what it holds, so only heap records such as those from CreateParam may be
  // released.
  Pool().emplace_back(this);
}

size_t AdParam::PooledCount() { return Pool().size(); }

}  // namespace Vorn

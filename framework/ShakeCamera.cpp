/*
 * Offsets the object's local pose by a sine of the time within the current cycle. OnEnable records
 * the pose to shake around, Update moves time and cycles on, and the pose is put back at the last
 * cycle's end or on disabling.
 */
#include "framework/ShakeCamera.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace Vorn {

namespace {
bool IsZero(const engine::Vector3& v) { return v.x * v.x + v.y * v.y + v.z * v.z < 1e-10f; }
}  // namespace

void ShakeCamera::ResetShake() {
  mCurrentTime = 0;
  mCurCycle = 0;
  mCurPositonShake = mPositionShake;
  mCurAngleShake = mAngleShake;
  // A positive mFCycleCount overrides mCycleCount, rounding halves to even: 2.5 gives 2 and 3.5
  // gives 4.
  if (mFCycleCount > 0) mCycleCount = static_cast<int>(engine::Mathf::RoundHalfEven(mFCycleCount));
}

void ShakeCamera::RestorePose() {
  if (mTransform == nullptr) return;
  mTransform->SetLocalPosition(mStartPosition);
  mTransform->SetLocalEulerAngles(mStartAngles);
}

void ShakeCamera::OnEnable() {
  ResetShake();
  mTransform = transform();
  if (mTransform != nullptr) {
    mStartPosition = mTransform->localPosition();
    mStartAngles = mTransform->localEulerAngles();
  }
}

void ShakeCamera::OnDisable() { RestorePose(); }

void ShakeCamera::Restart() {
  if (!enabled()) {
    SetEnabled(true);
    return;
  }
  // The recorded start pose is kept, not read again, since the current pose may contain a shake
  // offset.
  ResetShake();
  RestorePose();
}

void ShakeCamera::Update() {
  if (mTransform == nullptr) return;
  // The last cycle already restored the pose; the component is disabled one Update later.
  if (mCurCycle >= mCycleCount) {
    if (mAutoDisable) SetEnabled(false);
    return;
  }
  mCurrentTime += mUnscaleTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
  // A long frame may pass several cycles: with 0.2 s cycles, 0.5 s counts two and leaves 0.1 s.
  while (mCycleTime > 0 && mCurrentTime >= mCycleTime) {
    mCurrentTime -= mCycleTime;
    ++mCurCycle;
    if (mCurCycle >= mCycleCount) {
      RestorePose();
      return;
    }
    if (!mFixShake) {
      // With 6 cycles, the second swings at 5/6 of the full strength and the last at 1/6.
      float left = float(mCycleCount - mCurCycle) / float(mCycleCount);
      if (!IsZero(mPositionShake)) mCurPositonShake = mPositionShake * left;
      if (!IsZero(mAngleShake)) mCurAngleShake = mAngleShake * left;
    }
  }
  // A full sine period swings to both sides; half a period stays on one side.
  const float k = mBothDir ? 2.0f * float(M_PI) : float(M_PI);
  const float s = mCycleTime > 0 ? std::sin(mCurrentTime * k / mCycleTime) : 0.0f;
  if (!IsZero(mPositionShake)) mTransform->SetLocalPosition(mStartPosition + mCurPositonShake * s);
  if (!IsZero(mAngleShake)) mTransform->SetLocalEulerAngles(mStartAngles + mCurAngleShake * s);
}

}  // namespace Vorn

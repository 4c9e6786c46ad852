#pragma once
// Shakes its object's local position and rotation along a sine that decays cycle by cycle, then
// restores the pose it started from. Starts whenever the component is enabled.
#include "engine/core/Behaviour.h"
#include "engine/math/MathTypes.h"

namespace Vorn {

class ShakeCamera : public engine::Behaviour {
 public:
  COMPONENT_CLONEABLE(ShakeCamera)

  engine::Vector3 mPositionShake{0, 0, 0};
  engine::Vector3 mAngleShake{0, 0, 0};
  float mCycleTime = 0.2f;
  int mCycleCount = 6;
  bool mFixShake = false;
  bool mUnscaleTime = false;
  bool mBothDir = true;
  float mFCycleCount = 0;
  bool mAutoDisable = true;

  float mCurrentTime = 0;
  int mCurCycle = 0;
  engine::Vector3 mCurPositonShake{0, 0, 0};
  engine::Vector3 mCurAngleShake{0, 0, 0};
  float mCurFovShake = 0;
  engine::Vector3 mStartPosition{0, 0, 0};
  engine::Vector3 mStartAngles{0, 0, 0};
  engine::Transform* mTransform = nullptr;

  void Restart();

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void ResetShake();
  void RestorePose();
};

}  // namespace Vorn

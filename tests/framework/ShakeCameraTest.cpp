#include "framework/ShakeCamera.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Vorn {
namespace {

TEST(ShakeCameraTest, DefaultShakeDecaysAndEndsAtTheStartPose) {
  engine::Engine engine;
  auto* go = engine::GameObject::Create("Camera");
  go->transform()->SetLocalPosition({1, 2, 3});
  go->SetActive(false);
  auto* shake = go->AddComponent<ShakeCamera>();
  shake->mPositionShake = {0.5f, 0, 0};
  go->SetActive(true);
  ASSERT_TRUE(shake->enabled());

  // Within the first cycle the full amplitude applies; in the second, 5/6 of it.
  float maxFirst = 0, maxSecond = 0;
  for (int frame = 1; frame <= 71; ++frame) {
    engine.Step();
    float dx = std::abs(go->transform()->localPosition().x - 1.0f);
    if (frame <= 12)
      maxFirst = std::max(maxFirst, dx);
    else if (frame <= 24)
      maxSecond = std::max(maxSecond, dx);
  }
  EXPECT_NEAR(maxFirst, 0.5f, 0.02f);
  EXPECT_NEAR(maxSecond, 0.5f * 5 / 6, 0.02f);
  EXPECT_LE(maxSecond, 0.5f * 5 / 6 + 1e-4f);
  engine.Step();  // 1.2 s
  EXPECT_EQ(go->transform()->localPosition(), engine::Vector3(1, 2, 3));
  EXPECT_TRUE(shake->enabled());
  engine.Step();
  EXPECT_FALSE(shake->enabled());

  // Restart of a disabled shake starts it again from the current pose.
  shake->mFCycleCount = 2.5f;  // rounds to 2
  shake->Restart();
  EXPECT_TRUE(shake->enabled());
  EXPECT_EQ(shake->mCycleCount, 2);
  engine.StepFrames(24);
  EXPECT_EQ(go->transform()->localPosition(), engine::Vector3(1, 2, 3));
}

}  // namespace
}  // namespace Vorn

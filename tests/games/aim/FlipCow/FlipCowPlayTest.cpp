// What a person can do: tapping each time the cow falls below the circle's area keeps it
// bouncing through the ring, in and out of the area, enough for achievement 10's 30 points in one
// match; a cow left alone never scores.
#include "FlipCowFixture.h"

namespace Vorn::Main {

TEST_F(FlipCowFixture, TimedTapsReachThirtyPointsInAMatchAndAnIdleCowScoresNone) {
  StartMatch(PlayerCountType::TwoPlayer);
  eng.Step();
  FlipCowPlayerEntity* cow = Cow(1);
  float lastTap = -1;
  while (Manager()->IsGaming()) {
    const engine::Vector3 at = cow->transform()->position();
    const engine::Vector3 circle = Circle()->position();
    const float now = static_cast<float>(MatchTime());
    // Below the ring's area and falling (or resting): kick, at most a few times a second.
    if (at.y < circle.y - 1.8f && cow->Rig()->velocity().y <= 0 && now - lastTap > 0.15f) {
      Tap(1);
      lastTap = now;
    }
    eng.Step();
  }
  EXPECT_GE(manager()->Score(1), 30);
  EXPECT_EQ(manager()->Score(2), 0);
}

}  // namespace Vorn::Main

#pragma once
// Countdowns of game seconds that subtract the frame steps from a float carry the rounding of
// each step, so a count of whole frames can come out a hair above zero on its last frame. They
// compare with this slack (far below a frame), so a two-second wait ends on frame 120 of a 1/60 s
// run.
namespace Vorn::Main {

inline constexpr float kArenaTimeSlack = 1e-4f;

}  // namespace Vorn::Main

#pragma once
// Reference players that never look at the match, for a game descriptor's `blind` line: they act
// through a seat's own control, as a person's finger does (the touch button, the stick or the
// game's own pad), at a rhythm that does not depend on what happens.
#include <functional>

namespace Vorn::Main {

class BlindPlay {
 public:
  using Player = std::function<void(int seat, float seconds)>;

  // Taps the seat's control once every `period` seconds.
  static Player Tapping(float period);
  // Holds the seat's stick and turns it around a full circle every `period` seconds.
  static Player Circling(float period);
  // Pulls the seat's stick or pad to the fixed direction (x, y), holds it for `hold` seconds and
  // lets go, once every `period` seconds.
  static Player Pulling(float x, float y, float hold, float period);
};

}  // namespace Vorn::Main

#include "match/controller/BlindPlay.h"

#include <array>
#include <cmath>
#include <memory>

#include "match/controller/ControllerScriptVerbs.h"

namespace Vorn::Main {

namespace {

// The number of whole periods in `seconds`: a new one starts a press.
int Beat(float seconds, float period) { return period > 0 ? static_cast<int>(std::floor(seconds / period)) : 0; }

}  // namespace

BlindPlay::Player BlindPlay::Tapping(float period) {
  // One tap on the first frame of each period; the frame before is remembered per seat through the
  // beat it fell in.
  return [period, last = std::make_shared<std::array<int, 8>>()](int seat, float seconds) mutable {
    if (seat < 0 || seat >= static_cast<int>(last->size())) return;
    const int beat = Beat(seconds, period) + 1;
    if ((*last)[seat] == beat) return;
    (*last)[seat] = beat;
    ControllerScriptVerbs::Touch(seat);
  };
}

BlindPlay::Player BlindPlay::Circling(float period) {
  return [period](int seat, float seconds) {
    const float turn = period > 0 ? seconds / period * 6.2831853f : 0;
    ControllerScriptVerbs::Stick(seat, std::cos(turn), std::sin(turn));
  };
}

BlindPlay::Player BlindPlay::Pulling(float x, float y, float hold, float period) {
  return [=, held = std::make_shared<std::array<bool, 8>>()](int seat, float seconds) {
    if (seat < 0 || seat >= static_cast<int>(held->size())) return;
    const float into = period > 0 ? std::fmod(seconds, period) : 0;
    const bool pull = into < hold;
    if (pull) {
      ControllerScriptVerbs::Stick(seat, x, y);
    } else if ((*held)[seat]) {
      ControllerScriptVerbs::Release(seat);
    }
    (*held)[seat] = pull;
  };
}

}  // namespace Vorn::Main

#pragma once
// The registry of a game's own seat pads: the touch areas of games that open no controller form
// (ArcheryMaster's halves, a king's aiming pad). A pad says where a finger goes down for its seat
// (the seat's figure on the screen) and how far an input of length 1 reaches, in screen pixels.
// The script verbs "stick", "release" and "touch" use it when no controller form holds the seat:
// they press, drag and lift there through engine::Input, as a finger does, so the game's own
// pointer handlers receive them.
//
//   SeatPads::Register(seat, this, {[this] { return ScreenPointOfMyFigure(); }, [this] { return reachPixels; }});
//   SeatPads::Unregister(seat, this);  // when the pad goes (form closed, figure hidden)
#include <functional>
#include <optional>

#include "engine/math/MathTypes.h"

namespace Vorn::Main {

class SeatPads {
 public:
  struct Pad {
    // Where a finger presses for the seat, in screen pixels (origin bottom-left); none when the
    // seat cannot be pressed now.
    std::function<std::optional<engine::Vector2>()> screenPoint;
    // Screen pixels of an input of length 1.
    std::function<float()> reach;
  };

  // The pad of a seat, replacing the one registered before (by any owner).
  static void Register(int seat, const void* owner, Pad pad);
  // Removes the seat's pad when `owner` registered it, lifting a finger it still holds.
  static void Unregister(int seat, const void* owner);
  static bool Has(int seat);

  // Presses at the seat's point (unless its finger is down already) and drags to that point plus
  // `input` times the reach; false when the seat has no pad or cannot be pressed now.
  static bool Stick(int seat, engine::Vector2 input);
  // Lifts the seat's finger; false when the seat has no pad. Lifting a finger that is up does
  // nothing.
  static bool Release(int seat);
  // A tap at the seat's point.
  static bool Touch(int seat);

  // The pointer id a seat's finger uses, clear of the mouse (0) and of window touches.
  static int PointerId(int seat) { return 1000 + seat; }
};

}  // namespace Vorn::Main

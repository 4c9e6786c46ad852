/*
 * Keeps one entry per seat in a map shared by the whole program and turns stick input into pointer
 * events. Register comes first; Stick then presses once and drags, Release lifts, and Touch taps
 * without holding. The held flag ties them together, so that each press is followed by at most one
 * lift.
 */
#include "match/controller/SeatPads.h"

#include <cmath>
#include <map>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace Vorn::Main {

namespace {

struct Entry {
  const void* owner = nullptr;
  SeatPads::Pad pad;
  bool held = false;
  // The point where the finger went down stays fixed during a drag; fingerPoint is where it is
  // now, and where it will be lifted.
  engine::Vector2 pressPoint{0, 0};
  engine::Vector2 fingerPoint{0, 0};
};

std::map<int, Entry>& Pads() {
  static std::map<int, Entry> pads;
  return pads;
}

Entry* Find(int seat) {
  auto it = Pads().find(seat);
  return it == Pads().end() ? nullptr : &it->second;
}

bool Finite(engine::Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

void Feed(int seat, engine::PointerPhase phase, engine::Vector2 point) {
  if (engine::Engine::Current() == nullptr) return;
  engine::Input::Get().Feed({SeatPads::PointerId(seat), phase, point});
}

void Lift(int seat, Entry& entry) {
  if (!entry.held) return;
  // Cleared before the event goes out, so a second lift feeds nothing.
  entry.held = false;
  Feed(seat, engine::PointerPhase::Up, entry.fingerPoint);
}

}  // namespace

void SeatPads::Register(int seat, const void* owner, Pad pad) {
  Entry& entry = Pads()[seat];
  // The old pad's finger is lifted before its entry is overwritten; otherwise the held flag would
  // be lost and the pointer would stay down.
  Lift(seat, entry);
  entry = Entry{owner, std::move(pad)};
}

void SeatPads::Unregister(int seat, const void* owner) {
  Entry* entry = Find(seat);
  // An owner whose pad has since been replaced must not remove the new one.
  if (entry == nullptr || entry->owner != owner) return;
  Lift(seat, *entry);
  Pads().erase(seat);
}

bool SeatPads::Has(int seat) { return Find(seat) != nullptr; }

bool SeatPads::Stick(int seat, engine::Vector2 input) {
  Entry* entry = Find(seat);
  if (entry == nullptr || !entry->pad.screenPoint || !Finite(input)) return false;
  if (!entry->held) {
    std::optional<engine::Vector2> point = entry->pad.screenPoint();
    if (!point || !Finite(*point)) return false;
    entry->held = true;
    entry->pressPoint = entry->fingerPoint = *point;
    Feed(seat, engine::PointerPhase::Down, *point);
  }
  const float reach = entry->pad.reach ? entry->pad.reach() : 0.0f;
  // Measured from the press point, so repeating an input does not add up: a press at (300, 200)
  // with reach 120 and input (0.5, 0) gives (360, 200) every time. A missing or non-finite reach
  // leaves the finger at the press point.
  entry->fingerPoint = entry->pressPoint + input * (std::isfinite(reach) ? reach : 0.0f);
  Feed(seat, engine::PointerPhase::Move, entry->fingerPoint);
  return true;
}

bool SeatPads::Release(int seat) {
  Entry* entry = Find(seat);
  if (entry == nullptr) return false;
  Lift(seat, *entry);
  return true;
}

bool SeatPads::Touch(int seat) {
  Entry* entry = Find(seat);
  // No tap while the seat's finger is down.
  if (entry == nullptr || !entry->pad.screenPoint || entry->held) return false;
  std::optional<engine::Vector2> point = entry->pad.screenPoint();
  if (!point || !Finite(*point) || engine::Engine::Current() == nullptr) return false;
  engine::Input::Get().FeedTap(*point);
  return true;
}

}  // namespace Vorn::Main

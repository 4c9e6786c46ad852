#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

Input& Input::Get() {
  Engine& e = Engine::Get();
  Input& in = e.Service<Input>();
  if (!in.hooked_) {
    in.hooked_ = true;
    e.AddSystem(FramePhase::EarlyUpdate, -1000, [&in] { in.BeginFrame(); });
  }
  return in;
}

void Input::Feed(const PointerEvent& e) {
  queued_.push_back(e);
  if (tapIdsValid_) busyIds_.insert(e.pointerId);
}

int Input::FreeTapId() {
  // Between two frames ids only ever get taken, so the lowest free id never moves down: the
  // search goes on from where the last one stopped, which keeps a tap constant in time however
  // many are queued in one frame.
  if (!tapIdsValid_) {
    busyIds_.clear();
    for (const PointerState& p : pointers_) busyIds_.insert(p.pointerId);
    for (const PointerEvent& q : queued_) busyIds_.insert(q.pointerId);
    nextTapId_ = 0;
    tapIdsValid_ = true;
  }
  while (busyIds_.count(nextTapId_) != 0) ++nextTapId_;
  return nextTapId_;
}

void Input::FeedTap(const Vector2& screenPos) {
  // Pointer id 0 unless already pressed; then a free touch id so a held pointer is not disturbed.
  int id = FreeTapId();
  busyIds_.insert(id);
  queued_.push_back({id, PointerPhase::Down, screenPos});
  tapReleases_.push_back({id, PointerPhase::Up, screenPos});
}

void Input::BeginFrame() {
  frameEvents_.clear();
  tapIdsValid_ = false;  // pointers change here
  // Releases of taps pressed last frame come first, then this frame's events; the releases of
  // taps pressed now wait for the next frame.
  std::vector<PointerEvent> nowEvents;
  nowEvents.swap(delayed_);
  for (auto& e : queued_) nowEvents.push_back(e);
  queued_.clear();
  delayed_.swap(tapReleases_);
  for (auto& p : pointers_) p.delta = {0, 0};
  for (const PointerEvent& e : nowEvents) {
    auto it = std::find_if(pointers_.begin(), pointers_.end(), [&](auto& p) { return p.pointerId == e.pointerId; });
    switch (e.phase) {
      case PointerPhase::Down:
        if (it == pointers_.end()) {
          PointerState s;
          s.pointerId = e.pointerId;
          s.position = s.pressPosition = e.position;
          s.pressTime = Engine::Get().time().unscaledTime;
          pointers_.push_back(s);
        }
        break;
      case PointerPhase::Move:
        if (it != pointers_.end()) {
          it->delta += e.position - it->position;
          it->position = e.position;
        }
        break;
      case PointerPhase::Up:
      case PointerPhase::Cancel:
        if (it != pointers_.end()) pointers_.erase(it);
        break;
    }
    frameEvents_.push_back(e);
  }
}

bool Input::GetPointerDown(int id) const {
  return std::any_of(frameEvents_.begin(), frameEvents_.end(),
                     [&](auto& e) { return e.pointerId == id && e.phase == PointerPhase::Down; });
}

bool Input::GetPointerUp(int id) const {
  return std::any_of(frameEvents_.begin(), frameEvents_.end(), [&](auto& e) {
    return e.pointerId == id && (e.phase == PointerPhase::Up || e.phase == PointerPhase::Cancel);
  });
}

bool Input::IsPointerPressed(int id) const { return Pointer(id) != nullptr; }

const PointerState* Input::Pointer(int id) const {
  for (auto& p : pointers_)
    if (p.pointerId == id) return &p;
  return nullptr;
}

}  // namespace engine

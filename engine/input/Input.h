#pragma once
// Pointer and multi-touch input. The window or the headless script feeds events; the UI event
// system and game code read the events of the current frame and the pointers that are down.
#include <unordered_set>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/MathTypes.h"

namespace engine {

enum class PointerPhase { Down, Move, Up, Cancel };

struct PointerEvent {
  int pointerId = 0;  // mouse is 0; touches are numbered by the window from 1
  PointerPhase phase = PointerPhase::Down;
  Vector2 position{0, 0};  // screen pixels, origin bottom-left
};

struct PointerState {
  int pointerId = 0;
  Vector2 position{0, 0};
  Vector2 pressPosition{0, 0};
  Vector2 delta{0, 0};
  double pressTime = 0;
};

class Input : public EngineService {
 public:
  static Input& Get();  // that of the current engine

  // Queued; takes effect at the start of the next frame's EarlyUpdate.
  void Feed(const PointerEvent& e);
  // A tap: the press takes effect in the next frame, its release in the frame after it, so the
  // UI sees a press and then a release as from a mouse button.
  void FeedTap(const Vector2& screenPos);

  // This frame's events, in order.
  const std::vector<PointerEvent>& events() const { return frameEvents_; }
  const std::vector<PointerState>& pointers() const { return pointers_; }
  bool GetPointerDown(int pointerId) const;  // pressed this frame
  bool GetPointerUp(int pointerId) const;    // released this frame
  bool IsPointerPressed(int pointerId) const;
  const PointerState* Pointer(int pointerId) const;

  // Screen size in pixels, set by the window or the headless driver.
  Vector2Int screenSize() const { return screenSize_; }
  void SetScreenSize(Vector2Int s) { screenSize_ = s; }

  // Called by the engine's EarlyUpdate system.
  void BeginFrame();

 private:
  std::vector<PointerEvent> queued_;
  std::vector<PointerEvent> tapReleases_;  // releases of taps fed since the last frame began
  std::vector<PointerEvent> delayed_;      // releases of taps pressed in the current frame
  std::vector<PointerEvent> frameEvents_;
  std::vector<PointerState> pointers_;
  // Ids pressed or queued, for the lowest free id of a tap; rebuilt on the first tap of a frame.
  int FreeTapId();
  std::unordered_set<int> busyIds_;
  int nextTapId_ = 0;
  bool tapIdsValid_ = false;
  Vector2Int screenSize_{720, 1280};
  bool hooked_ = false;
};

}  // namespace engine

#pragma once
// Taps on an object the way a finger does, for scripts and layout checks: at the centre of the
// object's screen rectangle, through engine::Input, and only when the object is what takes a
// press there (the topmost graphic is the object or lies inside it, and the press would reach
// the object's own handler). Objects inside a scroll view are scrolled into its viewport first,
// as a player scrolls to them.
#include <string>

#include "engine/math/MathTypes.h"

namespace engine {

class GameObject;
class RectTransform;

class ScreenTap {
 public:
  struct Probe {
    bool ok = false;
    Vector2 point{0, 0};        // screen pixels, origin bottom-left
    GameObject* hit = nullptr;  // the topmost graphic at the point, or nullptr
    std::string error;          // why a tap there would not land on the object
  };

  struct Box {
    Vector2 min{0, 0}, max{0, 0};
  };

  // Centre of the rectangle on the screen (of its four world corners).
  static Vector2 CentreOf(const RectTransform* rect);
  // The smallest upright box holding the rectangle on the screen.
  static Box BoundsOf(const RectTransform* rect);
  // Moves the content of every scroll view holding the rectangle so that it lies inside the
  // view's visible window (as far as the content reaches).
  static void ScrollIntoView(RectTransform* rect);
  // Where a tap on the object lands, and whether the object takes it. Does not scroll.
  static Probe Check(GameObject* target);
  // Scrolls the object into view, checks, and feeds a tap at its centre when it lands there.
  static Probe Tap(GameObject* target);
  // The object's path from its scene root ("Canvas/Panel/Ok").
  static std::string PathOf(const GameObject* go);
};

}  // namespace engine

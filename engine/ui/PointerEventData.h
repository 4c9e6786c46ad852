#pragma once
// What a pointer handler receives: the pointer's id, where it is, how far it moved this event,
// where it was pressed, and the objects that took the press, the drag and the hover.
#include "engine/math/MathTypes.h"

namespace engine {

class Camera;
class GameObject;

class BaseEventData {
 public:
  virtual ~BaseEventData() = default;
  // A handler that uses the event can mark it; dispatch itself does not read the mark.
  void Use() { used_ = true; }
  bool used() const { return used_; }
  void Reset() { used_ = false; }

 private:
  bool used_ = false;
};

struct RaycastResult {
  GameObject* gameObject = nullptr;
  Vector2 screenPosition{0, 0};
  Vector3 worldPosition{0, 0, 0};
  int sortingOrder = 0;
  int depth = 0;  // position in the drawing order (higher is drawn later, on top)
  const Camera* eventCamera = nullptr;
  bool isValid() const { return gameObject != nullptr; }
};

class PointerEventData : public BaseEventData {
 public:
  enum class InputButton { Left = 0, Right = 1, Middle = 2 };

  int pointerId = 0;
  Vector2 position{0, 0};
  Vector2 delta{0, 0};
  Vector2 pressPosition{0, 0};
  InputButton button = InputButton::Left;
  double clickTime = 0;     // real time of the last press
  int64_t pressFrame = -1;  // the frame of the last press
  int clickCount = 0;
  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;

  GameObject* pointerEnter = nullptr;     // the handler object the pointer is over
  GameObject* pointerPress = nullptr;     // the object that took the press (down or click)
  GameObject* rawPointerPress = nullptr;  // the object hit at the press
  GameObject* lastPress = nullptr;
  GameObject* pointerDrag = nullptr;  // the object that takes the drag
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;

  const Camera* pressEventCamera() const { return pointerPressRaycast.eventCamera; }
  const Camera* enterEventCamera() const { return pointerCurrentRaycast.eventCamera; }
  bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
};

}  // namespace engine

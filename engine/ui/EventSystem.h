#pragma once
// Pointer input for the UI. Once per frame (early update, after the input service has taken the
// frame's events) it goes through engine::Input's pointer events in order and, for each pointer
// id separately, raycasts the UI (topmost first), then sends pointer down to the first object up
// the hit's hierarchy that handles it, drags (after a threshold of pixelDragThreshold unless the
// drag target switches it off) to the drag handler, pointer up to the pressed object and a click
// when the release lands on the object that took the press. Several pointers act at once.
#include <functional>
#include <map>
#include <unordered_set>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class GameObject;

class EventSystem : public EngineService {
 public:
  EventSystem();
  ~EventSystem() override;
  static EventSystem& Get();      // of the current engine (made on first use)
  static EventSystem* current();  // nullptr when not made yet

  bool enabled() const { return enabled_; }
  void SetEnabled(bool v) { enabled_ = v; }
  int pixelDragThreshold = 10;

  // Every UI graphic under the screen point that takes hits, topmost first.
  std::vector<RaycastResult> RaycastAll(const Vector2& screenPosition) const;
  RaycastResult RaycastTop(const Vector2& screenPosition) const;

  // Handles this frame's pointer events (called by the frame system).
  void Process();
  // Handles one pointer event at once (the frame system calls this for each event).
  void ProcessEvent(const PointerEvent& e);

  // The state of a pointer that has been seen, or nullptr.
  const PointerEventData* GetPointerData(int pointerId) const;
  bool IsPointerOverGameObject(int pointerId) const;

  // Handler look-up and dispatch over the components of an object (only enabled behaviours on
  // active objects handle events).
  template <class I> static bool HasHandler(const GameObject* go);
  template <class I> static GameObject* GetEventHandler(GameObject* go);
  template <class I> static bool Execute(GameObject* go, const std::function<void(I&)>& fn);
  template <class I> static GameObject* ExecuteHierarchy(GameObject* go, const std::function<void(I&)>& fn);

 private:
  struct PointerRecord {
    PointerEventData data;
    bool pressed = false;
  };
  void Press(PointerRecord& r, const Vector2& pos);
  void Move(PointerRecord& r, const Vector2& pos);
  void Release(PointerRecord& r, const Vector2& pos, bool click);
  void UpdateEnter(PointerEventData& d, GameObject* newEnter);
  void ForgetDeadObjects();

  std::map<int, PointerRecord> pointers_;
  bool enabled_ = true;
  Engine::SystemId system_ = 0;
};

}  // namespace engine

#include "engine/ui/EventSystem.inl"

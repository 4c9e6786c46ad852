/*
 * Lets callbacks be attached to an object's pointer events without writing a component for them.
 * Each handler passes its kind and the event data to Execute, which goes through the entries in
 * order and invokes those whose eventID matches. The size is read again on each step, so a
 * matching entry appended by a callback runs in the same pass.
 */
#pragma once
// Callbacks per pointer event kind, configured on an object. The trigger takes every kind of
// pointer event for its object, like any component that handles them all.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiEvent.h"

namespace engine {

enum class EventTriggerType {
  PointerEnter = 0,
  PointerExit = 1,
  PointerDown = 2,
  PointerUp = 3,
  PointerClick = 4,
  Drag = 5,
  Drop = 6,
  Scroll = 7,
  UpdateSelected = 8,
  Select = 9,
  Deselect = 10,
  Move = 11,
  InitializePotentialDrag = 12,
  BeginDrag = 13,
  EndDrag = 14,
  Submit = 15,
  Cancel = 16
};

// Handling every interface has an effect even with no entries: a search up the hierarchy for a
// handler stops here. A trigger used only for PointerEnter on a row inside a scrolling list also
// becomes the drag target, so the list gets no drags that start on that row.
class EventTrigger : public Behaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
 public:
  struct Entry {
    EventTriggerType eventID = EventTriggerType::PointerClick;
    // Receives the base type; for the kinds raised below, the object behind it is a
    // PointerEventData.
    UiEvent<BaseEventData&> callback;
  };
  COMPONENT_CLONEABLE(EventTrigger)

  std::vector<Entry> triggers;
  // Appends an entry for `type` calling `fn`.
  void AddListener(EventTriggerType type, std::function<void(BaseEventData&)> fn);

  void OnPointerEnter(PointerEventData& e) override { Execute(EventTriggerType::PointerEnter, e); }
  void OnPointerExit(PointerEventData& e) override { Execute(EventTriggerType::PointerExit, e); }
  void OnPointerDown(PointerEventData& e) override { Execute(EventTriggerType::PointerDown, e); }
  void OnPointerUp(PointerEventData& e) override { Execute(EventTriggerType::PointerUp, e); }
  void OnPointerClick(PointerEventData& e) override { Execute(EventTriggerType::PointerClick, e); }
  void OnInitializePotentialDrag(PointerEventData& e) override {
    Execute(EventTriggerType::InitializePotentialDrag, e);
  }
  void OnBeginDrag(PointerEventData& e) override { Execute(EventTriggerType::BeginDrag, e); }
  void OnDrag(PointerEventData& e) override { Execute(EventTriggerType::Drag, e); }
  void OnEndDrag(PointerEventData& e) override { Execute(EventTriggerType::EndDrag, e); }

 private:
  void Execute(EventTriggerType type, BaseEventData& e);
};

}  // namespace engine

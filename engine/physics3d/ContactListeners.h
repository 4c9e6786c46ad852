#pragma once
// Who hears of one side of a contact: the handlers on the collider's own object and, for a
// collider that moves with a body on another object, those on the body's object (also disabled
// behaviours; never inactive objects). Both worlds (3D and 2D) use it.
#include <algorithm>
#include <vector>

#include "engine/core/CachedComponents.h"
#include "engine/core/GameObject.h"

namespace engine {

template <class Handler> class ContactListeners {
 public:
  // `bodyObject` and `bodyList` may be null.
  ContactListeners(GameObject* object, CachedComponents<Handler>& list, GameObject* bodyObject,
                   CachedComponents<Handler>* bodyList)
      : objects_{object, bodyObject != object ? bodyObject : nullptr}, lists_{&list, bodyList} {}

  // Whether an active object among them has a handler.
  bool Any() {
    for (int k = 0; k < 2; ++k)
      if (objects_[k] && objects_[k]->activeInHierarchy() && !lists_[k]->Of(objects_[k]).empty()) return true;
    return false;
  }

  // Calls `call(handler)` for each handler while `alive()` holds (a callback may destroy either
  // side). An object's list is taken just before its turn, as callbacks may change it.
  template <class Alive, class Call> void Each(Alive&& alive, Call&& call) {
    for (int k = 0; k < 2; ++k) {
      GameObject* go = objects_[k];
      if (!alive()) return;
      if (!go || !go->activeInHierarchy()) continue;
      // A copy, as callbacks may change the list; the usual few handlers are copied in place.
      const std::vector<Handler*>& list = lists_[k]->Of(go);
      const size_t count = list.size();
      Handler* few[kFew];
      std::vector<Handler*> many;
      Handler* const* handlers = few;
      if (count <= kFew) {
        std::copy(list.begin(), list.end(), few);
      } else {
        many = list;
        handlers = many.data();
      }
      for (size_t i = 0; i < count; ++i) {
        if (!alive()) return;
        call(handlers[i]);
      }
    }
  }

 private:
  static constexpr size_t kFew = 8;
  GameObject* objects_[2];
  CachedComponents<Handler>* lists_[2];
};

}  // namespace engine

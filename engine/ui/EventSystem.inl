// Template members of EventSystem.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace event_detail {
inline bool Handles(const Component* c) {
  if (c->IsDestroyed()) return false;
  if (auto* b = dynamic_cast<const Behaviour*>(c)) return b->isActiveAndEnabled();
  return c->gameObject()->activeInHierarchy();
}
}  // namespace event_detail

template <class I> bool EventSystem::HasHandler(const GameObject* go) {
  if (!go) return false;
  for (auto& c : go->components())
    if (dynamic_cast<I*>(c.get()) && event_detail::Handles(c.get())) return true;
  return false;
}

template <class I> GameObject* EventSystem::GetEventHandler(GameObject* go) {
  for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
    if (HasHandler<I>(t->gameObject())) return t->gameObject();
  return nullptr;
}

template <class I> bool EventSystem::Execute(GameObject* go, const std::function<void(I&)>& fn) {
  if (!go) return false;
  std::vector<Component*> list;
  for (auto& c : go->components()) list.push_back(c.get());
  bool any = false;
  for (Component* c : list) {
    I* h = dynamic_cast<I*>(c);
    if (!h || !event_detail::Handles(c)) continue;
    fn(*h);
    any = true;
  }
  return any;
}

template <class I> GameObject* EventSystem::ExecuteHierarchy(GameObject* go, const std::function<void(I&)>& fn) {
  GameObject* target = GetEventHandler<I>(go);
  if (target) Execute<I>(target, fn);
  return target;
}

}  // namespace engine

#pragma once
// A named object in the scene: a Transform, components, tag, layer and active flag. Objects are
// made with GameObject::Create (or an asset builder) and owned by the Engine's scene; Destroy
// removes them at the end of the frame.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/BlockPool.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Engine;

class GameObject {
 public:
  // A new root object of the current engine's scene, active, with a plain Transform (or the one
  // given, such as a RectTransform).
  static GameObject* Create(const std::string& name = "GameObject", Transform* parent = nullptr);
  static GameObject* Create(const std::string& name, std::unique_ptr<Transform> transform, Transform* parent = nullptr);
  // A copy of `original` and its subtree, with every component that can be copied; placed under
  // `parent` (keeping local values) or at the root with the original's world placement.
  static GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
  // Removed at the end of the current frame (children too); OnDisable/OnDestroy run then.
  static void Destroy(GameObject* object);
  static void Destroy(Component* component);
  // Removed at once; for code outside the frame loop (tests, shutdown).
  static void DestroyImmediate(GameObject* object);
  // First object with that name among the active objects, searching roots and then children.
  static GameObject* Find(const std::string& name);
  static GameObject* FindWithTag(const std::string& tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

  ENGINE_POOLED_ALLOCATION
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  const std::string& name() const { return name_; }
  void SetName(const std::string& n) { name_ = n; }
  const std::string& tag() const { return tag_; }
  void SetTag(const std::string& t) { tag_ = t; }
  bool CompareTag(const std::string& t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void SetLayer(int l) {
    if (layer_ == l) return;
    layer_ = l;
    ++layerChanges_;
  }
  void SetLayerRecursively(int l);
  // Counts the layer changes of every object, so what keeps layers can tell cheaply that none
  // changed.
  static uint64_t LayerChanges() { return layerChanges_; }

  Transform* transform() const { return transform_; }
  Engine* engine() const { return engine_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool IsDestroyed() const { return destroyed_; }
  bool IsPendingDestroy() const { return pendingDestroy_; }

  template <class T, class... Args> T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    static_cast<Component*>(raw)->phases_ = PhasesOverriddenBy<T>();
    // The exact type is known here: the engine may step it by that type (see BehaviourKind).
    if constexpr (std::is_base_of_v<Behaviour, T>) BehaviourRuns<T>::Mark(raw);
    Attach(std::move(c));
    return raw;
  }
  Component* AddComponentPtr(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  template <class T> T* GetComponent() const {
    if constexpr (requires { T::kComponentKind; }) {
      if (!(kinds_ & T::kComponentKind)) return nullptr;
    }
    for (auto& c : components_)
      if (!c->destroyed_)
        if (T* t = As<T>(c.get())) return t;
    return nullptr;
  }
  template <class T> std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    if constexpr (requires { T::kComponentKind; }) {
      if (!(kinds_ & T::kComponentKind)) return out;
    }
    for (auto& c : components_)
      if (!c->destroyed_)
        if (T* t = As<T>(c.get())) out.push_back(t);
    return out;
  }
  // The component as a T, or nullptr. A T that starts a kind (COMPONENT_KIND) is told by its
  // kind bit alone; a class of that kind's subclasses by the bit, then by its type.
  template <class T> static T* As(Component* c) {
    if constexpr (requires { T::kComponentKind; }) {
      if (!(c->kinds_ & T::kComponentKind)) return nullptr;
      if constexpr (std::is_same_v<T, typename T::ComponentKindClass>) return static_cast<T*>(c);
    }
    return dynamic_cast<T*>(c);
  }
  // The union of the kinds of the components attached so far (freed ones may still count).
  uint32_t componentKinds() const { return kinds_; }
  template <class T> T* GetComponentInParent() const {
    for (Transform* t = transform_; t; t = t->parent())
      if (auto* c = t->gameObject()->GetComponent<T>()) return c;
    return nullptr;
  }
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* c = GetComponent<T>()) return c;
    for (Transform* ch : transform_->children())
      if (auto* c = ch->gameObject()->GetComponentInChildren<T>(includeInactive)) return c;
    return nullptr;
  }
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Changes whenever a component is added to this object or removed from it; never the same for
  // two objects, so a list of components kept aside can tell whether it still holds.
  uint64_t componentsVersion() const { return componentsVersion_; }

  // The child object at a path of names ("A/B/C"); nullptr when absent.
  GameObject* FindChild(const std::string& path) const;

 private:
  friend class Engine;
  friend class Transform;
  GameObject(Engine* engine, std::string name, std::unique_ptr<Transform> transform);
  void Attach(std::unique_ptr<Component> c);
  void PropagateActive(bool wasActive);
  void SetActiveInHierarchyFlag(bool active);
  void ComponentsChanged() { componentsVersion_ = ++componentsCounter_; }
  bool ComputeActiveInHierarchy() const;
  template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto* c : GetComponents<T>()) out.push_back(c);
    for (Transform* ch : transform_->children()) ch->gameObject()->CollectInChildren<T>(out, includeInactive);
  }

  static inline uint64_t layerChanges_ = 0;  // objects change on the engine's thread only
  static inline uint64_t componentsCounter_ = 0;
  Engine* engine_;
  uint64_t componentsVersion_ = 0;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;  // kept up to date by SetActive and parent changes
  bool destroyed_ = false;
  bool pendingDestroy_ = false;
  int32_t objectSlot_ = -1;   // place in the engine's objects
  int32_t rootSlot_ = -1;     // place in the engine's roots, -1 when not a root
  int32_t destroySlot_ = -1;  // place in the engine's destroy queue, -1 when not queued
  uint32_t kinds_ = 0;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInParent() const { return gameObject_->GetComponentInParent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool inc) const {
  return gameObject_->GetComponentInChildren<T>(inc);
}

}  // namespace engine

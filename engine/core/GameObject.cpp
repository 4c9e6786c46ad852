/*
 * Creates, copies, finds and switches objects of the scene tree, and tells their components when
 * they become active or inactive. The engine makes the objects; components join through Attach,
 * which wakes them at once if the object is active. Otherwise they wait for PropagateActive, which
 * SetActive runs down the subtree. Each object caches whether it and all its ancestors are on, and
 * mirrors that flag into its components, so both copies must change together through
 * SetActiveInHierarchyFlag.
 */
#include "engine/core/GameObject.h"

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

GameObject::GameObject(Engine* engine, std::string name, std::unique_ptr<Transform> transform)
    : engine_(engine), name_(std::move(name)) {
  // The raw pointer is taken before ownership moves into components_. The Transform lands at index
  // 0, which Instantiate relies on when it starts copying at 1.
  transform_ = transform.get();
  transform_->gameObject_ = this;
  // Marked as awoken here because the Transform does not go through Attach; PropagateActive then
  // skips its Awake.
  transform_->awoken_ = true;
  transform_->kinds_ = transform_->ComponentKinds();
  kinds_ = transform_->kinds_;
  components_.reserve(4);  // most objects hold a few components: one allocation serves them
  components_.push_back(std::move(transform));
  ComponentsChanged();
  SceneShape::Changed();
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
  return Create(name, std::make_unique<Transform>(), parent);
}

GameObject* GameObject::Create(const std::string& name, std::unique_ptr<Transform> transform, Transform* parent) {
  return Engine::Get().NewObject(name, std::move(transform), parent);
}

GameObject* GameObject::Instantiate(const GameObject* original, Transform* parent) {
  if (!original) return nullptr;
  Engine& eng = Engine::Get();
  // Copies one object and recurses into its children, parents first. Since every copy is inactive
  // while it is filled, Attach runs neither Awake nor OnEnable on a half-built tree.
  std::function<GameObject*(const GameObject*, Transform*)> copy = [&](const GameObject* src, Transform* p) {
    GameObject* dst = eng.NewObject(src->name_, src->transform_->CloneTransform(), nullptr);
    dst->activeSelf_ = false;  // build the copy inactive; activate it whole at the end
    dst->SetActiveInHierarchyFlag(false);
    dst->transform_->SetParent(p, false);
    dst->tag_ = src->tag_;
    dst->layer_ = src->layer_;
    for (size_t i = 1; i < src->components_.size(); ++i) {
      const auto& c = src->components_[i];
      if (c->destroyed_) continue;
      // A component whose Clone returns null is left out of the copy.
      if (auto clone = c->Clone()) dst->Attach(std::move(clone));
    }
    for (Transform* ch : src->transform_->children()) {
      GameObject* childCopy = copy(ch->gameObject(), dst->transform_);
      childCopy->activeSelf_ = ch->gameObject()->activeSelf_;  // under an inactive parent: no change yet
    }
    return dst;
  };
  GameObject* root = copy(original, parent);
  // Without a parent the local values would become world values: an original at x = 2 under a
  // parent at x = 10, unrotated and unscaled, would land at 2 instead of 12.
  if (!parent) {
    root->transform_->SetPosition(original->transform_->position());
    root->transform_->SetRotation(original->transform_->rotation());
  }
  // This one call wakes the finished subtree. A copy of an inactive original stays inactive, its
  // components not yet awoken.
  if (original->activeSelf_) root->SetActive(true);
  return root;
}

void GameObject::Destroy(GameObject* object) {
  if (object && object->engine_) object->engine_->QueueDestroy(object);
}

void GameObject::Destroy(Component* component) {
  if (!component || !component->gameObject_) return;
  // The cast gives null for any other component, which never equals the object's own Transform.
  if (dynamic_cast<Transform*>(component) == component->gameObject_->transform_) {
    Log::Error("Destroying a Transform is not allowed; destroy the GameObject instead");
    return;
  }
  component->gameObject_->engine_->QueueDestroy(component);
}

void GameObject::DestroyImmediate(GameObject* object) {
  if (object && object->engine_) object->engine_->DestroyNow(object);
}

static GameObject* FindIn(GameObject* go, const std::function<bool(GameObject*)>& pred) {
  // An inactive object ends the search of its whole branch, since nothing below it can be active.
  if (!go->activeInHierarchy() || go->IsPendingDestroy()) return nullptr;
  if (pred(go)) return go;
  for (Transform* ch : go->transform()->children())
    if (GameObject* f = FindIn(ch->gameObject(), pred)) return f;
  return nullptr;
}

GameObject* GameObject::Find(const std::string& name) {
  // "A/B/C" looks for an active root "A", then asks it for "B/C". Roots sharing the name are tried
  // in turn until one has that path.
  if (name.find('/') != std::string::npos) {
    size_t slash = name.find('/');
    std::string rootName = name.substr(0, slash);
    for (GameObject* r : Engine::Get().roots())
      if (r->name_ == rootName && r->activeInHierarchy())
        if (GameObject* f = r->FindChild(name.substr(slash + 1))) return f->activeInHierarchy() ? f : nullptr;
    return nullptr;
  }
  for (GameObject* r : Engine::Get().roots())
    if (GameObject* f = FindIn(r, [&](GameObject* g) { return g->name_ == name; })) return f;
  return nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
  for (GameObject* r : Engine::Get().roots())
    if (GameObject* f = FindIn(r, [&](GameObject* g) { return g->tag_ == tag; })) return f;
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
  std::vector<GameObject*> out;
  std::function<void(GameObject*)> walk = [&](GameObject* g) {
    if (!g->activeInHierarchy() || g->IsPendingDestroy()) return;
    if (g->tag_ == tag) out.push_back(g);
    for (Transform* ch : g->transform()->children()) walk(ch->gameObject());
  };
  for (GameObject* r : Engine::Get().roots()) walk(r);
  return out;
}

void GameObject::SetLayerRecursively(int l) {
  SetLayer(l);
  for (Transform* ch : transform_->children()) ch->gameObject()->SetLayerRecursively(l);
}

bool GameObject::ComputeActiveInHierarchy() const {
  for (const Transform* t = transform_; t; t = t->parent())
    if (!t->gameObject()->activeSelf_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active || destroyed_) return;
  // Read before PropagateActive overwrites the cached flag. Under an inactive parent it is false
  // before and after, so no callbacks run.
  bool was = activeInHierarchy();
  activeSelf_ = active;
  PropagateActive(was);
}

void GameObject::SetActiveInHierarchyFlag(bool active) {
  if (activeInHierarchy_ == active) return;
  activeInHierarchy_ = active;
  for (auto& c : components_) c->objectActive_ = active;
}

void GameObject::PropagateActive(bool wasActive) {
  bool now = ComputeActiveInHierarchy();
  // Stored before any callback, so Awake and OnEnable already see the new state.
  SetActiveInHierarchyFlag(now);
  if (now == wasActive || destroyed_) return;
  // Components of this object first, then children (each child was active only if it is itself).
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->destroyed_) continue;
    if (now && !c->awoken_) {
      c->awoken_ = true;
      c->Awake();
    }
    if (auto* b = c->AsBehaviour()) {
      if (now && b->enabled_ && !b->enabledCalled_) {
        b->enabledCalled_ = true;
        b->OnEnable();
      } else if (!now && b->enabledCalled_) {
        // enabledCalled_ pairs the callbacks: OnDisable runs only after an OnEnable, even if
        // enabled_ has changed since.
        b->enabledCalled_ = false;
        engine_->StopRoutinesOf(b);
        b->OnDisable();
      }
    }
    c->OnHierarchyActiveChanged(now);
  }
  // A copy, so callbacks that reparent or add children do not disturb the loop.
  std::vector<Transform*> kids = transform_->children();
  for (Transform* ch : kids) {
    GameObject* g = ch->gameObject();
    // A child switched off itself was inactive before and stays so, and its subtree with it.
    if (g->activeSelf_) g->PropagateActive(wasActive);
  }
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->gameObject_ = this;
  // Kinds are recorded before Awake, because GetComponent rejects by these bits first and would
  // otherwise miss the new component.
  raw->kinds_ = raw->ComponentKinds();
  kinds_ |= raw->kinds_;
  raw->objectActive_ = activeInHierarchy_;
  components_.push_back(std::move(c));
  ComponentsChanged();
  SceneShape::Changed();
  auto* b = raw->AsBehaviour();
  if (b) engine_->RegisterBehaviour(b);
  if (activeInHierarchy()) {
    raw->awoken_ = true;
    raw->Awake();
    // Checked again after Awake, which may have destroyed or disabled the component, or already
    // caused its OnEnable by toggling the object.
    if (b && b->enabled_ && !raw->destroyed_ && !b->enabledCalled_) {
      b->enabledCalled_ = true;
      b->OnEnable();
    }
  }
}

GameObject* GameObject::FindChild(const std::string& path) const {
  Transform* t = transform_->Find(path);
  return t ? t->gameObject() : nullptr;
}

}  // namespace engine

/*
 * Shows, hides, attaches and updates entities, and keeps hidden instances in their group's pool
 * for reuse. ShowEntity takes a pooled instance or builds one, then enters it in shown_, order_
 * and the group's list; HideEntity undoes these steps and puts the instance back in the pool.
 * These containers must change together, as look-ups use shown_ while updates and asset searches
 * walk order_. User callbacks can call back into this component, so the code marks state before
 * calling them and looks entries up again afterwards.
 */
#include "engine/app/EntityComponent.h"

#include <algorithm>
#include <exception>

#include "engine/app/HideEntityCompleteEventArgs.h"
#include "engine/app/ShowEntityFailureEventArgs.h"
#include "engine/app/ShowEntitySuccessEventArgs.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
// Logs an exception from an entity callback and carries on, so the caller's remaining steps still
// run: an entity whose OnShow throws stays shown and still gets its success event.
template <class F> void Guard(const char* what, F&& f) {
  try {
    f();
  } catch (const std::exception& ex) {
    Log::Error(std::string(what) + " failed: " + ex.what());
  } catch (...) {
    Log::Error(std::string(what) + " failed.");
  }
}
}  // namespace

EntityComponent::~EntityComponent() { Unlink(); }

// Clears the back pointers, so a logic that outlives this component no longer refers to it. It
// runs from OnDestroy and again from the destructor; the second run finds the lists empty. No hide
// callbacks or events are sent.
void EntityComponent::Unlink() {
  for (auto& g : groups_) {
    for (EntityLogic* l : g->shown_) l->manager_ = nullptr;
    for (EntityLogic* l : g->pool_) l->manager_ = nullptr;
    g->shown_.clear();
    g->pool_.clear();
  }
  shown_.clear();
  order_.clear();
}

void EntityComponent::OnDestroy() { Unlink(); }

bool EntityComponent::AddEntityGroup(const std::string& name) {
  if (name.empty() || HasEntityGroup(name)) {
    if (!name.empty()) Log::Warning("Entity group '" + name + "' is already exist.");
    return false;
  }
  // The root set by SetInstanceRoot wins, then this component's own object; with neither, the
  // group root gets no parent.
  Transform* parent = instanceRoot_ ? instanceRoot_ : (gameObject() ? transform() : nullptr);
  GameObject* root = GameObject::Create("Entity Group - " + name, parent);
  // Logics keep a plain pointer to their group. Holding each group by unique_ptr keeps that
  // address fixed when groups_ grows.
  groups_.push_back(std::make_unique<EntityGroup>(name, root));
  return true;
}

EntityGroup* EntityComponent::GetEntityGroup(const std::string& name) const {
  for (auto& g : groups_)
    if (g->name_ == name) return g.get();
  return nullptr;
}

// Logs and fires the failure event, and returns false so that ShowEntity can return the result
// directly.
bool EntityComponent::Fail(int entityId, const std::string& assetPath, const std::string& groupName,
                           const std::string& error, std::any userData) {
  Log::Error("Show entity '" + std::to_string(entityId) + "' from '" + assetPath + "' failed: " + error);
  FireEvent(ShowEntityFailureEventArgs::Create(entityId, assetPath, groupName, error, std::move(userData)));
  return false;
}

bool EntityComponent::ShowEntity(int entityId, std::type_index logicType, LogicFactory factory,
                                 const std::string& assetPath, const std::string& groupName, int /*priority*/,
                                 std::any userData) {
  EntityGroup* group = GetEntityGroup(groupName);
  if (!group) return Fail(entityId, assetPath, groupName, "Entity group '" + groupName + "' is not exist.", userData);
  if (shown_.count(entityId) || loading_.count(entityId))
    return Fail(entityId, assetPath, groupName, "Entity id '" + std::to_string(entityId) + "' is already exist.",
                userData);
  if (!factory) return Fail(entityId, assetPath, groupName, "Entity logic type is invalid.", userData);

  EntityLogic* logic = nullptr;
  auto& pool = group->pool_;
  // Takes the matching instance that has been hidden longest, since hiding appends to the pool.
  // The dynamic type must be exactly logicType; an instance of a derived class is passed over.
  for (auto it = pool.begin(); it != pool.end(); ++it) {
    EntityLogic& candidate = **it;
    if (candidate.assetName_ == assetPath && std::type_index(typeid(candidate)) == logicType) {
      logic = *it;
      pool.erase(it);
      break;
    }
  }
  if (!logic) {
    // Marked before the build because code run by the builder or OnInit may use this id: a second
    // show of it then fails, and a hide is recorded in cancelled_ instead of searching shown_.
    loading_.insert(entityId);
    GameObject* root = AssetRegistry::Get().Build(assetPath, group->root_ ? group->root_->transform() : nullptr);
    if (!root) {
      loading_.erase(entityId);
      // A hide may have come in during the build. Left in cancelled_, it would cancel the next
      // show of this id that builds a new instance.
      cancelled_.erase(entityId);
      return Fail(entityId, assetPath, groupName, "Can not load entity asset '" + assetPath + "'.", userData);
    }
    logic = factory(root);
    // The type test is exact, as in the pool search, so a factory that returns a subclass of the
    // requested type also fails and the built object is destroyed.
    if (!logic || std::type_index(typeid(*logic)) != logicType) {
      loading_.erase(entityId);
      cancelled_.erase(entityId);
      GameObject::Destroy(root);
      return Fail(entityId, assetPath, groupName, "Entity logic of '" + assetPath + "' is invalid.", userData);
    }
    logic->manager_ = this;
    logic->group_ = group;
    logic->assetName_ = assetPath;
    logic->id_ = entityId;
    // Active while it initialises, so look-ups of active children find them.
    Guard("Entity OnInit", [&] { logic->OnInit(userData); });
    loading_.erase(entityId);
    // The id was hidden during the build or OnInit. The instance is already initialised, so it
    // goes to the pool for a later show, which will skip OnInit. This show returns false without
    // OnShow or any event.
    if (cancelled_.erase(entityId)) {
      logic->InternalSetVisible(false);
      group->pool_.push_back(logic);
      return false;
    }
  }
  // A pooled instance still carries the id of its last show, so the new one is set here for both
  // paths.
  logic->id_ = entityId;
  Info info;
  info.logic = logic;
  // Registered before OnShow, so the callback can already find this entity by id, attach it or
  // hide it. The fresh Info starts with no parent, no children and hiding false.
  shown_[entityId] = info;
  order_.push_back(logic);
  group->shown_.push_back(logic);
  logic->available_ = true;
  logic->visible_ = true;
  logic->InternalSetVisible(true);
  Trace::Emit("entity_show", {{"id", entityId}, {"asset", assetPath}, {"group", groupName}});
  Guard("Entity OnShow", [&] { logic->OnShow(userData); });
  FireEvent(ShowEntitySuccessEventArgs::Create(logic, entityId, 0, std::move(userData)));
  return true;
}

// Goes through IsValidEntity first, so null or a pooled logic is refused rather than hiding
// whichever entity now has the same id.
bool EntityComponent::HideEntity(EntityLogic* entity, std::any userData) {
  if (!IsValidEntity(entity)) {
    Log::Warning("Can not hide an entity that is not shown.");
    return false;
  }
  return HideEntity(entity->id_, std::move(userData));
}

bool EntityComponent::HideEntity(int entityId, std::any userData) {
  if (loading_.count(entityId)) {
    cancelled_.insert(entityId);
    return true;
  }
  auto it = shown_.find(entityId);
  if (it == shown_.end()) {
    Log::Warning("Can not find entity '" + std::to_string(entityId) + "'.");
    return false;
  }
  if (it->second.hiding) return true;
  // Set before any callback, so a nested hide of the same id returns true at the test above and
  // OnHide is not run twice.
  it->second.hiding = true;
  // Children first, last attached first. A child already being hidden (it is hiding this
  // entity from its own OnHide) is only detached.
  std::vector<int> children = it->second.children;
  // Walks a copy, since hiding or detaching a child edits the parent's own list. Children attached
  // as 5, 7 are handled as 7, then 5; one that an earlier callback already removed is skipped.
  for (auto c = children.rbegin(); c != children.rend(); ++c) {
    auto child = shown_.find(*c);
    if (child == shown_.end()) continue;
    if (child->second.hiding)
      DetachEntity(*c, userData);
    else
      HideEntity(*c, userData);
  }
  // Done while this entity is still in shown_, so DetachEntity can find it and both sides get
  // their detach callbacks before OnHide.
  if (GetParentEntity(entityId)) DetachEntity(entityId, userData);
  // Looked up again because the callbacks above may have removed the entry, for instance through
  // ForgetLogic.
  auto cur = shown_.find(entityId);
  if (cur == shown_.end()) return true;  // gone meanwhile
  EntityLogic* logic = cur->second.logic;
  Trace::Emit("entity_hide", {{"id", entityId}, {"asset", logic->assetName_}});
  Guard("Entity OnHide", [&] { logic->OnHide(false, userData); });
  logic->subscriptions_.Clear();
  // From here on the id is free and look-ups no longer find the entity, so OnRecycle already sees
  // it as gone.
  shown_.erase(entityId);
  std::erase(order_, logic);
  EntityGroup* group = logic->group_;
  if (group) std::erase(group->shown_, logic);
  logic->available_ = false;
  logic->visible_ = false;
  logic->InternalSetVisible(false);
  // The logic may have been moved elsewhere in the scene while shown. Pooled instances belong
  // under the group root.
  if (group && group->root_ && logic->transform()->parent() != group->root_->transform())
    logic->transform()->SetParent(group->root_->transform(), false);
  // Runs before the instance joins the pool, so a show made from inside OnRecycle cannot pick this
  // same instance.
  Guard("Entity OnRecycle", [&] { logic->OnRecycle(); });
  if (group) group->pool_.push_back(logic);
  FireEvent(HideEntityCompleteEventArgs::Create(entityId, logic->assetName_, group, std::move(userData)));
  return true;
}

void EntityComponent::HideAllLoadedEntities() {
  // Hides the most recently shown entity first, so 1, 2, 3 go as 3, 2, 1 when none are attached.
  // The back is read afresh each round because one hide can also remove attached children.
  while (!order_.empty()) {
    EntityLogic* last = order_.back();
    if (!HideEntity(last->id_)) std::erase(order_, last);
  }
  // Shows still in progress are only marked; ShowEntity acts on the mark after OnInit.
  for (int id : loading_) cancelled_.insert(id);
}

EntityLogic* EntityComponent::GetEntity(int entityId) const {
  auto it = shown_.find(entityId);
  return it == shown_.end() ? nullptr : it->second.logic;
}

EntityLogic* EntityComponent::GetEntity(const std::string& assetPath) const {
  for (EntityLogic* l : order_)
    if (l->assetName_ == assetPath) return l;
  return nullptr;
}

std::vector<EntityLogic*> EntityComponent::GetEntities(const std::string& assetPath) const {
  std::vector<EntityLogic*> out;
  for (EntityLogic* l : order_)
    if (l->assetName_ == assetPath) out.push_back(l);
  return out;
}

// The pointer is compared as well as the id, because a pooled logic keeps its old id_. If 7 is
// hidden and another instance is then shown as 7, the old pointer is not valid.
bool EntityComponent::IsValidEntity(const EntityLogic* entity) const {
  if (!entity) return false;
  auto it = shown_.find(entity->id_);
  return it != shown_.end() && it->second.logic == entity;
}

bool EntityComponent::AttachEntity(int childEntityId, int parentEntityId, const std::string& parentTransformPath,
                                   std::any userData) {
  if (childEntityId == parentEntityId) {
    Log::Error("Can not attach entity '" + std::to_string(childEntityId) + "' to itself.");
    return false;
  }
  auto c = shown_.find(childEntityId);
  auto p = shown_.find(parentEntityId);
  if (c == shown_.end() || p == shown_.end()) {
    Log::Error("Can not attach entity '" + std::to_string(childEntityId) + "' to '" + std::to_string(parentEntityId) +
               "': both must be shown.");
    return false;
  }
  // Refuse cycles: the parent must not be below the child.
  for (int up = parentEntityId; up != 0;) {
    // Climbs from the new parent to the top, where parentId 0 ends the loop. With 3 under 2 and 2
    // under 1, attaching 1 to 3 visits 3, 2, 1 and is refused.
    if (up == childEntityId) {
      Log::Error("Can not attach entity '" + std::to_string(childEntityId) + "' below its own child.");
      return false;
    }
    auto u = shown_.find(up);
    up = u == shown_.end() ? 0 : u->second.parentId;
  }
  // Already attached to this parent: nothing moves and no callback runs, even if a different
  // transform path is given.
  if (c->second.parentId == parentEntityId) return true;
  if (c->second.parentId != 0) DetachEntity(childEntityId, userData);
  // The detach callbacks may have hidden either entity, so both entries are fetched again before
  // use.
  c = shown_.find(childEntityId);
  p = shown_.find(parentEntityId);
  if (c == shown_.end() || p == shown_.end()) return false;
  EntityLogic* child = c->second.logic;
  EntityLogic* parent = p->second.logic;
  Transform* parentTransform = parent->transform();
  if (!parentTransformPath.empty()) {
    if (Transform* found = parentTransform->Find(parentTransformPath)) {
      parentTransform = found;
    } else {
      Log::Warning("Can not find transform path '" + parentTransformPath + "' of entity '" +
                   std::to_string(parentEntityId) + "'; the entity's root is used.");
    }
  }
  child->transform()->SetParent(parentTransform, true);
  // Both sides of the link are written before the callbacks, so GetParentEntity and
  // GetChildEntities already agree when OnAttachTo and then OnAttached run.
  c->second.parentId = parentEntityId;
  p->second.children.push_back(childEntityId);
  Guard("Entity OnAttachTo", [&] { child->OnAttachTo(parent, parentTransform, userData); });
  Guard("Entity OnAttached", [&] { parent->OnAttached(child, parentTransform, userData); });
  return true;
}

bool EntityComponent::DetachEntity(int childEntityId, std::any userData) {
  auto c = shown_.find(childEntityId);
  if (c == shown_.end() || c->second.parentId == 0) return false;
  int parentId = c->second.parentId;
  // Cleared before the callbacks, so a nested detach of the same child returns false instead of
  // running them again.
  c->second.parentId = 0;
  EntityLogic* child = c->second.logic;
  EntityLogic* parent = nullptr;
  auto p = shown_.find(parentId);
  // If the parent is no longer shown, the child still gets OnDetachFrom, with a null parent, and
  // OnDetached is skipped.
  if (p != shown_.end()) {
    parent = p->second.logic;
    std::erase(p->second.children, childEntityId);
  }
  if (child->group_ && child->group_->root_) child->transform()->SetParent(child->group_->root_->transform(), true);
  Guard("Entity OnDetachFrom", [&] { child->OnDetachFrom(parent, userData); });
  if (parent) Guard("Entity OnDetached", [&] { parent->OnDetached(child, userData); });
  return true;
}

void EntityComponent::DetachChildEntities(int parentEntityId, std::any userData) {
  auto p = shown_.find(parentEntityId);
  if (p == shown_.end()) return;
  // Copied because each DetachEntity erases from the parent's list.
  std::vector<int> children = p->second.children;
  for (int c : children) DetachEntity(c, userData);
}

EntityLogic* EntityComponent::GetParentEntity(int childEntityId) const {
  auto c = shown_.find(childEntityId);
  if (c == shown_.end() || c->second.parentId == 0) return nullptr;
  return GetEntity(c->second.parentId);
}

std::vector<EntityLogic*> EntityComponent::GetChildEntities(int parentEntityId) const {
  std::vector<EntityLogic*> out;
  auto p = shown_.find(parentEntityId);
  if (p == shown_.end()) return out;
  for (int c : p->second.children)
    if (EntityLogic* l = GetEntity(c)) out.push_back(l);
  return out;
}

void EntityComponent::Update() {
  float dt = Time::deltaTime(), real = Time::unscaledDeltaTime();
  // Callbacks may show or hide entities and so change order_, hence the copy. Entities hidden
  // earlier in this pass fail IsValidEntity and are skipped; newly built ones get their first
  // OnUpdate in the next pass.
  std::vector<EntityLogic*> snapshot = order_;
  for (EntityLogic* l : snapshot) {
    if (!IsValidEntity(l) || (l->group_ != nullptr && l->group_->paused_)) continue;
    Guard("Entity OnUpdate", [&] { l->OnUpdate(dt, real); });
  }
}

// Removes a logic from the bookkeeping without callbacks, events or transform changes. A pooled
// logic fails the validity test and is only taken out of its group's pool.
void EntityComponent::ForgetLogic(EntityLogic* logic) {
  if (IsValidEntity(logic)) {
    auto it = shown_.find(logic->id_);
    int parentId = it->second.parentId;
    // The children stay shown and merely lose their parent link; otherwise their parentId would
    // name an id that may later belong to another entity.
    for (int c : it->second.children) {
      auto ci = shown_.find(c);
      if (ci != shown_.end()) ci->second.parentId = 0;
    }
    if (parentId) {
      auto p = shown_.find(parentId);
      if (p != shown_.end()) std::erase(p->second.children, logic->id_);
    }
    shown_.erase(it);
  }
  std::erase(order_, logic);
  if (logic->group_) {
    std::erase(logic->group_->shown_, logic);
    std::erase(logic->group_->pool_, logic);
  }
  logic->manager_ = nullptr;
}

}  // namespace engine

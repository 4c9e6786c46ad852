#pragma once
// The entity manager. Entities are shown by entity id, logic type, asset path, group and user
// data; the instance is made by the asset registry's builder for the path (or reused from the
// group's hidden instances of the same path and logic type) and the logic is the component of
// that type on its root object, added when the builder did not add one. A show completes inside
// the call: OnInit (new instances only) and OnShow run before it returns, so shows happen in the
// order they are asked for. ShowEntitySuccessEventArgs / ShowEntityFailureEventArgs and
// HideEntityCompleteEventArgs are fired through the event component (queued).
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_set>
#include <vector>

#include "engine/app/EntityGroup.h"
#include "engine/app/EntityLogic.h"
#include "engine/app/FrameworkComponent.h"
#include "engine/core/GameObject.h"

namespace engine {

class Transform;

class EntityComponent : public FrameworkComponent {
 public:
  using LogicFactory = std::function<EntityLogic*(GameObject* root)>;

  EntityComponent() = default;
  ~EntityComponent() override;

  // Group roots are made under this transform (default: this component's object).
  void SetInstanceRoot(Transform* root) { instanceRoot_ = root; }
  bool AddEntityGroup(const std::string& name);
  bool HasEntityGroup(const std::string& name) const { return GetEntityGroup(name) != nullptr; }
  EntityGroup* GetEntityGroup(const std::string& name) const;
  int EntityGroupCount() const { return static_cast<int>(groups_.size()); }

  template <class T>
  bool ShowEntity(int entityId, const std::string& assetPath, const std::string& groupName, std::any userData = {}) {
    return ShowEntity(entityId, std::type_index(typeid(T)), FactoryOf<T>(), assetPath, groupName, 0,
                      std::move(userData));
  }
  template <class T>
  bool ShowEntity(int entityId, const std::string& assetPath, const std::string& groupName, int priority,
                  std::any userData) {
    return ShowEntity(entityId, std::type_index(typeid(T)), FactoryOf<T>(), assetPath, groupName, priority,
                      std::move(userData));
  }
  // Loads are synchronous, so `priority` does not change the order.
  bool ShowEntity(int entityId, std::type_index logicType, LogicFactory factory, const std::string& assetPath,
                  const std::string& groupName, int priority, std::any userData);
  template <class T> static LogicFactory FactoryOf() {
    return [](GameObject* root) -> EntityLogic* {
      if (T* existing = root->GetComponent<T>()) return existing;
      return root->AddComponent<T>();
    };
  }

  // Hides the entity and, first, every entity attached to it. Hiding an id that is still loading
  // cancels the show. False (logged) when there is no such entity.
  bool HideEntity(int entityId, std::any userData = {});
  bool HideEntity(EntityLogic* entity, std::any userData = {});
  void HideAllLoadedEntities();

  bool HasEntity(int entityId) const { return shown_.count(entityId) != 0; }
  bool HasEntity(const std::string& assetPath) const { return GetEntity(assetPath) != nullptr; }
  EntityLogic* GetEntity(int entityId) const;
  EntityLogic* GetEntity(const std::string& assetPath) const;
  std::vector<EntityLogic*> GetEntities(const std::string& assetPath) const;
  std::vector<EntityLogic*> GetAllLoadedEntities() const { return order_; }
  bool IsLoadingEntity(int entityId) const { return loading_.count(entityId) != 0; }
  bool IsValidEntity(const EntityLogic* entity) const;
  int EntityCount() const { return static_cast<int>(shown_.size()); }

  // Attaches child to parent, under the parent's child object at `parentTransformPath` when given
  // (the parent's root when that path is not found, with a warning). The child keeps its world
  // placement and then moves with the parent.
  bool AttachEntity(int childEntityId, int parentEntityId, const std::string& parentTransformPath = "",
                    std::any userData = {});
  bool DetachEntity(int childEntityId, std::any userData = {});
  void DetachChildEntities(int parentEntityId, std::any userData = {});
  EntityLogic* GetParentEntity(int childEntityId) const;
  std::vector<EntityLogic*> GetChildEntities(int parentEntityId) const;

  void Update() override;
  void OnDestroy() override;

  // Called by a logic that is being destroyed.
  void ForgetLogic(EntityLogic* logic);

 private:
  struct Info {
    EntityLogic* logic = nullptr;
    int parentId = 0;
    std::vector<int> children;
    bool hiding = false;
  };
  bool Fail(int entityId, const std::string& assetPath, const std::string& groupName, const std::string& error,
            std::any userData);
  void Unlink();

  Transform* instanceRoot_ = nullptr;
  std::vector<std::unique_ptr<EntityGroup>> groups_;
  std::map<int, Info> shown_;
  std::vector<EntityLogic*> order_;
  std::unordered_set<int> loading_;
  std::unordered_set<int> cancelled_;
};

}  // namespace engine

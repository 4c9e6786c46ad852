#pragma once
// The logic of a shown entity: a behaviour on the root object of the entity's instance. The
// entity component calls OnInit once per instance, then OnShow at every show and OnHide at every
// hide (instances are reused after a hide), OnUpdate every frame while shown, and the attach and
// detach notifications while shown.
#include <any>
#include <string>
#include <typeindex>

#include "engine/app/EventSubscriptions.h"
#include "engine/core/Behaviour.h"

namespace engine {

class EntityComponent;
class EntityGroup;
class Transform;

class EntityLogic : public Behaviour {
 public:
  EntityLogic() = default;
  EntityLogic(const EntityLogic&) = delete;
  ~EntityLogic() override;

  int Id() const { return id_; }
  const std::string& EntityAssetName() const { return assetName_; }
  EntityGroup* entityGroup() const { return group_; }
  EntityComponent* entityManager() const { return manager_; }
  std::type_index logicType() const { return typeid(*this); }
  // Shown (between OnShow and OnHide).
  bool Available() const { return available_; }
  bool Visible() const { return available_ && visible_; }
  void SetVisible(bool visible);
  // The display name, which is the instance object's name.
  const std::string& Name() const;
  void SetName(const std::string& name);
  Transform* CachedTransform() const { return transform(); }

  // Subscribes one of the derived class's handlers to the event class E until this entity is
  // hidden or destroyed (see EventSubscriptions). False without an event component.
  template <class E, class T> bool Subscribe(EventComponent* events, void (T::*handler)(const E&)) {
    return subscriptions_.Add(events, static_cast<T*>(this), handler);
  }
  template <class E, class T> bool Subscribe(EventComponent* events, void (T::*handler)(void* sender, const E&)) {
    return subscriptions_.Add(events, static_cast<T*>(this), handler);
  }
  EventSubscriptions& subscriptions() { return subscriptions_; }

  virtual void OnInit(const std::any& userData);
  virtual void OnRecycle();
  virtual void OnShow(const std::any& userData);
  virtual void OnHide(bool isShutdown, const std::any& userData);
  virtual void ResetLayer();
  virtual void OnAttached(EntityLogic* childEntity, Transform* parentTransform, const std::any& userData);
  virtual void OnDetached(EntityLogic* childEntity, const std::any& userData);
  virtual void OnAttachTo(EntityLogic* parentEntity, Transform* parentTransform, const std::any& userData);
  virtual void OnDetachFrom(EntityLogic* parentEntity, const std::any& userData);
  virtual void OnUpdate(float elapseSeconds, float realElapseSeconds);
  // Shows or hides the instance object.
  virtual void InternalSetVisible(bool visible);

 private:
  friend class EntityComponent;
  int id_ = 0;
  std::string assetName_;
  EntityGroup* group_ = nullptr;
  EntityComponent* manager_ = nullptr;
  bool available_ = false;
  bool visible_ = false;
  EventSubscriptions subscriptions_;
};

}  // namespace engine

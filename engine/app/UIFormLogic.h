#pragma once
// The logic of an open form: a behaviour on the root object of the form's instance, placed there
// by the form's builder. The UI component calls OnInit once per instance, OnOpen at every open and
// OnClose at every close (instances are reused after a close), OnUpdate every frame while open,
// and the group notifications: OnPause/OnResume (a form above pauses the ones it covers when it
// was opened with pause-covered), OnCover/OnReveal (another form is above / this one is on top
// again), OnDepthChanged (its place in the group or the group's depth changed) and OnRefocus.
// A paused form stays visible (hiding it would also stop its routines) but gets no OnUpdate.
#include <any>
#include <string>

#include "engine/app/EventSubscriptions.h"
#include "engine/core/Behaviour.h"

namespace engine {

class Transform;
class UIComponent;
class UIGroup;

class UIFormLogic : public Behaviour {
 public:
  UIFormLogic() = default;
  UIFormLogic(const UIFormLogic&) = delete;
  ~UIFormLogic() override;

  int SerialId() const { return serialId_; }
  const std::string& UIFormAssetName() const { return assetName_; }
  UIGroup* uiGroup() const { return group_; }
  UIComponent* uiManager() const { return manager_; }
  // 1 for the bottom form of the group, the form count for the top one.
  int DepthInUIGroup() const { return depthInUIGroup_; }
  bool PauseCoveredUIForm() const { return pauseCoveredUIForm_; }
  // Open (between OnOpen and OnClose).
  bool Available() const { return available_; }
  bool Visible() const { return available_ && visible_; }
  void SetVisible(bool visible);
  const std::string& Name() const;
  void SetName(const std::string& name);
  Transform* CachedTransform() const { return transform(); }

  // Subscribes one of the derived class's handlers to the event class E until this form is
  // closed or destroyed (see EventSubscriptions). False without an event component.
  template <class E, class T> bool Subscribe(EventComponent* events, void (T::*handler)(const E&)) {
    return subscriptions_.Add(events, static_cast<T*>(this), handler);
  }
  template <class E, class T> bool Subscribe(EventComponent* events, void (T::*handler)(void* sender, const E&)) {
    return subscriptions_.Add(events, static_cast<T*>(this), handler);
  }
  EventSubscriptions& subscriptions() { return subscriptions_; }

  virtual void OnInit(const std::any& userData);
  virtual void OnRecycle();
  virtual void OnOpen(const std::any& userData);
  virtual void OnClose(bool isShutdown, const std::any& userData);
  virtual void OnPause();
  virtual void OnResume();
  virtual void OnCover();
  virtual void OnReveal();
  virtual void OnRefocus(const std::any& userData);
  virtual void OnUpdate(float elapseSeconds, float realElapseSeconds);
  virtual void OnDepthChanged(int uiGroupDepth, int depthInUIGroup);
  virtual void InternalSetVisible(bool visible);

 private:
  friend class UIComponent;
  friend class UIGroup;
  int serialId_ = 0;
  std::string assetName_;
  UIGroup* group_ = nullptr;
  UIComponent* manager_ = nullptr;
  int depthInUIGroup_ = 0;
  int notifiedGroupDepth_ = -1;
  int notifiedDepth_ = -1;
  bool pauseCoveredUIForm_ = false;
  bool available_ = false;
  bool visible_ = false;
  EventSubscriptions subscriptions_;
};

}  // namespace engine

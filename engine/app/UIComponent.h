#pragma once
// The UI form manager. OpenUIForm makes the form from the asset registry's builder for the path
// (or reuses a closed instance of it), puts it on top of its group, runs OnInit (new instances
// only), OnOpen and the group's refresh before it returns, and returns the form's serial id (from
// 1). OpenUIFormSuccessEventArgs / OpenUIFormFailureEventArgs (carrying that id) and
// CloseUIFormCompleteEventArgs are fired through the event component (queued).
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/app/FrameworkComponent.h"
#include "engine/app/UIFormLogic.h"
#include "engine/app/UIGroup.h"

namespace engine {

class GameObject;
class Transform;

class UIComponent : public FrameworkComponent {
 public:
  // Makes a group's root object (for instance one with its own canvas); the default is a plain
  // object named "UI Group - <name>".
  using GroupRootFactory = std::function<GameObject*(const std::string& name, int depth, Transform* parent)>;

  UIComponent() = default;
  ~UIComponent() override;

  // Group roots are made under this transform (default: this component's object).
  void SetInstanceRoot(Transform* root) { instanceRoot_ = root; }
  void SetGroupRootFactory(GroupRootFactory factory) { groupRootFactory_ = std::move(factory); }
  bool AddUIGroup(const std::string& name, int depth = 0);
  bool HasUIGroup(const std::string& name) const { return GetUIGroup(name) != nullptr; }
  UIGroup* GetUIGroup(const std::string& name) const;
  std::vector<UIGroup*> GetAllUIGroups() const;
  int UIGroupCount() const { return static_cast<int>(groups_.size()); }

  int OpenUIForm(const std::string& assetPath, const std::string& groupName, bool pauseCoveredUIForm = false,
                 std::any userData = {});
  // Closing a form that is still being made cancels its open. False (logged) when not open.
  bool CloseUIForm(int serialId, std::any userData = {});
  bool CloseUIForm(UIFormLogic* form, std::any userData = {});
  void CloseAllLoadedUIForms(std::any userData = {});
  // Puts an open form on top of its group again.
  void RefocusUIForm(UIFormLogic* form, std::any userData = {});

  bool HasUIForm(int serialId) const { return GetUIForm(serialId) != nullptr; }
  bool HasUIForm(const std::string& assetPath) const { return GetUIForm(assetPath) != nullptr; }
  UIFormLogic* GetUIForm(int serialId) const;
  UIFormLogic* GetUIForm(const std::string& assetPath) const;
  std::vector<UIFormLogic*> GetUIForms(const std::string& assetPath) const;
  std::vector<UIFormLogic*> GetAllLoadedUIForms() const;
  bool IsLoadingUIForm(int serialId) const { return loading_.count(serialId) != 0; }
  bool IsLoadingUIForm(const std::string& assetPath) const;
  bool IsValidUIForm(const UIFormLogic* form) const;

  void Update() override;
  void OnDestroy() override;

  // Called by a form logic that is being destroyed.
  void ForgetLogic(UIFormLogic* logic);

 private:
  int Fail(int serialId, const std::string& assetPath, const std::string& groupName, bool pauseCovered,
           const std::string& error, std::any userData);
  void Unlink();

  Transform* instanceRoot_ = nullptr;
  GroupRootFactory groupRootFactory_;
  std::vector<std::unique_ptr<UIGroup>> groups_;
  std::vector<UIFormLogic*> pool_;  // closed instances
  std::unordered_set<int> loading_;
  std::vector<std::pair<int, std::string>> loadingAssets_;
  std::unordered_set<int> cancelled_;
  int serial_ = 0;
};

}  // namespace engine

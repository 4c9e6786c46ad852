/*
 * Opens, closes and updates UI forms, which live in named groups while open and in a pool by asset
 * path once closed. OpenUIForm reuses a pooled form or builds and initialises a new one, then adds
 * it to its group, calls OnOpen and fires an event. CloseUIForm runs the reverse path and puts the
 * form back in the pool. Form callbacks can call back into the component, so the order of state
 * changes around them matters, and IsValidUIForm decides whether a form counts as open.
 */
#include "engine/app/UIComponent.h"

#include <algorithm>
#include <exception>

#include "engine/app/CloseUIFormCompleteEventArgs.h"
#include "engine/app/OpenUIFormFailureEventArgs.h"
#include "engine/app/OpenUIFormSuccessEventArgs.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/PressGate.h"

namespace engine {

namespace {
// Keeps an exception in a form's callback from leaving the component halfway through an open,
// close or update: it is logged and the remaining steps still run.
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

UIComponent::~UIComponent() { Unlink(); }

void UIComponent::OnDestroy() { Unlink(); }

// Clears the back pointers of open and pooled forms, which may outlive the component. Both
// OnDestroy and the destructor call it; a second call finds the lists empty.
void UIComponent::Unlink() {
  for (auto& g : groups_) {
    for (auto& f : g->forms_) f.logic->manager_ = nullptr;
    g->forms_.clear();
  }
  for (UIFormLogic* l : pool_) l->manager_ = nullptr;
  pool_.clear();
}

bool UIComponent::AddUIGroup(const std::string& name, int depth) {
  if (name.empty() || HasUIGroup(name)) {
    if (!name.empty()) Log::Warning("UI group '" + name + "' is already exist.");
    return false;
  }
  // Groups go under the instance root if there is one, else under this component's own object,
  // else they have no parent.
  Transform* parent = instanceRoot_ ? instanceRoot_ : (gameObject() ? transform() : nullptr);
  GameObject* root =
      groupRootFactory_ ? groupRootFactory_(name, depth, parent) : GameObject::Create("UI Group - " + name, parent);
  groups_.push_back(std::make_unique<UIGroup>(name, depth, root));
  return true;
}

UIGroup* UIComponent::GetUIGroup(const std::string& name) const {
  for (auto& g : groups_)
    if (g->name_ == name) return g.get();
  return nullptr;
}

std::vector<UIGroup*> UIComponent::GetAllUIGroups() const {
  std::vector<UIGroup*> out;
  for (auto& g : groups_) out.push_back(g.get());
  return out;
}

// Logs and fires the failure event, then returns the serial id, so the value OpenUIForm gives back
// does not tell success from failure.
int UIComponent::Fail(int serialId, const std::string& assetPath, const std::string& groupName, bool pauseCovered,
                      const std::string& error, std::any userData) {
  Log::Error("Open UI form '" + assetPath + "' failed: " + error);
  FireEvent(
      OpenUIFormFailureEventArgs::Create(serialId, assetPath, groupName, pauseCovered, error, std::move(userData)));
  return serialId;
}

int UIComponent::OpenUIForm(const std::string& assetPath, const std::string& groupName, bool pauseCoveredUIForm,
                            std::any userData) {
  // Each attempt takes a new number, starting the count from the initial serial_ plus one, even if
  // it then fails.
  int serialId = ++serial_;
  UIGroup* group = GetUIGroup(groupName);
  if (!group)
    return Fail(serialId, assetPath, groupName, pauseCoveredUIForm, "UI group '" + groupName + "' is not exist.",
                userData);
  Transform* groupRoot = group->root_ ? group->root_->transform() : nullptr;
  UIFormLogic* logic = nullptr;
  // A pooled form is matched by asset path alone and may come from another group, so it is moved
  // under this group's root below. OnInit is not run on it again.
  for (auto it = pool_.begin(); it != pool_.end(); ++it) {
    if ((*it)->assetName_ == assetPath) {
      logic = *it;
      pool_.erase(it);
      break;
    }
  }
  if (logic) {
    if (groupRoot && logic->transform()->parent() != groupRoot) logic->transform()->SetParent(groupRoot, false);
  } else {
    // The id counts as loading during Build and OnInit, so a CloseUIForm call made from inside
    // them is recorded as a cancellation.
    loading_.insert(serialId);
    loadingAssets_.emplace_back(serialId, assetPath);
    auto done = [&] {
      loading_.erase(serialId);
      std::erase_if(loadingAssets_, [&](auto& p) { return p.first == serialId; });
    };
    GameObject* root = AssetRegistry::Get().Build(assetPath, groupRoot);
    if (!root) {
      done();
      // A cancellation noted during the failed build is dropped along with the loading entry.
      cancelled_.erase(serialId);
      return Fail(serialId, assetPath, groupName, pauseCoveredUIForm, "Can not load UI form asset '" + assetPath + "'.",
                  userData);
    }
    logic = root->GetComponent<UIFormLogic>();
    if (!logic) {
      done();
      cancelled_.erase(serialId);
      GameObject::Destroy(root);
      return Fail(serialId, assetPath, groupName, pauseCoveredUIForm,
                  "UI form logic of '" + assetPath + "' is invalid.", userData);
    }
    // Set before OnInit, so the callback can already see its manager, serial id and group.
    logic->manager_ = this;
    logic->assetName_ = assetPath;
    logic->serialId_ = serialId;
    logic->group_ = group;
    // Active while it initialises, so look-ups of active children find them.
    Guard("UI form OnInit", [&] { logic->OnInit(userData); });
    done();
    // Cancelled while loading: the initialised form goes hidden into the pool for a later open.
    // OnOpen is not called and neither open event fires.
    if (cancelled_.erase(serialId)) {
      logic->InternalSetVisible(false);
      logic->group_ = nullptr;
      pool_.push_back(logic);
      return serialId;
    }
  }
  // A pooled form still carries the values of its last opening, so they are all set anew before it
  // joins the group and OnOpen runs.
  logic->serialId_ = serialId;
  logic->group_ = group;
  logic->pauseCoveredUIForm_ = pauseCoveredUIForm;
  logic->notifiedDepth_ = -1;
  logic->notifiedGroupDepth_ = -1;
  logic->available_ = true;
  logic->visible_ = true;
  logic->InternalSetVisible(true);
  group->Add(logic);
  // Fingers already down when the form opens were meant for what lay there before.
  PressGate::Of(logic->gameObject()).Opened();
  // userData is passed on here and moved only into the final event, so OnInit and OnOpen both see
  // it intact.
  Guard("UI form OnOpen", [&] { logic->OnOpen(userData); });
  group->Refresh();
  FireEvent(OpenUIFormSuccessEventArgs::Create(logic, serialId, 0, std::move(userData)));
  return serialId;
}

bool UIComponent::CloseUIForm(int serialId, std::any userData) {
  // The form is not in a group yet, so only a mark is left; OpenUIForm acts on it after OnInit.
  if (loading_.count(serialId)) {
    cancelled_.insert(serialId);
    return true;
  }
  UIFormLogic* form = GetUIForm(serialId);
  if (!form) {
    Log::Warning("Can not find UI form '" + std::to_string(serialId) + "'.");
    return false;
  }
  return CloseUIForm(form, std::move(userData));
}

bool UIComponent::CloseUIForm(UIFormLogic* form, std::any userData) {
  if (!IsValidUIForm(form)) {
    Log::Warning("Can not close a UI form that is not open.");
    return false;
  }
  // Group and serial id are kept in locals because the closing event needs them after group_ has
  // been cleared.
  UIGroup* group = form->group_;
  int serialId = form->serialId_;
  // Removed before OnClose, so a nested attempt to close the same form from its callback is
  // refused as not open.
  group->Remove(form);
  Guard("UI form OnClose", [&] { form->OnClose(false, userData); });
  form->subscriptions_.Clear();
  group->Refresh();
  form->available_ = false;
  form->visible_ = false;
  form->InternalSetVisible(false);
  Guard("UI form OnRecycle", [&] { form->OnRecycle(); });
  form->group_ = nullptr;
  // The form joins the pool only after OnClose and OnRecycle, so opening the same asset from
  // either callback cannot pick up a form that is still closing.
  pool_.push_back(form);
  FireEvent(CloseUIFormCompleteEventArgs::Create(serialId, form->assetName_, group, std::move(userData)));
  return true;
}

void UIComponent::CloseAllLoadedUIForms(std::any userData) {
  // Works on a copy of the list and checks each form again, since closing one may close others
  // through its callbacks.
  for (UIFormLogic* f : GetAllLoadedUIForms())
    if (IsValidUIForm(f)) CloseUIForm(f, userData);
  // Forms still in Build or OnInit are cancelled as well, so they end up in the pool instead of
  // opening.
  for (int id : loading_) cancelled_.insert(id);
}

void UIComponent::RefocusUIForm(UIFormLogic* form, std::any userData) {
  if (!IsValidUIForm(form)) {
    Log::Warning("Can not refocus a UI form that is not open.");
    return;
  }
  form->group_->MoveToTop(form);
  // The group is refreshed before OnRefocus, so the callback runs with the new order in place.
  form->group_->Refresh();
  Guard("UI form OnRefocus", [&] { form->OnRefocus(userData); });
}

UIFormLogic* UIComponent::GetUIForm(int serialId) const {
  for (auto& g : groups_)
    if (UIFormLogic* f = g->GetUIForm(serialId)) return f;
  return nullptr;
}

UIFormLogic* UIComponent::GetUIForm(const std::string& assetPath) const {
  for (auto& g : groups_)
    if (UIFormLogic* f = g->GetUIForm(assetPath)) return f;
  return nullptr;
}

std::vector<UIFormLogic*> UIComponent::GetUIForms(const std::string& assetPath) const {
  std::vector<UIFormLogic*> out;
  for (auto& g : groups_)
    for (UIFormLogic* f : g->GetUIForms(assetPath)) out.push_back(f);
  return out;
}

std::vector<UIFormLogic*> UIComponent::GetAllLoadedUIForms() const {
  std::vector<UIFormLogic*> out;
  for (auto& g : groups_)
    for (UIFormLogic* f : g->GetAllUIForms()) out.push_back(f);
  return out;
}

bool UIComponent::IsLoadingUIForm(const std::string& assetPath) const {
  for (auto& [id, path] : loadingAssets_)
    if (path == assetPath) return true;
  return false;
}

// The flags alone do not suffice: during OnClose a form is still available and has its group, but
// is no longer found in it.
bool UIComponent::IsValidUIForm(const UIFormLogic* form) const {
  return form && form->available_ && form->group_ && form->manager_ == this &&
         const_cast<UIGroup*>(form->group_)->Find(form) != nullptr;
}

void UIComponent::Update() {
  float dt = Time::deltaTime(), real = Time::unscaledDeltaTime();
  // Per group from the top, down to the first paused form: paused forms do not update.
  std::vector<UIFormLogic*> forms;
  for (auto& g : groups_) {
    for (auto& f : g->forms_) {
      if (f.paused) break;
      forms.push_back(f.logic);
    }
  }
  // The forms were collected first because OnUpdate may open or close forms and change the lists.
  // One closed by an earlier callback in this frame is skipped; one opened now waits for the next
  // Update.
  for (UIFormLogic* f : forms) {
    if (!IsValidUIForm(f)) continue;
    Guard("UI form OnUpdate", [&] { f->OnUpdate(dt, real); });
  }
}

// Removes the form from groups and pool alike, so no later look-up or reuse returns it.
void UIComponent::ForgetLogic(UIFormLogic* logic) {
  for (auto& g : groups_) g->Forget(logic);
  std::erase(pool_, logic);
  logic->manager_ = nullptr;
}

}  // namespace engine

/*
 * Keeps a stack of forms, top first, and tells each form what its place means for it. Add,
 * MoveToTop and Forget just change the list; the forms learn of it at the next Refresh, which
 * compares each form's recorded state with its new place and notifies the differences. Callbacks
 * may change the list, so entries are looked up again before being used after one.
 */
#include "engine/app/UIGroup.h"

#include <algorithm>

#include "engine/app/UIFormLogic.h"

namespace engine {

void UIGroup::SetDepth(int depth) {
  if (depth_ == depth) return;
  depth_ = depth;
  // The handler runs before Refresh, so the root already has its new depth when the forms get
  // OnDepthChanged.
  if (depthHandler_) depthHandler_(*this, depth_);
  Refresh();
}

void UIGroup::SetDepthHandler(std::function<void(UIGroup& group, int depth)> handler) {
  depthHandler_ = std::move(handler);
  // Called at once, so a new handler learns the current depth without waiting for a change.
  if (depthHandler_) depthHandler_(*this, depth_);
}

void UIGroup::SetPause(bool pause) {
  if (pause_ == pause) return;
  pause_ = pause;
  Refresh();
}

UIFormLogic* UIGroup::GetUIForm(int serialId) const {
  for (auto& f : forms_)
    if (f.logic->SerialId() == serialId) return f.logic;
  return nullptr;
}

UIFormLogic* UIGroup::GetUIForm(const std::string& assetPath) const {
  for (auto& f : forms_)
    if (f.logic->UIFormAssetName() == assetPath) return f.logic;
  return nullptr;
}

std::vector<UIFormLogic*> UIGroup::GetUIForms(const std::string& assetPath) const {
  std::vector<UIFormLogic*> out;
  for (auto& f : forms_)
    if (f.logic->UIFormAssetName() == assetPath) out.push_back(f.logic);
  return out;
}

std::vector<UIFormLogic*> UIGroup::GetAllUIForms() const {
  std::vector<UIFormLogic*> out;
  for (auto& f : forms_) out.push_back(f.logic);
  return out;
}

UIGroup::FormInfo* UIGroup::Find(const UIFormLogic* logic) {
  for (auto& f : forms_)
    if (f.logic == logic) return &f;
  return nullptr;
}

// Starts as paused and covered, so the first Refresh finds a difference and sends OnResume and
// OnReveal if the form is on top of an unpaused group.
void UIGroup::Add(UIFormLogic* logic) { forms_.insert(forms_.begin(), FormInfo{logic, true, true}); }

void UIGroup::Remove(UIFormLogic* logic) {
  if (FormInfo* f = Find(logic)) {
    if (!f->covered) {
      f->covered = true;
      logic->OnCover();
    }
    // OnCover may have erased or moved the entry, so the pointer from before the call cannot be
    // reused.
    if ((f = Find(logic)) && !f->paused) {
      f->paused = true;
      logic->OnPause();
    }
  }
  Forget(logic);
}

void UIGroup::Forget(UIFormLogic* logic) {
  forms_.erase(std::remove_if(forms_.begin(), forms_.end(), [&](const FormInfo& f) { return f.logic == logic; }),
               forms_.end());
}

void UIGroup::MoveToTop(UIFormLogic* logic) {
  auto it = std::find_if(forms_.begin(), forms_.end(), [&](const FormInfo& f) { return f.logic == logic; });
  if (it == forms_.end() || it == forms_.begin()) return;
  // Copied because erase invalidates the iterator; the flags travel along, so Refresh sends
  // nothing the form already knows.
  FormInfo info = *it;
  forms_.erase(it);
  forms_.insert(forms_.begin(), info);
}

void UIGroup::Refresh() {
  // The notifications may open or close forms: walk a copy and look each form up again.
  std::vector<UIFormLogic*> stack = GetAllUIForms();
  bool pause = pause_;
  bool cover = false;
  int depth = static_cast<int>(stack.size());
  // Example, top first: A, B (opened with pause-covered), C in an unpaused group. A gets depth 3
  // and ends running and revealed, B gets depth 2 and ends running but covered, C gets depth 1 and
  // ends covered and paused.
  for (UIFormLogic* logic : stack) {
    FormInfo* f = Find(logic);
    if (!f) continue;
    logic->depthInUIGroup_ = depth;
    if (logic->notifiedGroupDepth_ != depth_ || logic->notifiedDepth_ != depth) {
      // Recorded before the call, so a Refresh started inside OnDepthChanged does not send the
      // same depth again.
      logic->notifiedGroupDepth_ = depth_;
      logic->notifiedDepth_ = depth;
      logic->OnDepthChanged(depth_, depth);
      if (!(f = Find(logic))) continue;
    }
    --depth;
    if (pause) {
      if (!f->covered) {
        f->covered = true;
        logic->OnCover();
        if (!(f = Find(logic))) continue;
      }
      if (!f->paused) {
        f->paused = true;
        logic->OnPause();
      }
      continue;
    }
    if (f->paused) {
      f->paused = false;
      logic->OnResume();
      if (!(f = Find(logic))) continue;
    }
    // Set after this form's own pause handling, so it affects the forms below and not this one.
    if (logic->PauseCoveredUIForm()) pause = true;
    if (cover) {
      if (!f->covered) {
        f->covered = true;
        logic->OnCover();
      }
    } else {
      if (f->covered) {
        f->covered = false;
        logic->OnReveal();
      }
      cover = true;
    }
  }
}

}  // namespace engine

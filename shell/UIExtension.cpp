/*
 * Opens, finds, counts and closes UI forms by looking up their table row and passing it to
 * UIExtensionBase. IsShowForm acts as a single slot for the "Third" group: OpenUIForm takes it and
 * CloseUIForm gives it back. An awaited open keeps one shared task and serial id, which the event
 * handlers match against incoming open events. The routines at the end move one value a little
 * each frame until it reaches its target.
 */
#include "shell/UIExtension.h"

#include <algorithm>

#include "engine/app/EventComponent.h"
#include "engine/app/EventSubscriptions.h"
#include "engine/app/OpenUIFormFailureEventArgs.h"
#include "engine/app/OpenUIFormSuccessEventArgs.h"
#include "engine/app/UIComponent.h"
#include "engine/app/UIGroup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "framework/GameEntryBase.h"
#include "framework/UIExtensionBase.h"
#include "framework/VornDebug.h"
#include "shell/DataTableRows.h"
#include "shell/UiForm.h"
#include "shell/datatable/VornUIFormInfo.h"

namespace Vorn::Main {

namespace {

// One step of a timed routine: the value `elapsed` seconds into a move from `start` to `target`.
float Step(float start, float target, float elapsed, float duration) {
  // The clamp stops a long last frame from overshooting: from 1 to 0 over 2 seconds, 0.5 seconds
  // gives 0.75 and 2.3 seconds gives 0. The duration must be above zero, which the callers' loop
  // conditions ensure.
  return start + std::clamp(elapsed / duration, 0.0f, 1.0f) * (target - start);
}

}  // namespace

// Frees the "Third" slot even if the last such form was never closed through CloseUIForm.
void UIExtension::Init() {
  IsShowForm = false;
  s_UIFormSerialId.reset();
}

VornUIFormInfo* UIExtension::GetUIFormInfo(int uiFormId) { return DataTableRows<VornUIFormInfo>::Get(uiFormId); }

std::optional<int> UIExtension::OpenUIForm(engine::UIComponent* uiComponent, int uiFormId, std::any userData) {
  VornUIFormInfo* row = GetUIFormInfo(uiFormId);
  if (!row) {
    VornDebug::LogWarning("Can not load UI form '" + std::to_string(uiFormId) + "' from data table.");
    return std::nullopt;
  }
  // Both early exits come before the slot is touched, so a missing row or component cannot block
  // later "Third" forms.
  if (!uiComponent) return std::nullopt;
  const bool third = row->UIGroupName() == ThirdGroupName;
  if (third) {
    if (IsShowForm) return std::nullopt;
    // Taken before the open, so that a further "Third" open made while this one is running is
    // already refused.
    IsShowForm = true;
  }
  std::optional<int> serialId = UIExtensionBase::OpenUIForm(uiComponent, *row, std::move(userData));
  // A refused open (a single-instance form already open or loading) opened nothing, and a serial id
  // that is neither open nor loading has failed at once (no template, no form logic, no such
  // group): neither may keep the "Third" slot taken above.
  if (third && (!serialId || (!uiComponent->HasUIForm(*serialId) && !uiComponent->IsLoadingUIForm(*serialId))))
    IsShowForm = false;
  return serialId;
}

bool UIExtension::HasUIForm(engine::UIComponent* uiComponent, int uiFormId, const std::string& uiGroupName) {
  VornUIFormInfo* row = GetUIFormInfo(uiFormId);
  return row && UIExtensionBase::HasUIForm(uiComponent, *row, uiGroupName);
}

// An id without a row counts as not loading, and no warning is logged; HasUIForm treats it the
// same way.
bool UIExtension::IsLoadingUIForm(engine::UIComponent* uiComponent, int uiFormId) {
  VornUIFormInfo* row = GetUIFormInfo(uiFormId);
  return row && UIExtensionBase::IsLoadingUIForm(uiComponent, *row);
}

UiForm* UIExtension::GetUIForm(engine::UIComponent* uiComponent, int uiFormId, const std::string& uiGroupName) {
  VornUIFormInfo* row = GetUIFormInfo(uiFormId);
  if (!row) return nullptr;
  // A form that is open but does not derive from UiForm also gives nullptr, so this result does
  // not prove that nothing is open. HasUIForm or GetUIForms answer that.
  return dynamic_cast<UiForm*>(UIExtensionBase::GetUIForm(uiComponent, *row, uiGroupName));
}

std::vector<engine::UIFormLogic*> UIExtension::GetUIForms(engine::UIComponent* uiComponent, UIFormId uiFormId) {
  VornUIFormInfo* row = GetUIFormInfo(uiFormId);
  if (!row) {
    engine::Log::Warning("Can not load UI form '" + UIFormIdName(uiFormId) + "' from data table.");
    return {};
  }
  return UIExtensionBase::GetUIForms(uiComponent, *row);
}

void UIExtension::CloseUIForm(engine::UIComponent* uiComponent, UIFormId uiFormId) {
  // Any open form of that id closes, whichever form base it derives from (the match flow's forms
  // do not derive from UiForm).
  VornUIFormInfo* row = GetUIFormInfo(uiFormId);
  engine::UIFormLogic* form = nullptr;
  if (row)
    for (engine::UIFormLogic* open : UIExtensionBase::GetUIForms(uiComponent, *row))
      if (open) {
        // The first non-null form is taken, so with several instances open one call closes just
        // one of them.
        form = open;
        break;
      }
  if (!form) {
    engine::Log::Warning("Can not close UI form '" + UIFormIdName(uiFormId) + "'");
    return;
  }
  CloseUIForm(uiComponent, form);
}

void UIExtension::CloseUIForm(engine::UIComponent* uiComponent, engine::UIFormLogic* uiForm) {
  if (!uiComponent || !uiForm) return;
  engine::UIGroup* group = uiForm->uiGroup();
  // Worked out before the close, so it does not depend on what closing does to the form or its
  // group.
  const bool third = group && group->Name() == ThirdGroupName;
  uiComponent->CloseUIForm(uiForm);
  if (third) IsShowForm = false;
}

int UIExtension::GetIUIGroup(engine::UIComponent* uiComponent) {
  return GetIUICount(uiComponent, SecondGroupName) + GetIUICount(uiComponent, ThirdGroupName);
}

// A null component or an unknown group counts as 0, which lets GetIUIGroup add its two groups
// without checks.
int UIExtension::GetIUICount(engine::UIComponent* uiComponent, const std::string& GroupName) {
  engine::UIGroup* group = uiComponent ? uiComponent->GetUIGroup(GroupName) : nullptr;
  return group ? group->UIFormCount() : 0;
}

int UIExtension::GetIUIGroup(engine::UIComponent* uiComponent, const std::string* uiGroupName) {
  if (!uiGroupName) return 0;
  return GetIUICount(uiComponent, *uiGroupName);
}

// Being nested, it can reach the private static handlers; its one instance gives the subscriptions
// an object to belong to.
struct UIExtension::OpenEvents {
  void OnSuccess(const engine::OpenUIFormSuccessEventArgs& e) { OnOpenUIFormSuccess(e); }
  void OnFailure(const engine::OpenUIFormFailureEventArgs& e) { OnOpenUIFormFailure(e); }
};

// The component argument is not used; the subscriptions go to GameEntryBase::Event.
void UIExtension::InitEvent(engine::UIComponent*) {
  // Held for the process: an event component already subscribed is not subscribed again, and
  // one that has gone is skipped.
  static OpenEvents owner;
  static engine::EventSubscriptions subscriptions;
  subscriptions.Add(GameEntryBase::Event, &owner, &OpenEvents::OnSuccess);
  subscriptions.Add(GameEntryBase::Event, &owner, &OpenEvents::OnFailure);
}

// Only one open can be awaited at a time. A second call replaces the shared task and serial id,
// and an earlier task still pending is then never completed.
std::shared_ptr<UIExtension::UIFormTask> UIExtension::AwaitOpenUIForm(engine::UIComponent* uiComponent, int uiFormId,
                                                                      std::any userData) {
  auto task = std::make_shared<UIFormTask>();
  s_UIFormTcs = task;
  s_UIFormSerialId = OpenUIForm(uiComponent, uiFormId, std::move(userData));
  return task;
}

void UIExtension::OnOpenUIFormSuccess(const engine::OpenUIFormSuccessEventArgs& e) {
  // Events of other opens pass through here too: while serial 12 is awaited, one for 11 is
  // ignored.
  if (!s_UIFormTcs || !s_UIFormSerialId || *s_UIFormSerialId != e.SerialId) return;
  // The shared pointer is cleared before the task is completed, so a repeated event finds nothing
  // to do. The result is set ahead of IsCompleted, so whoever sees the flag can read it.
  auto task = std::move(s_UIFormTcs);
  s_UIFormTcs = nullptr;
  task->Result = e.UIForm;
  task->IsCompleted = true;
}

void UIExtension::OnOpenUIFormFailure(const engine::OpenUIFormFailureEventArgs& e) {
  if (!s_UIFormTcs || !s_UIFormSerialId || *s_UIFormSerialId != e.SerialId) return;
  auto task = std::move(s_UIFormTcs);
  s_UIFormTcs = nullptr;
  task->ErrorMessage = e.ErrorMessage;
  // A failed task is completed as well, with Result left null, so a waiter must check IsFaulted
  // before using the form.
  task->IsFaulted = true;
  task->IsCompleted = true;
}

// The first step is made before the first wait. From 0 to 1 over 1 second with 0.4-second frames,
// the values are 0.4, 0.8 and 1. The pointer is checked only at the start, so the canvas group
// must outlive the routine.
engine::Routine UIExtension::FadeToAlpha(engine::CanvasGroup* canvasGroup, float alpha, float duration) {
  if (!canvasGroup) co_return;
  float elapsed = 0;
  const float start = canvasGroup->alpha();
  while (duration > elapsed) {
    elapsed += engine::Time::deltaTime();
    canvasGroup->SetAlpha(Step(start, alpha, elapsed, duration));
    co_await engine::WaitForEndOfFrame();
  }
  // Lands exactly on the target, and is the only step when the duration is 0 or less.
  canvasGroup->SetAlpha(alpha);
}

engine::Routine UIExtension::SclaeTo(engine::CanvasGroup* canvasGroup, float value, float duration) {
  if (!canvasGroup) co_return;
  engine::Transform* t = canvasGroup->gameObject()->transform();
  float elapsed = 0;
  // Only x is read, while each step writes all three axes, so an uneven scale becomes even at the
  // first step.
  const float start = t->localScale().x;
  while (duration > elapsed) {
    elapsed += engine::Time::deltaTime();
    float v = Step(start, value, elapsed, duration);
    t->SetLocalScale({v, v, v});
    co_await engine::WaitForEndOfFrame();
  }
  t->SetLocalScale({value, value, value});
}

// Follows the same pattern as FadeToAlpha: from 10 to 20 over 2 seconds with half-second frames,
// the slider shows 12.5, 15, 17.5 and 20.
engine::Routine UIExtension::SmoothValue(engine::Slider* slider, float value, float duration) {
  if (!slider) co_return;
  float elapsed = 0;
  const float start = slider->value();
  while (duration > elapsed) {
    elapsed += engine::Time::deltaTime();
    slider->SetValue(Step(start, value, elapsed, duration));
    co_await engine::WaitForEndOfFrame();
  }
  slider->SetValue(value);
}

}  // namespace Vorn::Main

/*
 * Routes what a match asks of its surroundings to whatever has been plugged in. For forms, toasts
 * and sounds a hook wins if set, and otherwise a built-in path is used. Form ids are turned into
 * asset paths through the registered forms. Absent components and layers are tolerated, so callers
 * need no null checks of their own.
 */
#include "match/MatchContext.h"

#include "engine/app/EventComponent.h"
#include "engine/app/ReferencePool.h"
#include "engine/app/UIComponent.h"
#include "engine/core/Log.h"
#include "framework/GameEntryBase.h"
#include "shell/SoundExtension.h"

namespace Vorn::Main {

// With a hook set, the registered forms are not consulted, so an unregistered id can still open.
std::optional<int> MatchContext::OpenUIForm(int formId, std::any userData) {
  if (OpenUIFormHook) return OpenUIFormHook(formId, std::move(userData));
  auto it = forms_.find(formId);
  if (UI == nullptr || it == forms_.end()) {
    engine::Log::Warning("Can not open form " + std::to_string(formId) + ": it is not registered.");
    return std::nullopt;
  }
  return UI->OpenUIForm(it->second.assetPath, it->second.groupName, false, std::move(userData));
}

// No hook stands in for this lookup, so a form known only to the hooks gives nullptr.
engine::UIFormLogic* MatchContext::GetUIForm(int formId) {
  auto it = forms_.find(formId);
  if (UI == nullptr || it == forms_.end()) return nullptr;
  return UI->GetUIForm(it->second.assetPath);
}

void MatchContext::CloseUIForm(int formId) {
  if (CloseUIFormHook) {
    CloseUIFormHook(formId);
    return;
  }
  auto it = forms_.find(formId);
  if (UI == nullptr || it == forms_.end()) return;
  // Several instances of one asset can be open, and all of them are closed.
  for (engine::UIFormLogic* form : UI->GetUIForms(it->second.assetPath)) UI->CloseUIForm(form);
}

bool MatchContext::HasUIForm(int formId) {
  if (HasUIFormHook) return HasUIFormHook(formId);
  auto it = forms_.find(formId);
  if (UI == nullptr || it == forms_.end()) return false;
  // A form still loading counts as present, so a caller that checks first does not open it twice.
  return UI->HasUIForm(it->second.assetPath) || UI->IsLoadingUIForm(it->second.assetPath);
}

void MatchContext::ShowLoading() {
  if (ShowLoadingHook) ShowLoadingHook();
}

void MatchContext::HideLoading() {
  if (HideLoadingHook) HideLoadingHook();
}

void MatchContext::ShowMessage(const std::string& text) {
  if (ShowMessageHook) {
    ShowMessageHook(text);
  } else {
    engine::Log::Warning("Message: " + text);
  }
}

void MatchContext::Fire(void* sender, engine::GameEventArgs* e) {
  if (Event == nullptr) {
    // The caller has handed the record over, so without an event component it goes back to the
    // pool here.
    engine::ReferencePool::Release(e);
    return;
  }
  Event->Fire(sender, e);
}

void MatchContext::PlaySound(int soundId) {
  if (PlaySoundHook) {
    PlaySoundHook(soundId);
  } else if (GameEntryBase::Sound != nullptr) {
    SoundExtension::PlaySound(GameEntryBase::Sound, soundId);
  }
}

// The fallback is a plain instance of the interface, whose methods all have default bodies. The
// reference is therefore valid even with no layer set.
IMatchProgression& MatchContext::progression() {
  static IMatchProgression none;
  return Progression ? *Progression : none;
}

IMatchAnalytics& MatchContext::analytics() {
  static IMatchAnalytics none;
  return Analytics ? *Analytics : none;
}

IMatchGameSelect& MatchContext::gameSelect() {
  static IMatchGameSelect none;
  return GameSelect ? *GameSelect : none;
}

// The pointers are only cleared, not deleted, since the context does not own what they point to.
void MatchContext::Reset() {
  Event = nullptr;
  Entity = nullptr;
  UI = nullptr;
  Setting = nullptr;
  Base = nullptr;
  Gaming = nullptr;
  MainCamera = nullptr;
  Progression = nullptr;
  Analytics = nullptr;
  GameSelect = nullptr;
  MainProcedure.reset();
  OpenUIFormHook = nullptr;
  CloseUIFormHook = nullptr;
  HasUIFormHook = nullptr;
  ShowLoadingHook = nullptr;
  HideLoadingHook = nullptr;
  ShowMessageHook = nullptr;
  AIinfoDefaultHook = nullptr;
  PlaySoundHook = nullptr;
  forms_.clear();
}

}  // namespace Vorn::Main

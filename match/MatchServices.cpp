#include "match/MatchServices.h"

#include <utility>

#include "engine/app/SettingComponent.h"
#include "engine/time/Time.h"
#include "match/MatchContext.h"

namespace Vorn::Main {

std::optional<int> MatchServices::OpenUIForm(int formId, std::any userData) const {
  return MatchContext::OpenUIForm(formId, std::move(userData));
}

void MatchServices::CloseUIForm(int formId) const { MatchContext::CloseUIForm(formId); }

bool MatchServices::HasUIForm(int formId) const { return MatchContext::HasUIForm(formId); }

engine::UIFormLogic* MatchServices::GetUIForm(int formId) const { return MatchContext::GetUIForm(formId); }

engine::EventComponent* MatchServices::events() const { return MatchContext::Event; }

void MatchServices::Fire(void* sender, engine::GameEventArgs* e) const { MatchContext::Fire(sender, e); }

engine::EntityComponent* MatchServices::entities() const { return MatchContext::Entity; }

engine::Transform* MatchServices::mainCamera() const { return MatchContext::MainCamera; }

void MatchServices::PlaySound(int soundId) const { MatchContext::PlaySound(soundId); }

void MatchServices::ShowMessage(const std::string& text) const { MatchContext::ShowMessage(text); }

bool MatchServices::NoAds() const {
  return MatchContext::Setting != nullptr && MatchContext::Setting->GetBool("isNoAD", false);
}

IMatchProgression& MatchServices::progression() const { return MatchContext::progression(); }

IMatchAnalytics& MatchServices::analytics() const { return MatchContext::analytics(); }

float MatchServices::Now() const { return engine::Time::time(); }

}  // namespace Vorn::Main

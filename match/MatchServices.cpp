/*
 * Routes the match layer's requests to whatever the wiring holds. In most methods a plugged-in
 * function wins; where it is unset, some fall back to a framework component, the form table or the
 * gaming component, and the others do nothing or return a neutral value such as false, 0 or
 * nullopt. The static lookups find the context by climbing from a component to its gaming
 * component, while the form table is one per process and shared by all contexts. Entries are
 * tested on every call, so wiring filled in later takes effect at once.
 */
#include "match/MatchServices.h"

#include <utility>

#include "engine/app/EntityComponent.h"
#include "engine/app/EntityLogic.h"
#include "engine/app/EventComponent.h"
#include "engine/app/ReferencePool.h"
#include "engine/app/SettingComponent.h"
#include "engine/app/UIComponent.h"
#include "engine/app/UIFormLogic.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "framework/GameEntryBase.h"
#include "match/GamingComponent.h"
#include "shell/SoundExtension.h"

namespace Vorn::Main {

namespace {

// Tries the form's UI component first, then the entity's entity component, then the component's
// own ancestors. A route that finds no gaming component falls through to the next, so a form whose
// manager is not set yet can still be resolved by its own parents. Null means that all three
// failed.
const GamingComponent* GamingOf(const engine::Component* component) {
  if (component == nullptr || component->gameObject() == nullptr) return nullptr;
  if (auto* form = component->GetComponentInParent<engine::UIFormLogic>(); form != nullptr && form->uiManager())
    if (auto* gaming = form->uiManager()->GetComponentInParent<GamingComponent>()) return gaming;
  if (auto* entity = component->GetComponentInParent<engine::EntityLogic>();
      entity != nullptr && entity->entityManager())
    if (auto* gaming = entity->entityManager()->GetComponentInParent<GamingComponent>()) return gaming;
  return component->GetComponentInParent<GamingComponent>();
}

}  // namespace

// Falls back to the scene's context and then to the unattached one, so callers get a usable
// reference even for a null component.
const MatchServices& MatchServices::Of(const engine::Component* component) {
  const GamingComponent* gaming = GamingOf(component);
  return gaming != nullptr ? gaming->services() : OfScene();
}

// Has no scene fallback, so a caller can tell a context found through the hierarchy from a
// substitute and keep only the former.
const MatchServices* MatchServices::FindOf(const engine::Component* component) {
  const GamingComponent* gaming = GamingOf(component);
  return gaming != nullptr ? &gaming->services() : nullptr;
}

const MatchServices& MatchServices::OfScene() {
  const GamingComponent* gaming = GamingComponent::Scene();
  return gaming != nullptr ? gaming->services() : Unattached();
}

// Built on first use with empty wiring and no gaming component, so fallbacks that need either of
// them do nothing. PlaySound can still reach the global sound component from here.
const MatchServices& MatchServices::Unattached() {
  static const MatchServices none;
  return none;
}

// A function-local static is constructed at the first call, so registration works however early it
// runs, even during static initialisation.
std::map<int, MatchServices::FormInfo>& MatchServices::FormTable() {
  static std::map<int, FormInfo> forms;
  return forms;
}

// A plugged-in opener gets the id unchecked and the form table is not consulted. Otherwise nullopt
// is returned both for an unknown id and when there is no UI component.
std::optional<int> MatchServices::OpenUIForm(int formId, std::any userData) const {
  if (wiring.openUIForm) return wiring.openUIForm(formId, std::move(userData));
  auto it = FormTable().find(formId);
  if (wiring.ui == nullptr || it == FormTable().end()) {
    engine::Log::Warning("Can not open form " + std::to_string(formId) + ": it is not registered.");
    return std::nullopt;
  }
  return wiring.ui->OpenUIForm(it->second.assetPath, it->second.groupName, false, std::move(userData));
}

// There is no hook for this lookup: it reads the form table and the UI component even when opening
// is plugged in.
engine::UIFormLogic* MatchServices::GetUIForm(int formId) const {
  auto it = FormTable().find(formId);
  if (wiring.ui == nullptr || it == FormTable().end()) return nullptr;
  return wiring.ui->GetUIForm(it->second.assetPath);
}

void MatchServices::CloseUIForm(int formId) const {
  if (wiring.closeUIForm) {
    wiring.closeUIForm(formId);
    return;
  }
  auto it = FormTable().find(formId);
  if (wiring.ui == nullptr || it == FormTable().end()) return;
  // Several open forms may share one asset path, so each of them is closed, not just the first.
  for (engine::UIFormLogic* form : wiring.ui->GetUIForms(it->second.assetPath)) wiring.ui->CloseUIForm(form);
}

bool MatchServices::HasUIForm(int formId) const {
  if (wiring.hasUIForm) return wiring.hasUIForm(formId);
  auto it = FormTable().find(formId);
  if (wiring.ui == nullptr || it == FormTable().end()) return false;
  // A form still loading counts as present, so a caller that checks before opening does not
  // request it a second time.
  return wiring.ui->HasUIForm(it->second.assetPath) || wiring.ui->IsLoadingUIForm(it->second.assetPath);
}

void MatchServices::ShowLoading() const {
  if (wiring.showLoading) wiring.showLoading();
}

void MatchServices::HideLoading() const {
  if (wiring.hideLoading) wiring.hideLoading();
}

// Takes over the event record in both branches: it is either queued or returned to the pool here,
// so callers must not use it afterwards.
void MatchServices::Fire(void* sender, engine::GameEventArgs* e) const {
  if (wiring.event == nullptr) {
    engine::ReferencePool::Release(e);
    return;
  }
  wiring.event->Fire(sender, e);
}

void MatchServices::PlaySound(int soundId) const {
  if (wiring.playSound) {
    wiring.playSound(soundId);
  } else if (GameEntryBase::Sound != nullptr) {
    SoundExtension::PlaySound(GameEntryBase::Sound, soundId);
  }
}

void MatchServices::ShowMessage(const std::string& text) const {
  if (wiring.showMessage) {
    wiring.showMessage(text);
  } else {
    engine::Log::Warning("Message: " + text);
  }
}

bool MatchServices::NoAds() const { return wiring.setting != nullptr && wiring.setting->GetBool("isNoAD", false); }

// With no ad function the callback is dropped without being called. A caller that waits for a
// result should ask CanShowAds first.
void MatchServices::ShowConfigAd(const std::string& placeId, int type, AdCallback callback) const {
  if (wiring.showConfigAd) wiring.showConfigAd(placeId, type, std::move(callback));
}

bool MatchServices::CheckConfigAd(const std::string& placeId, int type) const {
  return wiring.checkConfigAd ? wiring.checkConfigAd(placeId, type) : false;
}

void MatchServices::CloseConfigAd(int type, const std::string& placeId) const {
  if (wiring.closeConfigAd) wiring.closeConfigAd(type, placeId);
}

long MatchServices::GetGold() const { return wiring.getGold ? wiring.getGold() : 0; }

// The balance is not compared with the amount here, so check GetGold before calling.
void MatchServices::CostGold(long amount) const {
  if (wiring.costGold) wiring.costGold(amount);
}

std::string MatchServices::GetText(const std::string& key) const { return wiring.getText ? wiring.getText(key) : key; }

bool MatchServices::HasPackage(int gameID) const { return wiring.hasPackage ? wiring.hasPackage(gameID) : false; }

void MatchServices::CheckOpenReviewView() const {
  if (wiring.checkOpenReviewView) wiring.checkOpenReviewView();
}

void MatchServices::SetIsGotoReward(bool value) const {
  if (wiring.setIsGotoReward) wiring.setIsGotoReward(value);
}

void MatchServices::MenuAnalytics(const std::string& line) const {
  if (wiring.menuAnalytics) wiring.menuAnalytics(line);
}

// An unset function and a missing row both give nullopt, so callers cannot tell them apart.
std::optional<std::vector<int>> MatchServices::AIinfoDefault(int gameID) const {
  if (wiring.aiInfoDefault) return wiring.aiInfoDefault(gameID);
  return std::nullopt;
}

std::optional<std::string> MatchServices::EntityAssetName(int typeId) const {
  if (wiring.entityAssetName) return wiring.entityAssetName(typeId);
  return std::nullopt;
}

// The fallback object is a plain instance of the interface, shared by all contexts, so callers can
// use the reference without a null test. The interface must therefore stay instantiable, with no
// pure virtual methods; the same holds for analytics and gameSelect.
IMatchProgression& MatchServices::progression() const {
  static IMatchProgression none;
  return wiring.progression ? *wiring.progression : none;
}

IMatchAnalytics& MatchServices::analytics() const {
  static IMatchAnalytics none;
  return wiring.analytics ? *wiring.analytics : none;
}

IMatchGameSelect& MatchServices::gameSelect() const {
  static IMatchGameSelect none;
  return wiring.gameSelect ? *wiring.gameSelect : none;
}

void MatchServices::SetGameStartType(int gameStartType) const {
  if (wiring.setGameStartType) {
    wiring.setGameStartType(gameStartType);
  } else if (gaming_ != nullptr) {
    gaming_->GameStartType = gameStartType;
  }
}

// The ints are cast to the enums without a range check, so callers must pass valid enum values.
void MatchServices::GoToGame(int gameID, int playerCountType, int aiType) const {
  if (wiring.goToGame) {
    wiring.goToGame(gameID, playerCountType, aiType);
  } else if (gaming_ != nullptr) {
    gaming_->GoToGame(static_cast<GameID>(gameID), static_cast<PlayerCountType>(playerCountType),
                      static_cast<GameAIType>(aiType));
  }
}

void MatchServices::QuickGameStart() const {
  if (wiring.quickGameStart) wiring.quickGameStart();
}

// The function is tested first because calling an empty std::function throws; unset reads as
// locked.
bool MatchServices::GetExtraLevelIsUnlock(int gameID) const {
  return wiring.getExtraLevelIsUnlock && wiring.getExtraLevelIsUnlock(gameID);
}

bool MatchServices::UnlockExtraLevel(int gameID) const {
  return wiring.unlockExtraLevel && wiring.unlockExtraLevel(gameID);
}

int MatchServices::GetFavoriteGame() const { return wiring.getFavoriteGame ? wiring.getFavoriteGame() : 1; }

bool MatchServices::IsCloudRemoteConfigInit() const {
  return wiring.isCloudRemoteConfigInit && wiring.isCloudRemoteConfigInit();
}

void MatchServices::OpenURL(const std::string& url) const {
  if (wiring.openURL) wiring.openURL(url);
}

// Time and random source are the engine's global ones, so all contexts share them.
float MatchServices::Now() const { return engine::Time::time(); }

engine::RandomGenerator& MatchServices::random() const { return engine::Random::Generator(); }

}  // namespace Vorn::Main

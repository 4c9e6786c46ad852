#pragma once
// The match context: every service the match layer, its menus and the games use, in one object.
// The gaming component owns it; the program (app/) fills its wiring once at start-up and a test's
// match host fills it with its own set. It is handed down from there: to the manager of every
// match (BaseGamingManager::context()), to the gaming procedure and the game selection, and to the
// forms, items and entities the framework builds through the framework root they belong to
// (MatchServices::Of). An unset entry answers as "nothing there": no form, no gold, a key as its
// own text, no game started.
#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "match/IMatchAnalytics.h"
#include "match/IMatchGameSelect.h"
#include "match/IMatchProgression.h"

namespace engine {
class BaseComponent;
class Component;
class EntityComponent;
class EventComponent;
class GameEventArgs;
class RandomGenerator;
class SettingComponent;
class Transform;
class UIComponent;
class UIFormLogic;
}  // namespace engine

namespace Vorn::Main {

class GamingComponent;

class MatchServices {
 public:
  static constexpr int SoundAttach = 1;
  static constexpr int SoundClick = 2;
  static constexpr int SoundWin = 6;
  static constexpr int AT_Banner_Bottom = 2;
  static constexpr int AT_Interstitial = 3;
  static constexpr int CALL_SUCCESS = 1;
  static constexpr int UnlockExtraPrice = 2000;

  // Result of an ad request: its type and status.
  struct AdResult {
    int mType = 0;
    int mStatus = 0;
  };
  using AdCallback = std::function<void(const AdResult&)>;

  struct FormInfo {
    std::string assetPath;
    std::string groupName;
  };

  // What the program (or a test's host) plugs in.
  struct Wiring {
    // The framework components and the main camera.
    engine::EventComponent* event = nullptr;
    engine::EntityComponent* entity = nullptr;
    engine::UIComponent* ui = nullptr;
    engine::SettingComponent* setting = nullptr;
    engine::BaseComponent* base = nullptr;
    engine::Transform* mainCamera = nullptr;
    // The layers above the match flow.
    IMatchProgression* progression = nullptr;
    IMatchAnalytics* analytics = nullptr;
    IMatchGameSelect* gameSelect = nullptr;
    // The procedure a quit match returns to.
    std::optional<std::type_index> mainProcedure;

    // Forms by form id; unset, the forms of the form table (RegisterForm) open in the UI component.
    std::function<std::optional<int>(int formId, std::any userData)> openUIForm;
    std::function<void(int formId)> closeUIForm;
    std::function<bool(int formId)> hasUIForm;
    std::function<void()> showLoading;
    std::function<void()> hideLoading;
    // A toast; logged when unset.
    std::function<void(const std::string& text)> showMessage;
    // The "Default" list of the AIinfo row of a game id; none when the table has no such row.
    std::function<std::optional<std::vector<int>>(int gameID)> aiInfoDefault;
    // The EntityInfo row's asset name of an entity type id; none without such a row.
    std::function<std::optional<std::string>(int typeId)> entityAssetName;
    // Sounds by sound id (games' and menus'); unset, the framework's sound component plays them.
    std::function<void(int soundId)> playSound;

    // Ads, the gold wallet, texts, packages, the review prompt, the reward flag.
    std::function<void(const std::string& placeId, int type, AdCallback callback)> showConfigAd;
    // Whether an ad of that place and type can be shown now.
    std::function<bool(const std::string& placeId, int type)> checkConfigAd;
    std::function<void(int type, const std::string& placeId)> closeConfigAd;
    std::function<long()> getGold;
    // Takes the amount from the gold wallet.
    std::function<void(long amount)> costGold;
    std::function<std::string(const std::string& key)> getText;
    std::function<bool(int gameID)> hasPackage;
    std::function<void()> checkOpenReviewView;
    std::function<void(bool)> setIsGotoReward;
    // The menus' analytics, as name and values joined by spaces (the program splits them back).
    std::function<void(const std::string& line)> menuAnalytics;

    // What the shell's and progression's forms ask of the match flow. Unset, the start type and
    // the game go to the gaming component; the rest answers "nothing there".
    std::function<void(int gameStartType)> setGameStartType;
    std::function<void(int gameID, int playerCountType, int aiType)> goToGame;
    std::function<void()> quickGameStart;
    std::function<bool(int gameID)> getExtraLevelIsUnlock;
    std::function<bool(int gameID)> unlockExtraLevel;
    std::function<int()> getFavoriteGame;
    std::function<bool()> isCloudRemoteConfigInit;
    int cloudRemoteConfigEventId = 0;
    // Opens an address with the system's URL handler.
    std::function<void(const std::string& url)> openURL;
  };

  MatchServices() = default;
  explicit MatchServices(GamingComponent* gaming) : gaming_(gaming) {}
  MatchServices(const MatchServices&) = delete;
  MatchServices& operator=(const MatchServices&) = delete;

  Wiring wiring;

  // The context of the gaming component on the framework root that `component` belongs to: the
  // root of its form's UI component, of its entity's entity component, or its own ancestors.
  // Forms, items and entities are built by the framework from asset builders that take no
  // arguments, so they reach the context through the scene they live in. One outside every
  // framework root gets the scene's (OfScene).
  static const MatchServices& Of(const engine::Component* component);
  // The same found through a framework root only: nullptr for a component outside every root.
  // A found context lives as long as the root, so a component on it may keep the pointer.
  static const MatchServices* FindOf(const engine::Component* component);
  // The context of the scene's gaming component (GamingComponent::Scene()), for code that runs in
  // a match but holds no component of it; unattached when there is none.
  static const MatchServices& OfScene();
  // The context that answers "nothing there" to everything.
  static const MatchServices& Unattached();

  // The form table: form id to form asset and group, for the default way of opening forms. Games
  // register their forms with their templates, before any scene (and so any context) exists.
  static void RegisterForm(int formId, FormInfo info) { FormTable()[formId] = std::move(info); }
  static void UnregisterForm(int formId) { FormTable().erase(formId); }
  // The table's entry of a form id, or none.
  static std::optional<FormInfo> FindForm(int formId) {
    auto it = FormTable().find(formId);
    return it != FormTable().end() ? std::optional<FormInfo>(it->second) : std::nullopt;
  }

  GamingComponent* gaming() const { return gaming_; }

  // Forms by form id.
  std::optional<int> OpenUIForm(int formId, std::any userData = {}) const;
  void CloseUIForm(int formId) const;
  bool HasUIForm(int formId) const;
  // The open form of the id (forms of the form table), or nullptr.
  engine::UIFormLogic* GetUIForm(int formId) const;
  void ShowLoading() const;
  void HideLoading() const;

  // The event component the game's handlers subscribe on, and a queued fire through it (the
  // record is released when there is none).
  engine::EventComponent* events() const { return wiring.event; }
  void Fire(void* sender, engine::GameEventArgs* e) const;
  engine::EntityComponent* entities() const { return wiring.entity; }
  engine::UIComponent* ui() const { return wiring.ui; }
  engine::SettingComponent* settings() const { return wiring.setting; }
  engine::BaseComponent* base() const { return wiring.base; }
  engine::Transform* mainCamera() const { return wiring.mainCamera; }
  const std::optional<std::type_index>& mainProcedure() const { return wiring.mainProcedure; }

  // A sound by sound id, and a toast (logged when no toast form is plugged in).
  void PlaySound(int soundId) const;
  void ShowMessage(const std::string& text) const;

  // The player bought the removal of ads (setting "isNoAD").
  bool NoAds() const;
  void ShowConfigAd(const std::string& placeId, int type, AdCallback callback = nullptr) const;
  // False when no ad service is plugged in.
  bool CheckConfigAd(const std::string& placeId, int type) const;
  void CloseConfigAd(int type, const std::string& placeId) const;
  bool CanShowAds() const { return bool(wiring.showConfigAd); }
  long GetGold() const;
  void CostGold(long amount) const;
  // The dictionary text of a key in the player's language; the key itself when none is plugged in.
  std::string GetText(const std::string& key) const;
  bool HasPackage(int gameID) const;
  void CheckOpenReviewView() const;
  void SetIsGotoReward(bool value) const;
  void MenuAnalytics(const std::string& line) const;
  // The AIinfo row's "Default" list of a game id.
  std::optional<std::vector<int>> AIinfoDefault(int gameID) const;
  std::optional<std::string> EntityAssetName(int typeId) const;

  IMatchProgression& progression() const;
  IMatchAnalytics& analytics() const;
  IMatchGameSelect& gameSelect() const;

  // What the shell's and progression's forms ask of the match flow.
  void SetGameStartType(int gameStartType) const;
  void GoToGame(int gameID, int playerCountType, int aiType) const;
  void QuickGameStart() const;
  bool GetExtraLevelIsUnlock(int gameID) const;
  bool UnlockExtraLevel(int gameID) const;
  // The favourite game id, 1 when unknown.
  int GetFavoriteGame() const;
  bool IsCloudRemoteConfigInit() const;
  int CloudRemoteConfigEventId() const { return wiring.cloudRemoteConfigEventId; }
  void OpenURL(const std::string& url) const;

  // Game time now, the clock every match rule runs on, and the random source of the matches.
  float Now() const;
  engine::RandomGenerator& random() const;

 private:
  static std::map<int, FormInfo>& FormTable();
  GamingComponent* gaming_ = nullptr;
};

}  // namespace Vorn::Main

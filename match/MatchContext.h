#pragma once
// The components and services the match flow reaches: the framework components, the main camera,
// the progression, analytics and game-selection layers, and the hooks for forms by id, the loading
// view and toasts. The entry component fills it at start-up; tests fill it with their own set.
// Unset layers fall back to do-nothing defaults.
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
class EntityComponent;
class EventComponent;
class GameEventArgs;
class SettingComponent;
class Transform;
class UIComponent;
class UIFormLogic;
}  // namespace engine

namespace Vorn::Main {

class GamingComponent;

class MatchContext {
 public:
  struct FormInfo {
    std::string assetPath;
    std::string groupName;
  };

  static inline engine::EventComponent* Event = nullptr;
  static inline engine::EntityComponent* Entity = nullptr;
  static inline engine::UIComponent* UI = nullptr;
  static inline engine::SettingComponent* Setting = nullptr;
  static inline engine::BaseComponent* Base = nullptr;
  static inline GamingComponent* Gaming = nullptr;
  static inline engine::Transform* MainCamera = nullptr;
  static inline IMatchProgression* Progression = nullptr;
  static inline IMatchAnalytics* Analytics = nullptr;
  static inline IMatchGameSelect* GameSelect = nullptr;
  // The procedure a quit match returns to.
  static inline std::optional<std::type_index> MainProcedure;

  // Forms by form id. The defaults open the asset registered with RegisterForm in the UI component.
  static inline std::function<std::optional<int>(int formId, std::any userData)> OpenUIFormHook;
  static inline std::function<void(int formId)> CloseUIFormHook;
  static inline std::function<bool(int formId)> HasUIFormHook;
  static inline std::function<void()> ShowLoadingHook;
  static inline std::function<void()> HideLoadingHook;
  static inline std::function<void(const std::string& text)> ShowMessageHook;
  // The "Default" list of the AIinfo row of a game id; none when the table has no such row.
  static inline std::function<std::optional<std::vector<int>>(int gameID)> AIinfoDefaultHook;
  // Game sounds (ids of the sound table) go here when set, else to the framework's sound component.
  static inline std::function<void(int soundId)> PlaySoundHook;

  static void RegisterForm(int formId, FormInfo info) { forms_[formId] = std::move(info); }
  static void UnregisterForm(int formId) { forms_.erase(formId); }

  static std::optional<int> OpenUIForm(int formId, std::any userData = {});
  static void CloseUIForm(int formId);
  static bool HasUIForm(int formId);
  // The open form of the id (registered forms only), or nullptr.
  static engine::UIFormLogic* GetUIForm(int formId);
  static void ShowLoading();
  static void HideLoading();
  // A toast; logged when no toast form is plugged in.
  static void ShowMessage(const std::string& text);
  // Queued fire through the event component; the record is released when there is none.
  static void Fire(void* sender, engine::GameEventArgs* e);
  // A game sound by sound id.
  static void PlaySound(int soundId);

  static IMatchProgression& progression();
  static IMatchAnalytics& analytics();
  static IMatchGameSelect& gameSelect();

  // Forgets every component, layer, hook and form (tests).
  static void Reset();

 private:
  static inline std::map<int, FormInfo> forms_;
};

}  // namespace Vorn::Main

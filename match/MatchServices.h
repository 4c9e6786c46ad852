#pragma once
// The services a running game uses, in one object handed to its manager when the game's manager
// entity is shown (BaseGamingManager::context()) and reached from the game's entities, HUD and
// computer players through the manager: forms by form id, the event component (to fire and to
// subscribe on), the entity component, the main camera, game sounds, toasts, progression,
// analytics and the game clock.
//
// The gaming component hands its manager the services it holds (GamingComponent::services()).
// The match layer's own forms and the program's start-up still fill MatchContext; until they hand
// their services here instead, these answer from MatchContext's components and hooks.
#include <any>
#include <optional>
#include <string>

namespace engine {
class EntityComponent;
class EventComponent;
class GameEventArgs;
class Transform;
class UIFormLogic;
}  // namespace engine

namespace Vorn::Main {

class IMatchAnalytics;
class IMatchProgression;

class MatchServices {
 public:
  // Forms by form id.
  std::optional<int> OpenUIForm(int formId, std::any userData = {}) const;
  void CloseUIForm(int formId) const;
  bool HasUIForm(int formId) const;
  // The open form of the id, or nullptr.
  engine::UIFormLogic* GetUIForm(int formId) const;

  // The event component the game's handlers subscribe on, and a queued fire through it (the
  // record is released when there is none).
  engine::EventComponent* events() const;
  void Fire(void* sender, engine::GameEventArgs* e) const;
  engine::EntityComponent* entities() const;
  engine::Transform* mainCamera() const;

  // A game sound by sound id, and a toast.
  void PlaySound(int soundId) const;
  void ShowMessage(const std::string& text) const;

  // The player bought the removal of ads (setting "isNoAD").
  bool NoAds() const;

  IMatchProgression& progression() const;
  IMatchAnalytics& analytics() const;

  // Game time now, the clock every match rule runs on.
  float Now() const;
};

}  // namespace Vorn::Main

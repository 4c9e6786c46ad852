#pragma once
// The entity the gaming component shows from a game's manager template (one per game, registered
// with GameModule::ManagerEntity). When shown with the match's GamingData it makes the manager on
// its object the running one (GamingComponent::curGameManager), opens the controller form of the
// game table's controller type (touch 200001, joystick 200002, none for games that read their own
// input) with the match's mode and the table's layout, and calls InitGame. When hidden it closes
// the form it opened. A game chooses the rest in its entity's constructor, through `binding`:
//
//   class RevolverDuelManagerEntity : public GameManagerEntity<RevolverDuelManager> {
//    public:
//     RevolverDuelManagerEntity() {
//       binding.controllerBeforeInit = true;
//       binding.pauseButton = ControllerPositionData{{0.5f, 0}, {0, 0}, {0, 0, 0}, {0, 100}};
//     }
//   };
#include <any>
#include <optional>

#include "engine/core/GameObject.h"
#include "framework/Entity.h"
#include "match/ControllerPositionData.h"
#include "match/MatchEnums.h"

namespace Vorn::Main {

class BaseGamingManager;
class GamingData;

class MatchManagerEntity : public Vorn::Entity {
 public:
  struct Binding {
    // Open the controller form before InitGame (as RevolverDuel and Racing do) or after it.
    bool controllerBeforeInit = false;
    // Where the controller form puts its pause button; the form's default when none.
    std::optional<ControllerPositionData> pauseButton;
    // The controller layout; the game table's when none.
    std::optional<ControllerUIType> layout;
  };

  void OnShow(const std::any& userData) override;
  void OnHide(bool isShutdown, const std::any& userData) override;

  // The form id of the controller form this entity opened, 0 when none is open.
  int openedControllerForm() const { return openedForm_; }

 protected:
  virtual BaseGamingManager* FindManager() const = 0;
  Binding binding;

 private:
  void OpenController(const GamingData& data);
  int openedForm_ = 0;
};

template <class TManager> class GameManagerEntity : public MatchManagerEntity {
 public:
  TManager* manager() const { return gameObject()->template GetComponent<TManager>(); }

 protected:
  BaseGamingManager* FindManager() const override { return manager(); }
};

}  // namespace Vorn::Main

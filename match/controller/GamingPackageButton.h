#pragma once
// The package button of the controller forms: a click plays the click sound and opens the package
// picker of the running game (form 400002 for ZombieSurvival, 400001 for the others).
#include "engine/core/Behaviour.h"

namespace Vorn::Main {

class GamingPackageButton : public engine::Behaviour {
 public:
  static constexpr int GamingPackageView = 400001;
  static constexpr int GamingPackageView1 = 400002;

  // The picker's form id for a game.
  static int FormIdOf(int gameID);

  void Awake() override;
  void OnPackageButtonClick();
};

}  // namespace Vorn::Main

/*
 * Carries a request to switch one effect type on or off for one player, from the code that raises
 * it to the controller form.
 */
#pragma once
// Shows or hides an effect on the control of a player.
#include <memory>

#include "match/MatchEnums.h"
#include "match/events/MatchEventArgs.h"

namespace Vorn::Main {

class ControllerUIEffectEventArgs : public MatchEventArgs<ControllerUIEffectEventArgs> {
 public:
  int playerIndex = 0;
  bool showEffect = false;
  ControllerUIEffectType controllerUIEffectType = ControllerUIEffectType::UIEffectFire;
  bool isMid = false;

  static ControllerUIEffectEventArgs* Create(int playerIndex, bool showEffect,
                                             ControllerUIEffectType controllerUIEffectType, bool isMid) {
    // The instance may have been used before and Clear leaves the fields alone, so each of the
    // four is written here.
    ControllerUIEffectEventArgs* e = Take();
    e->playerIndex = playerIndex;
    e->showEffect = showEffect;
    e->controllerUIEffectType = controllerUIEffectType;
    e->isMid = isMid;
    return e;
  }
  void Clear() override {}
};

}  // namespace Vorn::Main

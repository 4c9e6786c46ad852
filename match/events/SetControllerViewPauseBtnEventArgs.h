/*
 * Carries a new placement for the pause button alone, leaving the player controls out of it.
 */
#pragma once
// Moves the pause button of the controller form.
#include <memory>

#include "match/ControllerPositionData.h"
#include "match/MatchEnums.h"
#include "match/events/MatchEventArgs.h"

namespace Vorn::Main {

class SetControllerViewPauseBtnEventArgs : public MatchEventArgs<SetControllerViewPauseBtnEventArgs> {
 public:
  ControllerPositionData pauseBtnPositionData;

  static SetControllerViewPauseBtnEventArgs* Create(const ControllerPositionData& data) {
    SetControllerViewPauseBtnEventArgs* e = Take();
    // Stored by value, so the caller may change or drop its own data after Create.
    e->pauseBtnPositionData = data;
    return e;
  }
  void Clear() override {}
};

}  // namespace Vorn::Main

/*
 * Carries a complete layout description to the controller form in a pooled event.
 */
#pragma once
// A game re-lays the controls of the controller form.
#include <memory>

#include "match/GameControllerViewData.h"
#include "match/MatchEnums.h"
#include "match/events/MatchEventArgs.h"

namespace Vorn::Main {

class SetControllerViewEventArgs : public MatchEventArgs<SetControllerViewEventArgs> {
 public:
  std::shared_ptr<GameControllerViewData> viewData;

  static SetControllerViewEventArgs* Create(std::shared_ptr<GameControllerViewData> viewData) {
    SetControllerViewEventArgs* e = Take();
    // Moves the pointer, not the data: listeners see the same object as any other holder of it.
    e->viewData = std::move(viewData);
    return e;
  }
  void Clear() override {}
};

}  // namespace Vorn::Main

#pragma once
// Open data of a controller form: the mode (how many controls), the placement rule and where the
// pause button goes (bottom centre, 65.5 up, unless a game chooses its own).
#include <any>
#include <memory>

#include "match/ControllerPositionData.h"
#include "match/MatchEnums.h"

namespace Vorn::Main {

class GameControllerViewData {
 public:
  PlayerCountType countType = static_cast<PlayerCountType>(0);
  ControllerUIType uiType = ControllerUIType::Round;
  ControllerPositionData pauseButtonPosition{{0.5f, 0}, {0.5f, 0.5f}, {0, 0, 0}, {0, 65.5f}};

  // The data a form was opened with, given by value or shared; nullptr for anything else.
  static const GameControllerViewData* Of(const std::any& userData) {
    if (auto* data = std::any_cast<GameControllerViewData>(&userData)) return data;
    if (auto* shared = std::any_cast<std::shared_ptr<GameControllerViewData>>(&userData)) return shared->get();
    return nullptr;
  }
};

}  // namespace Vorn::Main

#pragma once
// The data of one match: mode, game, difficulty and what entering the game sets (controller,
// layout, orientation, dice, opponents). Shared between the gaming component and the running
// manager, so a change made by one is seen by the other. It travels as the show data of the game's
// manager entity.
#include "framework/EntityData.h"
#include "match/MatchEnums.h"

namespace Vorn::Main {

class GamingData : public Vorn::EntityData {
 public:
  PlayerCountType playerCountType = PlayerCountType::OnePlayer;
  GameControllerType gameControllerType = GameControllerType::None;
  GameAIType gameAIType = GameAIType::NotAI;
  GameID gameID = GameID::RevolverDuel;
  ControllerUIType controllerUIType = ControllerUIType::Round;
  GameOrientation gameOrientation = GameOrientation::vertical;
  bool gameNeedDice = false;
  int gameAINum = 0;
};

}  // namespace Vorn::Main

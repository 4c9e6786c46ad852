#pragma once
// Fixed placements of the players' controls and win badges around the device. Entry k of a list
// belongs to player k + 1. Lists other than the clockwise ones seat four players bottom right, top
// left, bottom left, top right (players 1 and 2 face each other, as do 3 and 4); the clockwise
// lists go bottom right, bottom left, top left, top right. Pieces at the top edge are turned to face
// their player (joysticks excepted).
#include <vector>

#include "match/ControllerPositionData.h"
#include "match/MatchEnums.h"

namespace Vorn::Main {

class GamingData;

class ControllerUI {
 public:
  using List = std::vector<ControllerPositionData>;
  static const List touchTwoPlayerPositionData;
  static const List touchFourPlayerPositionData;
  static const List joystickTwoPlayerPositionData;
  static const List joystickFourPlayerPositionData;
  static const List touchTwoPlayerWinPositionData;
  static const List touchFourPlayerWinPositionData;
  static const List joystickTwoPlayerWinPositionData;
  static const List joystickFourPlayerWinPositionData;
  static const List clockwiseFourPlayerWinPositionData;
  static const List clockwiseTwoPlayerWinPositionData;

  // The win-badge list for a match: by controller type and layout; under any other layout with
  // no touch controller, the clockwise four-seat list when players and opponents are 3 or more.
  static const List& WinPositionList(GameControllerType controllerType, ControllerUIType uiType, int playerAndAICount);
};

}  // namespace Vorn::Main

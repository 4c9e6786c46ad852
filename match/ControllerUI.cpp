/*
 * Holds the placement tables for controls and win badges, and picks the win-badge table that fits
 * a match. The tables are built once by a small helper, and WinPositionList returns a reference to
 * one of them, so nothing is copied.
 */
#include "match/ControllerUI.h"

namespace Vorn::Main {

namespace {

// Arguments are the anchor, the z rotation and the offset; the pivot stays at (0, 0). Offsets
// point inward from the anchor: P(1, 0, 20, -105, 82) sits at the bottom right, moved 105 left and
// 82 up, turned by 20 degrees.
ControllerPositionData P(float ax, float ay, float rz, float x, float y) {
  return ControllerPositionData{{ax, ay}, {0, 0}, {0, 0, rz}, {x, y}};
}

}  // namespace

const ControllerUI::List ControllerUI::touchTwoPlayerPositionData = {P(0.5f, 0, 0, 0, 100), P(0.5f, 1, 180, 0, -100)};
// Entry 2 is entry 1 turned half round the screen: the rotation goes from 20 to 200 and both
// offsets change sign. Entries 3 and 4 pair up in the same way.
const ControllerUI::List ControllerUI::touchFourPlayerPositionData = {P(1, 0, 20, -105, 82), P(0, 1, 200, 105, -82),
                                                                      P(0, 0, -20, 105, 82), P(1, 1, -200, -105, -82)};
const ControllerUI::List ControllerUI::joystickTwoPlayerPositionData = {P(0.5f, 0, 0, 0, 131), P(0.5f, 1, 0, 0, -131)};
const ControllerUI::List ControllerUI::joystickFourPlayerPositionData = {P(1, 0, 0, -131, 131), P(0, 1, 0, 131, -131),
                                                                         P(0, 0, 0, 131, 131), P(1, 1, 0, -131, -131)};
const ControllerUI::List ControllerUI::touchTwoPlayerWinPositionData = {P(0.5f, 0, 0, 0, 284),
                                                                        P(0.5f, 1, 180, 0, -284)};
const ControllerUI::List ControllerUI::touchFourPlayerWinPositionData = {
    P(1, 0, 0, -125, 265), P(0, 1, 180, 125, -265), P(0, 0, 0, 125, 265), P(1, 1, 180, -125, -265)};
const ControllerUI::List ControllerUI::joystickTwoPlayerWinPositionData = {P(0.5f, 0, 0, 0, 258),
                                                                           P(0.5f, 1, 180, 0, -258)};
const ControllerUI::List ControllerUI::joystickFourPlayerWinPositionData = {
    P(1, 0, 0, -131, 258), P(0, 1, 180, 131, -258), P(0, 0, 0, 131, 258), P(1, 1, 180, -131, -258)};
const ControllerUI::List ControllerUI::clockwiseFourPlayerWinPositionData = {
    P(1, 0, 0, -125, 265), P(0, 0, 0, 125, 265), P(0, 1, 180, 125, -265), P(1, 1, 180, -125, -265)};
// With two seats the second player sits top left, diagonally opposite the first, and not bottom
// left as in the four-seat clockwise list.
const ControllerUI::List ControllerUI::clockwiseTwoPlayerWinPositionData = {P(1, 0, 0, -125, 265),
                                                                            P(0, 1, 180, 125, -265)};

const ControllerUI::List& ControllerUI::WinPositionList(GameControllerType controllerType, ControllerUIType uiType,
                                                        int playerAndAICount) {
  // Touch looks only at Round, so any other layout gets the two-seat list.
  if (controllerType == GameControllerType::Touch) {
    return uiType == ControllerUIType::Round ? touchFourPlayerWinPositionData : touchTwoPlayerWinPositionData;
  }
  if (uiType == ControllerUIType::VerticalCenter) return joystickTwoPlayerWinPositionData;
  if (uiType == ControllerUIType::Round) return joystickFourPlayerWinPositionData;
  // Three participants use the first three entries of the four-seat list, since the other list has
  // only two.
  return playerAndAICount >= 3 ? clockwiseFourPlayerWinPositionData : clockwiseTwoPlayerWinPositionData;
}

}  // namespace Vorn::Main

#pragma once
// The script lines for a player's on-screen control: "touch <player>" presses it (a tap at the
// centre of the tap button, refused when something covers it, or a touch on the stick), "stick <player> <x> <y>" holds
// the stick at that input (each in -1..1, as a drag from where the touch began) and "release <player>" lets it go. They
// act on the open touch or joystick controller form; a seat that no controller form holds is pressed on the game's own
// pad for it (SeatPads), with the input times the pad's reach.
#include <string>

namespace Vorn::Main {

class ControllerScriptVerbs {
 public:
  static void Register();
  static bool Touch(int player);
  static bool Stick(int player, float x, float y);
  static bool Release(int player);
};

}  // namespace Vorn::Main

#pragma once
// The game's templates, registered as builders by asset path through its GameModule: the manager
// (with the arena, its floor "plane" and walls "wall", and the start points), the car, the HUD
// form with its HP bars, and the spark and explosion effects unless they are registered; plus the
// manager entity for game id 12. The program (or a test) calls Register() once at start-up;
// Unregister() undoes all of it.
#include <string>

namespace Vorn::Main {

struct BumperCarsTuning;

class BumperCarsTemplates {
 public:
  static std::string ManagerPath();
  static std::string ViewPath();
  // Registers everything with the tuning read from the data folder.
  static void Register();
  static void Register(const BumperCarsTuning& tuning);
  static void Unregister();
};

}  // namespace Vorn::Main

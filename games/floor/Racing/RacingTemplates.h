#pragma once
// The game's templates, registered as builders by asset path through its GameModule: the manager
// (with the usable tracks of the tuning, checked here), the car, and the timer form with its four
// clocks; plus the manager entity for game id 21. The program (or a test) calls Register() once
// at start-up; Unregister() undoes all of it.
#include <string>

namespace Vorn::Main {

struct RacingTuning;

class RacingTemplates {
 public:
  static std::string ManagerPath();
  static std::string ViewPath();
  // Registers everything with the tuning read from the data folder.
  static void Register();
  static void Register(const RacingTuning& tuning);
  static void Unregister();
};

}  // namespace Vorn::Main

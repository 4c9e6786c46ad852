#pragma once
// The game's templates, registered as builders by asset path through its GameModule: the manager
// (with the frost overlay and the tuning), ship, virus, bullet, pickup, the two effects and the
// HUD form; plus the manager entity for game id 13. Register() once at start-up; Unregister()
// undoes all of it.
#include <string>

namespace Vorn::Main {

struct VirusShootingTuning;

class VirusShootingTemplates {
 public:
  static std::string ManagerPath();
  static std::string ViewPath();
  static void Register();
  static void Register(const VirusShootingTuning& tuning);
  static void Unregister();
};

}  // namespace Vorn::Main

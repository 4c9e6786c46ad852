#pragma once
// The game's templates, registered as builders by asset path through its GameModule: the manager
// (with the tuning and the table), the slapper, the HUD form (its bars coloured from the tuning's
// ranges) and the four hit effects unless they are registered; plus the manager entity for game
// id 9. The program (or a test) calls Register() once at start-up; Unregister() undoes all of it.
#include <string>

namespace Vorn::Main {

struct SlapTheFaceTuning;

class SlapTheFaceTemplates {
 public:
  static std::string ManagerPath();
  static std::string ViewPath();
  // Registers everything with the tuning read from the data folder.
  static void Register();
  static void Register(const SlapTheFaceTuning& tuning);
  static void Unregister();
};

}  // namespace Vorn::Main

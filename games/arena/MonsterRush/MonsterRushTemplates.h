#pragma once
// The game's templates, registered as builders by asset path through its GameModule: the manager
// (the arena with its lanes and walls, the tuning), hero, monster and the HUD form; plus the
// manager entity for game id 5. The program (or a test) calls Register() once at start-up;
// Unregister() undoes all of it.
#include <string>

namespace Vorn::Main {

struct MonsterRushTuning;

class MonsterRushTemplates {
 public:
  static std::string ManagerPath();
  static std::string ViewPath();
  // Registers everything with the tuning read from the data folder.
  static void Register();
  static void Register(const MonsterRushTuning& tuning);
  static void Unregister();
};

}  // namespace Vorn::Main

#pragma once
// The game's templates, registered as builders by asset path through its GameModule: the manager
// (field, walls, hole grid and its hole, seat points, the tuning), hero, rat, the HUD form and the
// stun effect unless one is registered; plus the manager entity for game id 7. The program (or a
// test) calls Register() once at start-up; Unregister() undoes all of it.
#include <string>

namespace Vorn::Main {

struct WhackAMoleTuning;

class WhackAMoleTemplates {
 public:
  static constexpr const char* stunEffectName = "StunExplosion";
  static std::string ManagerPath();
  static std::string ViewPath();
  // Registers everything with the tuning read from the data folder.
  static void Register();
  static void Register(const WhackAMoleTuning& tuning);
  static void Unregister();
};

}  // namespace Vorn::Main

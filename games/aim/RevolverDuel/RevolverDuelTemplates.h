#pragma once
// The game's templates, registered as builders by asset path through its GameModule: the manager
// (with its cover spawn points and the tuning), cowboy, bullet, pickup, cover, the HUD form and
// the blood effect unless one is registered; plus the manager entity for game id 1. The program
// (or a test) calls Register() once at start-up; Unregister() undoes all of it.
#include <string>

#include "match/kit/MatchEffects.h"

namespace Vorn::Main {

struct RevolverDuelTuning;

class RevolverDuelTemplates {
 public:
  static constexpr const char* bloodEffectName = MatchEffects::bloodSplat;
  static std::string ManagerPath();
  static std::string ViewPath();
  // Registers everything with the tuning read from the data folder.
  static void Register();
  static void Register(const RevolverDuelTuning& tuning);
  static void Unregister();
};

}  // namespace Vorn::Main

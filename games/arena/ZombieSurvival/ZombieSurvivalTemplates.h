#pragma once
// Builds and registers every template of ZombieSurvival: the manager with its floor, the avatar,
// the zombie, the four projectiles, the effects and the three forms.
#include <string>

#include "games/arena/ZombieSurvival/ZombieSurvivalTuning.h"

namespace Vorn::Main {

class ZombieSurvivalTemplates {
 public:
  static void Register();
  static void Register(const ZombieSurvivalTuning& tuning);
  static void Unregister();
};

}  // namespace Vorn::Main

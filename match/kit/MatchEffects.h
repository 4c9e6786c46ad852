#pragma once
// Effect templates more than one game shows, registered through the game's module unless another
// game registered them first (GameModule::Template with unlessPresent), so each game can be
// registered alone and the first one registered keeps the builder.
#include "match/kit/GameModule.h"

namespace Vorn::Main {

class MatchEffects {
 public:
  // A short red burst where a figure is hit.
  static constexpr const char* bloodSplat = "BloodSplatDirectional2D";

  static void RegisterBloodSplat(GameModule& module);
};

}  // namespace Vorn::Main

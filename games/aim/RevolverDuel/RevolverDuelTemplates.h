#pragma once
// The game's templates, registered as builders by asset path: the manager (with its cover spawn
// points and computer pauses from the tuning data), cowboy, bullet, pickup, cover and the HUD
// form, and the blood effect unless one is registered; plus the manager entity with the match flow and the HUD's form id.
#include <string>

namespace Vorn::Main {

struct RevolverDuelTuning;

class RevolverDuelTemplates {
 public:
  static constexpr const char* bloodEffectName = "BloodSplatDirectional2D";
  static std::string ManagerPath();
  static std::string ViewPath();
  // Registers everything with the tuning read from the data folder.
  static void Register();
  static void Register(const RevolverDuelTuning& tuning);
  static void Unregister();
};

}  // namespace Vorn::Main

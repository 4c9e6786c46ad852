/*
 * Numbers the kinds so that a random draw can be cast straight to one: 0 and 1 are the early
 * draws, 0 to 3 the later ones.
 */
#pragma once
// The four pickup kinds.

namespace Vorn::Main {

enum class VirusShootingBuffType { FireRate = 0, Damage = 1, SpeedCut = 2, Hp = 3 };

inline const char* VirusShootingBuffName(VirusShootingBuffType type) {
  switch (type) {
    case VirusShootingBuffType::FireRate:
      return "FireRate";
    case VirusShootingBuffType::Damage:
      return "Damage";
    case VirusShootingBuffType::SpeedCut:
      return "SpeedCut";
    default:
      return "Hp";
  }
}

}  // namespace Vorn::Main

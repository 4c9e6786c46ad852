#pragma once

namespace Vorn::Main {

// The hand weapons; the weapon table's row of a kind has the id kind + 1.
enum class ZombieSurvivalShootWeaponType {
  Gun = 0,
  RocketLauncher = 1,
  LaserGun = 2,
  SubmachineGuns = 3,
  Boomerang = 4,
  Flamethrower = 5,
  IceLance = 6,
};

}  // namespace Vorn::Main

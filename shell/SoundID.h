#pragma once
// The sound ids that code names; other ids come from the SoundInfo table.

namespace Vorn::Main {

enum class SoundID : int {
  Attach = 1,
  Click = 2,
  Easy = 3,
  Medium = 4,
  Hard = 5,
  Win = 6,
  BoxBreakVersion1 = 7,
  BoxBreakVersion2 = 8,
  BoxBreakVersion3 = 9,
  Boot = 10,
  DoubleBullets = 11,
  InfiniteBullets = 12,
  Revolver = 13,
  Body = 14,
  Foot = 15,
  Head = 16,
  sound_multiply = 17,
  sound_splash = 18,
  Stun = 19,
  Goal = 20,
  Hit = 21,
  Slap1 = 22,
  Slap2 = 23,
  Slap3 = 24,
  Slap4 = 25,
  Shot = 26,
  Division = 27,
  VirusDeath = 28,
  War1 = 29,
  War2 = 30,
  War3 = 31,
  Collision = 32,
  Explosion = 33,
  Rock = 34,
  Diamond = 35,
  Golden = 36,
  GiftPack = 37,
  MachineGun = 38,
  LaserGun = 39,
};

}  // namespace Vorn::Main

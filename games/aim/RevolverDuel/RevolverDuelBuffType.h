#pragma once
// The three buffs a pickup grants.
namespace Vorn::Main {

enum class RevolverDuelBuffType : int { cowboyBoots = 0, unlimitedBullet = 1, doubleBullet = 2 };

}  // namespace Vorn::Main

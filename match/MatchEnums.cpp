/*
 * Turns enumeration values into text by position in a name list, so each list must keep the order
 * of its enumeration.
 */
#include "match/MatchEnums.h"

#include <array>

namespace Vorn::Main {

std::string ToString(GameID id) {
  static const std::array<const char*, 21> names = {
      "RevolverDuel", "ArcheryMaster", "VovOrIdavudor",    "FlipCow",     "MonsterRush",
      "MemoryCards",  "WhackAMole",    "SpotItDifference", "SlapTheFace", "TrajectoryMaster",
      "KingdomWars",  "BumperCars",    "VirusShooting",    "GoldMiner",   "ZombieSurvival",
      "Realty",       "Coloring",      "MemoryMaze",       "TableSoccer", "Pool",
      "Racing"};
  int v = static_cast<int>(id);
  // Ids start at 1 and the array at 0: FlipCow is 4 and reads names[3], while 0 or 22 comes back
  // as digits.
  if (v >= 1 && v <= 21) return names[v - 1];
  return std::to_string(v);
}

std::string ToString(PlayerCountType type) {
  static const std::array<const char*, 6> names = {
      "OnePlayer", "TwoPlayer", "ThreePlayer", "FourPlayer", "TwoPlayerVsTwoPlayer", "WifiPlayer"};
  int v = static_cast<int>(type);
  if (v >= 1 && v <= 6) return names[v - 1];
  return std::to_string(v);
}

}  // namespace Vorn::Main

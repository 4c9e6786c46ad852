#pragma once
// The KingdomWars templates: the manager, the three maps (cities, links, prisms, towers), the
// soldier, the win effects and the HUD form, registered through the game's module. The maps are
// read from the data folder and checked here; a map that fails its checks is logged and its
// template shows map 1's cities.
#include <string>
#include <vector>

#include "games/aim/KingdomWars/KingdomWarsTuning.h"

namespace Vorn::Main {

class KingdomWarsTemplates {
 public:
  static std::string ManagerPath();
  static std::string ViewPath();
  static std::vector<std::string> ReadMapFiles();
  static void Register();
  // With a tuning and map texts of the caller's (tests): text n - 1 is map n.
  static void Register(const KingdomWarsTuning& tuning, const std::vector<std::string>& mapTexts);
  static void Unregister();
};

}  // namespace Vorn::Main

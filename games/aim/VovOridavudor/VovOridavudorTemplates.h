#pragma once
// The game's templates, registered as builders by asset path through its GameModule: the manager
// (with its background planes, side walls and the tuning), king, soldier, bar, princess, gate and
// the HUD form; plus the manager entity for game id 3. The program (or a test) calls Register()
// once at start-up; Unregister() undoes all of it.
#include <string>

namespace Vorn::Main {

struct VovOridavudorTuning;

class VovOridavudorTemplates {
 public:
  static std::string ManagerPath();
  static std::string ViewPath();
  // Registers everything with the tuning read from the data folder.
  static void Register();
  static void Register(const VovOridavudorTuning& tuning);
  static void Unregister();
};

}  // namespace Vorn::Main

#pragma once
// The game's templates, registered as builders by asset path through its GameModule: the manager
// (seat points, the two seat cameras, the battlefield and the tuning), the archer, the arrow, the
// HUD form and the blood effect unless one is registered; plus the manager entity for game id 2.
// The program (or a test) calls Register() once at start-up; Unregister() undoes all of it.
#include <string>

namespace Vorn::Main {

struct ArcheryMasterTuning;

class ArcheryMasterTemplates {
 public:
  static constexpr const char* atlasName = "ArcheryMaster";
  static std::string ViewPath();
  // Registers everything with the tuning read from the data folder.
  static void Register();
  static void Register(const ArcheryMasterTuning& tuning);
  static void Unregister();
};

}  // namespace Vorn::Main

#pragma once
// The game's templates, registered as builders by asset path through its GameModule: the manager,
// the picture floor with its "Blocks", "MidBlock", "Timer" and "EndingBg", the figure, and the
// package detail form 308001; plus the manager entity for game id 8. The program (or a test) calls
// Register() once at start-up; Unregister() undoes all of it.
#include <string>

namespace Vorn::Main {

struct SpotItDifferenceTuning;

class SpotItDifferenceTemplates {
 public:
  // The module's own atlas: the figures, the ground and the middle frame.
  static constexpr const char* atlasName = "SpotItDifference";
  static constexpr int packageImages = 16;

  static std::string ManagerPath();
  static std::string PackageViewPath();
  // Registers everything with the tuning of the data folder.
  static void Register();
  static void Register(const SpotItDifferenceTuning& tuning);
  static void Unregister();
};

}  // namespace Vorn::Main

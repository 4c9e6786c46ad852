#pragma once
// The game's templates, registered as builders by asset path through its GameModule: the manager
// (with the field, its walls and the sliding circle), the cow, the HUD form and the confetti
// effect unless one is registered. The program (or a test) calls Register() once at start-up;
// Unregister() undoes all of it.
#include <string>

namespace Vorn::Main {

struct FlipCowTuning;

class FlipCowTemplates {
 public:
  static constexpr const char* circleName = "Circle";
  static constexpr const char* scoreName = "Score";
  static constexpr const char* areaName = "Area";
  static std::string ManagerPath();
  static std::string ViewPath();
  // Registers everything with the tuning read from the data folder.
  static void Register();
  static void Register(const FlipCowTuning& tuning);
  static void Unregister();
};

}  // namespace Vorn::Main

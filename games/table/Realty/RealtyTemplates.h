#pragma once
// The game's templates, registered as builders by asset path through its GameModule: the manager
// with the board (squares, die, faces, ambulance, saucer), the token, the four forms (board,
// die choice, event tips, plot buy) and the portal effects unless registered already; plus the
// manager entity for game id 16. The program (or a test) calls Register() once at start-up;
// Unregister() undoes all of it.
#include <string>

namespace Vorn::Main {

struct RealtyTuning;

class RealtyTemplates {
 public:
  static std::string ManagerPath();
  // Registers everything with the tuning read from the data folder.
  static void Register();
  static void Register(const RealtyTuning& tuning);
  static void Unregister();
};

}  // namespace Vorn::Main

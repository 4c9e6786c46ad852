#pragma once
// The game's templates, registered as builders by asset path through its GameModule: the manager
// (with the tuning), the table (floor, rails, goals, posts), the paddle, the ball and the HUD form;
// plus the manager entity for game id 19. The program (or a test) calls Register() once at
// start-up; Unregister() undoes all of it.
#include <string>

#include "engine/math/MathTypes.h"

namespace Vorn::Main {

struct TableSoccerTuning;

class TableSoccerTemplates {
 public:
  static std::string ManagerPath();
  static std::string ViewPath();
  // The table's geometry for a tuning: seat 1 to 4's side turned (degrees about the vertical, its
  // forward pointing out of the table through its goal) and its rail's place.
  static float SideYaw(int playerIndex);
  static engine::Vector3 SideNormal(int playerIndex);
  static engine::Vector3 RailPosition(const TableSoccerTuning& tuning, int playerIndex);

  // Registers everything with the tuning read from the data folder.
  static void Register();
  static void Register(const TableSoccerTuning& tuning);
  static void Unregister();
};

}  // namespace Vorn::Main

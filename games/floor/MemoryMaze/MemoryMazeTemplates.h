#pragma once
// The game's templates, registered as builders by asset path through its GameModule: the manager
// (with the map file's bytes), the floor with its "TileContent", "Diamond" and "Mask", one floor
// tile, the runner, and the HUD form; plus the manager entity for game id 18. The program (or a
// test) calls Register() once at start-up; Unregister() undoes all of it.
#include <cstdint>
#include <string>
#include <vector>

namespace Vorn::Main {

struct MemoryMazeTuning;

class MemoryMazeTemplates {
 public:
  static std::string ManagerPath();
  static std::string TilePath();
  static std::string ViewPath();
  // Registers everything with the tuning and the map file of the data folder.
  static void Register();
  // With this tuning and these map file bytes (tests: maps from the writer).
  static void Register(const MemoryMazeTuning& tuning, const std::vector<uint8_t>& mapFile);
  static void Register(const MemoryMazeTuning& tuning);
  static void Unregister();
};

}  // namespace Vorn::Main

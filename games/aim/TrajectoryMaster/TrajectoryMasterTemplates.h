#pragma once
// The game's templates, registered as builders by asset path through its GameModule: the manager
// (with the tuning and which map files were usable), the shooter, the bullet, the ten maps (map n
// from its file, map 1's objects where that file is unusable), the HUD form and the blood effect.
// Register() reads the tuning and the map files; the second form takes map texts a test gives
// (entry n - 1 for map n; an empty text stands for a missing file).
#include <string>
#include <vector>

namespace Vorn::Main {

struct TrajectoryMasterTuning;

class TrajectoryMasterTemplates {
 public:
  static std::string ManagerPath();
  static std::string PlayerPath();
  static std::string BulletPath();
  static std::string MapPath(int index);
  static std::string ViewPath();
  static void Register();
  static void Register(const TrajectoryMasterTuning& tuning, const std::vector<std::string>& mapTexts);
  static void Unregister();
  // The map files' texts from the data folder; "" for a missing file.
  static std::vector<std::string> ReadMapFiles();
};

}  // namespace Vorn::Main

#pragma once
// The game's templates, registered as builders by asset path through its GameModule: the manager
// (the ground and the place for the item layouts), the miner, the HUD form; and the builder of an
// item layout (items on the layer "GoldMinerItem", bounds tagged "GoldMinerBound"), placed by the
// manager. Register() reads the tuning from the data folder; Unregister() undoes all of it.
#include <string>

#include "games/aim/GoldMiner/GoldMinerTuning.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Vorn::Main {

class GoldMinerTemplates {
 public:
  static std::string ManagerPath();
  static std::string ViewPath();
  static void Register();
  static void Register(const GoldMinerTuning& tuning);
  static void Unregister();
  static engine::GameObject* BuildLayout(const GoldMinerTuning::Layout& layout, engine::Transform* parent);
  static int ItemLayer();
};

}  // namespace Vorn::Main

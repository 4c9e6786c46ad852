#pragma once
// An item of a GoldMiner layout: its record (kind, reel-in speed while on a hook, points). Items
// lie on the physics layer "GoldMinerItem"; a hook that goes out catches the first one it touches.
#include "engine/core/Behaviour.h"
#include "games/aim/GoldMiner/GoldMinerTypes.h"

namespace Vorn::Main {

struct GoldMinerItemEntityData {
  GoldMinerItemType ItemType = GoldMinerItemType::Gold;
  float Speed = 1;  // units per second while this item hangs on the hook
  GoldMinerPropType PropType = GoldMinerPropType::None;
  int Score = 0;
};

class GoldMinerItemEntity : public engine::Behaviour {
 public:
  const GoldMinerItemEntityData& ItemEntityData() const { return _itemEntityData; }
  GoldMinerItemEntityData _itemEntityData;
};

}  // namespace Vorn::Main

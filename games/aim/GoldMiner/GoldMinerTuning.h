#pragma once
// GoldMiner's tuning (data/Modules/GoldMiner/GoldMinerTuning.json): the match length, the hook's
// speeds and tap boost, the field, the four seat placements and hook sprites, the item layouts
// (items and the bounds that turn a hook back) and the computer players' pauses and aimed-shot
// periods. Member initialisers are the defaults; every list the rules index by seat or level is
// checked for its length at load, and a bad file leaves all of them.
#include <string>
#include <vector>

#include "engine/math/MathTypes.h"
#include "games/aim/GoldMiner/GoldMinerItemEntity.h"

namespace Vorn::Main {

class TuningReader;

struct GoldMinerTuning {
  int countDownTime = 60;          // seconds of play
  float defaultSpeed = 3;          // outwards, and home with an empty hook
  float clickSpeedAdd = 0.1f;      // extra reel-in speed of a tap while reeling in
  float clickSpeedAddTime = 0.1f;  // seconds it lasts

  // The field on the ground (x across, z up the screen): its bounds stand just outside.
  engine::Vector2 fieldHalfSize{4.4f, 7.4f};

  struct Placement {
    engine::Vector3 position{0, 0, 0};
    float rotationY = 0;  // degrees; the seat's forward points into the field
  };
  // Seat i + 1 at entry i: the corners, facing the field's middle.
  std::vector<Placement> playerPositions{
      {{4.0f, 0, -7.0f}, -45}, {{-4.0f, 0, 7.0f}, 135}, {{-4.0f, 0, -7.0f}, 45}, {{4.0f, 0, 7.0f}, -135}};
  std::vector<std::string> hookSpriteList{"hook1", "hook2", "hook3", "hook4"};
  float hookRest = 0.7f;  // distance of the hook's rest placement from the anchor

  struct Item {
    GoldMinerItemEntityData data;
    engine::Vector2 position{0, 0};  // x, z
    float radius = 0.4f;
  };
  struct Bound {
    engine::Vector2 centre{0, 0};  // x, z
    engine::Vector2 size{1, 1};
  };
  struct Layout {
    std::vector<Item> items;
    std::vector<Bound> bounds;
  };
  // The layouts a match picks from. The built-in one is a small field closed all round.
  std::vector<Layout> itemMap{DefaultLayout()};

  // Computer pauses as (lowest, highest) pairs: Easy 0-1, Medium 2-3, Hard 4-5.
  std::vector<float> AiCheckTime{2, 5, 1.5f, 3.5f, 0.8f, 2};
  // Aimed-shot period for Easy, Medium, Hard.
  std::vector<int> aiLoopCount{4, 3, 2};

  static Layout DefaultLayout();
  void Read(TuningReader& r);
  static GoldMinerTuning Load();
};

}  // namespace Vorn::Main

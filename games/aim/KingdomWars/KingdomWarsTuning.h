#pragma once
// What the KingdomWars rules leave open, read from data/Modules/KingdomWars/KingdomWarsTuning.json
// over these defaults: the soldiers' speed, the Extra computer's interval, the colours of the four
// sides (cities, lines and outlines), the neutral colour, the city icons per side, the prisms'
// shades and the part of the map the camera keeps in view. The cities, links and costs are in the
// map files.
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace Vorn::Main {

class TuningReader;

struct KingdomWarsTuning {
  float soldierMoveSpeed = 1.5f;
  float extraAIIntervel = 1;
  std::vector<engine::Color> playerCityColorList{
      {1, 0.36f, 0.42f, 1}, {0.2f, 0.7f, 0.85f, 1}, {1, 0.62f, 0.2f, 1}, {0.6f, 0.85f, 0.4f, 1}};
  engine::Color defaultCityColor{0.78f, 0.78f, 0.74f, 1};
  std::vector<engine::Color> lineColorList{
      {1, 0.16f, 0.24f, 1}, {0, 0.69f, 0.79f, 1}, {0.98f, 0.53f, 0, 1}, {0.56f, 0.89f, 0.34f, 1}};
  std::vector<std::string> citySpriteList{"kingdomwars_icon1", "kingdomwars_icon2", "kingdomwars_icon3",
                                          "kingdomwars_icon4"};
  std::vector<engine::Color> prismColors{
      {0.55f, 0.74f, 0.45f, 1}, {0.47f, 0.66f, 0.4f, 1}, {0.62f, 0.58f, 0.44f, 1}, {0.4f, 0.6f, 0.75f, 1}};
  // Half the map's width and depth, world units, that stay in view on any screen shape.
  float viewHalfWidth = 3.6f;
  float viewHalfDepth = 6.4f;

  void Read(TuningReader& r);
  static KingdomWarsTuning Load();
};

}  // namespace Vorn::Main

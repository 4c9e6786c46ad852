#pragma once
// The game's tuning (data/Modules/ArcheryMaster/ArcheryMasterTuning.json): the 2-D gravity and the
// arrow's body, the seat cameras, the battlefield's sky, ground outline and walls, the archer's
// pieces and animation lengths, the aim dots and the computer archer's four aim tables. The values
// below are the defaults; a missing or malformed file (a number that is not finite, a negative
// size, zero gravity, a row over 100, fewer than two cameras or seat points, fewer than six ground
// points) is logged and they are used. Rules the game fixes (distances, damage, limits) are in the
// manager and the archer.
#include <string>
#include <utility>
#include <vector>

#include "engine/math/MathTypes.h"
#include "games/aim/ArcheryMaster/ArcheryMasterAIData.h"
#include "match/kit/TuningReader.h"

namespace Vorn::Main {

struct ArcheryMasterTuning {
  struct SeatCamera {
    engine::Vector2 viewportOrigin{0, 0};  // normalised screen rectangle of the seat's view
    engine::Vector2 viewportSize{1, 0.5f};
    float orthographicSize = 5;                // half the view's height in world units
    engine::Vector3 sky{0.55f, 0.78f, 0.95f};  // clear colour behind the sky picture
  };

  // Downwards, units per second squared: a full drag (6.3 x 5 = 31.5 units/s) carries v^2 / g at
  // 45 degrees, which must reach the farthest seat.
  float gravity = 8;
  // The arrow's body: mass 1 and gravity scale 1 make an impulse its launch velocity under that
  // gravity, as the computer's aim assumes.
  float arrowMass = 1;
  float arrowGravityScale = 1;
  float arrowDrag = 0;
  engine::Vector2 arrowSize{1.0f, 0.16f};  // trigger box along the flight

  std::vector<SeatCamera> cameras{{{0, 0}, {1, 0.5f}, 5, {0.55f, 0.78f, 0.95f}},
                                  {{0, 0.5f}, {1, 0.5f}, 5, {0.55f, 0.78f, 0.95f}}};
  // The template's seat points (moved at every start).
  std::vector<engine::Vector3> seatPoints{{0, 0, 0}, {70, 0, 0}};

  // Battlefield: the sky starts at skyX and is stretched to the far seat; the ground outline lies
  // in an object at groundY, whose points 2 and 3 take the seat points 6.3 up (so the ground meets
  // an archer's feet); walls stand at the outline's two ends.
  float skyX = -30;
  float skyY = 0;
  float skyHeight = 48;
  float lengthiness = 20;
  float groundY = -7.45f;
  std::vector<engine::Vector2> groundPoints{{-30, -30}, {-30, 6.3f}, {0, 6.3f}, {70, 6.3f}, {105, 6.3f}, {105, -30}};
  engine::Vector2 wallSize{2, 60};

  // The archer, in its own frame (drawn facing left; its position is the chest).
  engine::Vector2 upperBodyPivot{0, 0.25f};
  engine::Vector2 firePoint{-0.45f, 0.05f};  // from the upper body
  // Turn of the dots object from the warrior's upper body (the ninja's the other way): its right
  // axis is the aim.
  float dotsAngle = 15;
  engine::Vector2 headCentre{0, 0.72f};
  float headRadius = 0.3f;
  engine::Vector2 bodyCentre{0, 0.05f};
  engine::Vector2 bodySize{0.7f, 0.8f};
  engine::Vector2 legCentre{0, -0.72f};
  engine::Vector2 legSize{0.5f, 0.65f};
  float hpBarY = 1.45f;
  std::vector<std::pair<std::string, float>> animations{
      {"idle-upbody1", 1.2f}, {"idle-upbody2", 0.25f}, {"idle-upbody3", 1.0f}, {"idle-upbody4", 0.35f},
      {"hit1", 0.5f},         {"hit2", 0.5f},          {"die", 1.4f}};

  int dotsNum = 10;
  float dotSpacing = 0.01f;

  // Aim tables: Easy, Medium (and any other level), Hard, Extra.
  ArcheryMasterAIData easyAi{{60, 5, 20, 15}, {75, 5, 10, 10}, {75, 5, 10, 10}, {75, 5, 10, 10}};
  ArcheryMasterAIData normalAi{{45, 10, 30, 15}, {45, 15, 30, 10}, {45, 10, 35, 10}, {45, 10, 35, 10}};
  ArcheryMasterAIData hardAi{{40, 20, 25, 15}, {35, 30, 25, 10}, {40, 20, 30, 10}, {40, 20, 30, 10}};
  ArcheryMasterAIData extraAi{{25, 30, 30, 15}, {10, 50, 30, 10}, {20, 35, 35, 10}, {25, 30, 35, 10}};

  void Read(TuningReader& r);
  // Parses JSON text over these values; false (values unchanged) when it is not usable.
  bool Parse(const std::string& text, std::string* error = nullptr) { return TuningReader::Parse(text, *this, error); }
  static ArcheryMasterTuning Load();
};

}  // namespace Vorn::Main

#pragma once
// The game's tuning (data/Modules/BumperCars/BumperCarsTuning.json): the arena, the cars' start
// points, hit points and strike damage, the damage-look thresholds, the bounce, the car's
// steering and body, and the computer drivers' flee thresholds. The values below are the
// defaults; a missing or malformed file, fewer start points than the largest match has cars or
// other than three flee thresholds is logged and they are used.
#include <string>
#include <vector>

#include "match/kit/SeatLayout.h"
#include "match/kit/TuningReader.h"

namespace Vorn::Main {

struct BumperCarsTuning {
  static constexpr int maxCars = 4;
  static constexpr int difficulties = 3;  // Easy, Medium, Hard

  // The arena: the inner half sizes of the floor inside the walls, and the walls' thickness.
  float arenaHalfWidth = 3.3f;
  float arenaHalfLength = 5.9f;
  float wallThickness = 0.3f;
  // Start points of seats 1 to 4, each facing the centre.
  SeatLayout playerPoint{
      static_cast<size_t>(maxCars),
      {{{2.09f, 0, -3.46f}, -30}, {{-2.09f, 0, 3.46f}, 150}, {{-2.09f, 0, -3.46f}, 30}, {{2.09f, 0, 3.46f}, -150}}};
  int maxHp = 20;
  int attackBody = 6;
  int attackTail = 3;
  int attackHead = 1;
  int minorWound = 14;  // below it the car shows light damage
  int severeWound = 7;  // below it heavy damage
  int hitForce = 20;
  // HP below which a computer car flees: Easy, Medium, Hard. The higher levels back off sooner: a
  // car that rams on when hurt loses its last HP to the noses it strikes.
  std::vector<int> aiRunAwayHp{4, 7, 10};
  // The car's steering. The top speed is below the steering's own 5: two computer drivers
  // chasing each other at 5 circle round each other for good, at 3 they always meet.
  float maxSpeed = 3;
  float acceleration = 5;
  float rotationSpeed = 6;
  float currentSpeed = 3;
  // The computer cars' top speed and acceleration, as a share of the car's own: Easy, Medium, Hard.
  // The drivers of the three levels differ only in when and how long they flee, which a match of a
  // few seconds hardly reaches; a faster car strikes before it is struck.
  std::vector<float> aiSpeedScale{1.3f, 1, 0.9f};
  // The car's body: mass, drag (a released car coasts to a stop) and turn drag.
  float mass = 3;
  float drag = 2;
  float angularDrag = 6;

  void Read(TuningReader& r);
  // Parses JSON text over these values; false (values unchanged) when it is not usable.
  bool Parse(const std::string& text, std::string* error = nullptr) { return TuningReader::Parse(text, *this, error); }
  // The tuning read through the asset registry, or the defaults.
  static BumperCarsTuning Load();
};

}  // namespace Vorn::Main

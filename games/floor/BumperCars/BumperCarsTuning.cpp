/*
 * Maps the keys of the tuning file to the fields of the struct, each number with the range it may
 * take. Load gets the values through the game's module, and the builders and cars then work from
 * the result.
 */
#include "games/floor/BumperCars/BumperCarsTuning.h"
#include "match/kit/GameModule.h"

namespace Vorn::Main {

void BumperCarsTuning::Read(TuningReader& r) {
  r.Object("arena", [this](TuningReader& arena) {
    arena.Number("halfWidth", arenaHalfWidth, 1, 50);
    arena.Number("halfLength", arenaHalfLength, 1, 50);
    arena.Number("wallThickness", wallThickness, 0.05f, 10);
  });
  playerPoint.Read(r, "playerPoint");
  r.Number("maxHp", maxHp, 1, 1000);
  r.Number("attackBody", attackBody, 1, 1000);
  r.Number("attackTail", attackTail, 1, 1000);
  r.Number("attackHead", attackHead, 1, 1000);
  // Zero is allowed and turns the look off, since an HP of 0 already means the car is out.
  r.Number("minorWound", minorWound, 0, 1000);
  r.Number("severeWound", severeWound, 0, 1000);
  r.Number("hitForce", hitForce, 0, 1000);
  // The same count is given as least and most, so the list needs exactly one entry for each
  // difficulty.
  r.Numbers("aiRunAwayHp", aiRunAwayHp, static_cast<size_t>(difficulties), static_cast<size_t>(difficulties), 0, 1000);
  r.Numbers("aiSpeedScale", aiSpeedScale, static_cast<size_t>(difficulties), static_cast<size_t>(difficulties), 0.1f,
            10);
  r.Object("car", [this](TuningReader& car) {
    car.Number("maxSpeed", maxSpeed, 0.5f, 50);
    car.Number("acceleration", acceleration, 0.5f, 500);
    car.Number("rotationSpeed", rotationSpeed, 0.5f, 100);
    car.Number("currentSpeed", currentSpeed, 0.5f, 50);
    car.Number("mass", mass, 0.05f, 1000);
    car.Number("drag", drag, 0, 20);
    car.Number("angularDrag", angularDrag, 0, 100);
  });
}

BumperCarsTuning BumperCarsTuning::Load() { return GameModule::Of(GameID::BumperCars).LoadTuning<BumperCarsTuning>(); }

}  // namespace Vorn::Main

#include "games/floor/BumperCars/BumperCarsTuning.h"
#include "match/kit/GameModule.h"

namespace Vorn::Main {

void BumperCarsTuning::Read(TuningReader& r) {
  r.Object("arena", [this](TuningReader& arena) {
    arena.Number("halfWidth", arenaHalfWidth);
    arena.Number("halfLength", arenaHalfLength);
    arena.Number("wallThickness", wallThickness);
  });
  playerPoint.Read(r, "playerPoint");
  r.Number("maxHp", maxHp);
  r.Number("attackBody", attackBody);
  r.Number("attackTail", attackTail);
  r.Number("attackHead", attackHead);
  r.Number("minorWound", minorWound);
  r.Number("severeWound", severeWound);
  r.Number("hitForce", hitForce);
  r.Numbers("aiRunAwayHp", aiRunAwayHp, static_cast<size_t>(difficulties), static_cast<size_t>(difficulties));
  r.Object("car", [this](TuningReader& car) {
    car.Number("maxSpeed", maxSpeed);
    car.Number("acceleration", acceleration);
    car.Number("rotationSpeed", rotationSpeed);
    car.Number("currentSpeed", currentSpeed);
    car.Number("mass", mass);
    car.Number("drag", drag);
    car.Number("angularDrag", angularDrag);
  });
}

BumperCarsTuning BumperCarsTuning::Load() { return GameModule::Of(GameID::BumperCars).LoadTuning<BumperCarsTuning>(); }

}  // namespace Vorn::Main

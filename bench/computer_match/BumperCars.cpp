// BumperCars in the all-computer match benchmark: four Hard drivers, the human car given a
// driver of its own, in one seat against three computers and in two against two.
#include "ComputerMatch.h"
#include "games/floor/BumperCars/BumperCarsAI.h"

namespace Vorn::Main {
namespace {

const ComputerMatchRegistration kBumperCars{ComputerMatchGame{
    GameID::BumperCars,
    {{PlayerCountType::OnePlayer, 3}, {PlayerCountType::TwoPlayerVsTwoPlayer, 0}},
    GameAIType::Hard,
    [](int seat, GameAIType level) { BumperCarsAI::StandIn(seat, level); },
}};

}  // namespace
}  // namespace Vorn::Main

// The BumperCars descriptor: its registration, and how the all-computer match benchmark plays it.
#include "games/floor/BumperCars/BumperCarsAI.h"
#include "games/floor/BumperCars/BumperCarsTemplates.h"
#include "match/controller/BlindPlay.h"
#include "match/kit/GameDescriptor.h"

namespace Vorn::Main {
namespace {

// In the all-computer match benchmark: four Hard drivers, the human car given a
// driver of its own, in one seat against three computers and in two against two.
const GameDescriptor::Entry kBumperCars{GameDescriptor{
    .gameID = GameID::BumperCars,
    .registerGame = [] { BumperCarsTemplates::Register(); },
    .unregisterGame = [] { BumperCarsTemplates::Unregister(); },
    .benchModes = {{PlayerCountType::OnePlayer, 3}, {PlayerCountType::TwoPlayerVsTwoPlayer, 0}},
    .benchLevel = GameAIType::Hard,
    .standIn = [](int seat, GameAIType level) { BumperCarsAI::StandIn(seat, level); },
    .blind = BlindPlay::Circling(4.0f),
    .matchLimit = 180,
}};

}  // namespace
}  // namespace Vorn::Main

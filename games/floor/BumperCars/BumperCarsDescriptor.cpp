// The BumperCars descriptor: its registration, and how the all-computer match benchmark plays it.
#include <array>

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
    // Each person circles at a pace of their own (7 s a turn and one more per seat): two who
    // turned alike would keep their distance for good, once the computers are out.
    .blind = [circles = std::array{BlindPlay::Circling(10), BlindPlay::Circling(8), BlindPlay::Circling(7),
                                   BlindPlay::Circling(9)}](
                 int seat, float seconds) { circles[static_cast<size_t>(seat) % circles.size()](seat, seconds); },
    .matchLimit = 180,
}};

}  // namespace
}  // namespace Vorn::Main

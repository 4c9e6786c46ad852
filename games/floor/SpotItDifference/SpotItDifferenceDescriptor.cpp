// The SpotItDifference descriptor: its registration, and how the all-computer match benchmark
// plays it.
#include "games/floor/SpotItDifference/SpotItDifferenceAI.h"
#include "games/floor/SpotItDifference/SpotItDifferenceTemplates.h"
#include "match/controller/BlindPlay.h"
#include "match/kit/GameDescriptor.h"

namespace Vorn::Main {
namespace {

// In the all-computer match benchmark: four Hard figures, the human figure given a computer
// player of its own. Hard plays at most 8 rounds of 12 s after the 3 s countdown.
const GameDescriptor::Entry kSpotItDifference{GameDescriptor{
    .gameID = GameID::SpotItDifference,
    .registerGame = [] { SpotItDifferenceTemplates::Register(); },
    .unregisterGame = [] { SpotItDifferenceTemplates::Unregister(); },
    .benchModes = {{PlayerCountType::OnePlayer, 3}},
    .benchLevel = GameAIType::Hard,
    .standIn = [](int seat, GameAIType level) { SpotItDifferenceAI::StandIn(seat, level); },
    .blind = BlindPlay::Circling(4.0f),
    .matchLimit = 120,
}};

}  // namespace
}  // namespace Vorn::Main

// The Racing descriptor: its registration, and how the all-computer match benchmark plays it.
#include "games/floor/Racing/RacingAI.h"
#include "games/floor/Racing/RacingTemplates.h"
#include "match/controller/BlindPlay.h"
#include "match/kit/GameDescriptor.h"

namespace Vorn::Main {
namespace {

// In the all-computer match benchmark: four self-driving Hard cars, the person's car given a
// driver of its own.
const GameDescriptor::Entry kRacing{GameDescriptor{
    .gameID = GameID::Racing,
    .registerGame = [] { RacingTemplates::Register(); },
    .unregisterGame = [] { RacingTemplates::Unregister(); },
    .benchModes = {{PlayerCountType::OnePlayer, 3}},
    .benchLevel = GameAIType::Hard,
    .standIn = [](int seat, GameAIType level) { RacingAI::StandIn(seat, level); },
    .blind = BlindPlay::Circling(8),
    .matchLimit = 240,
}};

}  // namespace
}  // namespace Vorn::Main

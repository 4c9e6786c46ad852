// The ZombieSurvival descriptor: its registration, and how the all-computer match benchmark plays it.
#include "games/arena/ZombieSurvival/ZombieSurvivalAI.h"
#include "games/arena/ZombieSurvival/ZombieSurvivalTemplates.h"
#include "match/controller/BlindPlay.h"
#include "match/kit/GameDescriptor.h"

namespace Vorn::Main {
namespace {

// No computer seats: in the benchmark one avatar, and four, each played by the stand-in, which
// also answers the revive form at once; restarted at each end.
const GameDescriptor::Entry kZombieSurvival{GameDescriptor{
    .gameID = GameID::ZombieSurvival,
    .registerGame = [] { ZombieSurvivalTemplates::Register(); },
    .unregisterGame = [] { ZombieSurvivalTemplates::Unregister(); },
    .benchModes = {{PlayerCountType::OnePlayer, 0}, {PlayerCountType::FourPlayer, 0}},
    .benchLevel = GameAIType::Hard,
    .standIn = [](int seat, GameAIType level) { ZombieSurvivalAI::StandIn(seat, level); },
    .blind = BlindPlay::Circling(4.0f),
    .matchLimit = 900,
}};

}  // namespace
}  // namespace Vorn::Main

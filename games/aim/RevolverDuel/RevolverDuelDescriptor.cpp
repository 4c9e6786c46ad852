// The RevolverDuel descriptor: its registration, and how the all-computer match benchmark plays it.
#include "games/aim/RevolverDuel/RevolverDuelAI.h"
#include "games/aim/RevolverDuel/RevolverDuelTemplates.h"
#include "match/controller/BlindPlay.h"
#include "match/kit/GameDescriptor.h"

namespace Vorn::Main {
namespace {

// In the all-computer match benchmark: one seat against three Hard computers, and two
// against two, every human seat played by a Hard computer player of its own.
const GameDescriptor::Entry kRevolverDuel{GameDescriptor{
    .gameID = GameID::RevolverDuel,
    .registerGame = [] { RevolverDuelTemplates::Register(); },
    .unregisterGame = [] { RevolverDuelTemplates::Unregister(); },
    .benchModes = {{PlayerCountType::OnePlayer, 3}, {PlayerCountType::TwoPlayerVsTwoPlayer, 0}},
    .benchLevel = GameAIType::Hard,
    .standIn = [](int seat, GameAIType level) { RevolverDuelAI::StandIn(seat, level); },
    .blind = BlindPlay::Tapping(0.6f),
    .matchLimit = 150,
}};

}  // namespace
}  // namespace Vorn::Main

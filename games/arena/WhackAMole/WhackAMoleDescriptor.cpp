// The WhackAMole descriptor: its registration, and how the all-computer match benchmark plays it.
#include "games/arena/WhackAMole/WhackAMoleAI.h"
#include "games/arena/WhackAMole/WhackAMoleTemplates.h"
#include "match/controller/BlindPlay.h"
#include "match/kit/GameDescriptor.h"

namespace Vorn::Main {
namespace {

// In the all-computer match benchmark: one seat against three Hard computer heroes,
// the human seat played by a Hard computer hero of its own; a minute's match, restarted at each end.
const GameDescriptor::Entry kWhackAMole{GameDescriptor{
    .gameID = GameID::WhackAMole,
    .registerGame = [] { WhackAMoleTemplates::Register(); },
    .unregisterGame = [] { WhackAMoleTemplates::Unregister(); },
    .benchModes = {{PlayerCountType::OnePlayer, 3}},
    .benchLevel = GameAIType::Hard,
    .standIn = [](int seat, GameAIType level) { WhackAMoleAI::StandIn(seat, level); },
    .blind = BlindPlay::Circling(4.0f),
    .matchLimit = 180,
}};

}  // namespace
}  // namespace Vorn::Main

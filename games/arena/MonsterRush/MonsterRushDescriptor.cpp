// The MonsterRush descriptor: its registration, and how the all-computer match benchmark plays it.
#include "games/arena/MonsterRush/MonsterRushAI.h"
#include "games/arena/MonsterRush/MonsterRushTemplates.h"
#include "match/controller/BlindPlay.h"
#include "match/kit/GameDescriptor.h"

namespace Vorn::Main {
namespace {

// In the all-computer match benchmark: one seat against three Hard computer heroes,
// and two against two, every human seat played by a Hard computer hero of its own; restarted at
// each end.
const GameDescriptor::Entry kMonsterRush{GameDescriptor{
    .gameID = GameID::MonsterRush,
    .registerGame = [] { MonsterRushTemplates::Register(); },
    .unregisterGame = [] { MonsterRushTemplates::Unregister(); },
    .benchModes = {{PlayerCountType::OnePlayer, 3}, {PlayerCountType::TwoPlayerVsTwoPlayer, 0}},
    .benchLevel = GameAIType::Hard,
    .standIn = [](int seat, GameAIType level) { MonsterRushAI::StandIn(seat, level); },
    .blind = BlindPlay::Circling(4.0f),
    .matchLimit = 240,
}};

}  // namespace
}  // namespace Vorn::Main

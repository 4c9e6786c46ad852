// The TableSoccer descriptor: its registration, and how the all-computer match benchmark plays it.
#include "games/floor/TableSoccer/TableSoccerAI.h"
#include "games/floor/TableSoccer/TableSoccerTemplates.h"
#include "match/controller/BlindPlay.h"
#include "match/kit/GameDescriptor.h"

namespace Vorn::Main {
namespace {

// In the all-computer match benchmark: four Hard keepers (the human paddle given a keeper of its
// own) in one seat against three computers, and two people with two computers.
const GameDescriptor::Entry kTableSoccer{GameDescriptor{
    .gameID = GameID::TableSoccer,
    .registerGame = [] { TableSoccerTemplates::Register(); },
    .unregisterGame = [] { TableSoccerTemplates::Unregister(); },
    .benchModes = {{PlayerCountType::OnePlayer, 3}, {PlayerCountType::TwoPlayer, 2}},
    .benchLevel = GameAIType::Hard,
    .standIn = [](int seat, GameAIType level) { TableSoccerAI::StandIn(seat, level); },
    .blind = BlindPlay::Circling(4.0f),
    .matchLimit = 80,
}};

}  // namespace
}  // namespace Vorn::Main

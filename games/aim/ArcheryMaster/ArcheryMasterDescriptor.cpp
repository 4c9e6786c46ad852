// The ArcheryMaster descriptor: its registration, and how the all-computer match benchmark plays it.
#include "games/aim/ArcheryMaster/ArcheryMasterAI.h"
#include "games/aim/ArcheryMaster/ArcheryMasterTemplates.h"
#include "match/controller/BlindPlay.h"
#include "match/kit/GameDescriptor.h"

namespace Vorn::Main {
namespace {

// In the all-computer match benchmark: the Hard computer archer against a stand-in
// that drags and lets go for player 1 each round, restarted at each end.
const GameDescriptor::Entry kArcheryMaster{GameDescriptor{
    .gameID = GameID::ArcheryMaster,
    .registerGame = [] { ArcheryMasterTemplates::Register(); },
    .unregisterGame = [] { ArcheryMasterTemplates::Unregister(); },
    .benchModes = {{PlayerCountType::OnePlayer, 1}},
    .benchLevel = GameAIType::Hard,
    .standIn = [](int seat, GameAIType level) { ArcheryMasterAI::StandIn(seat, level); },
    .blind = BlindPlay::Pulling(-0.7f, -0.4f, 0.5f, 2.0f),
    .matchLimit = 300,
    .waitsForPeople = true,
}};

}  // namespace
}  // namespace Vorn::Main

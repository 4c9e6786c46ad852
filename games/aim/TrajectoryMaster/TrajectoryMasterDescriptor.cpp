// The TrajectoryMaster descriptor: its registration, and how the all-computer match benchmark and
// the balance tool play it.
#include "games/aim/TrajectoryMaster/TrajectoryMasterAI.h"
#include "games/aim/TrajectoryMaster/TrajectoryMasterTemplates.h"
#include "match/controller/BlindPlay.h"
#include "match/kit/GameDescriptor.h"

namespace Vorn::Main {
namespace {

const GameDescriptor::Entry kTrajectoryMaster{GameDescriptor{
    .gameID = GameID::TrajectoryMaster,
    .registerGame = [] { TrajectoryMasterTemplates::Register(); },
    .unregisterGame = [] { TrajectoryMasterTemplates::Unregister(); },
    .benchModes = {{PlayerCountType::OnePlayer, 3}, {PlayerCountType::TwoPlayerVsTwoPlayer, 0}},
    .benchLevel = GameAIType::Hard,
    .standIn = [](int seat, GameAIType level) { TrajectoryMasterAI::StandIn(seat, level); },
    .blind = BlindPlay::Pulling(0.3f, 1, 0.8f, 1.6f),
    .matchLimit = 300,
}};

}  // namespace
}  // namespace Vorn::Main

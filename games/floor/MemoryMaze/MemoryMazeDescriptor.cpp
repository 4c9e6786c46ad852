// The MemoryMaze descriptor: its registration, and how the all-computer match benchmark plays it.
#include "games/floor/MemoryMaze/MemoryMazeAI.h"
#include "games/floor/MemoryMaze/MemoryMazeTemplates.h"
#include "match/controller/BlindPlay.h"
#include "match/kit/GameDescriptor.h"

namespace Vorn::Main {
namespace {

// In the all-computer match benchmark: four Hard runners, the human runner given a computer
// runner of its own. The match has no clock; a runner reaches the diamond well within the limit.
const GameDescriptor::Entry kMemoryMaze{GameDescriptor{
    .gameID = GameID::MemoryMaze,
    .registerGame = [] { MemoryMazeTemplates::Register(); },
    .unregisterGame = [] { MemoryMazeTemplates::Unregister(); },
    .benchModes = {{PlayerCountType::OnePlayer, 3}},
    .benchLevel = GameAIType::Hard,
    .standIn = [](int seat, GameAIType level) { MemoryMazeAI::StandIn(seat, level); },
    .blind = BlindPlay::Circling(4.0f),
    .matchLimit = 120,
}};

}  // namespace
}  // namespace Vorn::Main

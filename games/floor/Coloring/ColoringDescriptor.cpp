// The Coloring descriptor: its registration, and how the all-computer match benchmark plays it.
#include "games/floor/Coloring/ColoringAI.h"
#include "games/floor/Coloring/ColoringTemplates.h"
#include "match/controller/BlindPlay.h"
#include "match/kit/GameDescriptor.h"

namespace Vorn::Main {
namespace {

// In the all-computer match benchmark: four Hard painters (the human seat played by a
// computer painter of its own), and two humans against two, painting and claiming all the time.
const GameDescriptor::Entry kColoring{GameDescriptor{
    .gameID = GameID::Coloring,
    .registerGame = [] { ColoringTemplates::Register(); },
    .unregisterGame = [] { ColoringTemplates::Unregister(); },
    .benchModes = {{PlayerCountType::OnePlayer, 3}, {PlayerCountType::TwoPlayer, 2}},
    .benchLevel = GameAIType::Hard,
    .standIn = [](int seat, GameAIType level) { ColoringAI::StandIn(seat, level); },
    .blind = BlindPlay::Circling(4.0f),
    .matchLimit = 180,
}};

}  // namespace
}  // namespace Vorn::Main

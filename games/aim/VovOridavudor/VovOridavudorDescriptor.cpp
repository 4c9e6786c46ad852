// The VovOridavudor descriptor: its registration, and how the all-computer match benchmark plays it.
#include "games/aim/VovOridavudor/VovOridavudorAI.h"
#include "games/aim/VovOridavudor/VovOridavudorTemplates.h"
#include "match/controller/BlindPlay.h"
#include "match/kit/GameDescriptor.h"

namespace Vorn::Main {
namespace {

// In the all-computer match benchmark: side 1 played by a Hard computer king against
// the Hard computer of side 2, and the two-player match with both sides played by Hard stand-ins.
const GameDescriptor::Entry kVovOridavudor{GameDescriptor{
    .gameID = GameID::VovOrIdavudor,
    .registerGame = [] { VovOridavudorTemplates::Register(); },
    .unregisterGame = [] { VovOridavudorTemplates::Unregister(); },
    .benchModes = {{PlayerCountType::OnePlayer, 1}, {PlayerCountType::TwoPlayer, 0}},
    .benchLevel = GameAIType::Hard,
    .standIn = [](int seat, GameAIType level) { VovOridavudorAI::StandIn(seat, level); },
    .blind = BlindPlay::Pulling(0, 1, 0.3f, 1.0f),
    .matchLimit = 300,
}};

}  // namespace
}  // namespace Vorn::Main

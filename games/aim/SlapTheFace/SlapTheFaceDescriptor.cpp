// The SlapTheFace descriptor: its registration, and how the all-computer match benchmark plays it.
#include "games/aim/SlapTheFace/SlapTheFaceAI.h"
#include "games/aim/SlapTheFace/SlapTheFaceTemplates.h"
#include "match/controller/BlindPlay.h"
#include "match/kit/GameDescriptor.h"

namespace Vorn::Main {
namespace {

// In the all-computer match benchmark: one seat against three Hard computers, the
// person's seat played by a Hard computer player of its own, restarted at every end.
const GameDescriptor::Entry kSlapTheFace{GameDescriptor{
    .gameID = GameID::SlapTheFace,
    .registerGame = [] { SlapTheFaceTemplates::Register(); },
    .unregisterGame = [] { SlapTheFaceTemplates::Unregister(); },
    .benchModes = {{PlayerCountType::OnePlayer, 3}},
    .benchLevel = GameAIType::Hard,
    .standIn = [](int seat, GameAIType level) { SlapTheFaceAI::StandIn(seat, level); },
    .blind = BlindPlay::Tapping(0.55f),
    .matchLimit = 180,
}};

}  // namespace
}  // namespace Vorn::Main

// The FlipCow descriptor: its registration, and how the all-computer match benchmark and the
// balance tool play it.
#include "games/aim/FlipCow/FlipCowAI.h"
#include "games/aim/FlipCow/FlipCowTemplates.h"
#include "match/controller/BlindPlay.h"
#include "match/kit/GameDescriptor.h"

namespace Vorn::Main {
namespace {

// In the all-computer match benchmark: one seat against three Hard computers, and two against
// two, every human seat played by a Hard computer cow of its own.
const GameDescriptor::Entry kFlipCow{GameDescriptor{
    .gameID = GameID::FlipCow,
    .registerGame = [] { FlipCowTemplates::Register(); },
    .unregisterGame = [] { FlipCowTemplates::Unregister(); },
    .benchModes = {{PlayerCountType::OnePlayer, 3}, {PlayerCountType::TwoPlayerVsTwoPlayer, 0}},
    .benchLevel = GameAIType::Hard,
    .standIn = [](int seat, GameAIType level) { FlipCowAI::StandIn(seat, level); },
    .blind = BlindPlay::Tapping(0.6f),
    .matchLimit = 130,
}};

}  // namespace
}  // namespace Vorn::Main

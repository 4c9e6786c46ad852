// The MenoryCards descriptor: its registration, and how the benchmark and the balance tool play it.
#include "games/table/MenoryCards/MenoryCardsAI.h"
#include "games/table/MenoryCards/MenoryCardsTemplates.h"
#include "match/kit/GameDescriptor.h"

namespace Vorn::Main {
namespace {

// In the all-computer match benchmark: four seats, seat 1 played by a computer player of its own,
// against three Hard computers. A person's turn waits for its taps, so an idle person never ends
// a match.
const GameDescriptor::Entry kMenoryCards{GameDescriptor{
    .gameID = GameID::MemoryCards,
    .registerGame = [] { MenoryCardsTemplates::Register(); },
    .unregisterGame = [] { MenoryCardsTemplates::Unregister(); },
    .benchModes = {{PlayerCountType::OnePlayer, 3}},
    .benchLevel = GameAIType::Hard,
    .standIn = [](int seat, GameAIType level) { MenoryCardsAI::StandIn(seat, level); },
    .blind = [](int seat, float seconds) { MenoryCardsAI::Blind(seat, seconds); },
    .matchLimit = 1800,
    .waitsForPeople = true,
}};

}  // namespace
}  // namespace Vorn::Main

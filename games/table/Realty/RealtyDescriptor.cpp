// The Realty descriptor: its registration, and how the all-computer match benchmark plays it.
#include "games/table/Realty/RealtyAI.h"
#include "games/table/Realty/RealtyTemplates.h"
#include "match/kit/GameDescriptor.h"

namespace Vorn::Main {
namespace {

// In the all-computer match benchmark: four seats, seat 1 played by a stand-in that taps its
// die and buys whenever the plot dialog asks, against three Hard computers.
const GameDescriptor::Entry kRealty{GameDescriptor{
    .gameID = GameID::Realty,
    .registerGame = [] { RealtyTemplates::Register(); },
    .unregisterGame = [] { RealtyTemplates::Unregister(); },
    .benchModes = {{PlayerCountType::OnePlayer, 3}},
    .benchLevel = GameAIType::Hard,
    .standIn = [](int seat, GameAIType level) { RealtyAI::StandIn(seat, level); },
    .blind = [](int seat, float seconds) { RealtyAI::Blind(seat, seconds); },
    .matchLimit = 1200,
    .waitsForPeople = true,
}};

}  // namespace
}  // namespace Vorn::Main

// Realty in the all-computer match benchmark: four seats, seat 1 played by a stand-in that taps its
// die and buys whenever the plot dialog asks, against three Hard computers.
#include "ComputerMatch.h"
#include "games/table/Realty/RealtyAI.h"

namespace Vorn::Main {
namespace {

const ComputerMatchRegistration kRealty{ComputerMatchGame{
    GameID::Realty,
    {{PlayerCountType::OnePlayer, 3}},
    GameAIType::Hard,
    [](int seat, GameAIType level) { RealtyAI::StandIn(seat, level); },
}};

}  // namespace
}  // namespace Vorn::Main

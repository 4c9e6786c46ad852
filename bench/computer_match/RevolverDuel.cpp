// RevolverDuel in the all-computer match benchmark: one seat against three Hard computers, and two
// against two, every human seat played by a Hard computer player of its own.
#include "ComputerMatch.h"
#include "games/aim/RevolverDuel/RevolverDuelAI.h"

namespace Vorn::Main {
namespace {

const ComputerMatchRegistration kRevolverDuel{ComputerMatchGame{
    GameID::RevolverDuel,
    {{PlayerCountType::OnePlayer, 3}, {PlayerCountType::TwoPlayerVsTwoPlayer, 0}},
    GameAIType::Hard,
    [](int seat, GameAIType level) { RevolverDuelAI::StandIn(seat, level); },
}};

}  // namespace
}  // namespace Vorn::Main

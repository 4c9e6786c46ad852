// RevolverDuel in the all-computer match benchmark: one seat against three Hard computers, and two
// against two, every human seat played by a Hard computer player of its own.
#include "ComputerMatch.h"
#include "games/aim/RevolverDuel/RevolverDuelAI.h"
#include "games/aim/RevolverDuel/RevolverDuelTemplates.h"

namespace Vorn::Main {
namespace {

const ComputerMatchRegistration kRevolverDuel{ComputerMatchGame{
    GameID::RevolverDuel,
    {{PlayerCountType::OnePlayer, 3}, {PlayerCountType::TwoPlayerVsTwoPlayer, 0}},
    GameAIType::Hard,
    [] { RevolverDuelTemplates::Register(); },
    [] { RevolverDuelTemplates::Unregister(); },
    [](int seat, GameAIType level) { RevolverDuelAI::StandIn(seat, level); },
}};

}  // namespace
}  // namespace Vorn::Main

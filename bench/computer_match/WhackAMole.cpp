// WhackAMole in the all-computer match benchmark: one seat against three Hard computer heroes,
// the human seat played by a Hard computer hero of its own; a minute's match, restarted at each end.
#include "ComputerMatch.h"
#include "games/arena/WhackAMole/WhackAMoleAI.h"

namespace Vorn::Main {
namespace {

const ComputerMatchRegistration kWhackAMole{ComputerMatchGame{
    GameID::WhackAMole,
    {{PlayerCountType::OnePlayer, 3}},
    GameAIType::Hard,
    [](int seat, GameAIType level) { WhackAMoleAI::StandIn(seat, level); },
}};

}  // namespace
}  // namespace Vorn::Main

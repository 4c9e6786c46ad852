// VovOridavudor in the all-computer match benchmark: side 1 played by a Hard computer king against
// the Hard computer of side 2, and the two-player match with both sides played by Hard stand-ins.
#include "ComputerMatch.h"
#include "games/aim/VovOridavudor/VovOridavudorAI.h"

namespace Vorn::Main {
namespace {

const ComputerMatchRegistration kVovOridavudor{ComputerMatchGame{
    GameID::VovOrIdavudor,
    {{PlayerCountType::OnePlayer, 1}, {PlayerCountType::TwoPlayer, 0}},
    GameAIType::Hard,
    [](int seat, GameAIType level) { VovOridavudorAI::StandIn(seat, level); },
}};

}  // namespace
}  // namespace Vorn::Main

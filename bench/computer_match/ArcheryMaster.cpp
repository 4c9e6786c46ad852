// ArcheryMaster in the all-computer match benchmark: the Hard computer archer against a stand-in
// that drags and lets go for player 1 each round, restarted at each end.
#include "ComputerMatch.h"
#include "games/aim/ArcheryMaster/ArcheryMasterAI.h"

namespace Vorn::Main {
namespace {

const ComputerMatchRegistration kArcheryMaster{ComputerMatchGame{
    GameID::ArcheryMaster,
    {{PlayerCountType::OnePlayer, 1}},
    GameAIType::Hard,
    [](int seat, GameAIType level) { ArcheryMasterAI::StandIn(seat, level); },
}};

}  // namespace
}  // namespace Vorn::Main

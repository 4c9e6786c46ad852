// SlapTheFace in the all-computer match benchmark: one seat against three Hard computers, the
// person's seat played by a Hard computer player of its own, restarted at every end.
#include "ComputerMatch.h"
#include "games/aim/SlapTheFace/SlapTheFaceAI.h"

namespace Vorn::Main {
namespace {

const ComputerMatchRegistration kSlapTheFace{ComputerMatchGame{
    GameID::SlapTheFace,
    {{PlayerCountType::OnePlayer, 3}},
    GameAIType::Hard,
    [](int seat, GameAIType level) { SlapTheFaceAI::StandIn(seat, level); },
}};

}  // namespace
}  // namespace Vorn::Main

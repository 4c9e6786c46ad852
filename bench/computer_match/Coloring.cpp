// Coloring in the all-computer match benchmark: four Hard painters (the human seat played by a
// computer painter of its own), and two humans against two, painting and claiming all the time.
#include "ComputerMatch.h"
#include "games/floor/Coloring/ColoringAI.h"

namespace Vorn::Main {
namespace {

const ComputerMatchRegistration kColoring{ComputerMatchGame{
    GameID::Coloring,
    {{PlayerCountType::OnePlayer, 3}, {PlayerCountType::TwoPlayer, 2}},
    GameAIType::Hard,
    [](int seat, GameAIType level) { ColoringAI::StandIn(seat, level); },
}};

}  // namespace
}  // namespace Vorn::Main

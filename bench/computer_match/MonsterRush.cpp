// MonsterRush in the all-computer match benchmark: one seat against three Hard computer heroes,
// and two against two, every human seat played by a Hard computer hero of its own; restarted at
// each end.
#include "ComputerMatch.h"
#include "games/arena/MonsterRush/MonsterRushAI.h"

namespace Vorn::Main {
namespace {

const ComputerMatchRegistration kMonsterRush{ComputerMatchGame{
    GameID::MonsterRush,
    {{PlayerCountType::OnePlayer, 3}, {PlayerCountType::TwoPlayerVsTwoPlayer, 0}},
    GameAIType::Hard,
    [](int seat, GameAIType level) { MonsterRushAI::StandIn(seat, level); },
}};

}  // namespace
}  // namespace Vorn::Main

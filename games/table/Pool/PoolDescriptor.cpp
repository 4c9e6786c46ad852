// The Pool descriptor: its registration, the physics it plays with, and how the benchmark and the
// balance tool play it.
#include "engine/physics3d/Physics.h"
#include "games/table/Pool/PoolAI.h"
#include "games/table/Pool/PoolManagerEntity.h"
#include "games/table/Pool/PoolTemplates.h"
#include "match/kit/GameDescriptor.h"

namespace Vorn::Main {
namespace {

// In the all-computer match benchmark: four seats, seat 1 played by the computer's aim, against
// three Hard computers. A person's turn waits for a shot, so an idle person never ends a match.
const GameDescriptor::Entry kPool{GameDescriptor{
    .gameID = GameID::Pool,
    .registerGame = [] { PoolTemplates::Register(); },
    .unregisterGame = [] { PoolTemplates::Unregister(); },
    .benchModes = {{PlayerCountType::OnePlayer, 3}},
    .benchLevel = GameAIType::Hard,
    .enterGame = [] { engine::Physics::SetDefaultContactOffset(PoolManagerEntity::playContactOffset); },
    .exitGame = [] { engine::Physics::SetDefaultContactOffset(PoolManagerEntity::defaultContactOffset); },
    .standIn = [](int seat, GameAIType level) { PoolAI::StandIn(seat, level); },
    .blind = [](int seat, float seconds) { PoolAI::Blind(seat, seconds); },
    .matchLimit = 3000,
    .waitsForPeople = true,
}};

}  // namespace
}  // namespace Vorn::Main

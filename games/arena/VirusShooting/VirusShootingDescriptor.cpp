// The VirusShooting descriptor: its registration, and how the all-computer match benchmark plays it.
#include "games/arena/VirusShooting/VirusShootingAI.h"
#include "games/arena/VirusShooting/VirusShootingManager.h"
#include "games/arena/VirusShooting/VirusShootingTemplates.h"
#include "match/controller/BlindPlay.h"
#include "match/kit/GameDescriptor.h"

namespace Vorn::Main {
namespace {

// No computer seats: in the benchmark one ship, and four, each flown by the stand-in pilot;
// restarted at each end.
const GameDescriptor::Entry kVirusShooting{GameDescriptor{
    .gameID = GameID::VirusShooting,
    .registerGame = [] { VirusShootingTemplates::Register(); },
    .unregisterGame = [] { VirusShootingTemplates::Unregister(); },
    .benchModes = {{PlayerCountType::OnePlayer, 0}, {PlayerCountType::FourPlayer, 0}},
    .benchLevel = GameAIType::Hard,
    .standIn = [](int seat, GameAIType level) { VirusShootingAI::StandIn(seat, level); },
    .blind = BlindPlay::Circling(4.0f),
    // A cleared wave starts the next at once, so weaker waves may end a match sooner that got
    // further: how far the ships got is the waves started.
    .progress =
        [] {
          VirusShootingManager* manager = VirusShootingManager::Instance();
          return manager != nullptr ? manager->waveIndex() - 1 : 0;
        },
    .matchLimit = 900,
}};

}  // namespace
}  // namespace Vorn::Main

// The GoldMiner descriptor: its registration, and how the all-computer match benchmark and the
// balance tool play it.
#include "games/aim/GoldMiner/GoldMinerAI.h"
#include "games/aim/GoldMiner/GoldMinerTemplates.h"
#include "match/controller/BlindPlay.h"
#include "match/kit/GameDescriptor.h"

namespace Vorn::Main {
namespace {

// In the all-computer match benchmark: one seat against three Hard computers, and two against
// two, every human seat played by a Hard computer miner of its own.
const GameDescriptor::Entry kGoldMiner{GameDescriptor{
    .gameID = GameID::GoldMiner,
    .registerGame = [] { GoldMinerTemplates::Register(); },
    .unregisterGame = [] { GoldMinerTemplates::Unregister(); },
    .benchModes = {{PlayerCountType::OnePlayer, 3}, {PlayerCountType::TwoPlayerVsTwoPlayer, 0}},
    .benchLevel = GameAIType::Hard,
    .standIn = [](int seat, GameAIType level) { GoldMinerAI::StandIn(seat, level); },
    .blind = BlindPlay::Tapping(0.6f),
    .matchLimit = 70,
}};

}  // namespace
}  // namespace Vorn::Main

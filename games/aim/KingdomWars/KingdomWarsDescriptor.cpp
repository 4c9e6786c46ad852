// The KingdomWars descriptor: its registration, and how the all-computer match benchmark and the
// balance tool play it.
#include <vector>

#include "engine/core/Random.h"
#include "games/aim/KingdomWars/KingdomWarsAI.h"
#include "games/aim/KingdomWars/KingdomWarsCityLogic.h"
#include "games/aim/KingdomWars/KingdomWarsManager.h"
#include "games/aim/KingdomWars/KingdomWarsTemplates.h"
#include "match/kit/GameDescriptor.h"

namespace Vorn::Main {
namespace {

// A person who never looks: every two seconds one of the side's cities, drawn at random, is
// dragged to one of its neighbours, drawn at random, whatever the garrisons.
void BlindDrag(int seat, float seconds) {
  static float last[5] = {-1, -1, -1, -1, -1};
  if (seat < 1 || seat > 4) return;
  float& mine = last[seat];
  if (seconds < mine) mine = -1;  // a new match
  if (seconds - mine < 2) return;
  mine = seconds;
  KingdomWarsManager* manager = KingdomWarsManager::Instance();
  if (manager == nullptr) return;
  std::vector<KingdomWarsCityLogic*> own;
  for (KingdomWarsCityLogic* city : manager->GetAllCityList())
    if (city->playerIndex == seat && !city->nearCity.empty()) own.push_back(city);
  if (own.empty()) return;
  KingdomWarsCityLogic* from = own[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(own.size())))];
  from->AttackCity(
      from->nearCity[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(from->nearCity.size())))]);
}

const GameDescriptor::Entry kKingdomWars{GameDescriptor{
    .gameID = GameID::KingdomWars,
    .registerGame = [] { KingdomWarsTemplates::Register(); },
    .unregisterGame = [] { KingdomWarsTemplates::Unregister(); },
    .benchModes = {{PlayerCountType::OnePlayer, 3}},
    .benchLevel = GameAIType::Extra,
    .standIn = [](int seat, GameAIType level) { KingdomWarsAI::StandIn(seat, level); },
    .blind = BlindDrag,
    .matchLimit = 600,
}};

}  // namespace
}  // namespace Vorn::Main

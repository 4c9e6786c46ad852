#pragma once
// Asks for a match: carries new match data holding the game, mode and difficulty.
#include <memory>

#include "match/GamingData.h"
#include "match/MatchEnums.h"
#include "match/events/MatchEventArgs.h"

namespace Vorn::Main {

class GameEnterEventArgs : public MatchEventArgs<GameEnterEventArgs> {
 public:
  std::shared_ptr<Vorn::Main::GamingData> gamingData;
  std::shared_ptr<Vorn::Main::GamingData> GamingData() const { return gamingData; }

  static GameEnterEventArgs* Create(GameID gameID, PlayerCountType playerCountType, GameAIType gameAIType) {
    GameEnterEventArgs* e = Take();
    e->gamingData = std::make_shared<Vorn::Main::GamingData>();
    e->gamingData->gameID = gameID;
    e->gamingData->playerCountType = playerCountType;
    e->gamingData->gameAIType = gameAIType;
    return e;
  }
  void Clear() override {}
};

}  // namespace Vorn::Main

#pragma once
// What a match needs of the game selection: counting starts and ends per game and mode, the
// game's place in the ranked list (sent with analytics), and the random next game.
#include <memory>

#include "match/GamingData.h"

namespace Vorn::Main {

class IMatchGameSelect {
 public:
  virtual ~IMatchGameSelect() = default;
  virtual void SetGameIndexInStart(GameID /*gameID*/, PlayerCountType /*playerCountType*/) {}
  virtual void SetGameIndexInEnd(GameID /*gameID*/, PlayerCountType /*playerCountType*/) {}
  virtual int GetGameIndex(GameID /*gameID*/, PlayerCountType /*playerCountType*/) { return 0; }
  // Match data of a random game of the last mode played; none when that mode has no list.
  virtual std::shared_ptr<GamingData> GetRandomGamingData() { return nullptr; }
};

}  // namespace Vorn::Main

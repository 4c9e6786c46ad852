#pragma once
// Show data of a king: its side, difficulty (NotAI for a person) and skin pattern, whose one
// placeholder takes the king's number. The rotation is the king's rest rotation.
#include <string>

#include "framework/EntityDataAutoId.h"
#include "match/MatchEnums.h"

namespace Vorn::Main {

class VovOridavudorPlayerEntityData : public Vorn::EntityDataAutoId {
 public:
  VovOridavudorPlayerEntityData() : Vorn::EntityDataAutoId(0) {}

  int playerIndex = 0;
  GameAIType aIType = GameAIType::NotAI;
  std::string playerResPath;
  int packageID = 1;  // the theme whose atlas draws the king
};

}  // namespace Vorn::Main

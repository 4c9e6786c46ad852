#pragma once
// Show data of a Realty token: its seat, its difficulty (NotAI for a human seat), its start
// score and start square; the entity position is the start square's token position.
#include "framework/EntityDataAutoId.h"
#include "match/MatchEnums.h"

namespace Vorn::Main {

class RealtyMapPlotItem;

class RealtyPlayerEntityData : public Vorn::EntityDataAutoId {
 public:
  RealtyPlayerEntityData() : Vorn::EntityDataAutoId(0) {}

  int playerIndex = 0;
  GameAIType aiType = GameAIType::NotAI;
  int score = 0;
  RealtyMapPlotItem* plotItem = nullptr;
};

}  // namespace Vorn::Main

#pragma once
// Show data of one card: its place in the deal, its picture (1 to the pairs; the two cards of a
// pair share it), whether it has been turned up at least once (the computer seats' memory), its
// place on the table and whether its picture is drawn mirrored upside down (the second card of
// each pair).
#include "engine/math/MathTypes.h"
#include "framework/EntityDataAutoId.h"

namespace Vorn::Main {

class MenoryCardsItemEntityData : public Vorn::EntityDataAutoId {
 public:
  MenoryCardsItemEntityData() : Vorn::EntityDataAutoId(0) {}

  int cardId = 0;
  int cardIndex = 1;
  int cardType = 0;  // 0: never turned up; 1: seen
  engine::Vector3 createPos{0, 0, 0};
  bool isFlip = false;
};

}  // namespace Vorn::Main

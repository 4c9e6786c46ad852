#pragma once
// One difficulty of MenoryCards: the pairs on the table and the computer seat's memory weights, in
// percent (a roll of 0 to 100 passes a weight w when roll <= w).
//   firstRandom  x: one card of a known pair and a random seen card; y: a known pair whole.
//   secondRandom (first card unseen, its partner seen) x: the partner; y: a random seen card;
//                z: a random unseen card.
//   thirdRandom  (first card unseen, its partner unseen) x: a random unseen card, else any card.
#include "engine/math/MathTypes.h"

namespace Vorn::Main {

class MenoryCardsAIData {
 public:
  int CardCount = 15;
  engine::Vector3 firstRandom{0, 0, 0};
  engine::Vector3 secondRandom{0, 0, 0};
  engine::Vector3 thirdRandom{0, 0, 0};
};

}  // namespace Vorn::Main

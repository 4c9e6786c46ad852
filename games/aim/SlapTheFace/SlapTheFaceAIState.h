#pragma once
// One row of a computer player's choice table: cumulative percentages by attack type (Red first);
// the row picks the first kind whose entry is above a random number from 0 to 99, Red when none is.
#include <array>

#include "games/aim/SlapTheFace/SlapTheFaceAttackType.h"

namespace Vorn::Main {

struct SlapTheFaceAIState {
  std::array<int, kSlapTheFaceAttackTypeCount> probability{25, 50, 75, 100};

  SlapTheFaceAttackType Pick(int roll) const {
    for (int i = 0; i < kSlapTheFaceAttackTypeCount; ++i) {
      if (roll < probability[static_cast<size_t>(i)]) return static_cast<SlapTheFaceAttackType>(i);
    }
    return SlapTheFaceAttackType::Red;
  }
};

}  // namespace Vorn::Main

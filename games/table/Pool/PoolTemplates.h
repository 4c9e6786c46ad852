#pragma once
// Registers Pool's templates through its module: the manager with the whole table (cloth, rails,
// pockets, rack, cue ball, turn and shot controllers, aim lines) and the score form 320001.
#include "games/table/Pool/PoolTuning.h"

namespace Vorn::Main {

class PoolTemplates {
 public:
  static constexpr const char* atlasName = "Pool";
  // Registers everything with the tuning read from the data folder.
  static void Register();
  static void Register(const PoolTuning& tuning);
  static void Unregister();
};

}  // namespace Vorn::Main

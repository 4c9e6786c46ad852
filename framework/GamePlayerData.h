#pragma once
// Saves the player's data when the application pauses: every registered IData, then the
// settings store.
#include "engine/core/Behaviour.h"

namespace Vorn {

class GamePlayerData : public engine::Behaviour {
 public:
  // The program calls this when it is paused (true) or resumed (false).
  void OnApplicationPause(bool pause);
  void SavePlayerData();
};

}  // namespace Vorn

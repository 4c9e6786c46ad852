#pragma once
// Picks a design resolution by the device's memory and lowers the screen resolution to it.
// Re-applied at every resume once it has run.
#include <array>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/MathTypes.h"

namespace Vorn::Main {

class DynamicSetResolution : public engine::Behaviour {
 public:
  enum class RAMRunLevel { Default = 0, RAM5M = 1, RAM1G = 2, RAM2G = 3, RAM3G = 4 };

  // Replacements of the device's memory, the screen size and the resolution request (tests);
  // unset, the engine's screen and system facts are used.
  static inline std::function<int()> SystemMemorySource;  // megabytes
  static inline std::function<engine::Vector2Int()> ScreenSource;
  static inline std::function<void(int width, int height, bool fullScreen)> SetResolution;

  RAMRunLevel RAMLevel() const { return mRAMLevel; }
  void SetRAMLevel(RAMRunLevel level) { mRAMLevel = level; }

  std::array<engine::Vector2, 5> DesignList{};
  int DesignWidth = 0;
  int DesignHeight = 0;
  int ScaleWidth = 0;
  int ScaleHeight = 0;
  bool mDoDesignContentScale = false;

  void CheckRAMRunLevel();
  void SetDesignContentScale();
  // The program calls this when it is paused (true) or resumed (false).
  void OnApplicationPause(bool pause);

  static std::string LevelName(RAMRunLevel level);

 private:
  RAMRunLevel mRAMLevel = RAMRunLevel::Default;
};

}  // namespace Vorn::Main

#pragma once
// Puts the progression layer into a scene: the components on the framework's root object, the
// registry entries, the match flow's progression view and toast, the form templates, and the
// data-initialisation order once the tables have loaded.
#include <vector>

#include "progression/CurrencyInfo.h"

namespace engine {
class GameObject;
}

namespace Vorn::Main {

class TovraAnalytics;

class ProgressionInstaller {
 public:
  // Adds the eight components to `root` and fills ProgressionEntry; `startBalances` seed a fresh
  // installation's wallet.
  static void Install(engine::GameObject* root, TovraAnalytics* analytics,
                      std::vector<CurrencyInfo> startBalances = {});
  // The data-initialisation procedure's calls, in order: shop, packages, achievements, daily tasks,
  // statistics.
  static void InitData();
  static void Uninstall();
};

}  // namespace Vorn::Main

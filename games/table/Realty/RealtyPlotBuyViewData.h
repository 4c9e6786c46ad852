#pragma once
// Open data of the plot-buy dialog: the seat asked, whether it upgrades its own plot rather than
// buy a free one, and the two answers.
#include <functional>

namespace Vorn::Main {

class RealtyPlotBuyViewData {
 public:
  int PlayerIndex = 0;
  bool IsUpgrade = false;
  std::function<void()> OnCancel;
  std::function<void()> OnOk;
};

}  // namespace Vorn::Main

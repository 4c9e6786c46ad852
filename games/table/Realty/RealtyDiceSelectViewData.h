#pragma once
// Open data of the die-choice dialog: the seat answering and what to do with its answer.
#include <functional>

namespace Vorn::Main {

class RealtyDiceSelectViewData {
 public:
  std::function<void(int)> OnSelected;  // with the chosen number, 1 to 6
  std::function<void()> OnClose;
  int DicePoints = 0;  // not read by the dialog
  int PlayerIndex = 0;
};

}  // namespace Vorn::Main

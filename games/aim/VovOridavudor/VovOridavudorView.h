#pragma once
// The VovOridavudor HUD (form 303001): the sides' touch pads (side 1 below, side 2 above and only
// in a two-player match), each with a hint until its first touch, a badge per side with its
// delivered soldiers, and the pause button.
#include <any>
#include <array>

#include "match/MatchUiForm.h"

namespace Vorn::Main {

class CommonScoreItem;
class VovOridavudorItem;

class VovOridavudorView : public MatchUiForm {
 public:
  static constexpr const char* hintKey = "VovOridavudor/Hint";

  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void OnClose(bool isShutdown, const std::any& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

  VovOridavudorItem* Pad(int playerIndex) const;

 private:
  std::array<VovOridavudorItem*, 2> _vovOridavudorItems{};
  std::array<CommonScoreItem*, 2> _scores{};
  std::array<int, 2> _shown{-1, -1};
};

}  // namespace Vorn::Main

#pragma once
// The Coloring HUD (form 317001): one score badge per seat in its corner and colour (placed by the
// kit's SeatHud), the clock of the match and a second display of the seconds left. Its clock ends
// the match: when it runs out the HUD asks the manager for the result.
#include <any>
#include <vector>

#include "engine/app/UIFormLogic.h"
#include "games/floor/common/TwoClocks.h"
#include "match/kit/SeatHud.h"

namespace Vorn::Main {

class ColoringUIItem;
class GameStartEventArgs;
class ScoreChangeEventArgs;
class SetCountDownTimeEventArgs;

class ColoringView : public engine::UIFormLogic {
 public:
  // The badges sit beside the seats' sticks (which rest in the corners), level with the pause
  // button: this far from the screen's sides and from its top or bottom edge.
  static constexpr float itemWidth = 72;
  static constexpr float itemOffsetX = 234;
  static constexpr float itemOffsetY = 38;
  // The clocks' centres from the top and bottom edge.
  static constexpr float clockOffsetY = 160;

  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void OnClose(bool isShutdown, const std::any& userData) override;

  // Zero scores and the full time, the clock stopped (the manager calls it at a restart).
  void ResetItem();

  std::vector<ColoringUIItem*> _coloringItems;
  TwoClocks _clocks;

  const SeatHud& seats() const { return _seats; }

 private:
  void GameEnd();
  void SetBgColor();
  void OnGameStart(const GameStartEventArgs& e);
  void OnScoreChange(const ScoreChangeEventArgs& e);
  void OnSetCountDownTime(const SetCountDownTimeEventArgs& e);
  int CountDownTime() const;

  SeatHud _seats;
};

}  // namespace Vorn::Main

#pragma once
// The TableSoccer HUD (form 319001): one badge per seat beside its goal, in the seat's colour, with
// the points it keeps; the match clock and a second display of the seconds for the seats across
// the table. Its clock ends the match: when it runs out the HUD asks the manager for the result.
#include <any>
#include <vector>

#include "engine/app/UIFormLogic.h"
#include "games/floor/common/TwoClocks.h"
#include "match/kit/SeatHud.h"

namespace Vorn::Main {

class GameStartEventArgs;
class ScoreChangeEventArgs;
class SetCountDownTimeEventArgs;
class TableSoccerUIItem;

class TableSoccerView : public engine::UIFormLogic {
 public:
  // The badges' corners from the screen's corners: beside each goal, above or below its seat's stick.
  static constexpr float itemWidth = 84;
  static constexpr float itemHeight = 52;
  static constexpr float itemOffsetX = 150;
  static constexpr float itemOffsetY = 300;
  // The clocks' centres from the top and bottom edge.
  static constexpr float clockOffsetY = 150;

  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void OnClose(bool isShutdown, const std::any& userData) override;

  // Every badge shows its seat's points and the clock the whole time, stopped (also at a restart).
  void ResetItem();
  void SetBgColor();

  std::vector<TableSoccerUIItem*> _scoreItems;
  TwoClocks _clocks;

  const SeatHud& seats() const { return _seats; }

 private:
  void OnGameStart(const GameStartEventArgs& e);
  void OnScoreChange(const ScoreChangeEventArgs& e);
  void OnSetCountDownTime(const SetCountDownTimeEventArgs& e);
  int CountDownTime() const;

  SeatHud _seats;
};

}  // namespace Vorn::Main

#pragma once
// The FlipCow HUD (form 304001): a score badge per seat in its corner (per team in two against
// two, at the bottom and top edge) and the match's countdown, which starts with the match and
// ends it when it runs out (the manager's CheckGameResult).
#include <any>
#include <vector>

#include "engine/app/UIFormLogic.h"
#include "match/kit/SeatHud.h"

namespace Vorn::Main {

class CountDownItem;
class FlipCowUIItem;
class GameStartEventArgs;
class ScoreChangeEventArgs;
class SetCountDownTimeEventArgs;

class FlipCowView : public engine::UIFormLogic {
 public:
  // Where the badges sit: this far from the sides and from the top or bottom edge.
  static constexpr float itemOffsetX = 300;
  static constexpr float itemOffsetY = 12;
  // Two against two: the teams' badges at the bottom and top centre, beside the pause button.
  static constexpr float sideOffsetX = 170;
  static constexpr float sideOffsetY = 12;

  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void OnClose(bool isShutdown, const std::any& userData) override;

  void ResetItem();
  void SetBgColor();
  void GameEnd();

  const std::vector<FlipCowUIItem*>& items() const { return _flipCowItem; }
  const std::vector<CountDownItem*>& countDowns() const { return _countDownItem; }
  bool IsShown(int badge) const { return _seats.IsShown(badge); }

 private:
  void OnSetCountDownTime(const SetCountDownTimeEventArgs& e);
  void OnGameStart(const GameStartEventArgs& e);
  void OnScoreChange(const ScoreChangeEventArgs& e);

  std::vector<CountDownItem*> _countDownItem;
  std::vector<FlipCowUIItem*> _flipCowItem;
  SeatHud _seats;
  bool _is2v2 = false;
};

}  // namespace Vorn::Main

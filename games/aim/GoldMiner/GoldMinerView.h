#pragma once
// The GoldMiner HUD (form 314001): a score badge per player in its corner (per side in two
// against two, at the bottom and top), the match timer, and a prop widget per player. The first
// timer's end asks the manager for the result.
#include <any>
#include <vector>

#include "engine/app/UIFormLogic.h"
#include "match/kit/SeatHud.h"

namespace Vorn::Main {

class CountDownItem;
class GameEndEventArgs;
class GameStartEventArgs;
class GoldMinerPropItem;
class GoldMinerUIItem;
class ScoreChangeEventArgs;
class SetCountDownTimeEventArgs;

class GoldMinerView : public engine::UIFormLogic {
 public:
  // Badges this far from the sides and from the top or bottom edge; sides 300 from the edge.
  static constexpr float itemOffsetX = 200;
  static constexpr float itemOffsetY = 285;
  static constexpr float sideOffsetY = 300;

  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void OnClose(bool isShutdown, const std::any& userData) override;

  void InitPropItemUI();
  void ResetItem();
  void SetBgColor();
  void OnCountDownCompleted();

  const std::vector<GoldMinerUIItem*>& scoreItems() const { return _scoreItems; }
  const std::vector<CountDownItem*>& countDowns() const { return _countDownItems; }
  const std::vector<GoldMinerPropItem*>& propItems() const { return _propItems; }
  bool IsShown(int badge) const { return _seats.IsShown(badge); }

 private:
  void OnSetCountDownTimeEvent(const SetCountDownTimeEventArgs& e);
  void OnGameStartEvent(const GameStartEventArgs& e);
  void OnGameEndEvent(const GameEndEventArgs& e);
  void OnScoreChangeEvent(const ScoreChangeEventArgs& e);

  std::vector<GoldMinerUIItem*> _scoreItems;
  std::vector<CountDownItem*> _countDownItems;
  std::vector<GoldMinerPropItem*> _propItems;
  SeatHud _seats;
};

}  // namespace Vorn::Main

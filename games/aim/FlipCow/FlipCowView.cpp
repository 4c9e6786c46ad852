/*
 * Shows the scores and the time left, and has the match decided when time is up. OnInit gathers
 * the badges and clocks once; OnOpen lays out the seats, subscribes to the match events and puts
 * the display back to its start. From then on events drive it: the start runs the clocks, a score
 * goes to its badge, and a clock that runs out leads through GameEnd to the manager.
 */
#include "games/aim/FlipCow/FlipCowView.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "games/aim/FlipCow/FlipCowManager.h"
#include "games/aim/FlipCow/FlipCowUIItem.h"
#include "match/CountDownItem.h"
#include "match/GamingData.h"
#include "match/events/GameStartEventArgs.h"
#include "match/events/ScoreChangeEventArgs.h"
#include "match/events/SetCountDownTimeEventArgs.h"

namespace Vorn::Main {

void FlipCowView::OnInit(const std::any& userData) {
  engine::UIFormLogic::OnInit(userData);
  _flipCowItem = gameObject()->GetComponentsInChildren<FlipCowUIItem>(true);
  _countDownItem = gameObject()->GetComponentsInChildren<CountDownItem>(true);
  SeatHud::Layout layout{SeatHud::Corners::Oblique, itemOffsetX, itemOffsetY};
  layout.hideOutSeats = false;
  layout.itemPerSide = true;
  layout.sideOffsetX = sideOffsetX;
  layout.sideOffsetY = sideOffsetY;
  _seats.BindChildren<FlipCowUIItem>(gameObject(), layout);
  // Badges count from 1 and the list from 0, so badge 3 is entry 2. _flipCowItem has to be filled
  // before the callback runs.
  _seats.onShowSeat = [this](int badge) {
    FlipCowUIItem* item = _flipCowItem[static_cast<size_t>(badge - 1)];
    item->ResetItem();
    item->SetBgColor(badge);
  };
}

void FlipCowView::OnOpen(const std::any& userData) {
  engine::UIFormLogic::OnOpen(userData);
  // The pointer form of any_cast gives null for other data instead of throwing; the seats are then
  // shown without match data.
  const auto* data = std::any_cast<std::shared_ptr<GamingData>>(&userData);
  _is2v2 = data != nullptr && *data != nullptr && (*data)->playerCountType == PlayerCountType::TwoPlayerVsTwoPlayer;
  if (data != nullptr && *data != nullptr) {
    _seats.Open(this, **data);
  } else {
    _seats.ShowSeats();
  }
  Subscribe(FlipCowManager::Context().events(), &FlipCowView::OnSetCountDownTime);
  Subscribe(FlipCowManager::Context().events(), &FlipCowView::OnGameStart);
  Subscribe(FlipCowManager::Context().events(), &FlipCowView::OnScoreChange);
  ResetItem();
  SetBgColor();
}

void FlipCowView::ResetItem() {
  for (FlipCowUIItem* item : _flipCowItem) item->ResetItem();
  FlipCowManager* manager = FlipCowManager::Instance();
  // Without a manager the clocks show 120, the same as the tuning's default.
  for (CountDownItem* item : _countDownItem) item->SetTime(manager != nullptr ? manager->countDownTime() : 120);
}

void FlipCowView::SetBgColor() {
  // Badge k in the colour of seat k; in two against two teams 1 and 2 take seats 1 and 2's.
  for (size_t k = 0; k < _flipCowItem.size(); ++k) _flipCowItem[k]->SetBgColor(static_cast<int>(k) + 1);
}

void FlipCowView::OnGameStart(const GameStartEventArgs&) {
  for (CountDownItem* item : _countDownItem) item->StartCountDownTime([this] { GameEnd(); });
}

void FlipCowView::GameEnd() {
  if (FlipCowManager* manager = FlipCowManager::Instance()) manager->CheckGameResult();
}

void FlipCowView::OnSetCountDownTime(const SetCountDownTimeEventArgs& e) {
  for (CountDownItem* item : _countDownItem) {
    // Reset first, so that the new time is the last thing set on the clock.
    item->ResetCountDown();
    item->SetTime(e.time);
  }
}

void FlipCowView::OnScoreChange(const ScoreChangeEventArgs& e) {
  // With four badges 1 to 4 pass, while 0 and 5 are dropped, since the list access below does no
  // check of its own.
  if (e.playerIndex < 1 || e.playerIndex > static_cast<int>(_flipCowItem.size())) return;
  _flipCowItem[static_cast<size_t>(e.playerIndex - 1)]->SetScore(e.score);
}

void FlipCowView::OnClose(bool isShutdown, const std::any& userData) {
  // The clocks' end callback holds this view, so they are reset before the form closes.
  for (CountDownItem* item : _countDownItem) item->ResetCountDown();
  engine::UIFormLogic::OnClose(isShutdown, userData);
}

}  // namespace Vorn::Main

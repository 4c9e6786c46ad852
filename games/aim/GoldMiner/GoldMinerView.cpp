/*
 * Drives the match HUD from events. OnInit collects the child widgets and sets up the seat layout,
 * and OnOpen shows the seats, subscribes to the manager's events and puts the widgets in their
 * starting state. From then on the events set and start the timers and update the badges, and the
 * end of the first timer goes back to the manager. Badges and prop widgets are matched to players
 * by position: entry k belongs to number k + 1.
 */
#include "games/aim/GoldMiner/GoldMinerView.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "games/aim/GoldMiner/GoldMinerManager.h"
#include "games/aim/GoldMiner/GoldMinerPropItem.h"
#include "games/aim/GoldMiner/GoldMinerUIItem.h"
#include "match/CountDownItem.h"
#include "match/GamingData.h"
#include "match/events/GameEndEventArgs.h"
#include "match/events/GameStartEventArgs.h"
#include "match/events/ScoreChangeEventArgs.h"
#include "match/events/SetCountDownTimeEventArgs.h"

namespace Vorn::Main {

void GoldMinerView::OnInit(const std::any& userData) {
  engine::UIFormLogic::OnInit(userData);
  _scoreItems = gameObject()->GetComponentsInChildren<GoldMinerUIItem>(true);
  _countDownItems = gameObject()->GetComponentsInChildren<CountDownItem>(true);
  _propItems = gameObject()->GetComponentsInChildren<GoldMinerPropItem>(true);
  SeatHud::Layout layout{SeatHud::Corners::Oblique, itemOffsetX, itemOffsetY};
  layout.itemPerSide = true;
  layout.sideOffsetX = 0;
  layout.sideOffsetY = sideOffsetY;
  _seats.BindChildren<GoldMinerUIItem>(gameObject(), layout);
  // Runs for a badge that SeatHud shows and relies on _scoreItems being filled above. Badge
  // numbers start at 1, so badge 1 is entry 0.
  _seats.onShowSeat = [this](int badge) {
    GoldMinerUIItem* item = _scoreItems[static_cast<size_t>(badge - 1)];
    item->ResetItem();
    item->SetBgColor(badge);
  };
}

void GoldMinerView::OnOpen(const std::any& userData) {
  engine::UIFormLogic::OnOpen(userData);
  // The pointer form of any_cast gives null instead of throwing when userData is empty or holds
  // another type. The shared pointer inside can be null too, hence the second test.
  const auto* data = std::any_cast<std::shared_ptr<GamingData>>(&userData);
  if (data != nullptr && *data != nullptr) {
    _seats.Open(this, **data);
  } else {
    // Without match data there is nothing to choose seats by, so SeatHud's call without arguments
    // is used.
    _seats.ShowSeats();
  }
  InitPropItemUI();
  Subscribe(GoldMinerManager::Context().events(), &GoldMinerView::OnSetCountDownTimeEvent);
  Subscribe(GoldMinerManager::Context().events(), &GoldMinerView::OnGameStartEvent);
  Subscribe(GoldMinerManager::Context().events(), &GoldMinerView::OnGameEndEvent);
  Subscribe(GoldMinerManager::Context().events(), &GoldMinerView::OnScoreChangeEvent);
  ResetItem();
  SetBgColor();
}

void GoldMinerView::InitPropItemUI() {
  for (size_t k = 0; k < _propItems.size(); ++k) _propItems[k]->Init(static_cast<int>(k) + 1);
}

void GoldMinerView::ResetItem() {
  for (GoldMinerUIItem* item : _scoreItems) item->ResetItem();
  GoldMinerManager* manager = GoldMinerManager::Instance();
  // With no manager the timers show 60, the same as the default countDownTime.
  for (CountDownItem* item : _countDownItems) item->SetTime(manager != nullptr ? manager->countDownTime() : 60);
}

void GoldMinerView::SetBgColor() {
  for (size_t k = 0; k < _scoreItems.size(); ++k) _scoreItems[k]->SetBgColor(static_cast<int>(k) + 1);
}

void GoldMinerView::OnSetCountDownTimeEvent(const SetCountDownTimeEventArgs& e) {
  for (CountDownItem* item : _countDownItems) {
    item->ResetCountDown();
    item->SetTime(e.time);
  }
}

void GoldMinerView::OnGameStartEvent(const GameStartEventArgs&) {
  // Only the first timer reports its end.
  for (size_t k = 0; k < _countDownItems.size(); ++k) {
    // Were each timer given the callback, a HUD with two timers would ask for the result twice.
    if (k == 0) {
      _countDownItems[k]->StartCountDownTime([this] { OnCountDownCompleted(); });
    } else {
      _countDownItems[k]->StartCountDown();
    }
  }
}

// Gives the prop widgets the same Init with the same numbers as on opening.
void GoldMinerView::OnGameEndEvent(const GameEndEventArgs&) { InitPropItemUI(); }

void GoldMinerView::OnCountDownCompleted() {
  // The manager is looked up when the timer ends, not when it starts, and may be gone by then.
  if (GoldMinerManager* manager = GoldMinerManager::Instance()) manager->CheckGameResult();
}

void GoldMinerView::OnScoreChangeEvent(const ScoreChangeEventArgs& e) {
  // Valid indices run from 1 to the number of badges; with four badges, 0 and 5 are ignored. The
  // test must precede the cast below, which would turn a negative index into a huge one.
  if (e.playerIndex < 1 || e.playerIndex > static_cast<int>(_scoreItems.size())) return;
  _scoreItems[static_cast<size_t>(e.playerIndex - 1)]->SetScore(e.score);
}

void GoldMinerView::OnClose(bool isShutdown, const std::any& userData) {
  // Timers are reset while the form is still open, before the base class closes it.
  for (CountDownItem* item : _countDownItems) item->ResetCountDown();
  engine::UIFormLogic::OnClose(isShutdown, userData);
}

}  // namespace Vorn::Main

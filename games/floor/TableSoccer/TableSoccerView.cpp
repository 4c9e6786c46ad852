/*
 * Connects the HUD's badges and clocks to the running match. OnInit collects the badges and binds
 * the clocks, OnOpen subscribes to the manager's events, and from then on those events start the
 * clocks and update points and time. Entry k of the badge list stands for seat k + 1 throughout,
 * so the order in which OnInit finds the children decides whose points each one shows.
 */
#include "games/floor/TableSoccer/TableSoccerView.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "games/floor/TableSoccer/TableSoccerManager.h"
#include "games/floor/TableSoccer/TableSoccerUIItem.h"
#include "match/GamingData.h"
#include "match/events/GameStartEventArgs.h"
#include "match/events/ScoreChangeEventArgs.h"
#include "match/events/SetCountDownTimeEventArgs.h"

namespace Vorn::Main {

void TableSoccerView::OnInit(const std::any& userData) {
  engine::UIFormLogic::OnInit(userData);
  _scoreItems = gameObject()->GetComponentsInChildren<TableSoccerUIItem>(true);
  _seats.BindChildren<TableSoccerUIItem>(gameObject(), {SeatHud::Corners::Oblique, itemOffsetX, itemOffsetY});
  _clocks.Bind();
}

void TableSoccerView::OnOpen(const std::any& userData) {
  engine::UIFormLogic::OnOpen(userData);
  Subscribe(TableSoccerManager::Context().events(), &TableSoccerView::OnSetCountDownTime);
  Subscribe(TableSoccerManager::Context().events(), &TableSoccerView::OnGameStart);
  Subscribe(TableSoccerManager::Context().events(), &TableSoccerView::OnScoreChange);
  // The pointer form of any_cast gives null for user data of another type instead of throwing, so
  // a form opened without match data, or with an empty pointer, takes the other branch.
  if (const auto* data = std::any_cast<std::shared_ptr<GamingData>>(&userData); data != nullptr && *data != nullptr) {
    _seats.Open(this, **data);
  } else {
    _seats.ShowSeats();
  }
  ResetItem();
  SetBgColor();
}

void TableSoccerView::OnClose(bool isShutdown, const std::any& userData) {
  if (!isShutdown) _clocks.Stop();
  engine::UIFormLogic::OnClose(isShutdown, userData);
}

int TableSoccerView::CountDownTime() const {
  TableSoccerManager* manager = TableSoccerManager::Instance();
  return manager != nullptr ? manager->countDownTime() : 60;
}

void TableSoccerView::ResetItem() {
  TableSoccerManager* manager = TableSoccerManager::Instance();
  for (size_t k = 0; k < _scoreItems.size(); ++k)
    _scoreItems[k]->SetScore(manager != nullptr ? manager->GetScore(static_cast<int>(k) + 1) : 0);
  _clocks.Reset(CountDownTime());
}

void TableSoccerView::SetBgColor() {
  for (size_t k = 0; k < _scoreItems.size(); ++k) _scoreItems[k]->SetBgColor(static_cast<int>(k) + 1);
}

void TableSoccerView::OnGameStart(const GameStartEventArgs&) {
  _clocks.Start([] {
    // The manager is looked up when the time runs out, not captured at the start, so no pointer is
    // held through the match and an absent manager is skipped.
    if (TableSoccerManager* manager = TableSoccerManager::Instance()) manager->CheckGameResult();
  });
}

void TableSoccerView::OnScoreChange(const ScoreChangeEventArgs& e) {
  // With four badges, seat 4 goes to entry 3, while 0 and 5 are dropped before they could index
  // outside the list.
  if (e.playerIndex < 1 || e.playerIndex > static_cast<int>(_scoreItems.size())) return;
  _scoreItems[static_cast<size_t>(e.playerIndex - 1)]->SetScore(e.score);
}

void TableSoccerView::OnSetCountDownTime(const SetCountDownTimeEventArgs& e) { _clocks.SetTime(e.time); }

}  // namespace Vorn::Main

/*
 * Shows the match on the HUD and ends it when time runs out. Opening the form subscribes to the
 * manager's events and resets badges and clocks; the game start event then starts the clocks, with
 * a callback that asks the manager for the result. A score event serves only as a signal: the
 * scores themselves are fetched from the manager. Badge i of the collected list stands for seat i
 * + 1 throughout.
 */
#include "games/floor/Coloring/ColoringView.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "games/floor/Coloring/ColoringManager.h"
#include "games/floor/Coloring/ColoringUIItem.h"
#include "match/GamingData.h"
#include "match/MatchServices.h"
#include "match/events/GameStartEventArgs.h"
#include "match/events/ScoreChangeEventArgs.h"
#include "match/events/SetCountDownTimeEventArgs.h"

namespace Vorn::Main {

void ColoringView::OnInit(const std::any& userData) {
  engine::UIFormLogic::OnInit(userData);
  _coloringItems = gameObject()->GetComponentsInChildren<ColoringUIItem>(true);
  _seats.BindChildren<ColoringUIItem>(gameObject(), {SeatHud::Corners::Oblique, itemOffsetX, itemOffsetY});
  _clocks.Bind();
}

void ColoringView::OnOpen(const std::any& userData) {
  engine::UIFormLogic::OnOpen(userData);
  Subscribe(ColoringManager::Context().events(), &ColoringView::OnSetCountDownTime);
  Subscribe(ColoringManager::Context().events(), &ColoringView::OnGameStart);
  Subscribe(ColoringManager::Context().events(), &ColoringView::OnScoreChange);
  // The badges of the match's seats show (humans and computer players), the others hide.
  if (const auto* data = std::any_cast<std::shared_ptr<GamingData>>(&userData); data != nullptr && *data != nullptr) {
    _seats.Open(this, **data);
  } else {
    // Reached when the form opens with other data or a null match: any_cast on a pointer gives
    // null for a wrong type instead of throwing.
    _seats.ShowSeats();
  }
  ResetItem();
  SetBgColor();
}

void ColoringView::OnClose(bool isShutdown, const std::any& userData) {
  // The run-out callback holds this form and ends the match, so a closed form must not leave its
  // clocks running.
  if (!isShutdown) _clocks.Stop();
  engine::UIFormLogic::OnClose(isShutdown, userData);
}

int ColoringView::CountDownTime() const {
  ColoringManager* manager = ColoringManager::Instance();
  // Without a manager the clock shows 60, the same as the tuning's default.
  return manager != nullptr ? manager->countDownTime : 60;
}

void ColoringView::ResetItem() {
  for (ColoringUIItem* item : _coloringItems) item->ResetItem();
  _clocks.Reset(CountDownTime());
}

void ColoringView::SetBgColor() {
  for (size_t i = 0; i < _coloringItems.size(); ++i) _coloringItems[i]->SetBgColor(static_cast<int>(i) + 1);
}

void ColoringView::GameEnd() {
  // The manager is looked up when the time runs out, not when the clock starts, so one that is
  // gone by then is skipped.
  if (ColoringManager* manager = ColoringManager::Instance()) manager->CheckGameResult();
}

void ColoringView::OnGameStart(const GameStartEventArgs&) {
  _clocks.Start([this] { GameEnd(); });
}

void ColoringView::OnScoreChange(const ScoreChangeEventArgs&) {
  ColoringManager* manager = ColoringManager::Instance();
  if (manager == nullptr) return;
  for (size_t s = 1; s <= _coloringItems.size(); ++s) {
    int score = manager->GetScore(static_cast<int>(s));
    // A negative score is passed over, and the badge keeps its last number.
    if (score >= 0) _coloringItems[s - 1]->SetScore(score);
  }
}

void ColoringView::OnSetCountDownTime(const SetCountDownTimeEventArgs& e) { _clocks.SetTime(e.time); }

}  // namespace Vorn::Main

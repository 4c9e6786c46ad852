#include "games/floor/Coloring/ColoringView.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "games/floor/Coloring/ColoringManager.h"
#include "games/floor/Coloring/ColoringUIItem.h"
#include "match/CountDownItem.h"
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
  if (_countDownItem != nullptr) _countDownItem->OnCountDownStep = [this](int time) { OnCountDownStep(time); };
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
    _seats.ShowSeats();
  }
  ResetItem();
  SetBgColor();
}

void ColoringView::OnClose(bool isShutdown, const std::any& userData) {
  if (!isShutdown && _countDownItem != nullptr) _countDownItem->ResetCountDown();
  engine::UIFormLogic::OnClose(isShutdown, userData);
}

int ColoringView::CountDownTime() const {
  ColoringManager* manager = ColoringManager::Instance();
  return manager != nullptr ? manager->countDownTime : 60;
}

void ColoringView::ResetItem() {
  for (ColoringUIItem* item : _coloringItems) item->ResetItem();
  if (_countDownItem != nullptr) {
    // A restart in the middle of play stops the running count too, so the next play gets the
    // whole time.
    _countDownItem->ResetCountDown();
    _countDownItem->SetTime(CountDownTime());
  }
  if (_cloneTimeText != nullptr) _cloneTimeText->SetText(std::to_string(CountDownTime()));
}

void ColoringView::SetBgColor() {
  for (size_t i = 0; i < _coloringItems.size(); ++i) _coloringItems[i]->SetBgColor(static_cast<int>(i) + 1);
}

void ColoringView::OnCountDownStep(int time) {
  // The step callback receives the seconds left after the tick, one less than the widget has
  // just shown; the second clock shows what the first one does.
  if (_cloneTimeText != nullptr) _cloneTimeText->SetText(std::to_string(time + 1));
}

void ColoringView::GameEnd() {
  if (ColoringManager* manager = ColoringManager::Instance()) manager->CheckGameResult();
}

void ColoringView::OnGameStart(const GameStartEventArgs&) {
  if (_countDownItem != nullptr) _countDownItem->StartCountDownTime([this] { GameEnd(); });
}

void ColoringView::OnScoreChange(const ScoreChangeEventArgs&) {
  ColoringManager* manager = ColoringManager::Instance();
  if (manager == nullptr) return;
  for (size_t s = 1; s <= _coloringItems.size(); ++s) {
    int score = manager->GetScore(static_cast<int>(s));
    if (score >= 0) _coloringItems[s - 1]->SetScore(score);
  }
}

void ColoringView::OnSetCountDownTime(const SetCountDownTimeEventArgs& e) {
  if (_countDownItem != nullptr) _countDownItem->SetTime(e.time);
}

}  // namespace Vorn::Main

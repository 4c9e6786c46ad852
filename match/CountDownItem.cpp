/*
 * Runs a countdown on a named repeating call: each tick shows the current number, lowers it and
 * reports what is left, until a tick finds the count below 1. Call SetTime before
 * StartCountDownTime.
 */
#include "match/CountDownItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace Vorn::Main {

void CountDownItem::Show(const std::string& text) {
  shown_ = text;
  if (_timeText == nullptr) _timeText = gameObject()->GetComponentInChildren<engine::Text>(true);
  if (_timeText != nullptr) _timeText->SetText(text);
}

void CountDownItem::SetTime(int time) {
  _countDownTime = time;
  Show(std::to_string(time));
}

void CountDownItem::StartCountDownTime(std::function<void()> action) {
  _callback = std::move(action);
  // Drops a countdown still running, so two repeating calls never lower the same count.
  CancelInvoke("StartCountDown");
  InvokeRepeating("StartCountDown", 0, 1, [this] { StartCountDown(); });
}

void CountDownItem::StartCountDown() {
  // SetTime(3) shows 3, 2 and 1 on successive ticks, with steps 2, 1 and 0; the fourth tick calls
  // back.
  if (_countDownTime < 1) {
    // A copy: the callback may replace the widget's callback while it runs.
    if (auto callback = _callback) callback();
    ResetCountDown();
    return;
  }
  Show(std::to_string(_countDownTime));
  --_countDownTime;
  if (OnCountDownStep) OnCountDownStep(_countDownTime);
}

void CountDownItem::ResetCountDown() {
  Show("");
  _countDownTime = 0;
  _callback = nullptr;
  CancelInvoke("StartCountDown");
}

}  // namespace Vorn::Main

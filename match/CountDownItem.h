#pragma once
// A per-second countdown widget for match timers: SetTime shows the seconds; StartCountDownTime
// ticks at once and then every second of game time ("StartCountDown"), calling the step callback
// with the seconds left, and the done callback once the count is over.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Text;
}

namespace Vorn::Main {

class CountDownItem : public engine::Behaviour {
 public:
  std::function<void(int)> OnCountDownStep;

  void SetTime(int time);
  void StartCountDownTime(std::function<void()> action);
  void StartCountDown();
  void ResetCountDown();

  const std::string& ShownText() const { return shown_; }
  int CountDownTime() const { return _countDownTime; }

 private:
  void Show(const std::string& text);

  engine::Text* _timeText = nullptr;
  int _countDownTime = 0;
  std::function<void()> _callback;
  std::string shown_;
};

}  // namespace Vorn::Main

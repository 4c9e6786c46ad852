/*
 * Counts down in game time. OnOpen shows the starting value and works out the next number to show;
 * each OnUpdate then subtracts the elapsed time, swaps the text once the threshold is crossed and
 * closes the form at zero.
 */
#include "match/GameCountDownView.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace Vorn::Main {

namespace {

std::string Shortest(float t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(t));
  return buf;
}

}  // namespace

void GameCountDownView::Show(const std::string& text) {
  shown_ = text;
  if (_txtCountDown != nullptr) _txtCountDown->SetText(text);
}

void GameCountDownView::OnOpen(const std::any& userData) {
  MatchUiForm::OnOpen(userData);
  if (_txtCountDown == nullptr) _txtCountDown = gameObject()->GetComponentInChildren<engine::Text>(true);
  const float* boxed = std::any_cast<float>(&userData);
  float t = boxed != nullptr ? *boxed : 3.0f;
  Show(Shortest(t));
  _curTime = t;
  // With t = 3 the text "3" stays until less than 2 seconds remain, then "2" shows until less than
  // 1 remains.
  _nextChangeTextTime = static_cast<int>(t) - 1;
}

void GameCountDownView::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  MatchUiForm::OnUpdate(elapseSeconds, realElapseSeconds);
  _curTime -= elapseSeconds;
  if (_curTime < static_cast<float>(_nextChangeTextTime)) {
    Show(std::to_string(_nextChangeTextTime));
    --_nextChangeTextTime;
  }
  if (_curTime <= 0) CloseNow();
}

}  // namespace Vorn::Main

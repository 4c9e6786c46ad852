/*
 * Converts between a raw slider value, a step index and a GameAIType, whose number is the step
 * plus one. The static functions keep no state and space the steps maxValue / (levels - 1) apart,
 * treating fewer than two levels as a case of its own. Snap and Kill share tween_, which is set
 * only while a snap is running.
 */
#include "match/menu/DifficultySlider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "match/MatchServices.h"

namespace Vorn::Main {

namespace {

engine::Color Rgb(int r, int g, int b) { return engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f); }

}  // namespace

const std::array<engine::Color, 4> DifficultySlider::difficultyColors = {Rgb(69, 212, 93), Rgb(253, 137, 0),
                                                                         Rgb(237, 53, 39), Rgb(53, 3, 61)};

GameAIType DifficultySlider::GetAIType(float normalizedValue, int totalLevels) {
  if (totalLevels < 2) return GameAIType::Medium;
  // With four levels a step is 1/3, so position 0.4 is 1.2 steps, rounds to step 1 and yields
  // difficulty 2.
  const float per = 1.0f / static_cast<float>(totalLevels - 1);
  const float steps = normalizedValue / per;
  const int k = static_cast<int>(engine::Mathf::RoundHalfEven(static_cast<double>(steps)));
  if (k >= 0 && k <= 3) return static_cast<GameAIType>(k + 1);
  return GameAIType::Medium;
}

float DifficultySlider::ValueOf(GameAIType type, float maxValue, int levels) {
  if (levels < 2) return 0;
  // Difficulty 3 of four levels on a range of 3 is step 2 and gives 3 * 2 / 3 = 2.
  const int ai = std::max(0, static_cast<int>(type) - 1);
  return maxValue * static_cast<float>(ai) / static_cast<float>(levels - 1);
}

void DifficultySlider::ShowLevel(engine::Text* label, float value, float maxValue, int levels) {
  if (label == nullptr) return;
  const GameAIType type = GetAIType(maxValue > 0 ? value / maxValue : 0, levels);
  label->SetText(MatchServices::Of(label).GetText("UI/Difficulty" + std::to_string(static_cast<int>(type))));
}

float DifficultySlider::SnapTarget(float value, float maxValue, int levels) {
  // Keeps the step length above zero for the division below.
  if (levels < 2 || maxValue <= 0) return 0;
  const float step = maxValue / static_cast<float>(levels - 1);
  // With steps of length 1, both 1.5 and 2.5 go to 2.
  return step * static_cast<float>(engine::Mathf::RoundHalfEven(static_cast<double>(value / step)));
}

engine::Color DifficultySlider::ColorAt(float value, float maxValue, int levels) {
  if (levels < 2 || maxValue <= 0) return difficultyColors[0];
  const float step = maxValue / static_cast<float>(levels - 1);
  const int last = std::min(levels - 2, 2);  // four tints at most
  // The clamp keeps b + 1 inside the tint array at the right end: value 3 of 3 with four levels
  // gives b = 2 and t = 1, which is exactly the last tint.
  const int b = std::clamp(static_cast<int>(std::floor(value / step)), 0, last);
  const float t = std::clamp((value - step * static_cast<float>(b)) / step, 0.0f, 1.0f);
  const engine::Color& from = difficultyColors[b];
  const engine::Color& to = difficultyColors[b + 1];
  return engine::Color(from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                       from.a + (to.a - from.a) * t);
}

void DifficultySlider::Snap(engine::Slider* slider, float maxValue, int levels, bool unscaled,
                            std::function<void()> done) {
  // Ends the earlier tween first, so that two never pull on the slider at once.
  Kill();
  if (slider == nullptr) return;
  const float target = SnapTarget(slider->value(), maxValue, levels);
  tween_ = engine::Tweens::To<float>([slider] { return slider->value(); },
                                     [slider](const float& v) { slider->SetValue(v); }, target, 0.2f);
  tween_->SetEase(engine::Ease::OutQuad)->SetUpdate(unscaled)->OnComplete([this, done] {
    // Cleared before done runs, so a callback that starts another snap finds nothing left to kill.
    tween_ = nullptr;
    if (done) done();
  });
}

void DifficultySlider::Kill() {
  if (tween_ != nullptr) {
    auto t = tween_;
    // Emptied before the kill, so code reached from it already sees no running snap.
    tween_ = nullptr;
    t->Kill(false);
  }
}

}  // namespace Vorn::Main

/*
 * Builds the two clock pills and keeps their seconds together. Only the upper one gets a counting
 * component; Bind hooks its step callback to write the lower label, so Bind has to come before
 * Start for the lower one to follow. Either pointer may be null, and the calls after Build then
 * skip that clock.
 */
#include "games/floor/common/TwoClocks.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "match/CountDownItem.h"
#include "shell/FormLayout.h"

namespace Vorn::Main {

namespace {

engine::Text* BuildClock(engine::RectTransform* root, const std::string& name, engine::Vector2 anchor,
                         engine::Vector2 pos, bool turned, const std::string& iconPath) {
  engine::RectTransform* clock = FormLayout::Place(root, name, anchor, pos, {104, 48});
  engine::Image* bg = FormLayout::Paint(clock, FormLayout::Rgb(40, 44, 60, 0.9f), false);
  bg->SetCornerRadius(24);
  // The icon and the label are placed under the pill, so this one turn carries them along.
  if (turned) clock->SetLocalEulerAngles({0, 0, 180});
  FormLayout::Picture(clock, "Icon", iconPath, {0, 0.5f}, {24, 0}, {32, 32});
  engine::Text* seconds = FormLayout::Label(clock, "Time", "60", {1, 0.5f}, {-32, 0}, {56, 44}, 28);
  seconds->SetFontStyle(engine::FontStyle::Bold);
  return seconds;
}

}  // namespace

TwoClocks TwoClocks::Build(engine::RectTransform* root, float offsetY, const std::string& iconPath) {
  TwoClocks clocks;
  BuildClock(root, "CountDown", {0.5f, 1}, {0, -offsetY}, true, iconPath);
  clocks.clone = BuildClock(root, "CloneTime", {0.5f, 0}, {0, offsetY}, false, iconPath);
  // The pill is found again by the name it was built with, so the two strings must change
  // together.
  clocks.countDown = root->Find("CountDown")->gameObject()->AddComponent<CountDownItem>();
  return clocks;
}

void TwoClocks::Bind() {
  if (countDown == nullptr) return;
  engine::Text* shown = clone;
  // The step callback gets the seconds left after the tick, one less than the clock has just
  // shown; the second display shows what the clock does.
  countDown->OnCountDownStep = [shown](int time) {
    // A clock that has just shown 60 passes 59 here, and 60 is written. The lambda holds the label
    // and not this struct, so the struct can be copied or moved without breaking the callback.
    if (shown != nullptr) shown->SetText(std::to_string(time + 1));
  };
}

void TwoClocks::Reset(int seconds) {
  if (countDown != nullptr) {
    // The old count is stopped before the new time is set. The lower label is written directly
    // below, as it otherwise changes only on a tick.
    countDown->ResetCountDown();
    countDown->SetTime(seconds);
  }
  if (clone != nullptr) clone->SetText(std::to_string(seconds));
}

void TwoClocks::Start(std::function<void()> onEnd) {
  if (countDown != nullptr) countDown->StartCountDownTime(std::move(onEnd));
}

void TwoClocks::Stop() {
  if (countDown != nullptr) countDown->ResetCountDown();
}

void TwoClocks::SetTime(int seconds) {
  if (countDown != nullptr) countDown->SetTime(seconds);
}

}  // namespace Vorn::Main

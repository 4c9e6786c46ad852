#pragma once
// One row of a WhackAMole wave list (see WaveScheduler): each spawn puts up `diglettCount` rats of
// every colour, each rising after a random lag of up to `timelag` seconds and staying up
// `showTime` seconds. Only the first row's `countDownTime` counts: the match's length.
namespace Vorn::Main {

struct WhackAMoleWave {
  int waveCount = 0;
  int intervalTime = 3;
  int diglettCount = 1;
  float showTime = 2.5f;
  float timelag = 1;
  int countDownTime = 60;
};

}  // namespace Vorn::Main

#pragma once
// One row of a MonsterRush wave list (see WaveScheduler): each spawn sends `monsterCount`
// monsters, on distinct lanes, from each of `sideCount` distinct sides of the arena.
namespace Vorn::Main {

struct MonsterRushWave {
  static constexpr int maxSideCount = 4;
  static constexpr int maxMonsterCount = 5;  // lanes per side

  int waveCount = 0;
  int intervalTime = 4;
  int sideCount = 1;
  int monsterCount = 2;
};

}  // namespace Vorn::Main

/*
 * Reads the match's tuning from its data file and holds it to ranges a match can be played with.
 * Read goes through the fields by key, giving each number its lowest and highest value, then
 * checks the rules a plain range cannot express. Load gets the result through the game's module.
 */
#include "games/arena/MonsterRush/MonsterRushTuning.h"

#include "games/arena/common/ArenaWaveList.h"
#include "match/kit/GameModule.h"

namespace Vorn::Main {

namespace {

// What a match can play: places and sizes in world units, speeds, seconds.
constexpr float kMaxPlace = 100;
constexpr float kMaxSpeed = 100;
constexpr float kMaxSeconds = 60;

}  // namespace

void MonsterRushTuning::Read(TuningReader& r) {
  // The lower limit is above 0 so that lanes cannot fall onto one another.
  r.Number("cellInterval", cellInterval, 0.05f, 10);
  r.Number("monsterInitCell", monsterInitCell, 0, 20);
  r.Object("monster", [this](TuningReader& monster) {
    monster.Number("insideTime", monsterInsideTime, 0, kMaxSeconds);
    monster.Number("waitTime", monsterWaitTime, 0, kMaxSeconds);
    monster.Number("pushTime", monsterPushTime, 0, kMaxSeconds);
    // Times may be 0, but the speed may not, so a rushing monster always moves.
    monster.Number("pushSpeed", monsterPushSpeed, 0.01f, kMaxSpeed);
    monster.Number("radius", monsterRadius, 0.01f, 10);
  });
  r.Number("playerMoveSpeedScale", playerMoveSpeedScale, 0, kMaxSpeed);
  r.Points("playerSpawnPoints", playerSpawnPoints, -kMaxPlace, kMaxPlace, 4);
  // Asked only while all has gone well so far, so that a list that failed to read is not also
  // blamed for its length.
  if (r.ok() && playerSpawnPoints.size() != 4)
    r.Reject("playerSpawnPoints", "needs a point for each of the four heroes");
  r.Number("arenaHalfSize", arenaHalfSize, 0.5f, kMaxPlace);
  r.Number("heroBodyRadius", heroBodyRadius, 0.01f, 10);
  auto readRow = [](TuningReader& item, MonsterRushWave& row) {
    item.Number("sideCount", row.sideCount, 0, MonsterRushWave::maxSideCount);
    item.Number("monsterCount", row.monsterCount, 0, MonsterRushWave::maxMonsterCount);
  };
  // The limits in these messages are written out by hand and must be changed along with
  // maxSideCount and maxMonsterCount.
  auto rowError = [](const MonsterRushWave& row, size_t) -> std::string {
    if (row.sideCount < 0 || row.sideCount > MonsterRushWave::maxSideCount) return "needs a sideCount from 0 to 4";
    if (row.monsterCount < 0 || row.monsterCount > MonsterRushWave::maxMonsterCount)
      return "needs a monsterCount from 0 to 5";
    return "";
  };
  // All three lists share one row reader and one check, so a rule added there holds for every
  // level.
  ReadWaveList<MonsterRushWave>(r, "easyWaves", easyWaves, readRow, rowError);
  ReadWaveList<MonsterRushWave>(r, "mediumWaves", mediumWaves, readRow, rowError);
  ReadWaveList<MonsterRushWave>(r, "hardWaves", hardWaves, readRow, rowError);
  r.NamedNumbers("heroAnimations", heroAnimations, 0, kMaxSeconds);
  r.NamedNumbers("monsterAnimations", monsterAnimations, 0, kMaxSeconds);
}

MonsterRushTuning MonsterRushTuning::Load() {
  return GameModule::Of(GameID::MonsterRush).LoadTuning<MonsterRushTuning>();
}

}  // namespace Vorn::Main

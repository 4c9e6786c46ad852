#include "games/arena/MonsterRush/MonsterRushTuning.h"

#include "games/arena/common/ArenaWaveList.h"
#include "match/kit/GameModule.h"

namespace Vorn::Main {

void MonsterRushTuning::Read(TuningReader& r) {
  r.Number("cellInterval", cellInterval);
  r.Number("monsterInitCell", monsterInitCell);
  r.Object("monster", [this](TuningReader& monster) {
    monster.Number("insideTime", monsterInsideTime);
    monster.Number("waitTime", monsterWaitTime);
    monster.Number("pushTime", monsterPushTime);
    monster.Number("pushSpeed", monsterPushSpeed);
    monster.Number("radius", monsterRadius);
  });
  r.Number("playerMoveSpeedScale", playerMoveSpeedScale);
  r.Points("playerSpawnPoints", playerSpawnPoints);
  if (r.ok() && playerSpawnPoints.size() != 4)
    r.Reject("playerSpawnPoints", "needs a point for each of the four heroes");
  r.Number("arenaHalfSize", arenaHalfSize);
  r.Number("heroBodyRadius", heroBodyRadius);
  auto readRow = [](TuningReader& item, MonsterRushWave& row) {
    item.Number("sideCount", row.sideCount);
    item.Number("monsterCount", row.monsterCount);
  };
  auto rowError = [](const MonsterRushWave& row, size_t) -> std::string {
    if (row.sideCount < 0 || row.sideCount > MonsterRushWave::maxSideCount) return "needs a sideCount from 0 to 4";
    if (row.monsterCount < 0 || row.monsterCount > MonsterRushWave::maxMonsterCount)
      return "needs a monsterCount from 0 to 5";
    return "";
  };
  ReadWaveList<MonsterRushWave>(r, "easyWaves", easyWaves, readRow, rowError);
  ReadWaveList<MonsterRushWave>(r, "mediumWaves", mediumWaves, readRow, rowError);
  ReadWaveList<MonsterRushWave>(r, "hardWaves", hardWaves, readRow, rowError);
  r.NamedNumbers("heroAnimations", heroAnimations);
  r.NamedNumbers("monsterAnimations", monsterAnimations);
}

MonsterRushTuning MonsterRushTuning::Load() {
  return GameModule::Of(GameID::MonsterRush).LoadTuning<MonsterRushTuning>();
}

}  // namespace Vorn::Main

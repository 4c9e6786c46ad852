/*
 * Runs the match from spawning to result. InitGame picks the wave table and creates the heroes,
 * who are registered through OnPlayerLoaded; Update then sends waves and counts one score shared
 * by the heroes still in. A wave is handed to the computer heroes and also kept for one that joins
 * later. PlayerDie drives the end: it records who went out, asks the survival ranking whether the
 * match is decided and passes the rows to EndMatch. Registered heroes are kept through a restart
 * and dropped on exit.
 */
#include "games/arena/MonsterRush/MonsterRushManager.h"

#include <algorithm>

#include "engine/math/Quat.h"
#include "engine/time/Time.h"
#include "games/arena/MonsterRush/MonsterRushAI.h"
#include "games/arena/MonsterRush/MonsterRushMonsterEntity.h"
#include "games/arena/MonsterRush/MonsterRushMonsterEntityData.h"
#include "games/arena/MonsterRush/MonsterRushPlayerEntity.h"
#include "games/arena/MonsterRush/MonsterRushPlayerEntityData.h"
#include "games/arena/MonsterRush/MonsterRushView.h"
#include "games/arena/common/ArenaTime.h"
#include "match/GameCommonUtils.h"
#include "match/MatchServices.h"
#include "match/events/GamePlayerDeathEventArgs.h"
#include "match/kit/MatchSeats.h"
#include "shell/UIFormId.h"

namespace Vorn::Main {

namespace {

constexpr int kViewFormId = static_cast<int>(UIFormId::MonsterRushView);

// Progression ids this game reports.
constexpr int kMatchSeconds = 11;  // achievements
constexpr int kFirstOutSeconds = 12;
constexpr int kSurvivalTasks[] = {25, 26, 27};  // daily tasks
constexpr int kBumpedOutTasks[] = {28, 29, 30};

// The fraction is dropped, so 32.7 s counts as 32.
int WholeSeconds(float seconds) { return ScoreMilliseconds(seconds) / 1000; }

}  // namespace

ArenaHero* MonsterRushManager::Hero(int playerIndex) const { return GetHero(playerIndex); }

void MonsterRushManager::InitGame(const std::any& userData) {
  ArenaGamingManager::InitGame(userData);
  if (cacheGamingData == nullptr) return;
  monsterRushWaves =
      WaveScheduler::Choose(cacheGamingData->gameAIType, _tuning.easyWaves, _tuning.mediumWaves, _tuning.hardWaves);
  context().OpenUIForm(kViewFormId, cacheGamingData);
  CreatePlayer(*cacheGamingData);
}

void MonsterRushManager::CreatePlayer(const GamingData& gamingData) {
  // In two against two the first two heroes play against the last two.
  for (const Seat& s : MatchSeats(gamingData, HeroCount()).Pair(MatchSeats::Pairing::Halves)) {
    // Seats count from 1 and spawn points from 0; a seat beyond the list starts at the centre.
    const int i = s.index - 1;
    engine::Vector3 point = static_cast<size_t>(i) < _tuning.playerSpawnPoints.size()
                                ? _tuning.playerSpawnPoints[static_cast<size_t>(i)]
                                : engine::Vector3(0, 0, 0);
    if (MonsterRushPlayerEntity* hero = GetHero(i + 1)) {
      hero->ResetPlayer();
      hero->transform()->SetPositionAndRotation(point, engine::Quat::Identity());
      continue;
    }
    auto data = std::make_shared<MonsterRushPlayerEntityData>();
    data->playerIndex = i + 1;
    data->playerTeamIndex = s.team;
    data->aiType = static_cast<int>(s.aiType);
    data->SetPosition(point);
    _playerEntityID.Show<MonsterRushPlayerEntity>(monsterRushPlayerPath, data);
  }
}

void MonsterRushManager::OnPlayerLoaded(int playerIndex, MonsterRushPlayerEntity* playerEntity) {
  _playerEntityDic.Register(playerIndex, playerEntity);
  // PlayerDie's end test and result rows go by these seats, so a hero counts for them from here
  // on.
  _survival.Register(playerIndex, playerEntity->teamIndex, playerEntity->gameAIType());
}

void MonsterRushManager::AddAI(MonsterRushAI* monsterRushAI) {
  if (!_monsterRushAIs) _monsterRushAIs.emplace();
  // A steering listed twice would be handed each spawn twice and add its decision delay twice.
  if (std::find(_monsterRushAIs->begin(), _monsterRushAIs->end(), monsterRushAI) == _monsterRushAIs->end())
    _monsterRushAIs->push_back(monsterRushAI);
}

void MonsterRushManager::StartGame() {
  ArenaGamingManager::StartGame();
  _waves.Reset();
  _lastSpawn.reset();
  _tempScoreTime = 0;
  _score = 0;
  _survival.ClearOut();
  _collisionAIDeathCount = 0;
}

void MonsterRushManager::Update() {
  if (!isGaming) return;
  const float dt = engine::Time::deltaTime();
  if (const MonsterRushWave* row = _waves.Step(dt, monsterRushWaves)) CreateMonster(*row);
  _tempScoreTime += dt;
  // Taking off 1 instead of zeroing keeps the remainder: 1.02 s leaves 0.02 s towards the next
  // second. The HUD must be set for seconds to count, and a hero who is out keeps the last badge
  // value.
  if (_tempScoreTime >= 1 - kArenaTimeSlack && _monsterRushView != nullptr) {
    _tempScoreTime -= 1;
    ++_score;
    for (const auto& [seat, hero] : _playerEntityDic.entries()) {
      if (!_survival.IsOut(seat)) ShowBadge(seat, _score);
    }
  }
}

void MonsterRushManager::ShowBadge(int playerIndex, int value) {
  if (_monsterRushView != nullptr) _monsterRushView->SetPlayerScore(playerIndex, value);
}

// Side 1 on lane 2 with spacing 1 gives (-m, 0, 2), and MonsterYaw turns that monster by 90
// degrees to walk towards +x.
engine::Vector3 MonsterRushManager::GetMonsterInitPosition(int side, int showIndex) const {
  const float lane = _tuning.cellInterval * static_cast<float>(showIndex), m = _tuning.monsterInitCell;
  switch (side) {
    case 0:
      return {lane, 0, -m};
    case 1:
      return {-m, 0, lane};
    case 2:
      return {lane, 0, m};
    default:
      return {m, 0, lane};
  }
}

void MonsterRushManager::CreateMonster(const MonsterRushWave& waveData) {
  std::vector<int> sides = GameCommonUtils::GetUniqueRandomNumbers(0, 3, waveData.sideCount);
  std::vector<std::vector<int>> lanes;
  std::vector<int> newMonsters;
  for (int side : sides) {
    // Lanes are drawn anew for each side without repeats, so no two monsters of one side share a
    // lane. The lists line up with the sides by position, which is how UpdateAI pairs them.
    lanes.push_back(GameCommonUtils::GetUniqueRandomNumbers(-2, 2, waveData.monsterCount));
    for (int lane : lanes.back()) {
      auto data = std::make_shared<MonsterRushMonsterEntityData>();
      data->SetPosition(GetMonsterInitPosition(side, lane));
      data->SetRotation(engine::Quat::Euler(0, MonsterYaw(side), 0));
      data->insideTime = _tuning.monsterInsideTime;
      data->waitTime = _tuning.monsterWaitTime;
      data->pushSpeed = _tuning.monsterPushSpeed;
      data->pushTime = _tuning.monsterPushTime;
      if (int id = monsterEntityID.Show<MonsterRushMonsterEntity>(monsterRushMonsterPath, data))
        newMonsters.push_back(id);
    }
  }
  _lastSpawn = Spawn{sides, lanes, newMonsters, Now()};
  if (!_monsterRushAIs) return;
  for (MonsterRushAI* ai : *_monsterRushAIs) {
    if (!ai->retired()) ai->UpdateAI(sides, lanes, newMonsters);
  }
}

void MonsterRushManager::OnMonsterHide(int monsterEntityID_) {
  // Once the match has stopped the id stays listed; restart and exit hide the whole list.
  if (isGaming) monsterEntityID.Remove(monsterEntityID_);
}

void MonsterRushManager::PlayerDie(int playerIndex) {
  if (_survival.IsOut(playerIndex)) return;
  const float now = Now();
  // Has to be tested before SetOut, which puts this hero into the order, so the first one out
  // would no longer be recognised.
  if (_survival.OutOrder().empty()) _firstPlayerDeathTime = now;
  MonsterRushPlayerEntity* hero = GetHero(playerIndex);
  // A computer hero bumped by a human hero shortly before (0: never bumped).
  if (hero != nullptr && hero->collisionPlayerTime > 0 && now - hero->collisionPlayerTime <= bumpMemory) {
    ++_collisionAIDeathCount;
  }
  _survival.SetOut(playerIndex, now);
  context().Fire(this, GamePlayerDeathEventArgs::Create(playerIndex));

  int winTeam = 0;
  if (!_survival.IsDecided(winTeam)) return;
  if (_survival.OutOrder().size() == _survival.seats().size()) winTeam = -1;  // nobody is left
  const std::vector<GameResultData> rows =
      _survival.Results(SurvivalScoring(winTeam, static_cast<int>(_survival.seats().size())));
  // Winners are shown one point more than the seconds counted so far: at a score of 14 their
  // badges read 15.
  for (const GameResultData& row : rows)
    if (row.isWin) ShowBadge(row.playerIndex, _score + 1);
  EndMatch(rows, winTeam);
}

void MonsterRushManager::GameRestart() {
  _collisionAIDeathCount = 0;
  // Clears who is out but keeps the seats, as the heroes stay registered; ExitGame clears both.
  // The waves are reset in StartGame.
  _survival.ClearOut();
  for (const auto& [seat, hero] : _playerEntityDic.entries()) hero->ResetPlayer();
  monsterEntityID.HideAll();
  _lastSpawn.reset();
  _tempScoreTime = 0;
  _score = 0;
  FireControllerRelayout();
  ArenaGamingManager::GameRestart();
}

void MonsterRushManager::ExitGame() {
  ArenaGamingManager::ExitGame();
  _monsterRushAIs.reset();
  _playerEntityID.HideAll();
  _playerEntityDic = {};
  _survival.ClearSeats();
  monsterEntityID.HideAll();
  _survival.ClearOut();
  _monsterRushView = nullptr;
  context().CloseUIForm(kViewFormId);
}

void MonsterRushManager::AddUpdateAchievementData() {
  const float start = GetGameStartTime();
  AddAchievenmentData(kMatchSeconds, 1, WholeSeconds(Now() - start));
  AddAchievenmentData(kFirstOutSeconds, 1, WholeSeconds(_firstPlayerDeathTime - start));
}

void MonsterRushManager::AddUpdateDailyTaskData() {
  const int seconds = WholeSeconds(Now() - GetGameStartTime());
  for (int task : kSurvivalTasks) AddDailyTaskData(task, 1, seconds);
  // Reported when at least one hero went out soon after a bump, with the whole match time as the
  // value.
  if (_collisionAIDeathCount > 0) {
    for (int task : kBumpedOutTasks) AddDailyTaskData(task, 1, seconds);
  }
}

}  // namespace Vorn::Main

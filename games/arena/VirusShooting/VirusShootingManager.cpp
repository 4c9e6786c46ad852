/*
 * Runs the match: it sets up the field and ships, sends waves of viruses, keeps score and shared
 * hearts, and ends the match. Each wave arms a timer for the next, and an emptied field starts it
 * sooner. Viruses and bullets enter themselves in the manager's lists once they are ready. Removal
 * takes an entity out of its list before hiding or parking it, so a repeated removal changes
 * nothing. CleanCacheData empties all the lists, for a restart as well as for the exit.
 */
#include "games/arena/VirusShooting/VirusShootingManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/physics3d/LayerTable.h"
#include "engine/physics3d/Physics.h"
#include "engine/time/Time.h"
#include "games/arena/VirusShooting/VirusShootingBuffChangeEventArgs.h"
#include "games/arena/VirusShooting/VirusShootingBuffEntity.h"
#include "games/arena/VirusShooting/VirusShootingBuffEntityData.h"
#include "games/arena/VirusShooting/VirusShootingBulletEntity.h"
#include "games/arena/VirusShooting/VirusShootingBulletEntityData.h"
#include "games/arena/VirusShooting/VirusShootingEnemyEntity.h"
#include "games/arena/VirusShooting/VirusShootingEnemyEntityData.h"
#include "games/arena/VirusShooting/VirusShootingPlayerEntity.h"
#include "games/arena/VirusShooting/VirusShootingPlayerEntityData.h"
#include "games/arena/VirusShooting/VirusShootingView.h"
#include "match/EntityExtension.h"
#include "match/GameCommonUtils.h"
#include "match/events/ScoreChangeEventArgs.h"
#include "match/kit/MatchEntities.h"
#include "match/kit/MatchResults.h"
#include "shell/DataTableRows.h"
#include "shell/SoundID.h"
#include "shell/UIFormId.h"
#include "shell/datatable/VornBioInfo.h"

namespace Vorn::Main {

namespace {

constexpr int kViewFormId = static_cast<int>(UIFormId::VirusShootingView);
// Keys of the delayed calls; the same key arms a call and cancels it.
constexpr const char* kStartCreateEnemy = "StartCreateEnemy";
constexpr const char* kHideCold = "HideCold";

// Progression ids this game reports.
constexpr int kTenWaves = 29;  // achievements
constexpr int kFireRate = 30;
constexpr int kTwentyWaves = 31;
constexpr int kDeathTasks[] = {73, 74, 75};  // daily tasks
constexpr int kDamageTasks[] = {76, 77, 78};

// The result tells the caller whether the item was still listed, which is how the follow-up work
// is done just once.
template <class T> bool Erase(std::vector<T*>& list, T* item) {
  auto it = std::find(list.begin(), list.end(), item);
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

}  // namespace

// The names are picked by the number of the kind, so their order must follow the enum.
int VirusShootingManager::Layer(Kind kind) {
  static const char* const kNames[] = {"VirusShootingShip", "VirusShootingVirus", "VirusShootingBuff"};
  return engine::LayerTable::Get().AddLayer(kNames[static_cast<int>(kind)]);
}

// During a match viruses meet viruses and ships, and ships meet pickups; the other pairs are
// ignored. With false, contact is allowed again for every pair, so the match leaves no ignored
// pair behind.
void VirusShootingManager::SetLayerContacts(bool matchRunning) {
  const Kind kinds[] = {Kind::Ship, Kind::Virus, Kind::Buff};
  for (Kind a : kinds) {
    for (Kind b : kinds) {
      const bool meet = (a == Kind::Virus && b != Kind::Buff) || (b == Kind::Virus && a != Kind::Buff) ||
                        (a == Kind::Ship && b == Kind::Buff) || (a == Kind::Buff && b == Kind::Ship);
      if (Layer(a) >= 0 && Layer(b) >= 0)
        engine::Physics::IgnoreLayerCollision(Layer(a), Layer(b), matchRunning && !meet);
    }
  }
}

void VirusShootingManager::InitGame(const std::any& userData) {
  GamingManager::InitGame(userData);
  if (cacheGamingData == nullptr) return;
  SetLayerContacts(true);
  // The chosen number is the strength from which DrawEnemyHp works out its ranges.
  switch (cacheGamingData->gameAIType) {
    case GameAIType::Easy:
      curNum = _tuning.easyNum;
      break;
    case GameAIType::Medium:
      curNum = _tuning.normalNum;
      break;
    default:
      curNum = _tuning.hardNum;
  }
  _hpRangeLogged = false;
  context().OpenUIForm(kViewFormId, cacheGamingData);
  _playerMaxHp = maxHearts;
  minX = fieldMinX;
  maxX = fieldMaxX;
  minZ = fieldMinZ;
  maxZ = fieldMaxZ;
  // The bounds must be set by now, since a seat without its own start point is placed by minX.
  CreatePlayers();
  if (_coldObj != nullptr) _coldObj->SetActive(false);
  waveNum = 2;
}

void VirusShootingManager::CreatePlayers() {
  playerCount = GameCommonUtils::GetRealPlayerCount(cacheGamingData->playerCountType);
  for (int i = 1; i <= playerCount; ++i) {
    auto data = std::make_shared<VirusShootingPlayerEntityData>();
    data->playerIndex = i;
    const size_t point = static_cast<size_t>(i - 1);
    data->SetPosition(point < _tuning.playerPoints.size() ? _tuning.playerPoints[point]
                                                          : engine::Vector3(minX + 1, 0, 0));
    MatchEntities::Show<VirusShootingPlayerEntity>(_playerPrePath, data);
  }
}

void VirusShootingManager::StartGame() {
  GamingManager::StartGame();
  // Without this reset CheckResult would return at once and the match could not end.
  _resultDone = false;
  StartCreateEnemy();
}

// Creates one wave and arms itself for the next. When the table has no row for the wave number,
// the match ends instead.
void VirusShootingManager::StartCreateEnemy() {
  if (!isGaming) return;
  const VornBioInfo* row = DataTableRows<VornBioInfo>::Get(_waveIndex);
  if (row == nullptr) {
    CheckResult();
    return;
  }
  // The number of pickups this wave may drop, rounded up: 0.75 for each of 3 players gives 2.25,
  // so 3. What an earlier wave left over is replaced, not added.
  buffNum = static_cast<int>(std::ceil(_tuning.spwanBuffpro * static_cast<float>(playerCount)));
  for (size_t i = 0; i < row->Count.size(); ++i) {
    int count = row->Count[i];
    if (count > _tuning.maxVirusesPerLevel) {
      engine::Log::Warning("VirusShooting: wave " + std::to_string(_waveIndex) + " asks for " + std::to_string(count) +
                           " viruses of level " + std::to_string(i + 1) + "; " +
                           std::to_string(_tuning.maxVirusesPerLevel) + " are created.");
      count = _tuning.maxVirusesPerLevel;
    }
    for (int k = 0; k < count; ++k) {
      // Viruses start 2 to 4 units beyond the right edge and drift in, at least 1 unit away from
      // the top and bottom.
      const float x = engine::Random::Range(maxX + 2, maxX + 4);
      const float z = engine::Random::Range(minZ + 1, maxZ - 1);
      CreateEnemy({x, 0, z}, static_cast<int>(i) + 1);
    }
  }
  if (_virusShootingView != nullptr) _virusShootingView->SetWaveText(_waveIndex);
  if (engine::Trace::enabled())
    engine::Trace::Emit("virusshooting_wave", {{"wave", _waveIndex}, {"viruses", static_cast<int>(_enemyList.size())}});
  // From here on the index names the next wave, so the waves started so far are always one less.
  ++_waveIndex;
  Invoke(kStartCreateEnemy, static_cast<float>(WaveTime(*row)), [this] { StartCreateEnemy(); });
}

// Only a negative time is replaced; 0 is passed on as it is.
int VirusShootingManager::WaveTime(const VornBioInfo& row) const {
  if (row.Time >= 0) return row.Time;
  engine::Log::Warning("VirusShooting: wave " + std::to_string(row.Id()) + " has the time " + std::to_string(row.Time) +
                       "; " + std::to_string(static_cast<int>(_tuning.waveTimeFallback)) + " s are used.");
  return static_cast<int>(_tuning.waveTimeFallback);
}

// Draws hit points from a range that grows with the square of the level. At strength 10, level 1
// gives 1 to 8, level 2 gives 10 to 35 and level 3 gives 40 to 80.
int VirusShootingManager::DrawEnemyHp(int enemyLevel) {
  const int n = curNum;
  const int level = std::max(1, enemyLevel);
  long lo = 1, hi = n - 2;
  if (level >= 2) {
    lo = static_cast<long>(n) * (level - 1) * (level - 1);
    hi = static_cast<long>(level) * level * (n - 1) - 1;
  }
  // At strength 2, level 1 would run from 1 to 0, so there is nothing to draw and the virus gets
  // 1. The warning is logged once a match, not for each virus.
  if (hi < lo) {
    if (!_hpRangeLogged) {
      _hpRangeLogged = true;
      engine::Log::Warning("VirusShooting: a level-" + std::to_string(level) +
                           " virus has no hit points to draw at strength " + std::to_string(n) + "; it takes " +
                           std::to_string(std::max(1L, lo)) + ".");
    }
    return static_cast<int>(std::min(std::max(1L, lo), 1000000000L));
  }
  // The upper bound of the draw is exclusive, hence the 1 added.
  return engine::Random::Range(static_cast<int>(lo), static_cast<int>(hi) + 1);
}

void VirusShootingManager::CreateEnemy(engine::Vector3 createPos, int enemyLevel) {
  auto data = std::make_shared<VirusShootingEnemyEntityData>();
  data->enemyLevel = enemyLevel;
  data->SetPosition(createPos);
  MatchEntities::Show<VirusShootingEnemyEntity>(_enemyPrePath, data);
}

void VirusShootingManager::AddEnemy(VirusShootingEnemyEntity* enemy) {
  if (std::find(_enemyList.begin(), _enemyList.end(), enemy) == _enemyList.end()) _enemyList.push_back(enemy);
  // No frame has the number -1, so the next bullet to ask gets a new list that includes this
  // virus.
  _spotsFrame = -1;
}

// Reads the viruses' transforms once a frame, at the first request, and shares the result: 100
// bullets and 10 viruses cost 10 reads, not 1000. The reference shows the new contents after a
// rebuild, so don't keep it beyond the test at hand.
const std::vector<VirusShootingManager::VirusSpot>& VirusShootingManager::VirusSpots() {
  const int64_t frame = engine::Time::frameCount();
  if (_spotsFrame == frame) return _virusSpots;
  _spotsFrame = frame;
  _virusSpots.clear();
  for (VirusShootingEnemyEntity* enemy : _enemyList) {
    const engine::Vector3 p = enemy->transform()->position();
    _virusSpots.push_back({enemy, p.x, p.z, enemy->HitRadius()});
  }
  return _virusSpots;
}

// Takes a dead virus off the field, splits it, may drop a pickup and moves the match on once no
// virus is left. A level-3 virus leaves two of level 2, and those leave four of level 1, so it
// takes seven kills in all.
void VirusShootingManager::RemoveEnemy(VirusShootingEnemyEntity* enemy) {
  if (Erase(_enemyList, enemy)) {
    _spotsFrame = -1;
    // Position and level are read before the virus is hidden, as the split and the pickup need
    // them.
    const engine::Vector3 pos = enemy->transform()->position();
    const int level = enemy->enemyLevel();
    if (level >= 2) {
      EntityExtension::ShowEffect(context().entities(), splitEffectName, pos, engine::Quat::Euler(-90, 0, 0), false);
      CreateEnemy(pos + engine::Vector3(0, 0, -0.5f), level - 1);
      CreateEnemy(pos + engine::Vector3(0, 0, 0.5f), level - 1);
      context().PlaySound(static_cast<int>(SoundID::Division));
    }
    MatchEntities::Hide(enemy);
    context().PlaySound(static_cast<int>(SoundID::VirusDeath));
    // The first kills of a wave drop the pickups, one each until the allowance is used up;
    // split-off viruses count as kills too.
    if (buffNum > 0) {
      CreateBuff(pos);
      --buffNum;
      --waveNum;
    }
  }
  if (!_enemyList.empty()) return;
  // The index is already one ahead, so this holds once the last wave has been started and cleared.
  if (_waveIndex > lastWave) {
    CheckResult();
    return;
  }
  // The running timer must go first, or it would start a further wave on top of the one begun
  // here.
  CancelInvoke(kStartCreateEnemy);
  StartCreateEnemy();
}

void VirusShootingManager::CreateBuff(engine::Vector3 pos) {
  auto data = std::make_shared<VirusShootingBuffEntityData>();
  // waveNum counts pickups here, not waves. It starts at 2, so the first two drops are FireRate or
  // Damage, and from the third on all four kinds can come.
  data->buffType = static_cast<VirusShootingBuffType>(engine::Random::Range(0, waveNum > 0 ? 2 : 4));
  data->SetPosition(pos);
  MatchEntities::Show<VirusShootingBuffEntity>(_buffPrePath, data);
}

void VirusShootingManager::AddBuff(VirusShootingBuffEntity* buff) {
  if (std::find(_buffList.begin(), _buffList.end(), buff) == _buffList.end()) _buffList.push_back(buff);
}

void VirusShootingManager::RemoveBuff(VirusShootingBuffEntity* buff) {
  if (Erase(_buffList, buff)) MatchEntities::Hide(buff);
}

// Fires one bullet from each muzzle, taking the last parked one if there is any and showing a new
// entity otherwise. Either way the bullet's own Launch enters it in the seat's list.
void VirusShootingManager::CreateBullet(int playerIndex, const std::vector<engine::Transform*>& shootPos,
                                        int bulletDamage) {
  // A quarter turn about the vertical axis points forward along positive x, towards the viruses.
  const engine::Quaternion heading = engine::Quat::Euler(0, 90, 0);
  for (engine::Transform* point : shootPos) {
    if (!_parkedBullets.empty()) {
      VirusShootingBulletEntity* bullet = _parkedBullets.back();
      _parkedBullets.pop_back();
      bullet->Launch(playerIndex, point->position(), heading, bulletDamage);
      continue;
    }
    auto data = std::make_shared<VirusShootingBulletEntityData>();
    data->playerIndex = playerIndex;
    data->bulletDamage = bulletDamage;
    data->SetPosition(point->position());
    data->SetRotation(heading);
    MatchEntities::Show<VirusShootingBulletEntity>(_bulletPrePath, data);
  }
}

// There is no test for duplicates, so a bullet must be out of the lists before it is launched
// again.
void VirusShootingManager::AddPlayerBullet(int playerIndex, VirusShootingBulletEntity* playerBullet) {
  _playerBulletDic[playerIndex].push_back(playerBullet);
}

// Moves a bullet from the flying list to the parked one, so it is in one of them at a time. The
// seat must be the one it was launched with, or it isn't found.
void VirusShootingManager::RemovePlayerBullet(int playerIndex, VirusShootingBulletEntity* playerBullet) {
  auto it = _playerBulletDic.find(playerIndex);
  if (it == _playerBulletDic.end() || !Erase(it->second, playerBullet)) return;
  playerBullet->Park();
  _parkedBullets.push_back(playerBullet);
}

// Counts bullets in flight; parked ones are left out.
size_t VirusShootingManager::bulletCount() const {
  size_t n = 0;
  for (const auto& [seat, list] : _playerBulletDic) n += list.size();
  return n;
}

// Keeps the full damage and announces a tenth of it, rounded down: 57 shows as 5. A seat gets its
// entry with its first score, and CheckResult relies on that order for ties.
void VirusShootingManager::AddScore(int playerIndex, int score) {
  auto it = std::find_if(_playerScore.begin(), _playerScore.end(),
                         [playerIndex](const std::pair<int, int>& e) { return e.first == playerIndex; });
  if (it == _playerScore.end()) {
    _playerScore.emplace_back(playerIndex, 0);
    it = std::prev(_playerScore.end());
  }
  it->second += score;
  context().Fire(this, ScoreChangeEventArgs::Create(playerIndex, it->second / 10));
}

void VirusShootingManager::AddPlayer(int playerIndex, VirusShootingPlayerEntity* player) {
  // A seat that is already taken keeps its first ship, so old ships must be cleared before new
  // ones are created.
  _playerDic.emplace(playerIndex, player);
}

VirusShootingPlayerEntity* VirusShootingManager::Player(int playerIndex) const {
  auto it = _playerDic.find(playerIndex);
  return it != _playerDic.end() ? it->second : nullptr;
}

void VirusShootingManager::OnPlayerJoystickMove(int playerIndex, engine::Vector2 moveVector) {
  GamingManager::OnPlayerJoystickMove(playerIndex, moveVector);
  VirusShootingPlayerEntity* ship = Player(playerIndex);
  if (ship == nullptr) return;
  const float length = std::sqrt(moveVector.x * moveVector.x + moveVector.y * moveVector.y);
  // Only the direction of the stick counts: (3, 4) becomes (0.6, 0.8). A near-zero stick stops the
  // ship and avoids dividing by nothing.
  ship->Move(length <= 1e-5f ? engine::Vector2(0, 0) : engine::Vector2(moveVector.x / length, moveVector.y / length));
}

void VirusShootingManager::PlayerDeath(int playerIndex, VirusShootingPlayerEntity* player) {
  ++_deathTime;
  if (engine::Trace::enabled())
    engine::Trace::Emit("virusshooting_death",
                        {{"seat", playerIndex}, {"wave", _waveIndex - 1}, {"hearts", _playerMaxHp}});
  // The hearts are shared by all ships and tested before one is taken. With 3 hearts, three deaths
  // lead to a rebirth and the fourth ends the match.
  if (_playerMaxHp <= 0) {
    CheckResult();
    return;
  }
  --_playerMaxHp;
  if (player != nullptr) player->Rebirth();
  ShowHearts();
  (void)playerIndex;
}

// Adds one heart to the shared stock. When the stock is full, the ship that took the pickup
// becomes invincible for a while instead.
void VirusShootingManager::AddPlayerHp(int playerIndex, int) {
  if (_playerMaxHp < maxHearts) {
    ++_playerMaxHp;
    ShowHearts();
    return;
  }
  if (VirusShootingPlayerEntity* ship = Player(playerIndex)) ship->SetInvincible(_tuning.invincibleTime);
}

void VirusShootingManager::ShowHearts() {
  if (_virusShootingView != nullptr) _virusShootingView->SetHeartCount(_playerMaxHp);
}

// Slows the viruses on the field now; those created later, split-off ones included, start at
// normal speed.
void VirusShootingManager::SetEnemySpeedCut() {
  for (VirusShootingEnemyEntity* enemy : _enemyList)
    enemy->SetSpeedCut(static_cast<float>(_tuning.enemySpeedCut), _tuning.enemySpeedCutBySkill);
  ShowCold();
  Invoke(kHideCold, static_cast<float>(_tuning.enemySpeedCut), [this] { HideCold(); });
}

void VirusShootingManager::ShowCold() {
  if (_coldObj != nullptr) _coldObj->SetActive(true);
}

void VirusShootingManager::HideCold() {
  if (_coldObj != nullptr) _coldObj->SetActive(false);
}

void VirusShootingManager::BuffChange(int playerIndex, VirusShootingBuffType buffType,
                                      VirusShootingPlayerEntity* player) {
  // For the kinds without a level, and when no ship is given, the event carries 0.
  int level = 0;
  if (player != nullptr && buffType == VirusShootingBuffType::Damage) level = player->BulletDamage();
  if (player != nullptr && buffType == VirusShootingBuffType::FireRate) level = player->CurFireRate();
  context().Fire(this, VirusShootingBuffChangeEventArgs::Create(playerIndex, buffType, level));
}

void VirusShootingManager::CheckResult() {
  // Several paths lead here, such as the last death and a cleared last wave; the flag lets just
  // the first one end the match.
  if (!isGaming || _resultDone) return;
  _resultDone = true;
  context().CloseUIForm(kViewFormId);
  // Ranked by damage; among equal totals the player that scored first takes the lower place.
  std::vector<ScoreEntry> entries;
  for (auto it = _playerScore.rbegin(); it != _playerScore.rend(); ++it)
    entries.push_back({it->first, it->second, GameAIType::NotAI});
  EndMatch(RankByScore(entries), 0);
}

// Each container is swapped empty before its entities are hidden, so anything a hide calls back
// finds nothing left to remove and can't change the list being walked.
void VirusShootingManager::CleanCacheData() {
  std::map<int, VirusShootingPlayerEntity*> ships;
  ships.swap(_playerDic);
  for (const auto& [seat, ship] : ships) MatchEntities::Hide(ship);
  std::map<int, std::vector<VirusShootingBulletEntity*>> bullets;
  bullets.swap(_playerBulletDic);
  for (const auto& [seat, list] : bullets)
    for (VirusShootingBulletEntity* bullet : list) MatchEntities::Hide(bullet);
  std::vector<VirusShootingBulletEntity*> parked;
  parked.swap(_parkedBullets);
  for (VirusShootingBulletEntity* bullet : parked) MatchEntities::Hide(bullet);
  std::vector<VirusShootingEnemyEntity*> enemies;
  enemies.swap(_enemyList);
  _spotsFrame = -1;
  for (VirusShootingEnemyEntity* enemy : enemies) MatchEntities::Hide(enemy);
  std::vector<VirusShootingBuffEntity*> buffs;
  buffs.swap(_buffList);
  for (VirusShootingBuffEntity* buff : buffs) MatchEntities::Hide(buff);
  _playerScore.clear();
  _waveIndex = 1;
  HideCold();
  // A wave timer left running would send viruses into the next match.
  CancelInvoke(kStartCreateEnemy);
  CancelInvoke(kHideCold);
}

// Clears the old match before it creates the ships. The strength chosen in InitGame and the layer
// contacts stay as they are.
void VirusShootingManager::GameRestart() {
  GamingManager::GameRestart();
  CleanCacheData();
  _deathTime = 0;
  waveNum = 2;
  _playerMaxHp = maxHearts;
  _resultDone = false;
  _hpRangeLogged = false;
  if (cacheGamingData == nullptr) return;
  FireControllerRelayout();
  context().OpenUIForm(kViewFormId, cacheGamingData);
  CreatePlayers();
}

// Lifts the contact rules and drops the view pointer once the form is closed, then lets the base
// class finish.
void VirusShootingManager::ExitGame() {
  _deathTime = 0;
  CleanCacheData();
  context().CloseUIForm(kViewFormId);
  _virusShootingView = nullptr;
  SetLayerContacts(false);
  GamingManager::ExitGame();
}

// Reports the waves started and the best fire rate of any one ship. The ships must still be
// listed, so this has to run before CleanCacheData; with none the rate is -1.
void VirusShootingManager::AddUpdateAchievementData() {
  const int wavesStarted = _waveIndex - 1;
  AddAchievenmentData(kTenWaves, 1, wavesStarted);
  AddAchievenmentData(kTwentyWaves, 1, wavesStarted);
  int fireRate = -1;
  for (const auto& [seat, ship] : _playerDic) fireRate = std::max(fireRate, ship->CurFireRate());
  AddAchievenmentData(kFireRate, 1, fireRate);
}

// Each task of a group gets the same value: the deaths of all ships together, or the highest
// bullet damage of a single ship.
void VirusShootingManager::AddUpdateDailyTaskData() {
  for (int task : kDeathTasks) AddDailyTaskData(task, 1, _deathTime);
  int damage = -1;
  for (const auto& [seat, ship] : _playerDic) damage = std::max(damage, ship->BulletDamage());
  for (int task : kDamageTasks) AddDailyTaskData(task, 1, damage);
}

}  // namespace Vorn::Main

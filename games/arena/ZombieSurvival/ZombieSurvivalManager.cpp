/*
 * Plays the match as a chain of timed waves. Update counts the wave time down, and WaveTimeEnd
 * moves to the next table row, whose zombies first wait as data and are shown when their time
 * comes. Loaded zombies report to OnZombieLoad and dead ones to OnZombieDead, and an emptied field
 * starts the next wave early. Avatar deaths use up the shared hearts and then lead to the revive
 * form or to GameEnd. Seat records live in a map that survives a restart and is emptied by
 * ExitGame.
 */
#include "games/arena/ZombieSurvival/ZombieSurvivalManager.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>

#include "engine/app/EntityComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics3d/LayerTable.h"
#include "engine/physics3d/Physics.h"
#include "engine/time/Time.h"
#include "games/arena/ZombieSurvival/ZombieSurvivalBulletEntity.h"
#include "games/arena/ZombieSurvival/ZombieSurvivalEntityData.h"
#include "games/arena/ZombieSurvival/ZombieSurvivalPlayerEntity.h"
#include "games/arena/ZombieSurvival/ZombieSurvivalView.h"
#include "games/arena/ZombieSurvival/ZombieSurvivalZombieEntity.h"
#include "match/GameCommonUtils.h"
#include "match/kit/GameModule.h"
#include "match/kit/MatchResults.h"
#include "shell/DataTableRows.h"
#include "shell/UIFormId.h"
#include "shell/datatable/VornZombieInfo.h"

namespace Vorn::Main {

namespace {

constexpr int kViewFormId = static_cast<int>(UIFormId::ZombieSurvivalView);
constexpr int kReviveFormId = static_cast<int>(UIFormId::ZombieSurvivalReviveView);
constexpr int kBossDropFormId = static_cast<int>(UIFormId::ZombieSurvivalBossDropView);
constexpr const char* kRewardPlace = "rv_001";
constexpr int kRewardVideo = 4;  // AdsType::AT_RewardVideo
// Length of a wave whose table row is missing or not playable.
constexpr float kMissingWaveSeconds = 10;
// Health factor for one, two, three and four players, indexed by the player count less 1.
constexpr float kZombieHPUpByPlayer[] = {1.0f, 1.6f, 2.4f, 3.2f};
// Lower and upper bound of the random delay between the start of a wave and the showing of each of
// its zombies.
constexpr float kZombieCreateTime[] = {1, 3};
// Half the width and half the depth of the rectangle on whose edges zombies appear.
constexpr float kZombieCreateX = 5, kZombieCreateZ = 7;

// Progression ids this game reports.
constexpr int kKills = 34;  // achievements
constexpr int kBladeLevel = 35;
constexpr int kWaveAchievements[] = {36, 37};
constexpr int kWaveTasks[] = {85, 86, 87};  // daily tasks
constexpr int kBladeKillTasks[] = {88, 89, 90};

// A wave row the match can play: a negative count or time, or a size of 0, is logged and the
// row is left out (the wave brings nothing).
bool Playable(const VornZombieInfo& row) {
  // A count or time of 0 passes: the first brings no zombies, the second lets the next Update
  // start the following wave.
  if (row.Count >= 0 && row.Time >= 0 && row.Size > 0) return true;
  engine::Log::Warning("ZombieSurvival: wave row " + std::to_string(row.Id()) + " has the count " +
                       std::to_string(row.Count) + ", the time " + std::to_string(row.Time) + " and the size " +
                       std::to_string(row.Size) + "; the wave brings nothing.");
  return false;
}

}  // namespace

std::string ZombieSurvivalManager::TemplatePath(const char* name) {
  return GameModule::Of(GameID::ZombieSurvival).TemplatePath(name);
}

int ZombieSurvivalManager::Layer(Kind kind) {
  // The order must match Kind, whose value is the index into this table.
  static const char* const kNames[] = {"ZombieSurvivalAvatar", "ZombieSurvivalZombie", "ZombieSurvivalProjectile"};
  return engine::LayerTable::Get().AddLayer(kNames[static_cast<int>(kind)]);
}

namespace {

// Sets every pairing of the three kinds, each kind with itself included. While a match runs, the
// pairs that don't meet are ignored; with matchRunning false every pair collides again, which is
// how ExitGame undoes the setting of InitGame.
void SetLayerContacts(bool matchRunning) {
  using K = ZombieSurvivalManager::Kind;
  const K kinds[] = {K::Avatar, K::Zombie, K::Projectile};
  for (K a : kinds) {
    for (K b : kinds) {
      const bool meet = (a == K::Zombie && b == K::Avatar) || (a == K::Avatar && b == K::Zombie) ||
                        (a == K::Zombie && b == K::Projectile) || (a == K::Projectile && b == K::Zombie);
      const int la = ZombieSurvivalManager::Layer(a), lb = ZombieSurvivalManager::Layer(b);
      // The last argument means "ignore": avatar against avatar gives true during a match, zombie
      // against projectile gives false. A kind with a negative layer is left out.
      if (la >= 0 && lb >= 0) engine::Physics::IgnoreLayerCollision(la, lb, matchRunning && !meet);
    }
  }
}

}  // namespace

void ZombieSurvivalManager::Reset() {
  _curWave = 0;
  // At 0 the first Update of a running match falls straight into WaveTimeEnd, which raises the
  // wave from 0 to 1.
  _waveTime = 0;
  _playerHeart = _playerMaxHeart;
  rewardReviveCount = unlimitedRevives;
  _curKillCount = 0;
  _ended = false;
  // A new number makes any ad answer still under way for the previous match fall through in
  // ShowRevivePlayerAD.
  ++_matchSerial;
}

void ZombieSurvivalManager::InitGame(const std::any& userData) {
  GamingManager::InitGame(userData);
  if (cacheGamingData == nullptr) return;
  Reset();
  SetLayerContacts(true);
  context().OpenUIForm(kViewFormId, cacheGamingData);
  // The row count doubles as the number of the last wave, so the ids must run from 1 without gaps.
  // With rows 1, 2 and 4 the last wave is 3, which finds no row, and row 4 is never played.
  maxWave = static_cast<int>(DataTableRows<VornZombieInfo>::All().size());
  SetZombieHpAndSpeed();
  CreatePlayer();
}

// Serves the first start and the restart alike: a seat that already has a record keeps its avatar
// and is set back in place, and a seat without one gets a new record and a new avatar.
void ZombieSurvivalManager::CreatePlayer() {
  const int n = GameCommonUtils::GetRealPlayerCount(cacheGamingData->playerCountType);
  for (int i = 1; i <= n; ++i) {
    auto it = _zombieSurvivalPlayerDataDic.find(i);
    if (it != _zombieSurvivalPlayerDataDic.end()) {
      ZombieSurvivalPlayerData& record = it->second;
      // The pointer is still null when the avatar has not reported through OnPlayerLoaded.
      if (record.playerEntity != nullptr) record.playerEntity->ResetPlayer();
      record.score = 0;
      record.roundWeaponKill = 0;
      record.roundWeaponEntityID = 0;
      record.roundWeaponLevel = 0;
      record.shootWeaponLevel = 0;
      record.shootWeaponType = ZombieSurvivalShootWeaponType::Gun;
      if (_zombieSurvivalView != nullptr) {
        _zombieSurvivalView->SetPlayerScore(i, 0);
        _zombieSurvivalView->SetRoundWeaponLevel(i, 0, 0);
        _zombieSurvivalView->SetShootWeaponLevel(i, 1, 0);
      }
      continue;
    }
    auto data = std::make_shared<ZombieSurvivalPlayerEntityData>();
    data->playerIndex = i;
    data->playerMoveSpeedScale = playerMoveSpeedScale;
    data->SetPosition(GetPlayerSpawnPoint(i));
    ZombieSurvivalPlayerData record;
    record.playerIndex = i;
    // The record must be stored before the avatar is shown, because OnPlayerLoaded drops an avatar
    // whose seat has none.
    _zombieSurvivalPlayerDataDic[i] = record;
    MatchEntities::Show<ZombieSurvivalPlayerEntity>(TemplatePath(ZombieSurvivalPlayerPath), data);
  }
}

void ZombieSurvivalManager::OnPlayerLoaded(int playerIndex, ZombieSurvivalPlayerEntity* playerEntity) {
  if (ZombieSurvivalPlayerData* record = Record(playerIndex)) record->playerEntity = playerEntity;
}

// The pointer leads into the map and stays good while other seats are added, but not past
// ExitGame, which destroys the records.
ZombieSurvivalPlayerData* ZombieSurvivalManager::Record(int playerIndex) {
  auto it = _zombieSurvivalPlayerDataDic.find(playerIndex);
  return it != _zombieSurvivalPlayerDataDic.end() ? &it->second : nullptr;
}

engine::Vector3 ZombieSurvivalManager::GetPlayerSpawnPoint(int playerIndex) const {
  const auto& points = _tuning.playerSpawnPoints;
  // Seats count from 1 and the points from 0, so seat 2 takes points[1]. A seat without a point
  // starts at the origin.
  if (playerIndex < 1 || playerIndex > static_cast<int>(points.size())) return {0, 0, 0};
  return points[static_cast<size_t>(playerIndex - 1)];
}

void ZombieSurvivalManager::OnPlayerJoystickMove(int playerIndex, engine::Vector2 moveVector) {
  GamingManager::OnPlayerJoystickMove(playerIndex, moveVector);
  if (!isGaming) return;
  ZombieSurvivalPlayerEntity* avatar = GetPlayerEntity(playerIndex);
  if (avatar == nullptr) return;
  // Only the direction of the stick reaches the avatar: (3, 4) has the length 5 and becomes (0.6,
  // 0, 0.8), the stick's y turning into the world's z. A length near 0 stops the avatar and keeps
  // the division below from blowing up.
  const float length = std::sqrt(moveVector.x * moveVector.x + moveVector.y * moveVector.y);
  if (length <= 1e-5f) {
    avatar->SetMoveRotate({0, 0, 0});
    return;
  }
  avatar->SetMoveRotate({moveVector.x / length, 0, moveVector.y / length});
}

void ZombieSurvivalManager::Update() {
  if (!isGaming) return;
  _waveTime -= engine::Time::deltaTime();
  if (_waveTime <= 0) WaveTimeEnd();
  // WaveTimeEnd may just have ended the match after the last wave, so the flag is read again
  // before any zombie is shown.
  if (!isGaming) return;
  const float now = Now();
  // Runs from the back, so erasing an entry doesn't shift those still to be visited.
  for (size_t i = _createZombieDataList.size(); i-- > 0;) {
    // The size is compared again on each pass because Show runs in between, and a list that shrank
    // meanwhile must not be read past its end.
    if (i >= _createZombieDataList.size() || _createZombieDataList[i]->createTime > now) continue;
    std::shared_ptr<ZombieSurvivalZombieEntityData> data = _createZombieDataList[i];
    // The entry leaves the queue before it is shown, so it can't be shown twice; the local pointer
    // keeps the data alive.
    _createZombieDataList.erase(_createZombieDataList.begin() + static_cast<std::ptrdiff_t>(i));
    MatchEntities::Show<ZombieSurvivalZombieEntity>(TemplatePath(ZombieSurvivalZombiePath), data);
  }
}

// With three hearts the first three deaths leave 2, 1 and 0, and each clears the field and moves
// on to the next wave. The fourth gives -1 and asks for a revive, or ends the match when no
// revives are left. A revive gives no heart back, so every later death asks again.
bool ZombieSurvivalManager::OnPlayerDead() {
  --_playerHeart;
  if (_zombieSurvivalView != nullptr) _zombieSurvivalView->SetHeartCount(_playerHeart);
  // One entry per seat in seat order, each closed by an underscore: blade levels 2 and 0 give
  // "2_0_".
  std::string blades, levels, kinds;
  for (const auto& [seat, record] : _zombieSurvivalPlayerDataDic) {
    blades += std::to_string(record.roundWeaponLevel) + "_";
    levels += std::to_string(record.shootWeaponLevel) + "_";
    kinds += std::to_string(static_cast<int>(record.shootWeaponType)) + "_";
  }
  context().analytics().OnInsightGameZombieDieEvent("zombie_die", static_cast<int>(GameID::ZombieSurvival), _curWave,
                                                    blades, levels, kinds);
  if (_playerHeart < 0) {
    if (rewardReviveCount < 1) {
      GameEnd(0);
      return true;
    }
    context().OpenUIForm(kReviveFormId);
    return false;
  }
  HideFieldZombies();
  // The field list was emptied just above, so this check goes on to the next wave.
  CheckNextWave();
  return false;
}

void ZombieSurvivalManager::ShowRevivePlayerAD() {
  // The answer may come late: it acts only while the match that asked is still being played.
  ZombieSurvivalManager* self = this;
  // Copied now and compared in the answer; both Reset and ExitGame raise the member.
  const int serial = _matchSerial;
  const MatchServices* match = &context();
  match->ShowConfigAd(kRewardPlace, kRewardVideo, [self, serial, match](const MatchServices::AdResult& r) {
    if (r.mType != kRewardVideo || r.mStatus != MatchServices::CALL_SUCCESS) return;
    // The Instance() comparison must come first: it decides whether self may still be dereferenced
    // by the tests after it.
    if (Instance() != self || self->_matchSerial != serial || !self->isGaming || self->_ended) return;
    match->analytics().OnInsightUserAddDic("total_rewardad_count", 1);
    match->analytics().OnInsightRewardVedioEvent("ad_reward_show", 2, static_cast<int>(match->GetGold()));
    self->RevivePlayer();
  });
}

void ZombieSurvivalManager::RevivePlayer() {
  --rewardReviveCount;
  // The field has to be emptied before CheckNextWave, which moves on only when no zombie is
  // listed.
  HideFieldZombies();
  CheckNextWave();
}

void ZombieSurvivalManager::HideFieldZombies() {
  std::vector<ZombieSurvivalZombieEntity*> zombies;
  // Swapped out first, so anything that Hide sets off finds the member list empty and can't change
  // the vector being walked.
  zombies.swap(_zombieEntityList);
  for (ZombieSurvivalZombieEntity* zombie : zombies) MatchEntities::Hide(zombie);
}

void ZombieSurvivalManager::SetZombieHpAndSpeed() {
  const int n = cacheGamingData != nullptr ? GameCommonUtils::GetRealPlayerCount(cacheGamingData->playerCountType) : 1;
  // Three players take index 2, the factor 2.4, so a table health of 100 becomes 240. The clamp
  // keeps counts outside 1 to 4 inside the table, and without match data one player is assumed.
  _tempZombieHpUp = kZombieHPUpByPlayer[std::clamp(n, 1, 4) - 1];
}

// Reached both when the time runs out and when the field is empty. Zombies already on the field
// stay and fight on beside the new wave; those still waiting in the queue are dropped.
void ZombieSurvivalManager::WaveTimeEnd() {
  ++_curWave;
  // With 20 rows, wave 20 is still played and the step to 21 ends the match.
  if (_curWave > maxWave) {
    GameEnd(0);
    return;
  }
  _createZombieDataList.clear();
  CreateWaveBox(0);
  CreateZombie();
}

void ZombieSurvivalManager::CreateWaveBox(int /*count*/) {}

void ZombieSurvivalManager::CreateZombie() {
  // Set before the row is looked at, so that the early return below still leaves a running wave.
  // Without it the time would stay at or below 0 after a timeout, and Update would skip one wave
  // per frame.
  _waveTime = kMissingWaveSeconds;
  const VornZombieInfo* row = DataTableRows<VornZombieInfo>::Get(_curWave);
  if (row == nullptr || !Playable(*row)) return;
  if (row->Boss <= 0) {
    if (_zombieSurvivalView != nullptr) _zombieSurvivalView->SetWaveText(_curWave);
    CreateZombie(row->Count, row->Health * _tempZombieHpUp, row->Size, row->Type, row->Attack, row->Speed);
  } else {
    if (_zombieSurvivalView != nullptr) _zombieSurvivalView->SetBossText();
    std::vector<int> skills(row->Skill.begin(), row->Skill.end());
    CreateBossZombie(row->Count, row->Health * _tempZombieHpUp, row->Size, row->Type, row->Attack, row->Speed,
                     row->Boss, skills);
  }
  // Replaces the fallback time, and with it whatever was left of a wave that was cleared early.
  _waveTime = static_cast<float>(row->Time);
}

// One coordinate is fixed to an edge and the other is random along it: side 0 gives z = 7 with x
// between -5 and 5. Any value other than 0, 1 or 2 means the edge at x = -5.
engine::Vector3 ZombieSurvivalManager::GenerateRandomPoint(int pos) const {
  const float x = kZombieCreateX, z = kZombieCreateZ;
  switch (pos) {
    case 0:
      return {engine::Random::Range(-x, x), 0, z};
    case 1:
      return {engine::Random::Range(-x, x), 0, -z};
    case 2:
      return {x, 0, engine::Random::Range(-z, z)};
    default:
      return {-x, 0, engine::Random::Range(-z, z)};
  }
}

void ZombieSurvivalManager::CreateZombie(int zombieCount, float zombieHP, float zombieSize, int zombieType,
                                         float zombieDamage, float zombieSpeed) {
  if (zombieCount > _tuning.maxZombiesPerWave) {
    engine::Log::Warning("ZombieSurvival: wave " + std::to_string(_curWave) + " asks for " +
                         std::to_string(zombieCount) + " zombies; " + std::to_string(_tuning.maxZombiesPerWave) +
                         " come.");
    zombieCount = _tuning.maxZombiesPerWave;
  }
  // Drawn once per wave, so all its zombies come from the same edge, each at its own point.
  const int side = engine::Random::Range(0, 4);
  const float now = Now();
  for (int i = 0; i < zombieCount; ++i) {
    auto data = std::make_shared<ZombieSurvivalZombieEntityData>();
    data->SetPosition(GenerateRandomPoint(side));
    data->hpMax = zombieHP;
    data->size = zombieSize;
    data->type = zombieType;
    data->attack = zombieDamage;
    data->speed = zombieSpeed;
    // For a wave starting at 20 this lies between 21 and 23. Update shows the zombie in the first
    // frame that has reached that time.
    data->createTime = now + engine::Random::Range(kZombieCreateTime[0], kZombieCreateTime[1]);
    _createZombieDataList.push_back(data);
  }
}

void ZombieSurvivalManager::CreateBossZombie(int, float, float, int, float, float, int, const std::vector<int>&) {
  // The spawn side is drawn as for any wave, so seeded matches keep their draws when bosses come.
  engine::Random::Range(0, 4);
}

void ZombieSurvivalManager::OnZombieLoad(ZombieSurvivalZombieEntity* zombie) {
  // A zombie listed twice would leave one entry behind when it dies, and the field would never
  // count as empty through kills.
  if (std::find(_zombieEntityList.begin(), _zombieEntityList.end(), zombie) == _zombieEntityList.end())
    _zombieEntityList.push_back(zombie);
}

void ZombieSurvivalManager::OnZombieDead(ZombieSurvivalZombieEntity* zombie, int playerIndex, bool isRound) {
  if (!isGaming) return;
  ++_curKillCount;
  auto it = std::find(_zombieEntityList.begin(), _zombieEntityList.end(), zombie);
  // It must be out of the list before CheckNextWave below, or the last kill would not clear the
  // field. A zombie that is not listed still counts as a kill.
  if (it != _zombieEntityList.end()) _zombieEntityList.erase(it);
  // The killer is credited before the wave check: a kill that clears the last wave ends the match
  // with it counted.
  if (ZombieSurvivalPlayerData* record = Record(playerIndex)) {
    ++record->score;
    if (isRound) ++record->roundWeaponKill;
    if (_zombieSurvivalView != nullptr) _zombieSurvivalView->SetPlayerScore(playerIndex, record->score);
  }
  CheckNextWave();
}

void ZombieSurvivalManager::CheckNextWave() {
  // Only zombies on the field count here; those still waiting to be shown don't hold the next wave
  // back.
  if (_zombieEntityList.empty()) WaveTimeEnd();
}

void ZombieSurvivalManager::GameEnd(int winTeamIndex) {
  // Once per match: a revive answer, a death or a kill after the end brings no second result.
  if (!isGaming || _ended) return;
  // Set before the results and the base call, so a call that comes back in from either returns at
  // once.
  _ended = true;
  std::vector<ScoreEntry> entries;
  for (const auto& [seat, record] : _zombieSurvivalPlayerDataDic)
    entries.push_back({seat, record.score, GameAIType::NotAI});
  // Highest first, equal kills in seat order, every seat a winner.
  AddResultRows(RankByScore(entries, true));
  GamingManager::GameEnd(winTeamIndex);
  // The blades are cleared after the base call because AddUpdateAchievementData reads their level
  // from these records. Score and blade kills stay until CreatePlayer sets them back.
  for (auto& [seat, record] : _zombieSurvivalPlayerDataDic) {
    record.roundWeaponEntityID = 0;
    record.roundWeaponLevel = 0;
  }
  ClearArena();
}

// Leaves the avatars alone: a restart resets them and ExitGame hides them itself.
void ZombieSurvivalManager::ClearArena() {
  HideFieldZombies();
  _createZombieDataList.clear();
  // Projectiles, props and gas are not kept in any list here, so they are found by the asset path
  // of their template.
  for (const char* name : {ZombieSurvivalPropPath, ZombieSurvivalLaserBulletPath, ZombieSurvivalRocketBulletPath,
                           ZombieSurvivalNomalBulletPath, ZombieSurvivalSubmachineBulletPath, ZombieSurvivalGasPath,
                           ZombieSurvivalGasPlusPath})
    HideEntityByAssetName(TemplatePath(name));
}

void ZombieSurvivalManager::ShowGameWinView() {
  // When the waves run out _curWave is one past maxWave, so this passes; a match that ended in an
  // earlier wave skips the win view.
  if (_curWave >= maxWave) GamingManager::ShowGameWinView();
}

void ZombieSurvivalManager::GameRestart() {
  GamingManager::GameRestart();
  if (cacheGamingData == nullptr) return;
  context().CloseUIForm(kReviveFormId);
  context().CloseUIForm(kBossDropFormId);
  // Clears the old match's zombies and projectiles before the counters and avatars start over.
  ClearArena();
  Reset();
  if (_zombieSurvivalView != nullptr) {
    _zombieSurvivalView->SetWaveText(0);
    _zombieSurvivalView->SetHeartCount(_playerHeart);
  }
  SetZombieHpAndSpeed();
  // The seat records are still there, so the avatars are reset and not created again.
  CreatePlayer();
}

void ZombieSurvivalManager::ExitGame() {
  GamingManager::ExitGame();
  // From here on an ad answer for this match no longer finds its number.
  ++_matchSerial;
  std::map<int, ZombieSurvivalPlayerData> records;
  // Emptied before the avatars are hidden, so lookups made meanwhile find no seat, and the next
  // InitGame creates the avatars anew.
  records.swap(_zombieSurvivalPlayerDataDic);
  for (auto& [seat, record] : records)
    if (record.playerEntity != nullptr) MatchEntities::Hide(record.playerEntity);
  ClearArena();
  context().CloseUIForm(kReviveFormId);
  context().CloseUIForm(kBossDropFormId);
  context().CloseUIForm(kViewFormId);
  // Dropped with its form; the methods that write to the view test this pointer first.
  _zombieSurvivalView = nullptr;
  SetLayerContacts(false);
}

void ZombieSurvivalManager::AddUpdateAchievementData() {
  // Without kills nothing is reported, not even the wave. The count is set to 0 at the end, so a
  // second call without new kills adds nothing.
  if (_curKillCount == 0) return;
  AddAchievenmentData(kKills, _curKillCount);
  for (const auto& [seat, record] : _zombieSurvivalPlayerDataDic)
    AddAchievenmentData(kBladeLevel, 1, record.roundWeaponLevel);
  for (int id : kWaveAchievements) AddAchievenmentData(id, 1, _curWave);
  _curKillCount = 0;
}

// Blade kills are reported seat by seat, not summed over the match.
void ZombieSurvivalManager::AddUpdateDailyTaskData() {
  for (int id : kWaveTasks) AddDailyTaskData(id, 1, _curWave);
  for (const auto& [seat, record] : _zombieSurvivalPlayerDataDic)
    for (int id : kBladeKillTasks) AddDailyTaskData(id, 1, record.roundWeaponKill);
}

// Picks the closest zombie strictly inside the range: of two at 4 and 6 with a range of 5, the one
// at 4. At equal distance the one listed first wins, and nullptr means none is near enough.
engine::Transform* ZombieSurvivalManager::GetNearZombieOrBox(engine::Vector3 position, float range) const {
  float best = FLT_MAX;
  engine::Transform* found = nullptr;
  for (ZombieSurvivalZombieEntity* zombie : _zombieEntityList) {
    engine::Transform* t = zombie->transform();
    const float d = engine::Mathf::Distance(position, t->position());
    if (d < best && d < range) {
      best = d;
      found = t;
    }
  }
  return found;
}

// Has no range limit; equal distances go to the lower seat, and nullptr means that no avatar has
// loaded.
ZombieSurvivalPlayerEntity* ZombieSurvivalManager::GetNearPlayer(engine::Vector3 position) const {
  float best = FLT_MAX;
  ZombieSurvivalPlayerEntity* found = nullptr;
  for (const auto& [seat, record] : _zombieSurvivalPlayerDataDic) {
    if (record.playerEntity == nullptr) continue;
    const float d = engine::Mathf::Distance(position, record.playerEntity->transform()->position());
    if (d < best) {
      best = d;
      found = record.playerEntity;
    }
  }
  return found;
}

ZombieSurvivalPlayerEntity* ZombieSurvivalManager::GetFarPlayer(engine::Vector3 position) const {
  // Starting from 0 with a strict comparison, an avatar standing exactly on the position is not
  // chosen; if there is no other, the result is nullptr.
  float best = 0;
  ZombieSurvivalPlayerEntity* found = nullptr;
  for (const auto& [seat, record] : _zombieSurvivalPlayerDataDic) {
    if (record.playerEntity == nullptr) continue;
    const float d = engine::Mathf::Distance(position, record.playerEntity->transform()->position());
    if (d > best) {
      best = d;
      found = record.playerEntity;
    }
  }
  return found;
}

// Gives nullptr both for an unknown seat and for one whose avatar has not loaded yet.
ZombieSurvivalPlayerEntity* ZombieSurvivalManager::GetPlayerEntity(int playerIndex) const {
  auto it = _zombieSurvivalPlayerDataDic.find(playerIndex);
  return it != _zombieSurvivalPlayerDataDic.end() ? it->second.playerEntity : nullptr;
}

std::vector<ZombieSurvivalPlayerEntity*> ZombieSurvivalManager::GetPlayerEntitys() const {
  std::vector<ZombieSurvivalPlayerEntity*> list;
  for (const auto& [seat, record] : _zombieSurvivalPlayerDataDic)
    if (record.playerEntity != nullptr) list.push_back(record.playerEntity);
  return list;
}

int ZombieSurvivalManager::CreateBullet(engine::Transform* shootPoint, int playerIndex,
                                        ZombieSurvivalShootWeaponType weaponType, float damage) {
  auto data = std::make_shared<ZombieSurvivalBulletEntityData>();
  data->playerIndex = playerIndex;
  data->damage = damage;
  // Without a shoot point the data keeps its default position and rotation.
  if (shootPoint != nullptr) {
    data->SetPosition(shootPoint->position());
    data->SetRotation(shootPoint->rotation());
  }
  const char* name = nullptr;
  switch (weaponType) {
    case ZombieSurvivalShootWeaponType::Gun:
      name = ZombieSurvivalNomalBulletPath;
      break;
    case ZombieSurvivalShootWeaponType::RocketLauncher:
      name = ZombieSurvivalRocketBulletPath;
      break;
    case ZombieSurvivalShootWeaponType::LaserGun:
      name = ZombieSurvivalLaserBulletPath;
      break;
    case ZombieSurvivalShootWeaponType::SubmachineGuns:
      name = ZombieSurvivalSubmachineBulletPath;
      break;
    default:
      // The boomerang, flamethrower and ice lance come later; other kinds show nothing.
      break;
  }
  if (name != nullptr) MatchEntities::Show<ZombieSurvivalBulletEntity>(TemplatePath(name), data);
  // The id is returned even for a kind that shows nothing, so it doesn't prove that a projectile
  // exists.
  return data->Id();
}

void ZombieSurvivalManager::CreateGasEntity(bool /*isPlus*/) {}

// Replaces the content of posList; a count of 0 or less leaves it empty. The points lie within 3
// of the centre in x and 5 in z, inside the edges where zombies appear.
void ZombieSurvivalManager::GetRadomScenePositions(int count, std::vector<engine::Vector3>& posList) {
  posList.clear();
  for (int i = 0; i < count; ++i)
    posList.push_back({engine::Random::Range(-3.0f, 3.0f), 0, engine::Random::Range(-5.0f, 5.0f)});
}

// Expects the full path that TemplatePath gives, not the bare template name. Entities that are
// already inactive are passed over, so they are not hidden a second time.
void ZombieSurvivalManager::HideEntityByAssetName(const std::string& assetName) {
  engine::EntityComponent* entities = context().entities();
  if (entities == nullptr) return;
  for (engine::EntityLogic* entity : entities->GetEntities(assetName))
    if (entity->gameObject()->activeInHierarchy()) MatchEntities::Hide(entity);
}

}  // namespace Vorn::Main

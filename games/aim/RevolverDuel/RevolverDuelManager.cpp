/*
 * Runs one match in which cowboys circle a ring and shoot with a tap. InitGame and GameRestart
 * build seats and cover, taps arrive in OnPlayerTouchDown, and Update handles the clock, buff
 * expiry, pickup timing and reloads. Cowboys, cover and bullets report back through
 * OnPlayerLoaded, OnPlayerHide, OnObstacleHide and OnBulletHide. One shared counter,
 * _sceneObstacleCount, covers standing cover and waiting pickups; when it reaches zero the next
 * pickup is scheduled. A match ends through EndMatch, either when a death decides it or when the
 * time is up.
 */
#include "games/aim/RevolverDuel/RevolverDuelManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "framework/EntityExtensionBase.h"
#include "games/aim/RevolverDuel/RevolverDuelAI.h"
#include "games/aim/RevolverDuel/RevolverDuelBuffChangeEventArgs.h"
#include "games/aim/RevolverDuel/RevolverDuelBuffEntity.h"
#include "games/aim/RevolverDuel/RevolverDuelBuffEntityData.h"
#include "games/aim/RevolverDuel/RevolverDuelBulletCountChangeEventArgs.h"
#include "games/aim/RevolverDuel/RevolverDuelBulletEntity.h"
#include "games/aim/RevolverDuel/RevolverDuelDoubleBulletEntity.h"
#include "games/aim/RevolverDuel/RevolverDuelDoubleBulletEntityData.h"
#include "games/aim/RevolverDuel/RevolverDuelObstacleEntity.h"
#include "games/aim/RevolverDuel/RevolverDuelObstacleEntityData.h"
#include "games/aim/RevolverDuel/RevolverDuelPlayerEntity.h"
#include "games/aim/RevolverDuel/RevolverDuelPlayerEntityData.h"
#include "match/GameCommonUtils.h"
#include "match/MatchServices.h"
#include "match/events/ControllerUIEffectEventArgs.h"
#include "match/events/GamePlayerDeathEventArgs.h"
#include "match/kit/MatchSeats.h"
#include "shell/SoundID.h"
#include "shell/UIFormId.h"

namespace Vorn::Main {

namespace {

constexpr int kViewFormId = static_cast<int>(UIFormId::RevolverDuelView);

// Achievement ids this game reports.
constexpr int kAchievement1 = 1;
// Reported when a human winner completed no reload during the match.
constexpr int kAchievement2 = 2;
// Reported when SetDoubleBullet was called for a human seat.
constexpr int kAchievement3 = 3;
// Reported when a human seat is on the winning team.
constexpr int kAchievement55 = 55;

// Sends two events per change: the first reaches the cowboy, which adjusts its speed or its
// computer player in OnBuffChange, the second drives the fire effect on that seat's controller.
void FireBuffChange(void* sender, int seat, RevolverDuelBuffType type, bool active) {
  const MatchServices& match = RevolverDuelManager::Context();
  match.Fire(sender, RevolverDuelBuffChangeEventArgs::Create(seat, static_cast<int>(type), active));
  match.Fire(sender, ControllerUIEffectEventArgs::Create(seat, active, ControllerUIEffectType::UIEffectFire, false));
}

}  // namespace

void RevolverDuelManager::InitGame(const std::any& userData) {
  GamingManager<RevolverDuelManager>::InitGame(userData);
  // Without match data there are no seats to build, so neither the view nor any entity is created.
  if (cacheGamingData == nullptr) return;
  context().OpenUIForm(kViewFormId, cacheGamingData);
  CreatePlayer(*cacheGamingData);
  CreateObstacles();
}

// Angles are in radians, measured from the x axis towards z as CircleMove uses them; seat 1 and
// any unlisted seat get -45 degrees.
float RevolverDuelManager::GetStartAngle(int playerIndex) {
  // Seats 1 and 2 face each other across the centre, and so do seats 3 and 4.
  switch (playerIndex) {
    case 2:
      return 135 * engine::Mathf::Deg2Rad;
    case 3:
      return 225 * engine::Mathf::Deg2Rad;
    case 4:
      return 45 * engine::Mathf::Deg2Rad;
    default:
      return -45 * engine::Mathf::Deg2Rad;
  }
}

// Serves first start and restart alike. A cowboy that is already registered is reset in place,
// otherwise one is shown; either way the seat gets a fresh ammunition record with 5 bullets, no
// reload running and isReolad false.
void RevolverDuelManager::CreatePlayer(const GamingData& gamingData) {
  const MatchSeats seats(gamingData);
  _playerCount = seats.size();
  for (const Seat& seat : seats) {
    const int s = seat.index;
    if (RevolverDuelPlayerEntity* player = GetPlayer(s)) {
      player->ResetPlayer();
    } else {
      std::shared_ptr<RevolverDuelPlayerEntityData> data;
      // Seat s lives at index s - 1, so seats have to arrive as 1, 2, 3 and so on. With two
      // entries stored, seat 2 reuses index 1 and seat 3 appends a new one.
      if (static_cast<int>(_revolverDuelPlayerEntityDatas.size()) >= s) {
        data = _revolverDuelPlayerEntityDatas[static_cast<size_t>(s - 1)];
      } else {
        data = std::make_shared<RevolverDuelPlayerEntityData>();
        data->playerIndex = s;
        data->playerTeamIndex = seat.team;
        data->aiType = static_cast<int>(seat.aiType);
        data->startAngle = GetStartAngle(s);
        _revolverDuelPlayerEntityDatas.push_back(data);
      }
      MatchEntities::Show<RevolverDuelPlayerEntity>(revolverDuelPlayerPath, data);
    }
    _playerBulletDic[s] = RevolverDuelPlayerBulletData{s, defaultMaxBulletCount, 0, 0, false};
  }
}

void RevolverDuelManager::CreateObstacles() {
  // One slot per spawn point, where 0 means no cover stands there. A restart therefore refills
  // only the destroyed positions and leaves standing cover alone.
  if (!_obstaclesEntityIds) _obstaclesEntityIds.emplace(_obstacleSpawnList.size(), 0);
  for (size_t i = 0; i < _obstaclesEntityIds->size() && i < _obstacleSpawnList.size(); ++i) {
    if ((*_obstaclesEntityIds)[i] != 0) continue;
    engine::GameObject* spawn = _obstacleSpawnList[i];
    auto data = std::make_shared<RevolverDuelObstacleEntityData>();
    data->resPath = spawn->name();
    data->SetPosition(spawn->transform()->position());
    data->SetRotation(spawn->transform()->rotation());
    (*_obstaclesEntityIds)[i] = data->Id();
    MatchEntities::Show<RevolverDuelObstacleEntity>(revolverDuelObstaclePath, data);
  }
  // Counts every slot, as all of them are filled again at this point.
  _sceneObstacleCount = static_cast<int>(_obstaclesEntityIds->size());
  _isSceneObstacleClear = false;
}

// Wipes the kill count, the pair kill flag and the order of deaths before the base class starts
// play. Seat registrations are needed here, because a cowboy registers only when it is shown, not
// when it is reset.
void RevolverDuelManager::StartGame() {
  _playerAttackCount = 0;
  _isPlayerDoubleKill = false;
  _survival.ClearOut();
  BaseGamingManager::StartGame();
}

// Returns null for a seat without a record. The pointer goes stale when HidePickupsAndBullets
// clears the map, so don't keep it across a restart or exit.
const RevolverDuelPlayerBulletData* RevolverDuelManager::GetBulletData(int playerIndex) const {
  auto it = _playerBulletDic.find(playerIndex);
  return it == _playerBulletDic.end() ? nullptr : &it->second;
}

RevolverDuelPlayerBulletData* RevolverDuelManager::FindBulletData(int playerIndex) {
  auto it = _playerBulletDic.find(playerIndex);
  return it == _playerBulletDic.end() ? nullptr : &it->second;
}

// Called by the cowboy from its OnShow. Until then GetPlayer does not find the seat, so its taps
// are ignored.
void RevolverDuelManager::OnPlayerLoaded(int playerIndx, RevolverDuelPlayerEntity* entity) {
  _survival.Register(playerIndx, entity->teamIndex, entity->aiType);
  _playerEntityDic.Register(playerIndx, entity);
}

// Looks at the list only, not at end times: a buff counts until Update removes it. The list is
// absent before the first pickup and after GameEnd.
bool RevolverDuelManager::HoldsBuff(int playerIndex, RevolverDuelBuffType type) const {
  if (!_activeBuffList) return false;
  return std::any_of(_activeBuffList->begin(), _activeBuffList->end(), [&](const RevolverDuelBuffData& buff) {
    return buff.playerIndex == playerIndex && buff.buffType == type;
  });
}

// Tells whether ammunition allows a shot. It leaves out the 0.1 s shot interval, which
// OnPlayerTouchDown checks separately, so true does not promise that a bullet leaves right now.
bool RevolverDuelManager::CanShoot(int playerIndex, RevolverDuelPlayerEntity* playerEntity) const {
  if (playerEntity == nullptr) return false;
  const RevolverDuelPlayerBulletData* record = GetBulletData(playerIndex);
  if (record == nullptr) return false;
  return record->bulletCount > 0 || HoldsBuff(playerIndex, RevolverDuelBuffType::unlimitedBullet);
}

// Turns a tap into a change of direction and, if ammunition and interval permit, a shot. Taps from
// dead seats or outside a running game are dropped before anything changes.
void RevolverDuelManager::OnPlayerTouchDown(int playerIndex) {
  if (!isGaming || _survival.IsOut(playerIndex)) return;
  RevolverDuelPlayerEntity* player = GetPlayer(playerIndex);
  if (player == nullptr) return;

  // Every accepted tap turns the cowboy back, also when no shot leaves.
  player->ReversalMoveRotate();
  if (CanShoot(playerIndex, player)) {
    bool unlimited = HoldsBuff(playerIndex, RevolverDuelBuffType::unlimitedBullet);
    bool isDouble = HoldsBuff(playerIndex, RevolverDuelBuffType::doubleBullet);
    RevolverDuelPlayerBulletData* record = FindBulletData(playerIndex);
    float now = Now();
    // A tap that comes too early, say 0.05 s after the last shot, creates no bullet and costs no
    // ammunition, yet still reaches CheckAIElude below.
    if (record != nullptr && (unlimited || record->bulletCount > 0) && record->nextShootTime <= now) {
      record->nextShootTime = now + _shootInterval;
      // Under the unlimited buff the count stays as it is and no count event is sent. A double
      // shot costs one round, the same as a single one.
      if (!unlimited) {
        record->bulletCount -= 1;
        // The fifth shot of a full magazine brings the count to 0 and starts the 3 s reload. The
        // count gets there once per magazine, so a seat is not queued twice.
        if (record->bulletCount <= 0) {
          record->recoverTime = now + _recoverBulletInterval;
          if (!_recoverBulletList) _recoverBulletList.emplace();
          _recoverBulletList->push_back(playerIndex);
        }
        context().Fire(this, RevolverDuelBulletCountChangeEventArgs::Create(playerIndex, record->bulletCount));
      }
      engine::Vector3 position = player->GetShootPoint();
      engine::Vector3 angles = player->transform()->eulerAngles();
      // With a yaw of 90 degrees the pair leaves at 85 and 95.
      if (isDouble) {
        engine::Vector3 offset{0, _doubleShootOffsetYaw, 0};
        CreateDoubleBullet(playerIndex, player->teamIndex, position, angles - offset, angles + offset);
      } else {
        CreateBullet(playerIndex, player->teamIndex, position, angles);
      }
      player->OnShoot();
    }
    CheckAIElude(playerIndex);
  }
  // Taps of computer seats stop here; only human ones go on to the base class.
  if (player->aiType == GameAIType::NotAI) BaseGamingManager::OnPlayerTouchDown(playerIndex);
}

// Gives computer players of the Extra type a chance to shoot back at once when someone else taps
// with ammunition left.
void RevolverDuelManager::CheckAIElude(int playerIndex) {
  RevolverDuelPlayerEntity* shooter = GetPlayer(playerIndex);
  if (shooter == nullptr) return;
  std::vector<RevolverDuelAI*> answering;
  for (RevolverDuelPlayerEntity* player : _playerEntityDic.Others(playerIndex)) {
    if (player->aiType == GameAIType::Extra && player->ai() != nullptr) answering.push_back(player->ai());
  }
  for (RevolverDuelAI* ai : answering) {
    // A cowboy's OnHit disables its computer player, so the dead don't answer.
    if (!ai->enabled()) continue;
    if (ai->IsEnemyInShootAngle(shooter, 40) && ai->WillBulletHitAI(shooter)) ai->Shoot();
  }
}

// Both kinds use the same template and differ only in the entity class. Going through
// _bulletEntityIds records the id, which lets HidePickupsAndBullets remove bullets still in
// flight.
void RevolverDuelManager::ShowBullet(const std::shared_ptr<RevolverDuelBulletEntityData>& data, bool paired) {
  if (paired) {
    _bulletEntityIds.Show<RevolverDuelDoubleBulletEntity>(revolverDuelBulletPath, data);
  } else {
    _bulletEntityIds.Show<RevolverDuelBulletEntity>(revolverDuelBulletPath, data);
  }
}

void RevolverDuelManager::CreateBullet(int playerIndex, int teamIndex, engine::Vector3 position,
                                       engine::Vector3 eulerAngle) {
  auto data = std::make_shared<RevolverDuelBulletEntityData>();
  data->playerIndex = playerIndex;
  data->teamIndex = teamIndex;
  data->SetPosition(position);
  data->SetRotation(engine::Quat::Euler(eulerAngle));
  data->SetEntityId(Vorn::EntityExtensionBase::GenerateSerialId(context().entities()));
  ShowBullet(data, false);
}

// Shows two bullets that start at the same point with different headings and know each other's id.
void RevolverDuelManager::CreateDoubleBullet(int playerIndex, int teamIndex, engine::Vector3 position,
                                             engine::Vector3 eulerAngle1, engine::Vector3 eulerAngle2) {
  std::shared_ptr<RevolverDuelDoubleBulletEntityData> pair[2] = {
      std::make_shared<RevolverDuelDoubleBulletEntityData>(), std::make_shared<RevolverDuelDoubleBulletEntityData>()};
  engine::Vector3 angles[2] = {eulerAngle1, eulerAngle2};
  for (int i = 0; i < 2; ++i) {
    pair[i]->SetEntityId(Vorn::EntityExtensionBase::GenerateSerialId(context().entities()));
    pair[i]->playerIndex = playerIndex;
    pair[i]->teamIndex = teamIndex;
    pair[i]->SetPosition(position);
    pair[i]->SetRotation(engine::Quat::Euler(angles[i]));
  }
  // Both ids must exist before the link is made, and the link before either bullet is shown. With
  // ids 7 and 8 the first bullet stores 8 and the second stores 7.
  pair[0]->otherDoubleBulletID = pair[1]->Id();
  pair[1]->otherDoubleBulletID = pair[0]->Id();
  for (auto& bullet : pair) ShowBullet(bullet, true);
}

void RevolverDuelManager::Update() {
  if (!isGaming) return;
  float now = Now();
  // The clock comes first, and the return keeps the rest of the frame from expiring buffs or
  // spawning pickups in a match that has just ended.
  if (now - GetGameStartTime() >= _tuning.matchTime) {
    EndOnClock();
    return;
  }
  if (_activeBuffList) {
    // Walks backwards because erasing entry i shifts only the entries after it, which have been
    // visited already.
    for (int i = static_cast<int>(_activeBuffList->size()) - 1; i >= 0; --i) {
      // Taken by value, as the entry is erased before its seat and type go into the event. Erasing
      // first means HoldsBuff no longer counts this entry when listeners run.
      RevolverDuelBuffData buff = (*_activeBuffList)[static_cast<size_t>(i)];
      if (buff.buffEndTime > now) continue;
      _activeBuffList->erase(_activeBuffList->begin() + i);
      FireBuffChange(this, buff.playerIndex, buff.buffType, false);
    }
  }
  if (_isCreateBuff && _nextCreateBuffTime <= now) CreateRandomBuff();
  if (_recoverBulletList) {
    for (int i = static_cast<int>(_recoverBulletList->size()) - 1; i >= 0; --i) {
      int seat = (*_recoverBulletList)[static_cast<size_t>(i)];
      RevolverDuelPlayerBulletData* record = FindBulletData(seat);
      // A seat whose record is gone is not held back here; it leaves the queue below without a
      // refill.
      if (record != nullptr && now < record->recoverTime) continue;
      _recoverBulletList->erase(_recoverBulletList->begin() + i);
      if (record == nullptr) continue;
      // Set when the reload completes, not when it starts: a player who wins during the 3 s wait
      // still counts as not having reloaded.
      record->isReolad = true;
      record->bulletCount = defaultMaxBulletCount;
      record->recoverTime = 0;
      context().Fire(this, RevolverDuelBulletCountChangeEventArgs::Create(seat, defaultMaxBulletCount));
    }
  }
}

// Called when cover is hit, before it has burnt away. Clearing the slot to 0 lets the next
// CreateObstacles fill it again.
void RevolverDuelManager::OnObstacleHide(int entityID) {
  if (_obstaclesEntityIds) std::replace(_obstaclesEntityIds->begin(), _obstaclesEntityIds->end(), entityID, 0);
  _sceneObstacleCount -= 1;
  // When the last cover falls at 20 s, the first pickup is due at 22 s. The clear flag then stays
  // set until CreateObstacles, even though pickups raise the counter again.
  if (_sceneObstacleCount <= 0) {
    _isSceneObstacleClear = true;
    _isCreateBuff = true;
    _nextCreateBuffTime = Now() + _createBuffTime;
  }
  context().PlaySound(static_cast<int>(SoundID::BoxBreakVersion1) + engine::Random::Range(0, 3));
}

// Keeps pointers to pickup entities without owning them, each at most once. These are the pickups
// on the field; the effects that players hold are in _activeBuffList.
void RevolverDuelManager::AddBuff(RevolverDuelBuffEntity* buff) {
  if (std::find(_buffEntityList.begin(), _buffEntityList.end(), buff) == _buffEntityList.end()) {
    _buffEntityList.push_back(buff);
  }
}

void RevolverDuelManager::RemoveBuff(RevolverDuelBuffEntity* buff) {
  _buffEntityList.erase(std::remove(_buffEntityList.begin(), _buffEntityList.end(), buff), _buffEntityList.end());
}

void RevolverDuelManager::CreateRandomBuff() {
  auto type = static_cast<RevolverDuelBuffType>(engine::Random::Range(0, 3));
  if (_obstacleSpawnList.empty()) {
    // Cancels the schedule, otherwise Update would come back here every frame with no place to put
    // a pickup.
    _isCreateBuff = false;
    return;
  }
  // Relies on Range leaving out its upper bound: with 4 spawn points the index runs from 0 to 3.
  int index = engine::Random::Range(0, static_cast<int>(_obstacleSpawnList.size()));
  CreateBuff(type, _obstacleSpawnList[static_cast<size_t>(index)]->transform()->position());
}

// Ends the current schedule and counts the pickup as occupying the scene, so no further one is due
// until OnBuffHit lowers the counter again.
void RevolverDuelManager::CreateBuff(RevolverDuelBuffType buffEnum, engine::Vector3 position) {
  _isCreateBuff = false;
  _sceneObstacleCount += 1;
  auto data = std::make_shared<RevolverDuelBuffEntityData>();
  data->buffType = static_cast<int>(buffEnum);
  data->SetPosition(position);
  _buffEntityIds.Show<RevolverDuelBuffEntity>(revolverDuelBuffPath, data);
}

// Starts the effect for the seat that hit the pickup and plans the next one.
void RevolverDuelManager::OnBuffHit(int playerIndex, RevolverDuelBuffType buffType, int entityID) {
  _buffEntityIds.Remove(entityID);
  if (!_activeBuffList) _activeBuffList.emplace();
  float now = Now();
  _activeBuffList->push_back(RevolverDuelBuffData{now + _buffTime, buffType, playerIndex});
  _sceneObstacleCount -= 1;
  if (_sceneObstacleCount <= 0) {
    _isCreateBuff = true;
    // The wait includes the buff's own duration. Collected at 10 s, the buff ends at 14 s and the
    // next pickup is due at 16 s.
    _nextCreateBuffTime = now + _createBuffTime + _buffTime;
  }
  // The double and unlimited sounds are deliberately crossed, as the game has always played them:
  // "InfiniteBullets" for the double shot, "DoubleBullets" for unlimited bullets.
  switch (buffType) {
    case RevolverDuelBuffType::doubleBullet:
      context().PlaySound(static_cast<int>(SoundID::InfiniteBullets));
      break;
    case RevolverDuelBuffType::unlimitedBullet:
      context().PlaySound(static_cast<int>(SoundID::DoubleBullets));
      break;
    case RevolverDuelBuffType::cowboyBoots:
      context().PlaySound(static_cast<int>(SoundID::Boot));
      break;
  }
  FireBuffChange(this, playerIndex, buffType, true);
}

void RevolverDuelManager::OnBulletHide(int entityID) { _bulletEntityIds.Remove(entityID); }

// One flag for the whole match, set by any human seat and kept until StartGame clears it.
void RevolverDuelManager::SetDoubleBullet(int playerIndex) {
  RevolverDuelPlayerEntity* player = GetPlayer(playerIndex);
  if (player != nullptr && player->aiType == GameAIType::NotAI) _isPlayerDoubleKill = true;
}

std::vector<RevolverDuelPlayerEntity*> RevolverDuelManager::GetAllenemies(int playerIndex) const {
  return _playerEntityDic.Others(playerIndex);
}

// Records a death reported by the cowboy's OnHit. The seat is marked out before the test, so
// IsDecided already takes this death into account.
void RevolverDuelManager::OnPlayerHide(int playerIndex, int attackPlayerIndex) {
  RevolverDuelPlayerEntity* attacker = GetPlayer(attackPlayerIndex);
  if (attacker != nullptr && attacker->aiType == GameAIType::NotAI) _playerAttackCount += 1;
  _survival.SetOut(playerIndex, Now());
  context().Fire(this, GamePlayerDeathEventArgs::Create(playerIndex));

  int winTeam = 0;
  if (!_survival.IsDecided(winTeam)) return;
  EndMatch(_survival.Results(SurvivalScoring(winTeam, _playerCount)), winTeam);
}

// Scores with team 0, meaning no winner, and clears isWin on every row so that nobody is listed as
// having won.
void RevolverDuelManager::EndOnClock() {
  std::vector<GameResultData> rows = _survival.Results(SurvivalScoring(0, _playerCount));
  for (GameResultData& row : rows) row.isWin = false;
  EndMatch(rows, 0);
}

void RevolverDuelManager::GameEnd(int winTeamIndex) {
  // IsHumanWinner compares against this, so it is stored before the base class runs. The buff list
  // also survives the base call, because AddUpdateDailyTaskData looks through it.
  _winPlayerTeamIndex = winTeamIndex;
  BaseGamingManager::GameEnd(winTeamIndex);
  if (_activeBuffList) {
    // Update does nothing outside a running game, so buffs still active are switched off here.
    // Cowboys drop back to normal speed and the controller effects go out.
    for (const auto& buff : *_activeBuffList) FireBuffChange(this, buff.playerIndex, buff.buffType, false);
    _activeBuffList.reset();
  }
  context().CloseUIForm(kViewFormId);
}

// Shared by restart and exit. It also empties the ammunition records, so a restart has to call
// CreatePlayer afterwards, not before, or no seat could shoot.
void RevolverDuelManager::HidePickupsAndBullets() {
  _isCreateBuff = false;
  _buffEntityIds.HideAll();
  _buffEntityList.clear();
  _bulletEntityIds.HideAll();
  _playerBulletDic.clear();
  // A reload left over from the last match must not refill a new magazine.
  if (_recoverBulletList) _recoverBulletList->clear();
}

void RevolverDuelManager::GameRestart() {
  HidePickupsAndBullets();
  // No events are sent for these buffs; ResetPlayer puts speed and computer settings back to their
  // defaults.
  if (_activeBuffList) _activeBuffList->clear();
  if (cacheGamingData != nullptr) {
    CreatePlayer(*cacheGamingData);
    CreateObstacles();
    FireControllerRelayout();
    context().OpenUIForm(kViewFormId, cacheGamingData);
  }
  BaseGamingManager::GameRestart();
}

// Unlike a restart, this lets go of everything: cowboys, their data, seat registrations and the
// cover that still stands.
void RevolverDuelManager::ExitGame() {
  BaseGamingManager::ExitGame();
  context().CloseUIForm(kViewFormId);
  HidePickupsAndBullets();
  _playerEntityDic.HideAll();
  _survival.ClearSeats();
  _revolverDuelPlayerEntityDatas.clear();
  if (_obstaclesEntityIds) {
    // The member is reset before any entity is hidden, so the loop runs on its own copy. An absent
    // list makes the next CreateObstacles build all slots anew.
    std::vector<int> slots = *_obstaclesEntityIds;
    _obstaclesEntityIds.reset();
    for (int id : slots) {
      if (id != 0) MatchEntities::Hide(id);
    }
  }
  _survival.ClearOut();
}

// An aiType of 0 marks a human seat; the cowboy attaches a computer player for 1 to 4.
bool RevolverDuelManager::IsHumanWinner(const RevolverDuelPlayerEntityData& data) const {
  return data.aiType == 0 && data.playerTeamIndex == _winPlayerTeamIndex;
}

// Needs the ammunition records and seat data, so it has to run before a restart or exit clears
// them. Kills and the pair kill count without a win.
void RevolverDuelManager::AddUpdateAchievementData() {
  if (_playerAttackCount > 0) AddAchievenmentData(kAchievement1, 1, _playerAttackCount);
  bool humanWinner = false, noReload = false;
  for (const auto& data : _revolverDuelPlayerEntityDatas) {
    if (!IsHumanWinner(*data)) continue;
    humanWinner = true;
    const RevolverDuelPlayerBulletData* record = GetBulletData(data->playerIndex);
    // One human winner without a completed reload is enough, even if a teammate did reload.
    if (record != nullptr && !record->isReolad) noReload = true;
  }
  if (noReload) AddAchievenmentData(kAchievement2, 1);
  if (_isPlayerDoubleKill) AddAchievenmentData(kAchievement3, 1);
  if (humanWinner) AddAchievenmentData(kAchievement55, 1);
}

// Flags are gathered first, so two winning humans still report each task once. Tasks 1 to 3 need a
// human winner with a buff still active, 4 to 6 a human winner and all cover destroyed.
void RevolverDuelManager::AddUpdateDailyTaskData() {
  bool humanWinner = false, winnerHoldsBuff = false;
  for (const auto& data : _revolverDuelPlayerEntityDatas) {
    if (!IsHumanWinner(*data)) continue;
    humanWinner = true;
    if (!_activeBuffList) continue;
    for (const auto& buff : *_activeBuffList) {
      if (buff.playerIndex == data->playerIndex) winnerHoldsBuff = true;
    }
  }
  if (winnerHoldsBuff) {
    for (int n = 1; n <= 3; ++n) AddDailyTaskData(n, 1);
  }
  if (_isSceneObstacleClear && humanWinner) {
    for (int n = 4; n <= 6; ++n) AddDailyTaskData(n, 1);
  }
}

}  // namespace Vorn::Main

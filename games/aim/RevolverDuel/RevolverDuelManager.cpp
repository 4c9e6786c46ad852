#include "games/aim/RevolverDuel/RevolverDuelManager.h"

#include <algorithm>
#include <cmath>

#include "engine/app/EntityComponent.h"
#include "engine/app/EventComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Quat.h"
#include "engine/time/Time.h"
#include "framework/EntityExtensionBase.h"
#include "framework/GameEntryBase.h"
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
#include "match/ControllerUIEffectEventArgs.h"
#include "match/GameCommonUtils.h"
#include "match/GameControllerViewData.h"
#include "match/GamePlayerDeathEventArgs.h"
#include "match/GamingComponent.h"
#include "match/MatchContext.h"
#include "match/SetControllerViewEventArgs.h"
#include "shell/SoundExtension.h"
#include "shell/SoundID.h"

namespace Vorn::Main {

namespace {

constexpr float kPi = 3.14159265358979f;

constexpr int kSoundBoxBreakVersion1 = static_cast<int>(SoundID::BoxBreakVersion1);
constexpr int kSoundBoot = static_cast<int>(SoundID::Boot);
constexpr int kSoundDoubleBullets = static_cast<int>(SoundID::DoubleBullets);
constexpr int kSoundInfiniteBullets = static_cast<int>(SoundID::InfiniteBullets);

// Achievement and daily-task ids this game reports.
constexpr int kAchievement1 = 1;
constexpr int kAchievement2 = 2;
constexpr int kAchievement3 = 3;
constexpr int kAchievement55 = 55;

int TimeMs(float seconds) { return static_cast<int>(seconds * 1000.0f); }

}  // namespace

void RevolverDuelManager::PlaySound(int soundId) {
  if (PlaySoundHook) {
    PlaySoundHook(soundId);
  } else if (GameEntryBase::Sound != nullptr) {
    SoundExtension::PlaySound(GameEntryBase::Sound, soundId);
  }
}

RevolverDuelManager::~RevolverDuelManager() {
  if (instance_ == this) instance_ = nullptr;
}

float RevolverDuelManager::Now() { return engine::Time::time(); }

void RevolverDuelManager::InitGame(const std::any& userData) {
  instance_ = this;
  BaseGamingManager::InitGame(userData);
  if (cacheGamingData == nullptr) {
    engine::Log::Error("RevolverDuel: InitGame without match data.");
    return;
  }
  MatchContext::OpenUIForm(RevolverDuelViewFormId, cacheGamingData);
  CreatePlayer(*cacheGamingData);
  CreateObstacles();
}

float RevolverDuelManager::GetStartAngle(int playerIndex) {
  // Degrees times pi, divided by 180.
  switch (playerIndex) {
    case 2:
      return 424.11502f / 180.0f;
    case 3:
      return 706.85834f / 180.0f;
    case 4:
      return 141.37167f / 180.0f;
    default:
      return -141.37167f / 180.0f;
  }
}

void RevolverDuelManager::CreatePlayer(const GamingData& gamingData) {
  int humans = GameCommonUtils::GetRealPlayerCount(gamingData.playerCountType);
  _playerCount = GameCommonUtils::GetPlayerAndAICount(gamingData.playerCountType);
  for (int s = 1; s <= _playerCount; ++s) {
    if (RevolverDuelPlayerEntity* player = GetPlayer(s)) {
      player->ResetPlayer();
    } else {
      std::shared_ptr<RevolverDuelPlayerEntityData> data;
      if (static_cast<int>(_revolverDuelPlayerEntityDatas.size()) >= s) {
        data = _revolverDuelPlayerEntityDatas[static_cast<size_t>(s - 1)];
      } else {
        data = std::make_shared<RevolverDuelPlayerEntityData>();
        data->playerIndex = s;
        data->playerTeamIndex = GameCommonUtils::GetTeamIDByPlayerIndex(s, gamingData.playerCountType);
        data->aiType = s <= humans ? 0 : static_cast<int>(gamingData.gameAIType);
        data->startAngle = GetStartAngle(s);
        _revolverDuelPlayerEntityDatas.push_back(data);
      }
      if (MatchContext::Entity != nullptr) {
        MatchContext::Entity->ShowEntity<RevolverDuelPlayerEntity>(data->Id(), revolverDuelPlayerPath, entityGroupName,
                                                                   Vorn::EntityData::Of(data));
      }
    }
    _playerBulletDic[s] = RevolverDuelPlayerBulletData{s, defaultMaxBulletCount, 0, 0, false};
  }
}

void RevolverDuelManager::CreateObstacles() {
  if (!_obstaclesEntityIds) _obstaclesEntityIds.emplace(_obstacleSpawnList.size(), 0);
  for (size_t i = 0; i < _obstaclesEntityIds->size() && i < _obstacleSpawnList.size(); ++i) {
    if ((*_obstaclesEntityIds)[i] != 0) continue;
    engine::GameObject* spawn = _obstacleSpawnList[i];
    auto data = std::make_shared<RevolverDuelObstacleEntityData>();
    data->resPath = spawn->name();
    data->SetPosition(spawn->transform()->position());
    data->SetRotation(spawn->transform()->rotation());
    (*_obstaclesEntityIds)[i] = data->Id();
    if (MatchContext::Entity != nullptr) {
      MatchContext::Entity->ShowEntity<RevolverDuelObstacleEntity>(data->Id(), revolverDuelObstaclePath,
                                                                   entityGroupName, Vorn::EntityData::Of(data));
    }
  }
  _sceneObstacleCount = static_cast<int>(_obstaclesEntityIds->size());
  _isSceneObstacleClear = false;
}

void RevolverDuelManager::StartGame() {
  _playerAttackCount = 0;
  _isPlayerDoubleKill = false;
  _deathPlayerList.clear();
  BaseGamingManager::StartGame();
}

RevolverDuelPlayerEntity* RevolverDuelManager::GetPlayer(int playerIndex) const {
  for (const auto& [seat, player] : _playerEntityDic) {
    if (seat == playerIndex) return player;
  }
  return nullptr;
}

const RevolverDuelPlayerBulletData* RevolverDuelManager::GetBulletData(int playerIndex) const {
  auto it = _playerBulletDic.find(playerIndex);
  return it == _playerBulletDic.end() ? nullptr : &it->second;
}

RevolverDuelPlayerBulletData* RevolverDuelManager::FindBulletData(int playerIndex) {
  auto it = _playerBulletDic.find(playerIndex);
  return it == _playerBulletDic.end() ? nullptr : &it->second;
}

void RevolverDuelManager::OnPlayerLoaded(int playerIndx, RevolverDuelPlayerEntity* entity) {
  for (auto& entry : _playerEntityDic) {
    if (entry.first == playerIndx) {
      entry.second = entity;
      return;
    }
  }
  _playerEntityDic.emplace_back(playerIndx, entity);
}

bool RevolverDuelManager::CanShoot(int playerIndex, RevolverDuelPlayerEntity* playerEntity) const {
  if (playerEntity == nullptr) return false;
  const RevolverDuelPlayerBulletData* record = GetBulletData(playerIndex);
  if (record == nullptr) return false;
  if (record->bulletCount > 0) return true;
  if (_activeBuffList) {
    for (const auto& buff : *_activeBuffList) {
      if (buff.playerIndex == playerIndex && buff.buffType == RevolverDuelBuffType::unlimitedBullet) return true;
    }
  }
  return false;
}

void RevolverDuelManager::OnPlayerTouchDown(int playerIndex) {
  if (!isGaming) return;
  if (std::find(_deathPlayerList.begin(), _deathPlayerList.end(), playerIndex) != _deathPlayerList.end()) return;
  RevolverDuelPlayerEntity* player = GetPlayer(playerIndex);
  if (player == nullptr) return;

  player->ReversalMoveRotate();
  if (CanShoot(playerIndex, player)) {
    bool unlimited = false, isDouble = false;
    if (_activeBuffList) {
      for (const auto& buff : *_activeBuffList) {
        if (buff.playerIndex != playerIndex) continue;
        unlimited |= buff.buffType == RevolverDuelBuffType::unlimitedBullet;
        isDouble |= buff.buffType == RevolverDuelBuffType::doubleBullet;
      }
    }
    RevolverDuelPlayerBulletData* record = FindBulletData(playerIndex);
    float now = Now();
    if (record != nullptr && (unlimited || record->bulletCount > 0) && record->nextShootTime <= now) {
      record->nextShootTime = now + _shootInterval;
      if (!unlimited) {
        record->bulletCount -= 1;
        if (record->bulletCount <= 0) {
          record->recoverTime = now + _recoverBulletInterval;
          if (!_recoverBulletList) _recoverBulletList.emplace();
          _recoverBulletList->push_back(playerIndex);
        }
        MatchContext::Fire(this, RevolverDuelBulletCountChangeEventArgs::Create(playerIndex, record->bulletCount));
      }
      engine::Vector3 position = player->GetShootPoint();
      engine::Vector3 angles = player->transform()->eulerAngles();
      if (isDouble) {
        CreateDoubleBullet(playerIndex, player->teamIndex, position, angles - _doubleShootOffset,
                           angles + _doubleShootOffset);
      } else {
        CreateBullet(playerIndex, player->teamIndex, position, angles);
      }
      player->OnShoot();
    }
    CheckAIElude(playerIndex);
  }
  if (player->aiType == GameAIType::NotAI) BaseGamingManager::OnPlayerTouchDown(playerIndex);
}

void RevolverDuelManager::CheckAIElude(int playerIndex) {
  RevolverDuelPlayerEntity* shooter = GetPlayer(playerIndex);
  if (shooter == nullptr) return;
  std::vector<RevolverDuelAI*> answering;
  for (const auto& [seat, player] : _playerEntityDic) {
    if (seat == playerIndex || player->aiType != GameAIType::Extra || player->ai() == nullptr) continue;
    answering.push_back(player->ai());
  }
  for (RevolverDuelAI* ai : answering) {
    if (!ai->enabled()) continue;
    if (ai->IsEnemyInShootAngle(shooter, 40) && ai->WillBulletHitAI(shooter)) ai->Shoot();
  }
}

void RevolverDuelManager::CreateBullet(int playerIndex, int teamIndex, engine::Vector3 position,
                                       engine::Vector3 eulerAngle) {
  auto data = std::make_shared<RevolverDuelBulletEntityData>();
  data->playerIndex = playerIndex;
  data->teamIndex = teamIndex;
  data->SetPosition(position);
  data->SetRotation(engine::Quat::Euler(eulerAngle));
  data->SetEntityId(Vorn::EntityExtensionBase::GenerateSerialId(MatchContext::Entity));
  _bulletEntityIds.push_back(data->Id());
  if (MatchContext::Entity != nullptr) {
    MatchContext::Entity->ShowEntity<RevolverDuelBulletEntity>(data->Id(), revolverDuelBulletPath, entityGroupName,
                                                               Vorn::EntityData::Of(data));
  }
}

void RevolverDuelManager::CreateDoubleBullet(int playerIndex, int teamIndex, engine::Vector3 position,
                                             engine::Vector3 eulerAngle1, engine::Vector3 eulerAngle2) {
  auto first = std::make_shared<RevolverDuelDoubleBulletEntityData>();
  auto second = std::make_shared<RevolverDuelDoubleBulletEntityData>();
  first->SetEntityId(Vorn::EntityExtensionBase::GenerateSerialId(MatchContext::Entity));
  second->SetEntityId(Vorn::EntityExtensionBase::GenerateSerialId(MatchContext::Entity));
  first->otherDoubleBulletID = second->Id();
  second->otherDoubleBulletID = first->Id();
  engine::Vector3 angles[2] = {eulerAngle1, eulerAngle2};
  std::shared_ptr<RevolverDuelDoubleBulletEntityData> pair[2] = {first, second};
  for (int i = 0; i < 2; ++i) {
    pair[i]->playerIndex = playerIndex;
    pair[i]->teamIndex = teamIndex;
    pair[i]->SetPosition(position);
    pair[i]->SetRotation(engine::Quat::Euler(angles[i]));
    _bulletEntityIds.push_back(pair[i]->Id());
  }
  if (MatchContext::Entity == nullptr) return;
  for (int i = 0; i < 2; ++i) {
    MatchContext::Entity->ShowEntity<RevolverDuelDoubleBulletEntity>(
        pair[i]->Id(), revolverDuelBulletPath, entityGroupName, Vorn::EntityData::Of(pair[i]));
  }
}

void RevolverDuelManager::Update() {
  if (!isGaming) return;
  float now = Now();
  if (_activeBuffList) {
    for (int i = static_cast<int>(_activeBuffList->size()) - 1; i >= 0; --i) {
      RevolverDuelBuffData buff = (*_activeBuffList)[static_cast<size_t>(i)];
      if (buff.buffEndTime > now) continue;
      _activeBuffList->erase(_activeBuffList->begin() + i);
      MatchContext::Fire(this, RevolverDuelBuffChangeEventArgs::Create(buff.playerIndex,
                                                                       static_cast<int>(buff.buffType), false));
      MatchContext::Fire(this, ControllerUIEffectEventArgs::Create(buff.playerIndex, false,
                                                                   ControllerUIEffectType::UIEffectFire, false));
    }
  }
  if (_isCreateBuff && _nextCreateBuffTime <= now) CreateRandomBuff();
  if (_recoverBulletList) {
    for (int i = static_cast<int>(_recoverBulletList->size()) - 1; i >= 0; --i) {
      int seat = (*_recoverBulletList)[static_cast<size_t>(i)];
      RevolverDuelPlayerBulletData* record = FindBulletData(seat);
      if (record != nullptr && now < record->recoverTime) continue;
      _recoverBulletList->erase(_recoverBulletList->begin() + i);
      if (record == nullptr) continue;
      record->isReolad = true;
      record->bulletCount = defaultMaxBulletCount;
      record->recoverTime = 0;
      MatchContext::Fire(this, RevolverDuelBulletCountChangeEventArgs::Create(seat, defaultMaxBulletCount));
    }
  }
}

void RevolverDuelManager::OnObstacleHide(int entityID) {
  if (_obstaclesEntityIds) {
    for (int& slot : *_obstaclesEntityIds) {
      if (slot == entityID) slot = 0;
    }
  }
  _sceneObstacleCount -= 1;
  if (_sceneObstacleCount <= 0) {
    _isSceneObstacleClear = true;
    _isCreateBuff = true;
    _nextCreateBuffTime = Now() + _createBuffTime;
  }
  PlaySound(kSoundBoxBreakVersion1 + engine::Random::Range(0, 3));
}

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
    _isCreateBuff = false;
    return;
  }
  int index = engine::Random::Range(0, static_cast<int>(_obstacleSpawnList.size()));
  CreateBuff(type, _obstacleSpawnList[static_cast<size_t>(index)]->transform()->position());
}

void RevolverDuelManager::CreateBuff(RevolverDuelBuffType buffEnum, engine::Vector3 position) {
  _isCreateBuff = false;
  _sceneObstacleCount += 1;
  auto data = std::make_shared<RevolverDuelBuffEntityData>();
  data->buffType = static_cast<int>(buffEnum);
  data->SetPosition(position);
  _buffEntityIds.push_back(data->Id());
  if (MatchContext::Entity != nullptr) {
    MatchContext::Entity->ShowEntity<RevolverDuelBuffEntity>(data->Id(), revolverDuelBuffPath, entityGroupName,
                                                             Vorn::EntityData::Of(data));
  }
}

void RevolverDuelManager::OnBuffHit(int playerIndex, RevolverDuelBuffType buffType, int entityID) {
  _buffEntityIds.erase(std::remove(_buffEntityIds.begin(), _buffEntityIds.end(), entityID), _buffEntityIds.end());
  if (!_activeBuffList) _activeBuffList.emplace();
  float now = Now();
  _activeBuffList->push_back(RevolverDuelBuffData{now + _buffTime, buffType, playerIndex});
  _sceneObstacleCount -= 1;
  if (_sceneObstacleCount <= 0) {
    _isCreateBuff = true;
    _nextCreateBuffTime = now + _createBuffTime + _buffTime;
  }
  switch (buffType) {
    case RevolverDuelBuffType::doubleBullet:
      PlaySound(kSoundInfiniteBullets);
      break;
    case RevolverDuelBuffType::unlimitedBullet:
      PlaySound(kSoundDoubleBullets);
      break;
    case RevolverDuelBuffType::cowboyBoots:
      PlaySound(kSoundBoot);
      break;
  }
  MatchContext::Fire(this, RevolverDuelBuffChangeEventArgs::Create(playerIndex, static_cast<int>(buffType), true));
  MatchContext::Fire(this,
                     ControllerUIEffectEventArgs::Create(playerIndex, true, ControllerUIEffectType::UIEffectFire, false));
}

void RevolverDuelManager::OnBulletHide(int entityID) {
  _bulletEntityIds.erase(std::remove(_bulletEntityIds.begin(), _bulletEntityIds.end(), entityID),
                         _bulletEntityIds.end());
}

void RevolverDuelManager::SetDoubleBullet(int playerIndex) {
  RevolverDuelPlayerEntity* player = GetPlayer(playerIndex);
  if (player != nullptr && player->aiType == GameAIType::NotAI) _isPlayerDoubleKill = true;
}

std::vector<RevolverDuelPlayerEntity*> RevolverDuelManager::GetAllenemies(int playerIndex) const {
  std::vector<RevolverDuelPlayerEntity*> list;
  for (const auto& [seat, player] : _playerEntityDic) {
    if (seat != playerIndex) list.push_back(player);
  }
  return list;
}

void RevolverDuelManager::OnPlayerHide(int playerIndex, int attackPlayerIndex) {
  RevolverDuelPlayerEntity* attacker = GetPlayer(attackPlayerIndex);
  if (attacker != nullptr && attacker->aiType == GameAIType::NotAI) _playerAttackCount += 1;
  float now = Now();
  _deathPlayerList.push_back(playerIndex);
  if (playerIndex >= 1 && playerIndex <= 4) _playerDeathTime[playerIndex - 1] = now;
  MatchContext::Fire(this, GamePlayerDeathEventArgs::Create(playerIndex));

  auto isDead = [this](int seat) {
    return std::find(_deathPlayerList.begin(), _deathPlayerList.end(), seat) != _deathPlayerList.end();
  };
  bool allComputer = true, oneTeam = true, any = false;
  int winTeam = 0;
  for (const auto& [seat, player] : _playerEntityDic) {
    if (isDead(seat)) continue;
    if (!any) winTeam = player->teamIndex;
    any = true;
    allComputer &= player->aiType != GameAIType::NotAI;
    oneTeam &= player->teamIndex == winTeam;
  }
  if (!allComputer && !oneTeam) return;

  float start = GetGameStartTime();
  auto deathTime = [this](int seat) { return seat >= 1 && seat <= 4 ? _playerDeathTime[seat - 1] : 0.0f; };
  bool twoVsTwo = cacheGamingData != nullptr && cacheGamingData->playerCountType == PlayerCountType::TwoPlayerVsTwoPlayer;
  int rank = _playerCount;
  for (int seat : _deathPlayerList) {
    RevolverDuelPlayerEntity* player = GetPlayer(seat);
    GameResultData row;
    row.playerIndex = seat;
    row.scoreType = GameScoreType::Time;
    row.aiType = player != nullptr ? player->aiType : GameAIType::NotAI;
    row.playerScore = TimeMs(deathTime(seat) - start);
    if (twoVsTwo) {
      bool won = player != nullptr && player->teamIndex == winTeam;
      row.rankid = won ? 1 : 2;
      row.isWin = won;
    } else {
      row.rankid = rank--;
      row.isWin = false;
    }
    gameResults.push_back(row);
  }
  int livingRank = 1;
  for (const auto& [seat, player] : _playerEntityDic) {
    if (isDead(seat)) continue;
    GameResultData row;
    row.playerIndex = seat;
    row.scoreType = GameScoreType::Time;
    row.aiType = player->aiType;
    row.playerScore = _winAddTime + TimeMs(now - start);
    row.rankid = twoVsTwo ? 1 : livingRank;
    row.isWin = twoVsTwo || livingRank == 1;
    ++livingRank;
    gameResults.push_back(row);
  }
  GameEnd(winTeam);
}

void RevolverDuelManager::GameEnd(int winTeamIndex) {
  _winPlayerTeamIndex = winTeamIndex;
  BaseGamingManager::GameEnd(winTeamIndex);
  if (_activeBuffList) {
    for (const auto& buff : *_activeBuffList) {
      MatchContext::Fire(this, RevolverDuelBuffChangeEventArgs::Create(buff.playerIndex,
                                                                       static_cast<int>(buff.buffType), false));
      MatchContext::Fire(this, ControllerUIEffectEventArgs::Create(buff.playerIndex, false,
                                                                   ControllerUIEffectType::UIEffectFire, false));
    }
    _activeBuffList.reset();
  }
  MatchContext::CloseUIForm(RevolverDuelViewFormId);
}

void RevolverDuelManager::HideEntityById(int entityId) {
  if (MatchContext::Entity != nullptr && MatchContext::Entity->GetEntity(entityId) != nullptr) {
    MatchContext::Entity->HideEntity(entityId);
  }
}

void RevolverDuelManager::HidePickupsAndBullets() {
  _isCreateBuff = false;
  std::vector<int> buffs = _buffEntityIds;
  for (int id : buffs) HideEntityById(id);
  _buffEntityIds.clear();
  _buffEntityList.clear();
  std::vector<int> bullets = _bulletEntityIds;
  for (int id : bullets) HideEntityById(id);
  _bulletEntityIds.clear();
  _playerBulletDic.clear();
  if (_recoverBulletList) _recoverBulletList->clear();
}

void RevolverDuelManager::GameRestart() {
  HidePickupsAndBullets();
  if (_activeBuffList) _activeBuffList->clear();
  if (cacheGamingData != nullptr) {
    CreatePlayer(*cacheGamingData);
    CreateObstacles();
    auto view = std::make_shared<GameControllerViewData>();
    view->uiType = ControllerUIType::Round;
    view->countType = cacheGamingData->playerCountType;
    MatchContext::Fire(this, SetControllerViewEventArgs::Create(view));
    MatchContext::OpenUIForm(RevolverDuelViewFormId, cacheGamingData);
  }
  BaseGamingManager::GameRestart();
}

void RevolverDuelManager::ExitGame() {
  BaseGamingManager::ExitGame();
  MatchContext::CloseUIForm(RevolverDuelViewFormId);
  HidePickupsAndBullets();
  std::vector<std::pair<int, RevolverDuelPlayerEntity*>> players = _playerEntityDic;
  _playerEntityDic.clear();
  for (const auto& entry : players) {
    if (MatchContext::Entity != nullptr && entry.second->Available()) MatchContext::Entity->HideEntity(entry.second);
  }
  _revolverDuelPlayerEntityDatas.clear();
  if (_obstaclesEntityIds) {
    std::vector<int> slots = *_obstaclesEntityIds;
    _obstaclesEntityIds.reset();
    for (int id : slots) {
      if (id != 0) HideEntityById(id);
    }
  }
  _deathPlayerList.clear();
}

bool RevolverDuelManager::IsHumanWinner(const RevolverDuelPlayerEntityData& data) const {
  return data.aiType == 0 && data.playerTeamIndex == _winPlayerTeamIndex;
}

void RevolverDuelManager::AddUpdateAchievementData() {
  if (_playerAttackCount > 0) AddAchievenmentData(kAchievement1, 1, _playerAttackCount);
  bool humanWinner = false, noReload = false;
  for (const auto& data : _revolverDuelPlayerEntityDatas) {
    if (!IsHumanWinner(*data)) continue;
    humanWinner = true;
    const RevolverDuelPlayerBulletData* record = GetBulletData(data->playerIndex);
    if (record != nullptr && !record->isReolad) noReload = true;
  }
  if (noReload) AddAchievenmentData(kAchievement2, 1);
  if (_isPlayerDoubleKill) AddAchievenmentData(kAchievement3, 1);
  if (humanWinner) AddAchievenmentData(kAchievement55, 1);
}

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

/*
 * Runs the duel from field setup to results. StartRound fires the round event, the archers aim,
 * and CreateArrow launches all arrows together once the human archers have released. Each arrow's
 * removal sends its seat's camera home, and CheckRoundEnd starts the next round when the last one
 * arrives, or ends the match if an archer has died. Seats count from 1, while the point and camera
 * arrays count from 0. Setup is shared by InitGame and GameRestart; ExitGame gives back the
 * scene's camera and gravity.
 */
#include "games/aim/ArcheryMaster/ArcheryMasterManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics2d/Physics2D.h"
#include "framework/EntityExtensionBase.h"
#include "games/aim/ArcheryMaster/ArcheryMasterAI.h"
#include "games/aim/ArcheryMaster/ArcheryMasterArrowEntity.h"
#include "games/aim/ArcheryMaster/ArcheryMasterArrowEntityData.h"
#include "games/aim/ArcheryMaster/ArcheryMasterCameraFollow.h"
#include "games/aim/ArcheryMaster/ArcheryMasterMap.h"
#include "games/aim/ArcheryMaster/ArcheryMasterPlayerEntity.h"
#include "games/aim/ArcheryMaster/ArcheryMasterPlayerEntityData.h"
#include "games/aim/ArcheryMaster/ArcheryMasterStartRoundEventArgs.h"
#include "games/aim/ArcheryMaster/ArcheryMasterView.h"
#include "match/GamingData.h"
#include "match/kit/MatchSeats.h"
#include "shell/UIFormId.h"

namespace Vorn::Main {

namespace {

constexpr int kViewFormId = static_cast<int>(UIFormId::ArcheryMasterView);

// Achievement and daily-task ids this game reports.
constexpr int kNoMissAchievement = 4;
constexpr int kAllHeadsAchievement = 5;
constexpr int kExtraAchievement = 57;
constexpr int kLastHeadTasks[] = {7, 8, 9};
constexpr int kNoHeadTasks[] = {10, 11, 12};

}  // namespace

// InitGame takes the gravity from this tuning, so it has to be set before the match is initialised
// to count there.
void ArcheryMasterManager::SetTuning(const ArcheryMasterTuning& tuning) { _tuning = tuning; }

// Without match data this is false, so the field falls back to the normal distances and heights.
bool ArcheryMasterManager::IsExtraDuel() const {
  return cacheGamingData != nullptr && cacheGamingData->playerCountType == PlayerCountType::OnePlayer &&
         cacheGamingData->gameAIType == GameAIType::Extra;
}

bool ArcheryMasterManager::CanShowTrajectory() const { return !IsExtraDuel(); }

const ArcheryMasterAIData& ArcheryMasterManager::GatAIData(GameAIType aitype) const {
  switch (aitype) {
    case GameAIType::Easy:
      return _tuning.easyAi;
    case GameAIType::Hard:
      return _tuning.hardAi;
    case GameAIType::Extra:
      return _tuning.extraAi;
    // Every other level, NotAI included, gets the normal table.
    default:
      return _tuning.normalAi;
  }
}

void ArcheryMasterManager::InitGame(const std::any& userData) {
  GamingManager<ArcheryMasterManager>::InitGame(userData);
  // The two seat cameras take over from the scene's camera for the match.
  MainCamera = context().mainCamera() != nullptr ? context().mainCamera()->gameObject() : nullptr;
  if (MainCamera != nullptr) MainCamera->SetActive(false);
  // The 2-D gravity is shared by the whole physics world, so the scene's value is kept for
  // ExitGame to restore.
  _sceneGravity = engine::Physics2D::gravity();
  engine::Physics2D::SetGravity({0, -_tuning.gravity});
  _isGameOver = false;
  SetUpField();
}

// The seat points come first because the archers, the map and the cameras are all placed from
// them.
void ArcheryMasterManager::SetUpField() {
  InitCreatePoint();
  CreatePlayer();
  std::vector<engine::Vector3> points = GetPlayerPoint();
  if (_map != nullptr) _map->Init(points);
  for (int s = 0; s < playerCount; ++s) {
    if (_playerCamera[s] == nullptr) continue;
    _playerCamera[s]->Init(s + 1, points[s]);
    // Both cameras share the same limits, 5 units beyond each archer: seats at x 0 and 40 give a
    // range from -5 to 45.
    _playerCamera[s]->SetPositionx(points[0].x - 5, points[1].x + 5);
  }
  _playerScoreDic[1] = 0;
  _playerScoreDic[2] = 0;
  if (cacheGamingData != nullptr) context().OpenUIForm(kViewFormId, cacheGamingData);
}

// One distance is rolled for the field but a height for each seat. Seat 1 stands at x 0 and seat 2
// at the full distance, so a base of 30 and a roll of 10 put it at x 40. _playerHeight is left
// holding seat 2's height.
void ArcheryMasterManager::InitCreatePoint() {
  const engine::Vector2 dis = IsExtraDuel() ? _extraDis : _normalDis;
  const engine::Vector2 height = IsExtraDuel() ? _extraheight : _normalheight;
  _playerDistance = baseDistance + engine::Random::Range(dis.x, dis.y);
  nlohmann::ordered_json seats = nlohmann::ordered_json::array();
  for (int s = 0; s < playerCount; ++s) {
    _playerHeight = engine::Random::Range(height.x, height.y);
    if (_playerPoint[s] != nullptr) _playerPoint[s]->SetPosition({_playerDistance * s, _playerHeight, 0});
    seats.push_back({_playerDistance * static_cast<float>(s), _playerHeight});
  }
  engine::Trace::Emit("archery_field", {{"distance", _playerDistance}, {"seats", seats}});
}

std::vector<engine::Vector3> ArcheryMasterManager::GetPlayerPoint() const {
  std::vector<engine::Vector3> points;
  // A missing point still yields an entry at the origin, so the indexes keep matching the seats.
  for (engine::Transform* point : _playerPoint)
    points.push_back(point != nullptr ? point->position() : engine::Vector3(0));
  return points;
}

void ArcheryMasterManager::CreatePlayer() {
  std::vector<engine::Vector3> points = GetPlayerPoint();
  const GamingData noMatch;
  for (const Seat& seat : MatchSeats(cacheGamingData != nullptr ? *cacheGamingData : noMatch, playerCount)) {
    const int s = seat.index - 1;
    const int playerIndex = seat.index;
    // An archer already registered for the seat is moved to its new point instead of being shown a
    // second time.
    if (ArcheryMasterPlayerEntity* player = GetPlayer(playerIndex)) {
      player->ResetPlayer(points[s]);
      continue;
    }
    auto data = std::make_shared<ArcheryMasterPlayerEntityData>();
    data->playerIndex = playerIndex;
    data->aiType = seat.aiType;
    data->playerType = static_cast<ArcheryMasterPlayerType>(s);
    data->startPos = points[s];
    data->camera = _playerCamera[s];
    _archeryMasterPlayerEntityDatas.push_back(data);
    MatchEntities::Show<ArcheryMasterPlayerEntity>(archeryMasterPlayerPath, data);
  }
}

void ArcheryMasterManager::StartGame() {
  BaseGamingManager::StartGame();
  StartRound();
}

void ArcheryMasterManager::StartRound() {
  // Counted before the event fires, so its handlers see the number of the round that is starting.
  ++_roundCount;
  context().Fire(this, ArcheryMasterStartRoundEventArgs::Create());
}

void ArcheryMasterManager::AddPlayerEntity(int playerIndex, ArcheryMasterPlayerEntity* entity) {
  // The first archer registered for a seat stays; later ones are ignored until it is gone.
  if (GetPlayer(playerIndex) == nullptr) _playerEntityDic.Register(playerIndex, entity);
}

std::vector<ArcheryMasterPlayerPart> ArcheryMasterManager::GetShootPlayerPart(int playerIndex) const {
  auto it = _shootPlayerPartDic.find(playerIndex);
  return it == _shootPlayerPartDic.end() ? std::vector<ArcheryMasterPlayerPart>{} : it->second;
}

// Appends in the order the shots land. The achievement and daily-task checks rely on the last
// entry being the latest shot.
void ArcheryMasterManager::AddShootPlayerPart(int playerIndex, ArcheryMasterPlayerPart part) {
  _shootPlayerPartDic[playerIndex].push_back(part);
}

void ArcheryMasterManager::AddPlayerScore(int playerIndex, int playerScore) {
  _playerScoreDic[playerIndex] += playerScore;
}

int ArcheryMasterManager::PlayerScore(int playerIndex) const {
  auto it = _playerScoreDic.find(playerIndex);
  return it == _playerScoreDic.end() ? 0 : it->second;
}

ArcheryMasterArrowEntity* ArcheryMasterManager::GetArrow(int playerIndex) const {
  auto it = _playerArrowEntityDic.find(playerIndex);
  return it == _playerArrowEntityDic.end() ? nullptr : it->second;
}

ArcheryMasterCameraFollow* ArcheryMasterManager::GetCamera(int playerIndex) const {
  // Turns the 1-based seat into an array index; any seat outside 1 to playerCount gives null,
  // which the callers check.
  return playerIndex >= 1 && playerIndex <= playerCount ? _playerCamera[playerIndex - 1] : nullptr;
}

void ArcheryMasterManager::AddArrow(int playerIndex, ArcheryMasterArrowEntity* entity) {
  _playerArrowEntityDic[playerIndex] = entity;
  SetCameraFollow(playerIndex, entity);
}

void ArcheryMasterManager::SetCameraFollow(int playerIndex, ArcheryMasterArrowEntity* entity) {
  if (ArcheryMasterCameraFollow* camera = GetCamera(playerIndex); camera != nullptr && entity != nullptr) {
    camera->SetTarget(entity->gameObject());
  }
}

// The arrow leaves the map before its entity is hidden, so HideArrows cannot reach an arrow that
// has already been removed.
void ArcheryMasterManager::OnArrowHide(int playerIndex) {
  _playerArrowEntityDic.erase(playerIndex);
  SetCameraBack(playerIndex);
}

void ArcheryMasterManager::SetCameraBack(int playerIndex) {
  if (ArcheryMasterCameraFollow* camera = GetCamera(playerIndex)) camera->SetBack();
}

// Called by each camera as its glide ends. If seat 1's camera is home while seat 2's arrow still
// flies, seat 2's flag is false and nothing happens; seat 2's own return then makes the call that
// passes. A missing camera does not hold up the round.
void ArcheryMasterManager::CheckRoundEnd() {
  for (ArcheryMasterCameraFollow* camera : _playerCamera) {
    if (camera != nullptr && !camera->GetRoundEnd()) return;
  }
  if (_isGameOver) {
    // The match ends here and not at the death itself, so both arrows and cameras finish first,
    // with one more second before the results.
    Invoke("OnGameOver", 1, [this] { OnGameOver(); });
  } else {
    StartRound();
  }
}

// The winner does not depend on the 0 passed here: OnPlayerDeath has already added the result
// rows.
void ArcheryMasterManager::OnGameOver() { GameEnd(0); }

void ArcheryMasterManager::OnPointerDown(int playerIndex, engine::Vector2 pos) {
  if (ArcheryMasterPlayerEntity* player = GetPlayer(playerIndex)) player->OnDragStart(pos);
}

void ArcheryMasterManager::OnPlayerDrag(int playerIndex, engine::Vector2 pos) {
  if (ArcheryMasterPlayerEntity* player = GetPlayer(playerIndex)) player->OnDrag(pos);
}

void ArcheryMasterManager::OnPointerUp(int playerIndex) {
  if (ArcheryMasterPlayerEntity* player = GetPlayer(playerIndex)) player->OnDragEnd();
}

// Does nothing until all human archers are ready, so it can be tried after each release. With two
// people, the first release returns early and the second launches both arrows.
void ArcheryMasterManager::CreateArrow() {
  // Every human archer must have released an aim; computer archers always pass.
  const std::vector<std::pair<int, ArcheryMasterPlayerEntity*>> archers = _playerEntityDic.entries();
  for (const auto& [seat, archer] : archers) {
    if (archer->aiType != GameAIType::NotAI) continue;
    // A release with a zero push speed counts as no aim, so that archer still holds up the launch.
    if (!archer->GetIsShoot() || engine::Mathf::IsZero(archer->GetPushSpeed())) return;
  }
  // A separate pass, so that no arrow is launched before all the archers have been checked.
  for (const auto& [seat, archer] : archers) {
    auto data = std::make_shared<ArcheryMasterArrowEntityData>();
    data->SetEntityId(Vorn::EntityExtensionBase::GenerateSerialId(context().entities()));
    data->playerIndex = seat;
    data->pushSpeed = archer->GetPushSpeed();
    const engine::Vector2 fire = archer->GetFirePoint();
    data->SetPosition({fire.x, fire.y, 0});
    ArcheryMasterPlayerEntity* other = GetPlayer(seat == 1 ? 2 : 1);
    // The arrow measures its flight bounds from the opponent's position, or from the origin if
    // that seat is empty.
    data->showArea = other != nullptr ? other->transform()->position() : engine::Vector3(0);
    MatchEntities::Show<ArcheryMasterArrowEntity>(archeryMasterArrowPath, data);
    archer->OnTrajectoryHide();
    if (archer->aiType == GameAIType::NotAI) BaseGamingManager::OnPlayerTouchDown(seat);
  }
}

// Records the result but does not stop play; CheckRoundEnd sees _isGameOver once the cameras are
// home. The dead seat's row carries 2 and false, the surviving seat's 1 and true, each with the
// score reached so far.
void ArcheryMasterManager::OnPlayerDeath(int playerIndex) {
  if (_isGameOver) return;  // the first completed death decides the match
  ArcheryMasterPlayerEntity* dead = GetPlayer(playerIndex);
  std::vector<GameResultData> rows;
  rows.push_back({2, "", false, playerIndex, GameScoreType::Score, PlayerScore(playerIndex),
                  dead != nullptr ? dead->aiType : GameAIType::NotAI});
  for (const auto& [seat, archer] : _playerEntityDic.entries()) {
    if (seat == playerIndex) continue;
    rows.push_back({1, "", true, seat, GameScoreType::Score, PlayerScore(seat), archer->aiType});
    // Only a win of seat 1 sets this flag, and both the achievement and the daily-task reports
    // depend on it.
    if (seat == 1) isPlayerwin_ = true;
  }
  AddResultRows(rows);
  _isGameOver = true;
}

void ArcheryMasterManager::InitCueItemdis() {
  SetCueItemDis(1);
  SetCueItemDis(2);
}

void ArcheryMasterManager::SetCueItemDis(int playerIndex) {
  ArcheryMasterCameraFollow* camera = GetCamera(playerIndex);
  if (camera == nullptr || archeryMasterView == nullptr) return;
  const std::vector<engine::Vector3> points = GetPlayerPoint();
  // Only the horizontal gap counts. With seats at x 0 and 40 and seat 1's camera at 12.5, its cue
  // gets 27.5; seat 2 measures towards x 0 instead.
  const float opponentX = playerIndex == 1 ? points[1].x : points[0].x;
  archeryMasterView->SetCueItem(playerIndex, std::fabs(opponentX - camera->Pos().x));
}

void ArcheryMasterManager::GameEnd(int winTeamIndex) {
  BaseGamingManager::GameEnd(winTeamIndex);
  context().CloseUIForm(kViewFormId);
}

void ArcheryMasterManager::HideArrows() {
  std::map<int, ArcheryMasterArrowEntity*> arrows;
  // Emptying the map before the loop means that nothing called while hiding can change the map
  // being walked. ResetGame comes before Hide to cancel the arrow's delayed removal.
  arrows.swap(_playerArrowEntityDic);
  for (const auto& [seat, arrow] : arrows) {
    arrow->ResetGame();
    MatchEntities::Hide(arrow);
  }
}

void ArcheryMasterManager::GameRestart() {
  HideArrows();
  _playerEntityDic.HideAll();
  _archeryMasterPlayerEntityDatas.clear();
  _shootPlayerPartDic.clear();
  _playerScoreDic.clear();
  _isGameOver = false;
  isPlayerwin_ = false;
  _roundCount = 0;
  // An end still waiting out its one second belongs to the old match and would otherwise finish
  // the new one.
  CancelInvoke("OnGameOver");
  // Rolls a new field and puts both scores back to 0 after the clearing above.
  SetUpField();
  BaseGamingManager::GameRestart();
}

void ArcheryMasterManager::ExitGame() {
  if (MainCamera != nullptr) MainCamera->SetActive(true);
  // Forgotten once switched back on, so a repeated exit does not touch the camera object again.
  MainCamera = nullptr;
  engine::Physics2D::SetGravity(_sceneGravity);
  CancelInvoke("OnGameOver");
  context().CloseUIForm(kViewFormId);
  std::vector<std::pair<int, ArcheryMasterPlayerEntity*>> archers = _playerEntityDic.entries();
  for (const auto& [seat, archer] : archers) archer->ResetGame();
  _playerEntityDic.HideAll();
  HideArrows();
  isPlayerwin_ = false;
  _isGameOver = false;
  _roundCount = 0;
  _archeryMasterPlayerEntityDatas.clear();
  _shootPlayerPartDic.clear();
  _playerScoreDic.clear();
  ArcheryMasterAI::RetireStandIns(gameObject());
  BaseGamingManager::ExitGame();
}

void ArcheryMasterManager::AddUpdateAchievementData() {
  if (!isPlayerwin_) return;
  const std::vector<ArcheryMasterPlayerPart> parts = GetShootPlayerPart(1);
  auto all = [&parts](ArcheryMasterPlayerPart p) {
    return std::all_of(parts.begin(), parts.end(), [p](ArcheryMasterPlayerPart x) { return x == p; });
  };
  auto any = [&parts](ArcheryMasterPlayerPart p) { return std::find(parts.begin(), parts.end(), p) != parts.end(); };
  const bool onePlayer = cacheGamingData != nullptr && cacheGamingData->playerCountType == PlayerCountType::OnePlayer;
  // The shots Body, Head earn this one in a one-player match but not the all-heads one; a single
  // None loses both. The all-heads check also applies when two people play.
  if (onePlayer && !any(ArcheryMasterPlayerPart::None)) AddAchievenmentData(kNoMissAchievement, 1);
  if (all(ArcheryMasterPlayerPart::Head)) AddAchievenmentData(kAllHeadsAchievement, 1);
  if (IsExtraDuel()) AddAchievenmentData(kExtraAchievement, 1);
}

void ArcheryMasterManager::AddUpdateDailyTaskData() {
  if (!isPlayerwin_) return;
  const std::vector<ArcheryMasterPlayerPart> parts = GetShootPlayerPart(1);
  // The empty check must come first, because back() on an empty vector is undefined.
  if (!parts.empty() && parts.back() == ArcheryMasterPlayerPart::Head) {
    for (int task : kLastHeadTasks) AddDailyTaskData(task, 1);
  }
  // At most one of the two groups is reported per win: Body, Head ends on a head and gives the
  // first, Body, Leg has no head and gives the second, and Head, Body gives neither.
  if (std::find(parts.begin(), parts.end(), ArcheryMasterPlayerPart::Head) == parts.end()) {
    for (int task : kNoHeadTasks) AddDailyTaskData(task, 1);
  }
}

}  // namespace Vorn::Main

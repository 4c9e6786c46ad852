/*
 * Runs a match from seats to results. InitGame and GameRestart open the HP view and show one car
 * per seat; each car then reports back through AddPlayer, and from there stick input, HP changes
 * and strikes pass through here. A car that goes out calls RemovePlayer, which records the time
 * and tests for the end; the deciding one produces the result rows and closes the view. Progress
 * reports draw on counters that last until ClearMatch, so they must be read before a restart or
 * exit.
 */
#include "games/floor/BumperCars/BumperCarsManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "games/floor/BumperCars/BumperCarsPlayerEntity.h"
#include "games/floor/BumperCars/BumperCarsPlayerEntityData.h"
#include "games/floor/BumperCars/BumperCarsView.h"
#include "match/EntityExtension.h"
#include "match/kit/MatchSeats.h"
#include "shell/UIFormId.h"

namespace Vorn::Main {

namespace {

constexpr int kViewFormId = static_cast<int>(UIFormId::BumperCarsView);

// Progress ids this game counts.
constexpr int kAchievementHpLeft = 27;
constexpr int kAchievementFewStrikes = 28;
constexpr int kDailyTasksOneSeatStruck[] = {67, 68, 69};
constexpr int kDailyTasksKills[] = {70, 71, 72};

}  // namespace

// The base class goes first, and without match data afterwards nothing is built. The view opens
// before the cars are made because AddPlayer places and shows a bar only when a view is already
// set.
void BumperCarsManager::InitGame(const std::any& userData) {
  GamingManager<BumperCarsManager>::InitGame(userData);
  if (cacheGamingData == nullptr) return;
  OpenView();
  _startTime = 0;
  CreatePlayers();
}

void BumperCarsManager::OpenView() {
  // One instance of the form: a second open while it is open would be refused and keep the last
  // match's bars, so it is closed first.
  CloseView();
  context().OpenUIForm(kViewFormId, cacheGamingData);
}

void BumperCarsManager::CloseView() {
  if (context().HasUIForm(kViewFormId)) context().CloseUIForm(kViewFormId);
}

void BumperCarsManager::CreatePlayers() {
  const MatchSeats seats(*cacheGamingData);
  _carCount = seats.size();
  // The cars are shown one after the other in seat order, and each registers as it is shown, so
  // the humans' cars register first.
  for (const Seat& s : seats) {
    const int seat = s.index;
    auto data = std::make_shared<BumperCarsPlayerEntityData>();
    data->playerIndex = seat;
    data->aiType = s.aiType;
    data->teamIndex = s.team;
    // Seats count from 1, so seat 3 reads playerPoint[2], and a seat of 0 must not reach this
    // line. A list that is too short or a null entry leaves the data's default pose, and the match
    // goes on.
    if (static_cast<size_t>(seat) <= playerPoint.size() && playerPoint[static_cast<size_t>(seat - 1)] != nullptr) {
      engine::Transform* point = playerPoint[static_cast<size_t>(seat - 1)];
      data->SetPosition(point->position());
      data->SetRotation(point->rotation());
    } else {
      engine::Log::Error("BumperCars: no start point for seat " + std::to_string(seat) + "; it starts at the centre.");
    }
    // The manager keeps its own share of the data until ClearMatch.
    _bumperCarsPlayerEntityDatas.push_back(data);
    MatchEntities::Show<BumperCarsPlayerEntity>(playerPath, data);
  }
}

void BumperCarsManager::StartGame() {
  GamingManager<BumperCarsManager>::StartGame();
  _startTime = Now();
}

void BumperCarsManager::AddPlayer(BumperCarsPlayerEntity* entity) {
  if (entity == nullptr) return;
  // A seat that is already registered keeps its first car.
  if (_playerDic.Get(entity->playerIndex) == nullptr) _playerDic.Register(entity->playerIndex, entity);
  _survival.Register(entity->playerIndex, entity->teamIndex, entity->aiType);
  if (_bumperCarsView != nullptr) {
    _bumperCarsView->SetItemPos(entity->playerIndex, entity->transform()->position());
    _bumperCarsView->ShowItem(entity->playerIndex);
  }
}

void BumperCarsManager::Update() {
  if (!isGaming || _bumperCarsView == nullptr) return;
  // Out cars too: their bars are hidden and stay with them.
  for (const auto& [seat, car] : _playerDic.entries()) _bumperCarsView->SetItemPos(seat, car->transform()->position());
}

void BumperCarsManager::OnPlayerJoystickMove(int playerIndex, engine::Vector2 moveVector) {
  BumperCarsPlayerEntity* car = GetPlayer(playerIndex);
  if (!isGaming || car == nullptr) return;
  // Only the stick's direction counts: a half push and a full push hand the car the same unit
  // vector.
  car->Move(engine::Mathf::Normalized(moveVector));
}

void BumperCarsManager::OnPlayerJoystickUp(int playerIndex) {
  BumperCarsPlayerEntity* car = GetPlayer(playerIndex);
  if (!isGaming || car == nullptr) return;
  car->StopMove(0);
}

int BumperCarsManager::StrikeDamage(const std::string& part) const {
  if (part == "Head") return _tuning.attackHead;
  if (part == "Body") return _tuning.attackBody;
  if (part == "Tail") return _tuning.attackTail;
  return 0;
}

void BumperCarsManager::SetPlayerHp(int playerIndex, float hp) {
  if (_bumperCarsView != nullptr) _bumperCarsView->SetItemHp(playerIndex, hp);
}

void BumperCarsManager::CreateEffect(engine::Vector3 pos) {
  float now = Now();
  // The last spark time is shared by all cars, so several hits at once show one spark. With a last
  // spark at 9.9, a call at 10.0 is dropped (9.9 is not below 9.8) and one at 10.2 passes.
  if (!(_effectInvateTime < now - effectInterval)) return;
  EntityExtension::ShowEffect(context().entities(), sparkEffectName, pos, engine::Quat::Identity(), false);
  _effectInvateTime = now;
}

// Kept per striking seat and without repeats, so the list's size is the number of different
// opponents struck, however often each was hit.
void BumperCarsManager::AddCollisionPlayer(int playerIndex, int collisionPlayerIndex) {
  std::vector<int>& struck = collisionPlayerDic[playerIndex];
  if (std::find(struck.begin(), struck.end(), collisionPlayerIndex) == struck.end())
    struck.push_back(collisionPlayerIndex);
}

// Leaving out the current target makes a driver switch opponents: with the target at 5 and others
// at 20 and 40, the one at 20 is returned. Once no other living car is in range the old target
// comes back without a range or life check, so callers must test for null and isDeath themselves.
// On equal distances the car registered first wins.
BumperCarsPlayerEntity* BumperCarsManager::GetNearCar(const BumperCarsPlayerEntity* playerEntity,
                                                      BumperCarsPlayerEntity* targetCar) const {
  if (playerEntity == nullptr) return targetCar;
  // Only in two against two does a shared team spare a car; in other modes everyone else is an
  // opponent.
  const bool teams =
      cacheGamingData != nullptr && cacheGamingData->playerCountType == PlayerCountType::TwoPlayerVsTwoPlayer;
  float best = nearCarRange;
  BumperCarsPlayerEntity* answer = targetCar;
  const engine::Vector3 from = playerEntity->transform()->position();
  for (const auto& [seat, car] : _playerDic.entries()) {
    if (car == playerEntity) continue;
    if (teams && car->teamIndex == playerEntity->teamIndex) continue;
    if (targetCar != nullptr && seat == targetCar->playerIndex) continue;
    float distance = engine::Mathf::Distance(car->transform()->position(), from);
    if (distance < best && !car->isDeath()) {
      answer = car;
      best = distance;
    }
  }
  return answer;
}

void BumperCarsManager::RemovePlayer(BumperCarsPlayerEntity* entity) {
  // Only a car that SetOut accepts as newly out leads to an end test.
  if (entity == nullptr || !_survival.SetOut(entity->playerIndex, Now())) return;
  CheckResult();
}

// Does nothing once play has stopped, so cars that go out afterwards can't produce a second set of
// results.
void BumperCarsManager::CheckResult() {
  if (!isGaming) return;
  int winTeam = 0;
  if (!_survival.IsDecided(winTeam)) return;
  SurvivalRanking::Scoring scoring = SurvivalScoring(winTeam, _carCount);
  scoring.outWinnersScoreMatchTime = true;
  std::vector<GameResultData> rows = _survival.Results(scoring);
  // Team matches leave winPlayerIndex at 0, and with it both progress reports empty. It is set
  // before EndMatch so that it is in place for whatever the end of the match reads.
  if (!scoring.teams) {
    auto first = std::find_if(rows.begin(), rows.end(), [](const GameResultData& r) { return r.isWin; });
    if (first != rows.end() && first->playerIndex == 1) winPlayerIndex = 1;
  }
  EndMatch(rows, winTeam);
  CloseView();
}

void BumperCarsManager::AddUpdateAchievementData() {
  if (winPlayerIndex != 1 || cacheGamingData == nullptr ||
      cacheGamingData->playerCountType != PlayerCountType::OnePlayer)
    return;
  if (BumperCarsPlayerEntity* car = GetPlayer(1); car != nullptr && _tuning.maxHp > 0) {
    // ceil(HP / maximum x 100), in whole numbers.
    int percentage = (std::max(car->HP(), 0) * 100 + _tuning.maxHp - 1) / _tuning.maxHp;
    AddAchievenmentData(kAchievementHpLeft, 1, percentage);
  }
  // Winning without dealing a single strike counts too.
  if (collisonIndex <= 1) AddAchievenmentData(kAchievementFewStrikes, 1);
}

void BumperCarsManager::AddUpdateDailyTaskData() {
  // Unlike the achievements, these tasks don't ask for the one-player mode, only for an outright
  // win by seat 1.
  if (winPlayerIndex != 1) return;
  auto struck = collisionPlayerDic.find(1);
  // Exactly one opponent struck, any number of times; having struck nobody doesn't count.
  if (struck != collisionPlayerDic.end() && struck->second.size() == 1) {
    for (int task : kDailyTasksOneSeatStruck) AddDailyTaskData(task, 1);
  }
  for (int task : kDailyTasksKills) AddDailyTaskData(task, 1, killEnemy);
}

// Drops what belongs to one match. The tuning, the start points and the view pointer stay, since a
// restart uses them again.
void BumperCarsManager::ClearMatch() {
  _playerDic.HideAll();
  _survival.ClearSeats();
  _survival.ClearOut();
  _bumperCarsPlayerEntityDatas.clear();
  collisionPlayerDic.clear();
  winPlayerIndex = 0;
  collisonIndex = 0;
  killEnemy = 0;
}

// Old cars and counters go before the new cars register; otherwise AddPlayer would find the seats
// taken and keep the old cars. The base class's restart runs last, when the new field is complete.
void BumperCarsManager::GameRestart() {
  ClearMatch();
  _startTime = 0;
  if (cacheGamingData != nullptr) {
    FireControllerRelayout();
    OpenView();
    CreatePlayers();
  }
  GamingManager<BumperCarsManager>::GameRestart();
}

void BumperCarsManager::ExitGame() {
  ClearMatch();
  CloseView();
  GamingManager<BumperCarsManager>::ExitGame();
}

}  // namespace Vorn::Main

/*
 * Runs a match from entry to result. InitGame clears the last match, then opens the view, map and
 * shooters; shooters and bullets enter themselves through AddPlayer and AddPlayerBullet. Pads and
 * computer seats share the drag calls, which pass on to the shooter only while the match is
 * playing. Each death goes through OnPlayerDead, which builds the result rows once the outcome is
 * decided and starts the delayed end. Seat 1's shots and bounces are counted along the way for
 * achievements and daily tasks.
 */
#include "games/aim/TrajectoryMaster/TrajectoryMasterManager.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/math/Quat.h"
#include "engine/time/Time.h"
#include "games/aim/TrajectoryMaster/TrajectoryMasterBulletEntity.h"
#include "games/aim/TrajectoryMaster/TrajectoryMasterEntityData.h"
#include "games/aim/TrajectoryMaster/TrajectoryMasterMapEntity.h"
#include "games/aim/TrajectoryMaster/TrajectoryMasterPlayerEntity.h"
#include "games/aim/TrajectoryMaster/TrajectoryMasterTemplates.h"
#include "match/GameCommonUtils.h"
#include "match/MatchServices.h"
#include "match/events/GameExitEventArgs.h"
#include "match/events/GamePlayerDeathEventArgs.h"
#include "match/kit/MatchSeats.h"
#include "shell/UIFormId.h"

namespace Vorn::Main {

namespace {

constexpr int kViewFormId = static_cast<int>(UIFormId::TrajectoryMasterView);
// A clip emptied within this many seconds of its first shot counts for the fast-clip task.
constexpr float kFastClipSeconds = 2;

// Achievements and daily tasks this game reports.
constexpr int kAchievementFewShots = 21;
constexpr int kAchievementShots = 22;
constexpr int kAchievementBounces = 23;
constexpr int kDailyFastClip[] = {55, 56, 57};
constexpr int kDailyBounces[] = {58, 59, 60};

// A text set at run time (the toast of a match that cannot start).
std::string Text(const std::string& key) { return TrajectoryMasterManager::Context().GetText(key); }

}  // namespace

// Looks at the first entry alone; an empty list also means the match cannot start.
bool TrajectoryMasterManager::CanPlay() const { return !usableMaps.empty() && usableMaps.front(); }

// Dropping the cached data matters for later calls: GameRestart then opens no match, and the
// achievement and daily reports return at once. The exit event goes out last, after the state is
// reset.
void TrajectoryMasterManager::LeaveWithoutMap() {
  engine::Log::Error("TrajectoryMaster: map 1 is not usable; the match cannot start.");
  cacheGamingData = nullptr;
  isGaming = false;
  context().ShowMessage(Text("TrajectoryMaster/MapError"));
  context().Fire(this, GameExitEventArgs::Create());
}

void TrajectoryMasterManager::InitGame(const std::any& userData) {
  if (!CanPlay()) {
    LeaveWithoutMap();
    return;
  }
  GamingManager<TrajectoryMasterManager>::InitGame(userData);
  // Without match data there are no seats to build, so nothing is opened.
  if (cacheGamingData == nullptr) return;
  // The hidden manager serves the next entry: nothing of the last match may count in this one.
  ClearMatch();
  ClearCounters();
  OpenMatch();
}

// Expects a cleared match and non-null cacheGamingData. A view still open is closed first, so the
// new one starts from this match's data. _playerCount is set here because OnPlayerDead compares
// the deaths with it.
void TrajectoryMasterManager::OpenMatch() {
  if (context().HasUIForm(kViewFormId)) context().CloseUIForm(kViewFormId);
  context().OpenUIForm(kViewFormId, cacheGamingData);
  _playerCount = MatchSeats(*cacheGamingData).size();
  CreateMap();
  CreatePlayer();
}

// Seat 1 reads entry 0. A seat outside the table gets the wide range of -180 to 360 instead of an
// invalid read.
engine::Vector2 TrajectoryMasterManager::limitRotate(int playerIndex) const {
  const auto& limits = _tuning.limitRotate;
  if (playerIndex < 1 || playerIndex > static_cast<int>(limits.size())) return {-180, 360};
  return limits[static_cast<size_t>(playerIndex - 1)];
}

void TrajectoryMasterManager::CreateMap() {
  // The upper bound is mapCount + 1 so that the last map can be drawn too.
  _mapIndex = engine::Random::Range(1, TrajectoryMasterMapData::mapCount + 1);
  auto data = std::make_shared<TrajectoryMasterMapEntityData>();
  _mapEntityId = MatchEntities::Show<TrajectoryMasterMapEntity>(TrajectoryMasterTemplates::MapPath(_mapIndex), data);
  if (engine::Trace::enabled()) engine::Trace::Emit("trajectorymaster_map", {{"map", _mapIndex}});
}

// Places and headings follow the order of the seats, not their numbers: the first and third face
// yaw 0, the second and fourth 180. A seat beyond the table of points keeps the data's default
// position.
void TrajectoryMasterManager::CreatePlayer() {
  int i = 0;
  for (const Seat& seat : MatchSeats(*cacheGamingData)) {
    auto data = std::make_shared<TrajectoryMasterPlayerEntityData>();
    const auto& points = _tuning.createPlayerPoints;
    if (i < static_cast<int>(points.size())) data->SetPosition(points[static_cast<size_t>(i)]);
    data->SetRotation(engine::Quat::Euler(0, i % 2 == 0 ? 0.0f : 180.0f, 0));
    data->playerIndex = seat.index;
    data->aiType = seat.aiType;
    data->teamIndex = seat.team;
    MatchEntities::Show<TrajectoryMasterPlayerEntity>(TrajectoryMasterTemplates::PlayerPath(), data);
    ++i;
  }
}

void TrajectoryMasterManager::StartGame() {
  BaseGamingManager::StartGame();
  // Survival times in OnPlayerDead are measured from here.
  _startTime = Now();
}

// The first shooter registered for a seat stays; a second one with the same index is ignored.
void TrajectoryMasterManager::AddPlayer(TrajectoryMasterPlayerEntity* player) {
  if (player == nullptr || _playerDic.Get(player->playerIndex) != nullptr) return;
  _playerDic.Register(player->playerIndex, player);
}

// Only asks for the entity. The bullet joins the flying list when its own OnShow calls
// AddPlayerBullet.
void TrajectoryMasterManager::CreateBullet(TrajectoryMasterPlayerEntity* player) {
  auto data = std::make_shared<TrajectoryMasterBulletEntityData>();
  data->player = player;
  _bulletEntityIds.Show<TrajectoryMasterBulletEntity>(TrajectoryMasterTemplates::BulletPath(), data);
  if (engine::Trace::enabled() && player != nullptr)
    engine::Trace::Emit("trajectorymaster_shot", {{"seat", player->playerIndex}, {"left", player->CurrentBulletNum()}});
}

// Keeps two lists: by seat, for counts and for switching off at the end, and a flat one that
// StepBullets walks. Both are searched first, so adding a bullet twice doesn't step it twice.
void TrajectoryMasterManager::AddPlayerBullet(TrajectoryMasterBulletEntity* bullet) {
  std::vector<TrajectoryMasterBulletEntity*>& list = _playerBulletDic[bullet->playerIndex];
  if (std::find(list.begin(), list.end(), bullet) == list.end()) list.push_back(bullet);
  if (std::find(_flying.begin(), _flying.end(), bullet) == _flying.end()) _flying.push_back(bullet);
}

// The first call in a frame moves all flying bullets by its distance, which suits them all as they
// share one speed.
void TrajectoryMasterManager::StepBullets(float distance) {
  const int64_t frame = engine::Time::frameCount();
  if (frame == _bulletStepFrame) return;
  _bulletStepFrame = frame;
  // The pass works on a copy, because Apply can reach RemovePlayerBullet, which erases from
  // _flying. Entry i of _planned belongs to entry i of _stepping, so the two must be filled
  // together.
  _stepping.clear();
  _planned.clear();
  for (TrajectoryMasterBulletEntity* bullet : _flying) {
    if (!bullet->Flying()) continue;
    _stepping.push_back(bullet);
    _planned.push_back(bullet->Plan(distance, frame));
  }
  // A contact may end the match or this bullet; Apply skips a bullet no longer flying.
  for (size_t i = 0; i < _stepping.size(); ++i) _stepping[i]->Apply(_planned[i]);
}

// Finds the seat's list by the bullet's playerIndex, which therefore must not change between
// adding and removing.
void TrajectoryMasterManager::RemovePlayerBullet(TrajectoryMasterBulletEntity* bullet) {
  _bulletEntityIds.Remove(bullet->Id());
  _flying.erase(std::remove(_flying.begin(), _flying.end(), bullet), _flying.end());
  auto it = _playerBulletDic.find(bullet->playerIndex);
  if (it == _playerBulletDic.end()) return;
  it->second.erase(std::remove(it->second.begin(), it->second.end(), bullet), it->second.end());
}

// Null for a seat that has had no bullet since the last clear; an empty list once its bullets are
// gone. The pointer leads into the dictionary and ends with ClearMatch.
const std::vector<TrajectoryMasterBulletEntity*>* TrajectoryMasterManager::BulletsOf(int playerIndex) const {
  auto it = _playerBulletDic.find(playerIndex);
  return it == _playerBulletDic.end() ? nullptr : &it->second;
}

int TrajectoryMasterManager::bulletCount() const {
  size_t n = 0;
  for (const auto& [seat, list] : _playerBulletDic) n += list.size();
  return static_cast<int>(n);
}

void TrajectoryMasterManager::OnPlayerDragDown(int playerIndex, engine::Vector2 mousePoint) {
  if (!IsPlaying()) return;
  if (TrajectoryMasterPlayerEntity* player = GetPlayer(playerIndex)) player->StartTrajectory(mousePoint);
}

void TrajectoryMasterManager::OnPlayerDrag(int playerIndex, engine::Vector2 mousePoint) {
  if (!IsPlaying()) return;
  if (TrajectoryMasterPlayerEntity* player = GetPlayer(playerIndex)) player->SetAimPoint(mousePoint);
}

// The clip is read after Shoot. With a clip of 3, a count of 2 starts the clock; reaching 0 after
// 1.5 seconds sets inTime, after 2.5 seconds clears it. Seats other than 1 stop before the
// counters.
void TrajectoryMasterManager::OnPlayerDragUp(int playerIndex) {
  if (!IsPlaying()) return;
  TrajectoryMasterPlayerEntity* player = GetPlayer(playerIndex);
  if (player == nullptr) return;
  player->Shoot();
  if (playerIndex != 1) return;
  shootNum += 1;
  const float now = Now();
  if (player->CurrentBulletNum() == player->maxBulletNum - 1) {
    startShootTime = now;
  } else if (player->CurrentBulletNum() == 0) {
    inTime = now - startShootTime <= kFastClipSeconds;
  }
}

// The random point goes through OnPlayerDragDown, so a computer's press is handled just like a
// person's.
void TrajectoryMasterManager::OnAIAim(int playerIndex) {
  if (!IsPlaying()) return;
  const engine::Vector2 point{engine::Random::Range(aiAimMinX, aiAimMaxX), engine::Random::Range(aiAimMinY, aiAimMaxY)};
  OnPlayerDragDown(playerIndex, point);
}

void TrajectoryMasterManager::OnAIShoot(int playerIndex) {
  if (IsPlaying()) OnPlayerDragUp(playerIndex);
}

// Needs both a fast clip and a hit on an opponent. The done flag then holds until ClearCounters,
// and AddUpdateDailyTaskData reads it at the end.
void TrajectoryMasterManager::CheckDailyTask() {
  if (inTime && shootEnemy && !dailyTaskIsDone) {
    dailyTaskIsDone = true;
    inTime = false;
    shootEnemy = false;
  }
}

// Records each death and returns early while the match is undecided. _isGameOver turns away deaths
// that come after the result, such as from contacts later in the same bullet pass.
void TrajectoryMasterManager::OnPlayerDead(TrajectoryMasterPlayerEntity* player) {
  if (_isGameOver || player == nullptr || cacheGamingData == nullptr) return;
  _deathPlayerList.push_back(player);
  const int elapsed = ScoreMilliseconds(Now() - _startTime);
  context().Fire(this, GamePlayerDeathEventArgs::Create(player->playerIndex));
  if (engine::Trace::enabled())
    engine::Trace::Emit("trajectorymaster_death", {{"seat", player->playerIndex}, {"ms", elapsed}});
  // Scores are survival times in milliseconds.
  auto row = [](const TrajectoryMasterPlayerEntity* p, int rank, bool win, int score) {
    GameResultData r;
    r.rankid = rank;
    r.isWin = win;
    r.playerIndex = p->playerIndex;
    r.scoreType = GameScoreType::Time;
    r.playerScore = score;
    r.aiType = p->aiType;
    return r;
  };
  std::vector<GameResultData> rows;
  if (cacheGamingData->playerCountType == PlayerCountType::TwoPlayerVsTwoPlayer) {
    // A side's time is that of its first death; the side that lost both is beaten.
    _playerLiveTime.emplace(player->teamIndex, elapsed);
    // The first team met twice in the death list has lost both shooters. Deaths from teams 1, 2, 1
    // put 1 and 2 in the list, and the third death finds 1 there. 0 stands for no beaten team yet,
    // so team numbers have to start above it.
    std::vector<int> teams;
    int beaten = 0;
    for (const TrajectoryMasterPlayerEntity* dead : _deathPlayerList) {
      if (std::find(teams.begin(), teams.end(), dead->teamIndex) != teams.end()) {
        beaten = dead->teamIndex;
        break;
      }
      teams.push_back(dead->teamIndex);
    }
    if (beaten == 0) return;
    // Both losers get the side's first death time: deaths at 4000 and 9000 score 4000, since
    // emplace keeps the earlier entry. The winners get 9000 plus _winAddTime, a dead team-mate
    // included.
    for (const auto& [seat, p] : _playerDic.entries()) {
      if (p->teamIndex == beaten) {
        rows.push_back(row(p, 2, false, _playerLiveTime[beaten]));
      } else {
        rows.push_back(row(p, 1, true, elapsed + _winAddTime));
      }
    }
  } else {
    _playerLiveTime.emplace(player->playerIndex, elapsed);
    // With four players the match goes on until the third death.
    if (static_cast<int>(_deathPlayerList.size()) != _playerCount - 1) return;
    // Ranked by survival: the first out ranks last, the last out second.
    for (size_t k = 0; k < _deathPlayerList.size(); ++k) {
      const TrajectoryMasterPlayerEntity* dead = _deathPlayerList[k];
      // With four players, k = 0 gives rank 4 and k = 2 gives rank 2, leaving rank 1 to the
      // survivor.
      rows.push_back(row(dead, _playerCount - static_cast<int>(k), false, _playerLiveTime[dead->playerIndex]));
    }
    for (const auto& [seat, p] : _playerDic.entries()) {
      if (std::find(_deathPlayerList.begin(), _deathPlayerList.end(), p) != _deathPlayerList.end()) continue;
      rows.push_back(row(p, 1, true, elapsed + _winAddTime));
      if (p->playerIndex == 1) isPlayerWin = true;
    }
  }
  // Puts the winner first; the stable sort keeps team-mates of equal rank in the order they were
  // added.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const GameResultData& a, const GameResultData& b) { return a.rankid < b.rankid; });
  _rows = std::move(rows);
  // Set before GameOver, so a death during the shutdown cannot build a second result.
  _isGameOver = true;
  GameOver();
}

// Bullets are switched off, not hidden through HideObj, which would erase them from the very lists
// this loop walks. The result waits in _rows until the delay has passed.
void TrajectoryMasterManager::GameOver() {
  context().CloseUIForm(kViewFormId);
  for (auto& [seat, list] : _playerBulletDic) {
    for (TrajectoryMasterBulletEntity* bullet : list) bullet->SetActive(false);
  }
  CancelInvoke(gameOverInvoke);
  Invoke(gameOverInvoke, gameOverDelay, [this] { OnGameOver(); });
}

void TrajectoryMasterManager::OnGameOver() { EndMatch(_rows, 0); }

// The pending end is cancelled first, or a restart within the delay would end the new match with
// emptied rows. Entities are hidden before the lists are cleared. A map id of 0 means no map is
// shown, so calling this twice does no harm.
void TrajectoryMasterManager::ClearMatch() {
  CancelInvoke(gameOverInvoke);
  _playerDic.HideAll();
  _bulletEntityIds.HideAll();
  _playerBulletDic.clear();
  _flying.clear();
  _deathPlayerList.clear();
  _playerLiveTime.clear();
  _rows.clear();
  if (_mapEntityId != 0) MatchEntities::Hide(_mapEntityId);
  _mapEntityId = 0;
  _curMap = nullptr;
  _isGameOver = false;
}

// Kept apart from ClearMatch, though InitGame, GameRestart and ExitGame call both. It has to run
// before OpenMatch, as it also resets _mapIndex, which CreateMap draws.
void TrajectoryMasterManager::ClearCounters() {
  isPlayerWin = false;
  enemyDownBulletNum = 0;
  startShootTime = 0;
  shootNum = 0;
  reflectNum = 0;
  inTime = false;
  shootEnemy = false;
  dailyTaskIsDone = false;
  _mapIndex = 0;
}

// Plays again with the same cached data but a newly drawn map. Clearing comes first so that
// AddPlayer doesn't find the old shooters still holding their seats.
void TrajectoryMasterManager::GameRestart() {
  ClearMatch();
  ClearCounters();
  if (cacheGamingData != nullptr) {
    OpenMatch();
    FireControllerRelayout();
  }
  BaseGamingManager::GameRestart();
}

void TrajectoryMasterManager::ExitGame() {
  BaseGamingManager::ExitGame();
  if (context().HasUIForm(kViewFormId)) context().CloseUIForm(kViewFormId);
  ClearMatch();
  ClearCounters();
}

// Reports only when seat 1 has won. The few-shots achievement allows one shot per opponent: with
// four players, shootNum may be at most 3.
void TrajectoryMasterManager::AddUpdateAchievementData() {
  if (!isPlayerWin || cacheGamingData == nullptr) return;
  if (cacheGamingData->playerCountType == PlayerCountType::OnePlayer) {
    if (shootNum <= _playerCount - 1) AddAchievenmentData(kAchievementFewShots, 1);
    AddAchievenmentData(kAchievementShots, 1, shootNum);
  }
  AddAchievenmentData(kAchievementBounces, 1, reflectNum);
}

// Unlike the achievements, these don't require a win. The fast-clip tasks count in OnePlayer
// alone, while the bounce tasks count in any mode once a bullet has hit an opponent after at least
// one bounce.
void TrajectoryMasterManager::AddUpdateDailyTaskData() {
  if (cacheGamingData == nullptr) return;
  if (cacheGamingData->playerCountType == PlayerCountType::OnePlayer && dailyTaskIsDone) {
    for (int id : kDailyFastClip) AddDailyTaskData(id, 1);
  }
  if (reflectNum >= 1) {
    for (int id : kDailyBounces) AddDailyTaskData(id, 1, reflectNum);
  }
}

}  // namespace Vorn::Main

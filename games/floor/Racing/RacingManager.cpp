/*
 * Runs a race from set-up to results. InitGame opens the clocks' form, builds a random track and
 * then shows the cars on its start places; stick input goes to the seat's car while isGaming
 * holds. AddRacingRank collects the order in which seats finish each lap. The first completed run
 * opens a closing window, and GameOver ends the race when it runs out or when each car is done,
 * ranks the cars, stores a best time and passes the rows on. The achievement and daily task steps
 * read the winner and the lap lists.
 */
#include "games/floor/Racing/RacingManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/app/SettingComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "framework/VornString.h"
#include "games/floor/Racing/RacingPlayerEntity.h"
#include "games/floor/Racing/RacingPlayerEntityData.h"
#include "games/floor/Racing/RacingView.h"
#include "match/controller/FieldFit.h"
#include "match/events/GameExitEventArgs.h"
#include "match/kit/MatchResults.h"
#include "match/kit/MatchSeats.h"
#include "shell/UIFormId.h"

namespace Vorn::Main {

namespace {

constexpr int kViewFormId = static_cast<int>(UIFormId::RacingView);

// Progress ids this game counts.
constexpr int kAchievementComeback = 50;  // won without leading the last-but-one lap
constexpr int kAchievementClean = 51;     // won touching nothing but other cars
constexpr int kAchievementTrackWon = 52;  // a one-player win at Hard or Extra on a new track
constexpr int kAchievementBestBeaten = 59;
constexpr int kDailyTasksLedEveryLap[] = {121, 122, 123};
constexpr int kDailyTasksCarContacts[] = {124, 125, 126};

// A stored best beyond this (or not above zero) is no time a race can give: it counts as none.
constexpr float kLongestBest = 24 * 3600;

}  // namespace

std::string RacingManager::TrackKey(const char* format, int trackIndex) {
  return VornString::Format(format, trackIndex);
}

std::optional<float> RacingManager::StoredBest(int trackIndex) const {
  engine::SettingComponent* settings = context().settings();
  const std::string key = TrackKey(RacingBestScoreKey, trackIndex);
  if (settings == nullptr || !settings->HasSetting(key)) return std::nullopt;
  // The NaN fallback fails the finite check below, so a missing value cannot pass for a time.
  const float stored = settings->GetFloat(key, std::numeric_limits<float>::quiet_NaN());
  if (!std::isfinite(stored) || stored <= 0 || stored > kLongestBest) {
    engine::Log::Warning("Racing: the best time " + key + " is unreadable; it counts as none.");
    return std::nullopt;
  }
  return stored;
}

void RacingManager::LeaveWithoutTracks() {
  // No track, car or clock of the race shows: the player hears why and is back in the game list.
  engine::Log::Error("Racing: no track the race can use; the match is left.");
  // With the match data gone, GameRestart builds no track or cars.
  cacheGamingData = nullptr;
  isGaming = false;
  context().ShowMessage(context().GetText("Racing/TrackError"));
  context().Fire(this, GameExitEventArgs::Create());
}

void RacingManager::InitGame(const std::any& userData) {
  // Checked before the base set-up, so a match without tracks is left with nothing opened.
  if (_trackMaps.empty()) {
    LeaveWithoutTracks();
    return;
  }
  GamingManager<RacingManager>::InitGame(userData);
  if (cacheGamingData == nullptr) return;
  OpenView();
  // The track must stand before the cars: CreatePlayers takes the start poses from it and does
  // nothing without one.
  PlaceTrack();
  CreatePlayers();
  // One flag per track, indexed by the same id PlaceTrack gives the map; the settings fill in
  // tracks won in earlier matches.
  _playerOneWinMapArray.assign(_trackMaps.size(), false);
  if (engine::SettingComponent* settings = context().settings()) {
    for (size_t i = 0; i < _trackMaps.size(); ++i) {
      _playerOneWinMapArray[i] = settings->GetBool(TrackKey(RacingFinishMapKey, static_cast<int>(i)), false);
    }
  }
}

void RacingManager::OpenView() {
  // One instance of the form: a second open while it is open would be refused and keep the last
  // race's clocks, so it is closed first.
  CloseView();
  context().OpenUIForm(kViewFormId, cacheGamingData);
}

void RacingManager::CloseView() {
  if (context().HasUIForm(kViewFormId)) context().CloseUIForm(kViewFormId);
}

void RacingManager::CloseCountdown() {
  if (context().HasUIForm(countdownFormId)) context().CloseUIForm(countdownFormId);
}

bool RacingManager::PlaceTrack() {
  if (_trackMaps.empty()) return false;
  // The upper bound is exclusive, as the result indexes the list: five tracks give 0 to 4.
  const int index = context().random().Range(0, static_cast<int>(_trackMaps.size()));
  _currentTrackMap = RacingTrackMap::Build(_trackMaps[static_cast<size_t>(index)], transform());
  // The list index doubles as the track's id, which forms the keys of the stored best and the win
  // mark; reordering the tracks would attach old records to other tracks.
  _currentTrackMap->id = index;
  if (engine::Trace::enabled()) {
    engine::Trace::Emit("racing_track", {{"index", index}, {"name", _trackMaps[static_cast<size_t>(index)].name}});
  }
  std::vector<engine::Vector3> seats;
  for (engine::Transform* start : _currentTrackMap->startingPoint->playerTf) seats.push_back(start->position());
  const engine::Vector2 h = _currentTrackMap->fieldHalfSize;
  // The track with its walls stays clear of the seats' sticks and the pause button.
  FieldFit::Attach(gameObject(), {{-h.x, -h.y}, {h.x, h.y}}, seats);
  return true;
}

void RacingManager::CreatePlayers() {
  if (_currentTrackMap == nullptr) return;
  // Shown one after the other in seat order, each registering as it is shown: people's cars first.
  for (const Seat& s : MatchSeats(*cacheGamingData)) {
    auto data = std::make_shared<RacingPlayerEntityData>();
    data->PlayerIndex = s.index;
    data->gameAIType = s.aiType;
    if (engine::Transform* start = _currentTrackMap->GetPlayerPos(s.index)) {
      data->SetPosition(start->position());
      // Along the track: the start transform's own heading.
      data->SetRotation(start->rotation());
    }
    MatchEntities::Show<RacingPlayerEntity>(_playerEntityPath, data);
  }
}

void RacingManager::OnPlayerShow(RacingPlayerEntity* player) {
  if (player != nullptr) _playerEntityDic.Register(player->playerIndex(), player);
}

void RacingManager::StartGame() {
  GamingManager<RacingManager>::StartGame();
  _isShowCountdown = false;
  _racingRankList.clear();
}

void RacingManager::OnPlayerJoystickMove(int playerIndex, engine::Vector2 moveVector) {
  RacingPlayerEntity* car = GetPlayer(playerIndex);
  // A centred stick is ignored rather than taken as a stop; releasing it does that in
  // OnPlayerJoystickUp.
  if (!isGaming || engine::Mathf::IsZero(moveVector) || car == nullptr) return;
  // Only the direction counts: (0.3, 0.4) becomes (0.6, 0.8), so half a push steers like a full
  // one.
  car->Move(engine::Mathf::Normalized(moveVector));
}

void RacingManager::OnPlayerJoystickUp(int playerIndex) {
  RacingPlayerEntity* car = GetPlayer(playerIndex);
  if (!isGaming || car == nullptr) return;
  car->Stop();
}

const std::vector<engine::Transform*>& RacingManager::GetAIThroughPoints(AIThroughPointsType type) const {
  static const std::vector<engine::Transform*> none;
  return _currentTrackMap != nullptr ? _currentTrackMap->GetAIThroughPoints(type) : none;
}

const std::vector<engine::Vector3>& RacingManager::GetAILine(AIThroughPointsType type) const {
  static const std::vector<engine::Vector3> none;
  return _currentTrackMap != nullptr ? _currentTrackMap->GetAILine(type) : none;
}

void RacingManager::AddRacingRank(int round, int playerIndex) {
  // Holding one lap's list, a call for round 2 by seat 3 opens {3}, and seat 1 following makes it
  // {3, 1}. So the front of a list is the lap's leader, and a list has at least one entry.
  if (round >= 1 && static_cast<size_t>(round) <= _racingRankList.size()) {
    _racingRankList[static_cast<size_t>(round - 1)].push_back(playerIndex);
  } else {
    _racingRankList.push_back({playerIndex});
  }
}

void RacingManager::OnPlayerScoreChange(int playerIndex, float time) {
  if (racingView != nullptr) racingView->ChangeScore(playerIndex, static_cast<float>(ScoreMilliseconds(time)));
}

void RacingManager::OnPlayerRunCompleted() {
  if (!isGaming) return;
  // The first car home starts the window: the form and the delayed GameOver get the same time, so
  // they run out together. Later finishers fall through to the check below.
  if (!_isShowCountdown) {
    _isShowCountdown = true;
    context().OpenUIForm(countdownFormId, _countdownTime);
    Invoke(gameOverCall, _countdownTime, [this] { GameOver(); });
    return;
  }
  const int laps = RunLaps();
  for (const auto& [seat, car] : _playerEntityDic.entries()) {
    // One car short of its laps keeps the window open; with none short the race ends early and the
    // delayed call is dropped.
    if (car->Score() < laps) return;
  }
  CloseCountdown();
  CancelInvoke(gameOverCall);
  GameOver();
}

bool RacingManager::IsHuman(int playerIndex) const {
  const RacingPlayerEntity* car = GetPlayer(playerIndex);
  return car != nullptr && car->gameAIType() == GameAIType::NotAI;
}

void RacingManager::GameOver() {
  if (!isGaming) return;
  CloseCountdown();
  std::vector<RacingPlayerEntity*> cars;
  for (const auto& [seat, car] : _playerEntityDic.entries()) {
    car->GameOver(true);
    cars.push_back(car);
  }
  // Stable, so cars with equal times keep the order of the seat table.
  std::stable_sort(cars.begin(), cars.end(), [](const RacingPlayerEntity* a, const RacingPlayerEntity* b) {
    return a->CompletionTime() < b->CompletionTime();
  });
  const int laps = RunLaps();
  std::vector<GameResultData> rows;
  for (size_t k = 0; k < cars.size(); ++k) {
    GameResultData row;
    row.rankid = static_cast<int>(k) + 1;
    row.isWin = k == 0;
    row.playerIndex = cars[k]->playerIndex();
    row.scoreType = GameScoreType::Time;
    // A car short of its laps keeps its rank but scores 0, since its time is not that of a full
    // run.
    row.playerScore = cars[k]->Score() >= laps ? ScoreMilliseconds(cars[k]->CompletionTime()) : 0;
    row.aiType = cars[k]->gameAIType();
    rows.push_back(row);
  }
  _winPlayerIndex = cars.empty() ? 0 : cars.front()->playerIndex();
  // Runs before EndMatch so the record line and _bestBeaten are ready when the results go out.
  CheckBestScore();
  EndMatch(rows, _winPlayerIndex);
}

void RacingManager::CheckBestScore() {
  _bestBeaten = false;
  if (_currentTrackMap == nullptr) return;
  const int id = _currentTrackMap->id;
  std::optional<float> stored = StoredBest(id);
  std::optional<float> best;
  const int laps = RunLaps();
  for (const auto& [seat, car] : _playerEntityDic.entries()) {
    if (car->gameAIType() != GameAIType::NotAI || car->Score() < laps) continue;
    // Keeps the fastest full run by a person: 61.0 and 63.5 s give 61.0.
    if (!best || car->CompletionTime() < *best) best = car->CompletionTime();
  }
  bool isNew = false;
  // Only a person's finish can set a best; without one the stored best stands as it is.
  if (best && (!stored || *stored >= *best)) {
    // A first best is new but beats nothing. With 62.5 s stored, 61.0 s beats it, and so does a
    // tie at 62.5 s, since the test is >=.
    _bestBeaten = stored.has_value();
    if (engine::SettingComponent* settings = context().settings()) {
      settings->SetFloat(TrackKey(RacingBestScoreKey, id), *best);
    }
    stored = best;
    isNew = true;
  }
  // With no best at all there is no record line.
  if (stored) SetRecordScore(ScoreMilliseconds(*stored), isNew, GameScoreType::Time);
}

void RacingManager::AddUpdateAchievementData() {
  // Before the winner check, because a person can beat the best time and still lose to a computer
  // car.
  if (_bestBeaten) AddAchievenmentData(kAchievementBestBeaten, 1);
  const RacingPlayerEntity* winner = GetPlayer(_winPlayerIndex);
  if (winner == nullptr || !IsHuman(_winPlayerIndex)) return;
  // With three laps listed this reads index 1, the second lap; a race with fewer than two lists
  // has no such lap.
  if (_racingRankList.size() >= 2 && _racingRankList[_racingRankList.size() - 2].front() != _winPlayerIndex) {
    AddAchievenmentData(kAchievementComeback, 1);
  }
  if (winner->collisionMap == 0) AddAchievenmentData(kAchievementClean, 1);
  const GameAIType level = cacheGamingData != nullptr ? cacheGamingData->gameAIType : GameAIType::NotAI;
  const bool onePlayer = cacheGamingData != nullptr && cacheGamingData->playerCountType == PlayerCountType::OnePlayer;
  // Without a track the id becomes the flag count, which fails the range check below.
  const auto id =
      _currentTrackMap != nullptr ? static_cast<size_t>(_currentTrackMap->id) : _playerOneWinMapArray.size();
  if (onePlayer && _winPlayerIndex == 1 && (level == GameAIType::Hard || level == GameAIType::Extra) &&
      id < _playerOneWinMapArray.size() && !_playerOneWinMapArray[id]) {
    // The mark makes each track count once, and the setting carries it over to later matches.
    _playerOneWinMapArray[id] = true;
    AddAchievenmentData(kAchievementTrackWon, 1);
    if (engine::SettingComponent* settings = context().settings()) {
      settings->SetBool(TrackKey(RacingFinishMapKey, static_cast<int>(id)), true);
    }
  }
}

void RacingManager::AddUpdateDailyTaskData() {
  const RacingPlayerEntity* winner = GetPlayer(_winPlayerIndex);
  if (winner == nullptr || !IsHuman(_winPlayerIndex)) return;
  // all_of is true for an empty range, so a race without a counted lap is ruled out first.
  const bool ledEveryLap =
      !_racingRankList.empty() && std::all_of(_racingRankList.begin(), _racingRankList.end(), [this](const auto& lap) {
        return !lap.empty() && lap.front() == _winPlayerIndex;
      });
  if (ledEveryLap) {
    for (int task : kDailyTasksLedEveryLap) AddDailyTaskData(task, 1);
  }
  for (int task : kDailyTasksCarContacts) AddDailyTaskData(task, 1, winner->collisionPlayer);
}

// Shared by restart and exit: it hides the cars before it destroys the track, then clears the
// pointer so that the track's lines read as empty.
void RacingManager::ClearRace() {
  _playerEntityDic.HideAll();
  if (_currentTrackMap != nullptr) engine::GameObject::Destroy(_currentTrackMap->gameObject());
  _currentTrackMap = nullptr;
  _isShowCountdown = false;
  _racingRankList.clear();
  _winPlayerIndex = 0;
  _bestBeaten = false;
}

void RacingManager::GameRestart() {
  // A restart inside the finish window: the pending end and the 10 s countdown go, or the new race
  // would end seconds after its start (and the base's countdown would find the form still open).
  CancelInvoke(gameOverCall);
  CloseCountdown();
  ClearRace();
  if (cacheGamingData != nullptr) {
    FireControllerRelayout();
    OpenView();
    PlaceTrack();
    CreatePlayers();
  }
  // The base restart comes last, when the new track and cars already stand.
  GamingManager<RacingManager>::GameRestart();
}

void RacingManager::ExitGame() {
  // Cancelled first, so the delayed GameOver cannot fire into a match that is being left.
  CancelInvoke(gameOverCall);
  GamingManager<RacingManager>::ExitGame();
  ClearRace();
  CloseView();
}

}  // namespace Vorn::Main

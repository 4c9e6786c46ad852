/*
 * Runs a match from seating to result. InitGame and GameRestart seat the players and rack the
 * balls, StartGame opens the first turn through RoundPlay, and CheckRoundPlay settles a shot by
 * keeping the turn or passing it on. IsFoul and IsScore gather what happened during the shot, and
 * CheckRoundPlay reads and clears them, so it belongs after the balls have done their work.
 * AddScore counts the pots and ends the match through CheckGameEnd. A computer's shot goes from
 * AIPlay, after a wait, to DelayAIPlay and on to the shoot controller.
 */
#include "games/table/Pool/PoolManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "games/table/Pool/PoolAimer.h"
#include "games/table/Pool/PoolCueBall.h"
#include "games/table/Pool/PoolPlayerController.h"
#include "games/table/Pool/PoolRefereeController.h"
#include "games/table/Pool/PoolShootController.h"
#include "games/table/Pool/PoolTargetBallController.h"
#include "match/GameCommonUtils.h"
#include "match/GameTrunViewData.h"
#include "match/GamingData.h"
#include "match/MatchFormId.h"
#include "match/events/GamePauseEventArgs.h"
#include "match/events/ScoreChangeEventArgs.h"
#include "match/kit/MatchResults.h"
#include "match/kit/MatchSeats.h"
#include "shell/UIFormId.h"

namespace Vorn::Main {

namespace {

constexpr int kViewForm = static_cast<int>(UIFormId::PoolView);

// Drops the height and scales the rest to length 1: (3, 5, 4) becomes (0.6, 0, 0.8). A vector with
// almost no flat length gives exactly zero instead of a division by nearly nothing, and
// DelayAIPlay tests for that zero.
engine::Vector3 FlatUnit(const engine::Vector3& v) {
  engine::Vector3 d{v.x, 0, v.z};
  const float length = std::sqrt(d.x * d.x + d.z * d.z);
  return length > 0.00001f ? d / length : engine::Vector3(0);
}

}  // namespace

// ---- the match ----

void PoolManager::InitGame(const std::any& userData) {
  GamingManager<PoolManager>::InitGame(userData);
  if (cacheGamingData == nullptr) return;
  // Pool needs two seats; a match entered with one (a person and no computer seat) gets a
  // computer seat, so every ball of the rack has an owner.
  const int people = GameCommonUtils::GetRealPlayerCount(cacheGamingData->playerCountType);
  if (people + cacheGamingData->gameAINum < 2) {
    engine::Log::Warning("Pool: a match of " + std::to_string(people + cacheGamingData->gameAINum) +
                         " seat(s) is played with a computer seat added; the game needs two seats.");
    cacheGamingData->gameAINum = 2 - people;
    // NotAI is what marks a person's seat, so the added computer needs a real level.
    if (cacheGamingData->gameAIType == GameAIType::NotAI) cacheGamingData->gameAIType = GameAIType::Medium;
  }
  // The form and CreatePlayer both work from cacheGamingData, so they come after the seat count is
  // settled.
  context().OpenUIForm(kViewForm, cacheGamingData);
  CreatePlayer();
  GenerateTargetBalls();
  AIPower = PowerOf(cacheGamingData->gameAIType);
  if (m_shootController != nullptr) m_shootController->m_maxPower = _tuning.maxPower;
}

float PoolManager::PowerOf(GameAIType level) {
  switch (level) {
    case GameAIType::Easy:
      return 1;
    case GameAIType::Hard:
      return 3;
    default:
      return 2;
  }
}

PlayerCountType PoolManager::GetPlayerCountType() const {
  return cacheGamingData != nullptr ? cacheGamingData->playerCountType : PlayerCountType::OnePlayer;
}

// Entries already in the map are reused with their score back at 0. A std::map keeps its entries
// at fixed addresses, which _currentPlayerData relies on as it points into it.
void PoolManager::CreatePlayer() {
  MatchSeats seats(*cacheGamingData);
  _playerCount = seats.size();
  for (const Seat& s : seats) {
    PoolPlayerData& data = _playerDataDic[s.index];
    data.PlayerIndex = s.index;
    data.AIType = s.aiType;
    data.Score = 0;
    context().Fire(this, ScoreChangeEventArgs::Create(s.index, 0));
  }
}

void PoolManager::GenerateTargetBalls() {
  if (_targetBallController != nullptr) _targetBallController->GenerateBalls(_playerCount);
  // The score that wins: 8 for two seats, 5 for three, 4 for four. No seats gives 0 and avoids the
  // division by zero.
  _maxScore = _playerCount == 3 ? 5 : (_playerCount > 0 ? 16 / _playerCount : 0);
}

void PoolManager::StartGame() {
  GamingManager<PoolManager>::StartGame();
  // The ball is made whole before RoundPlay, which would otherwise take a shrunken ball for a
  // pocketed one.
  ResetCueBallPos();
  if (_cueBall != nullptr) _cueBall->SetActive(true);
  IsFoul = false;
  RoundPlay();
  if (m_playerController != nullptr) m_playerController->Enable();
}

PoolCueBall* PoolManager::CueBall() const {
  return _cueBall != nullptr ? _cueBall->GetComponent<PoolCueBall>() : nullptr;
}

bool PoolManager::CueBallPocketed() const {
  // Full size is a scale of 0.5, so the ball counts as pocketed from the first step of its
  // shrinking, not just once it has vanished. Changing the full scale means changing it here and
  // in ResetCueBallPos together.
  return _cueBall != nullptr && _cueBall->transform()->localScale().x < 0.5f;
}

void PoolManager::ResetCueBallPos() {
  if (_cueBall == nullptr) return;
  // The shrinking has to end before the scale is set, or it would pull the ball below 0.5 again
  // and CueBallPocketed would stay true.
  engine::TweenManager::Get().Kill(_cueBall->transform(), true);
  _cueBall->transform()->SetPosition(_cueBallOrgPos);
  _cueBall->transform()->SetLocalScale(engine::Vector3(0.5f));
}

// ---- turns ----

PoolPlayerData* PoolManager::GetNextPlayerData() {
  auto seat = [this](int index) -> PoolPlayerData* {
    auto it = _playerDataDic.find(index);
    return it != _playerDataDic.end() ? &it->second : nullptr;
  };
  int next = dicePlayerIndex;
  if (_currentPlayerData != nullptr) {
    switch (_currentPlayerData->PlayerIndex) {
      case 1:
        next = _playerCount < 4 ? 2 : 4;
        break;
      case 2:
        next = _playerCount < 3 ? 1 : 3;
        break;
      case 3:
        next = 1;
        break;
      case 4:
        next = 2;
        break;
      default:
        break;
    }
  }
  if (PoolPlayerData* p = seat(next)) return p;
  return seat(1);
}

void PoolManager::OpenTurnBanner() {
  GameTrunViewData turn;
  turn.countType = PlayerCountType::FourPlayer;
  turn.uiType = cacheGamingData->controllerUIType;
  turn.trunPlayerIndex = _currentPlayerData != nullptr ? _currentPlayerData->PlayerIndex : 1;
  turn.trunPlayerCount =
      GameCommonUtils::GetRealPlayerCount(cacheGamingData->playerCountType) + cacheGamingData->gameAINum;
  context().OpenUIForm(MatchFormId::GameTurnView, turn);
}

void PoolManager::RoundPlay() {
  // Has to come first: _currentPlayerData is still the seat that has just shot, and the ball's
  // small scale, the only sign of the pot, is wiped by ResetCueBallPos further down.
  if (_currentPlayerData != nullptr && _currentPlayerData->PlayerIndex == 1 && CueBallPocketed()) _whitehazard = true;
  // Closes the run of shots with which seat 1 kept the turn, saving its length before the count
  // starts again.
  _maxPleuelzahl = std::max(_maxPleuelzahl, _pleuelzahl);
  _pleuelzahl = 0;
  _currentPlayerData = GetNextPlayerData();
  if (_currentPlayerData == nullptr) return;
  ++_turnChanges;
  OpenTurnBanner();
  // Puts the pocketed cue ball back at once, its vanishing ended, so it is whole for the shot.
  if (CueBallPocketed()) ResetCueBallPos();
  if (bg != nullptr) bg->color = GameCommonUtils::GetPlayerColor(_currentPlayerData->PlayerIndex);
  if (PoolCueBall* cue = CueBall()) cue->ShowIndicator();
  if (engine::Trace::enabled()) {
    nlohmann::ordered_json fields{{"seat", _currentPlayerData->PlayerIndex}, {"computer", ComputerTurn()}};
    if (engine::Camera* camera = engine::Camera::main(); camera != nullptr && _cueBall != nullptr) {
      const engine::Vector3 p = camera->WorldToScreenPoint(_cueBall->transform()->position());
      fields["cue"] = {std::lround(p.x), std::lround(p.y)};
    }
    engine::Trace::Emit("pool_turn", fields);
  }
  if (ComputerTurn()) AIPlay();
  // Counts turns, not shots: a kept turn does not pass through here, so a win in a single turn
  // leaves this at 1.
  if (_currentPlayerData->PlayerIndex == 1) ++_playerRoundCount;
}

void PoolManager::CheckRoundPlay() {
  if (_currentPlayerData == nullptr) return;
  // A foul outranks a pot: a shot that pockets an own ball and also fouls loses the turn, and its
  // IsScore is dropped so it cannot count for the next seat.
  if (IsFoul) {
    IsFoul = false;
    IsScore = false;
    RoundPlay();
  } else if (IsScore) {
    IsScore = false;
    if (ComputerTurn()) AIPlay();
    if (PoolCueBall* cue = CueBall()) cue->ShowIndicator();
    if (_currentPlayerData->PlayerIndex == 1) ++_pleuelzahl;
  } else {
    RoundPlay();
  }
  // This is the seat at turn after the branches above. When seat 1 loses the turn, the pots of its
  // shot wait in _oneShootScore until the turn comes back to it; other seats' shots add nothing,
  // because AddScore counts there only when seat 1 shoots.
  if (_currentPlayerData != nullptr && _currentPlayerData->PlayerIndex == 1) {
    _maxOneShootScore = std::max(_maxOneShootScore, _oneShootScore);
    _oneShootScore = 0;
  }
}

bool PoolManager::ComputerTurn() const {
  if (_currentPlayerData == nullptr) return false;
  return _currentPlayerData->AIType != GameAIType::NotAI || _standIns.count(_currentPlayerData->PlayerIndex) > 0;
}

GameAIType PoolManager::TurnLevel() const {
  if (_currentPlayerData == nullptr) return GameAIType::NotAI;
  if (_currentPlayerData->AIType != GameAIType::NotAI) return _currentPlayerData->AIType;
  auto it = _standIns.find(_currentPlayerData->PlayerIndex);
  return it != _standIns.end() ? it->second : GameAIType::NotAI;
}

float PoolManager::TurnPower() const {
  if (_currentPlayerData != nullptr && _currentPlayerData->AIType != GameAIType::NotAI) return AIPower;
  return PowerOf(TurnLevel());
}

// ---- pots and the end ----

void PoolManager::AddScore(int playerIndex) {
  auto it = _playerDataDic.find(playerIndex);
  if (it == _playerDataDic.end()) {
    engine::Log::Warning("Pool: a ball of seat " + std::to_string(playerIndex) +
                         ", which is not in the match, was pocketed.");
    return;
  }
  const int shooter = _currentPlayerData != nullptr ? _currentPlayerData->PlayerIndex : 0;
  // The point goes to the ball's owner, but only the shooter's own ball keeps the turn. If seat 1
  // pockets a ball of seat 2, seat 2 gains the point and IsScore is left as it was.
  if (playerIndex == shooter) IsScore = true;
  if (playerIndex == 1 && shooter == 1) ++_oneShootScore;
  PoolPlayerData& owner = it->second;
  ++owner.Score;
  context().Fire(this, ScoreChangeEventArgs::Create(playerIndex, owner.Score));
  if (engine::Trace::enabled()) engine::Trace::Emit("pool_pot", {{"owner", playerIndex}, {"shooter", shooter}});
  CheckGameEnd();
}

void PoolManager::CheckGameEnd() {
  const bool reached = std::any_of(_playerDataDic.begin(), _playerDataDic.end(),
                                   [this](const auto& entry) { return entry.second.Score >= _maxScore; });
  // Balls may still drop after the winning one; the flag keeps them from ending the match a second
  // time.
  if (!reached || _isShowGameEnd) return;
  if (m_playerController != nullptr) m_playerController->Disable();
  std::vector<ScoreEntry> entries;
  for (const auto& [index, seat] : _playerDataDic) entries.push_back({index, seat.Score, seat.AIType});
  std::vector<GameResultData> rows = RankByScore(entries);
  _winPlayerIndex = rows.empty() ? 0 : rows.front().playerIndex;
  _isShowGameEnd = true;
  // A computer's shot may still be waiting out its delay, and must not be struck after the end.
  CancelInvoke(delayAIPlayInvoke);
  EndMatch(rows, 0);
}

bool PoolManager::IsMovingBall(const engine::GameObject* ball) {
  if (ball == nullptr) return false;
  const auto* body = ball->GetComponent<engine::Rigidbody>();
  if (body == nullptr) return false;
  const engine::Vector3 v = body->velocity();
  // Compares the squared speed, which spares a square root; the limit equals a speed of about
  // 0.00001. Spin is not looked at.
  return v.x * v.x + v.y * v.y + v.z * v.z >= 9.9999994e-11f;
}

bool PoolManager::IsBallsMoving_Calculate() const {
  if (IsMovingBall(_cueBall)) return true;
  if (_targetBallController == nullptr) return false;
  // Asked several times a frame: the rack's children are read in place.
  for (engine::Transform* child : _targetBallController->transform()->children())
    if (IsMovingBall(child->gameObject())) return true;
  return false;
}

void PoolManager::StopAllBalls() {
  auto stop = [](engine::GameObject* ball) {
    if (ball == nullptr) return;
    if (auto* body = ball->GetComponent<engine::Rigidbody>()) body->SetVelocity({0, 0, 0});
  };
  stop(_cueBall);
  if (_targetBallController != nullptr)
    for (engine::GameObject* ball : _targetBallController->Balls()) stop(ball);
}

// ---- the computer's shot ----

void PoolManager::AIPlay() {
  auto* referee = m_playerController != nullptr ? m_playerController->m_refereeController : nullptr;
  // The computer does not place the ball itself: a standing foul is ended at the referee and the
  // ball goes back to its spot before the aim is worked out.
  if ((referee != nullptr && referee->IsFoul()) || CueBallPocketed()) {
    if (referee != nullptr) referee->Restart();
    ResetCueBallPos();
  }
  // Cancelling first leaves one waiting shot however often this is called.
  CancelInvoke(delayAIPlayInvoke);
  Invoke(delayAIPlayInvoke, aiWait, [this] { DelayAIPlay(); });
}

void PoolManager::DelayAIPlay() {
  // The match may have ended or been cleared during the wait, so everything is checked again here.
  if (!isGaming || _currentPlayerData == nullptr || _targetBallController == nullptr || _cueBall == nullptr) return;
  const engine::Vector3 a = _targetBallController->GetAIHitPoint(_currentPlayerData->PlayerIndex, TurnLevel());
  if (_hitPoint != nullptr) _hitPoint->transform()->SetPosition(a);
  engine::Vector3 direction = FlatUnit(a - _cueBall->transform()->position());
  // An aim point on the cue ball itself would strike a shot that moves nothing, whose turn check
  // would never come: such a shot goes up the table instead.
  if (direction == engine::Vector3(0)) direction = {0, 0, 1};
  // A person's seat played by the stand-in wavers a little, as a hand does: with only the
  // computers' exact aim a table can fall into shots that repeat for ever.
  if (_currentPlayerData->AIType == GameAIType::NotAI) {
    const float turn = engine::Random::Range(-standInWaver, standInWaver) * 0.017453292f;
    // Turns the direction about the vertical axis and keeps its length at 1. The factor above
    // changes degrees to radians: 2 degrees is about 0.035, which takes (0, 0, 1) to about
    // (-0.035, 0, 0.999).
    direction = {direction.x * std::cos(turn) - direction.z * std::sin(turn), 0,
                 direction.x * std::sin(turn) + direction.z * std::cos(turn)};
  }
  if (m_shootController != nullptr) m_shootController->OnAIShoot(direction);
}

void PoolManager::SetStandIn(int playerIndex, GameAIType level) {
  const bool waiting = _standIns.count(playerIndex) == 0;
  _standIns[playerIndex] = level;
  // Handed the seat during its own turn before it has shot: it takes that shot too.
  if (waiting && isGaming && _currentPlayerData != nullptr && _currentPlayerData->PlayerIndex == playerIndex &&
      m_playerController != nullptr &&
      m_playerController->State() == PoolPlayerController::PlayerControllerState::Shooting &&
      !IsBallsMoving_Calculate()) {
    // Takes the shot away from the person before the computer's wait begins, so the two do not
    // both shoot.
    if (m_shootController != nullptr) m_shootController->Disable();
    AIPlay();
  }
}

// ---- pause ----

void PoolManager::SubscribeEvent() {
  BaseGamingManager::SubscribeEvent();
  _subscriptions.Add(context().events(), this, &PoolManager::OnGamePaused);
}

void PoolManager::UnsubscribeEvent() {
  BaseGamingManager::UnsubscribeEvent();
  _subscriptions.Clear();
}

void PoolManager::OnGamePaused(const GamePauseEventArgs& e) {
  if (isGaming && m_playerController != nullptr) m_playerController->Pause(e.isPause);
}

// ---- progression ----

void PoolManager::AddUpdateAchievementData() {
  // The first two achievements need a win by seat 1; the best single shot below is reported
  // whatever the result.
  if (_winPlayerIndex == 1) {
    if (!_whitehazard) AddAchievenmentData(kAchievementNoFoul, 1);
    if (_playerRoundCount <= 1) AddAchievenmentData(kAchievementOneTurn, 1);
  }
  AddAchievenmentData(kAchievementOneShot, 1, _maxOneShootScore);
}

void PoolManager::AddUpdateDailyTaskData() {
  for (int task : kTasksOneShot) AddDailyTaskData(task, 1, _maxOneShootScore);
  for (int task : kTasksRun) AddDailyTaskData(task, 1, _maxPleuelzahl);
}

// ---- restart and exit ----

void PoolManager::HideCueBall() {
  if (_cueBall == nullptr) return;
  if (auto* body = _cueBall->GetComponent<engine::Rigidbody>()) {
    body->SetVelocity({0, 0, 0});
    body->SetAngularVelocity({0, 0, 0});
  }
  _cueBall->SetActive(false);
}

void PoolManager::ClearMatch() {
  // A shot left waiting would otherwise fire into the next match.
  CancelInvoke(delayAIPlayInvoke);
  if (m_shootController != nullptr && m_shootController->m_aimer != nullptr) m_shootController->m_aimer->CancelAIAim();
  // With no current seat, GetNextPlayerData begins again from the dice's seat.
  _currentPlayerData = nullptr;
  if (_targetBallController != nullptr) _targetBallController->DestroyBalls();
  _winPlayerIndex = 0;
  _whitehazard = false;
  _oneShootScore = 0;
  _maxOneShootScore = 0;
  _playerRoundCount = 0;
  _pleuelzahl = 0;
  _maxPleuelzahl = 0;
  _turnChanges = 0;
  IsFoul = false;
  IsScore = false;
  HideCueBall();
}

void PoolManager::GameRestart() {
  ClearMatch();
  if (m_playerController != nullptr) {
    m_playerController->Disable();
    m_playerController->Restart();
  }
  CreatePlayer();
  GenerateTargetBalls();
  _isShowGameEnd = false;
  context().OpenUIForm(kViewForm, cacheGamingData);
  // Comes last, when the seats, the rack and the form are ready for the new match.
  BaseGamingManager::GameRestart();
}

void PoolManager::ExitGame() {
  BaseGamingManager::ExitGame();
  if (context().HasUIForm(kViewForm)) context().CloseUIForm(kViewForm);
  if (context().HasUIForm(MatchFormId::GameTurnView)) context().CloseUIForm(MatchFormId::GameTurnView);
  if (m_playerController != nullptr) m_playerController->Disable();
  // Must run before the seats are cleared, because it drops _currentPlayerData, which would
  // otherwise point at a destroyed entry.
  ClearMatch();
  // The entity is pooled: the next match may have other seats.
  _playerDataDic.clear();
  _standIns.clear();
}

}  // namespace Vorn::Main

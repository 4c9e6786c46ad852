/*
 * Builds the match in a chain and keeps its score: InitGame shows the map, the loaded map brings
 * in the paddles, and each loaded paddle brings in its ball. During play, stick input is turned
 * into movement along a rail, Update raises the ball speed step by step, and OnGoaled takes points
 * from the goal's owner. CheckGameResult ranks the seats by points kept and stores the winner that
 * the achievement and task reports read. Paddles and balls are found by seat number, counted from
 * 1, while the score and data lists are indexed from 0.
 */
#include "games/floor/TableSoccer/TableSoccerManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/time/Time.h"
#include "framework/VornDebug.h"
#include "framework/VornString.h"
#include "games/floor/TableSoccer/TableSoccerBallEntity.h"
#include "games/floor/TableSoccer/TableSoccerBallEntityData.h"
#include "games/floor/TableSoccer/TableSoccerMapEntity.h"
#include "games/floor/TableSoccer/TableSoccerMapEntityData.h"
#include "games/floor/TableSoccer/TableSoccerPlayerEntity.h"
#include "games/floor/TableSoccer/TableSoccerPlayerEntityData.h"
#include "games/floor/TableSoccer/TableSoccerView.h"
#include "match/events/ScoreChangeEventArgs.h"
#include "match/kit/MatchSeats.h"
#include "shell/UIFormId.h"

namespace Vorn::Main {

namespace {

constexpr int kViewFormId = static_cast<int>(UIFormId::TableSoccerView);

// Achievements and daily tasks this game reports.
constexpr int kAchievementCleanSheet = 44;
constexpr int kAchievementNobodyConceded = 45;
constexpr int kAchievementConceded = 46;
constexpr int kGoalTasks[] = {109, 110, 111};
// These are reported only while seat 1 conceded fewer points than the task's limit, whereas the
// goal tasks pass on the number of goals.
constexpr int kConcededTasks[] = {112, 113, 114};

}  // namespace

void TableSoccerManager::InitGame(const std::any& userData) {
  GamingManager<TableSoccerManager>::InitGame(userData);
  if (cacheGamingData == nullptr) return;
  // The seat count has to be known before ResetScores, which gives points to just these seats.
  // Four is also the size of the score list.
  _playerCount = std::clamp(MatchSeats(*cacheGamingData).size(), 1, 4);
  ResetScores();

  const TableSoccerTuning builtIn;
  const GameAIType level = cacheGamingData->gameAIType;
  const std::vector<float>* speeds = &_tuning.hardBallSpeeds;
  const std::vector<float>* fallback = &builtIn.hardBallSpeeds;
  if (level == GameAIType::Easy) speeds = &_tuning.easyBallSpeeds, fallback = &builtIn.easyBallSpeeds;
  if (level == GameAIType::Medium) speeds = &_tuning.mediumBallSpeeds, fallback = &builtIn.mediumBallSpeeds;
  _ballSpeeds = *speeds;
  if (_ballSpeeds.empty()) {
    // Without steps there is no step length and no first speed to read.
    engine::Log::Error("TableSoccer: no ball speed steps for this level; the built-in steps are used");
    _ballSpeeds = *fallback;
  }
  // Rounded down to whole seconds: 100 s over 6 steps gives 16 s a step, not 16.67. The list
  // cannot be empty here unless the built-in one is.
  _roundTime = std::floor(static_cast<float>(_tuning.countDownTime) / static_cast<float>(_ballSpeeds.size()));
  _curRoundIndex = 0;
  _curRoundTime = _roundTime;

  context().OpenUIForm(kViewFormId, cacheGamingData);
  // Shown last, because the paddles and balls that follow from the map read the speeds and the
  // step index set above.
  _mapEntityId = MatchEntities::Show<TableSoccerMapEntity>(mapPath, std::make_shared<TableSoccerMapEntityData>());
  Vorn::VornDebug::Info(TAG, "初始化游戏~");
}

void TableSoccerManager::ResetScores() {
  // All four entries exist whatever the seat count; with two seats, entries 3 and 4 stay at 0.
  _playerScores.assign(4, 0);
  for (int seat = 1; seat <= _playerCount; ++seat)
    _playerScores[static_cast<size_t>(seat - 1)] = _tuning.playerTotalScore;
}

void TableSoccerManager::OnMapLoaded(TableSoccerMapEntity* entity) {
  _mapEntity = entity;
  CreatePlayers();
}

void TableSoccerManager::CreatePlayers() {
  if (cacheGamingData == nullptr || _mapEntity == nullptr) return;
  for (const Seat& s : MatchSeats(*cacheGamingData, _playerCount)) {
    const int p = s.index;
    // A seat that already has its paddle is only put back, so calling this again does not show a
    // second one.
    if (TableSoccerPlayerEntity* paddle = GetPlayer(p)) {
      paddle->ResetPlayer();
      continue;
    }
    std::shared_ptr<TableSoccerPlayerEntityData> data;
    // Show data is kept by seat, seat p at p - 1. Appending fits this only while the seats come in
    // the order 1, 2, 3, 4.
    if (static_cast<int>(_playerEntityDatas.size()) >= p) {
      data = _playerEntityDatas[static_cast<size_t>(p - 1)];
    } else {
      data = std::make_shared<TableSoccerPlayerEntityData>();
      data->playerIndex = p;
      data->playerTeamIndex = s.team;
      data->aiType = s.aiType;
      // The paddle hangs under its seat's rail in the map, so its local x runs along that rail.
      // This is why the map has to be loaded first.
      data->SetParentEntityId(_mapEntity->Id());
      data->ParentTransformPath = Vorn::VornString::Format(TableSoccerMapEntity::railPathFormat, p);
      data->PlayerMoveSpeedScale = _tuning.playerMoveSpeedScale;
      _playerEntityDatas.push_back(data);
    }
    MatchEntities::Show<TableSoccerPlayerEntity>(playerPath, data);
  }
}

void TableSoccerManager::OnPlayerLoaded(int playerIndex, TableSoccerPlayerEntity* playerEntity) {
  // Registered before the ball is made: the ball's ResetBall looks the paddle up by seat for its
  // launch point and direction, and would get zero vectors without it.
  _playerEntityDic.Register(playerIndex, playerEntity);
  CreateBall(playerIndex, playerEntity);
}

// The list is read as Easy, Medium, then Hard, which also serves any other level or missing game
// data. A list too short for the level gives 0, a ball that does not spin.
float TableSoccerManager::RotateSpeed() const {
  const std::vector<float>& spins = _tuning.ballRotateSpeeds;
  size_t entry = 2;
  if (cacheGamingData != nullptr && cacheGamingData->gameAIType == GameAIType::Easy) entry = 0;
  if (cacheGamingData != nullptr && cacheGamingData->gameAIType == GameAIType::Medium) entry = 1;
  return entry < spins.size() ? spins[entry] : 0;
}

void TableSoccerManager::CreateBall(int playerIndex, TableSoccerPlayerEntity* playerEntity) {
  if (TableSoccerBallEntity* ball = GetBall(playerIndex)) {
    ball->ResetBall();
    return;
  }
  std::shared_ptr<TableSoccerBallEntityData> data;
  if (static_cast<int>(_ballEntityDatas.size()) >= playerIndex) {
    data = _ballEntityDatas[static_cast<size_t>(playerIndex - 1)];
  } else {
    data = std::make_shared<TableSoccerBallEntityData>();
    data->playerIndex = playerIndex;
    data->SetPosition(playerEntity->BallSpawnPosition());
    // The speed of the current step, not always the first.
    data->moveSpeed = _ballSpeeds.empty() ? 0 : _ballSpeeds[static_cast<size_t>(_curRoundIndex)];
    data->rotateSpeed = RotateSpeed();
    _ballEntityDatas.push_back(data);
  }
  MatchEntities::Show<TableSoccerBallEntity>(ballPath, data);
}

void TableSoccerManager::OnBallLoaded(int playerIndex, TableSoccerBallEntity* ballEntity) {
  _ballEntityDic.Register(playerIndex, ballEntity);
}

engine::Vector3 TableSoccerManager::GetBallSpawnPosition(int playerIndex) const {
  TableSoccerPlayerEntity* paddle = GetPlayer(playerIndex);
  return paddle != nullptr ? paddle->BallSpawnPosition() : engine::Vector3(0, 0, 0);
}

// The launch points opposite to the paddle's forward axis and is turned about the vertical by the
// paddle's place on its rail. At proportion 0 it goes straight out; at 0.5 it is turned by half of
// BallDegreeBoundary.
engine::Vector3 TableSoccerManager::GetBallMoveDegree(int playerIndex) const {
  TableSoccerPlayerEntity* paddle = GetPlayer(playerIndex);
  if (paddle == nullptr) return {0, 0, 0};
  engine::Vector3 back = -paddle->transform()->forward();
  float degrees = paddle->GetPositionProportion() * BallDegreeBoundary;
  return engine::Quat::AngleAxis(degrees, {0, 1, 0}) * back;
}

void TableSoccerManager::StartGame() {
  BaseGamingManager::StartGame();
  _curRoundIndex = 0;
  _curRoundTime = _roundTime;
  // Step times are dropped at the start of play, so those of the last match stay readable until
  // then.
  _stepTimes.clear();
  Vorn::VornDebug::Info(TAG,
                        Vorn::VornString::Format("游戏开始 - 弹球速度：{0}", _ballSpeeds.empty() ? 0 : _ballSpeeds[0]));
}

void TableSoccerManager::OnPlayerJoystickMove(int playerIndex, engine::Vector2 moveVector) {
  BaseGamingManager::OnPlayerJoystickMove(playerIndex, moveVector);
  if (!isGaming || playerIndex < 1 || playerIndex > 4) return;
  TableSoccerPlayerEntity* paddle = GetPlayer(playerIndex);
  if (paddle == nullptr) return;
  float length = engine::Mathf::Magnitude(moveVector);
  // Only the stick's direction counts, not how far it is pushed: (0.3, 0.4) becomes (0.6, 0.8). A
  // stick at rest gives 0 and with it a moveSpeed of 0.
  engine::Vector2 v = length > 1e-5f ? moveVector / length : engine::Vector2(0, 0);
  const float a = static_cast<float>(JoystickDirection[playerIndex - 1]) * engine::Mathf::Deg2Rad;
  const float turnedX = v.x * std::cos(a) - v.y * std::sin(a);
  // Only the part along the rail is kept. With (0.6, 0.8) and a seat turn of 90 degrees turnedX is
  // -0.8, so the paddle moves by +0.8; TableSoccerAI::Steer relies on this exact turn and sign.
  paddle->moveVector = {-turnedX, 0};
  paddle->moveSpeed = engine::Mathf::Magnitude(v);
}

void TableSoccerManager::Update() {
  if (!isGaming || _ballSpeeds.empty()) return;
  _curRoundTime -= engine::Time::deltaTime();
  if (_curRoundTime > 0) return;
  _curRoundTime = _roundTime;
  const int last = static_cast<int>(_ballSpeeds.size()) - 1;
  // The index stops at the last step. With speeds {4, 5, 6} and 20 s a step, the ball speed
  // becomes 5 after 20 s and 6 after 40 s, then stays there; later rounds add no step time.
  const int next = std::min(_curRoundIndex + 1, last);
  if (next != _curRoundIndex) _stepTimes.push_back(Now() - GetGameStartTime());
  _curRoundIndex = next;
  const float speed = _ballSpeeds[static_cast<size_t>(_curRoundIndex)];
  // This only sets the pending speed; each ball takes it at its next bounce or relaunch.
  for (const auto& [seat, ball] : _ballEntityDic.entries()) ball->ChangeSpeed(speed);
  Vorn::VornDebug::Info(TAG, Vorn::VornString::Format("弹球加速 - 速度：{0}", speed));
}

void TableSoccerManager::OnGoaled(int playerIndex, int ballIndex) {
  // Counts each goal of seat 1's ball, whoever owns the goal, so it comes before the test of the
  // goal's seat.
  if (ballIndex == 1) ++_playerGoalCount;
  // Only the goals of the match's seats keep points; a ball in another one is only relaunched.
  if (playerIndex < 1 || playerIndex > _playerCount) return;
  int& score = _playerScores[static_cast<size_t>(playerIndex - 1)];
  score -= 1;
  context().Fire(this, ScoreChangeEventArgs::Create(playerIndex, score));
}

int TableSoccerManager::GetScore(int playerIndex) const {
  if (playerIndex < 1 || playerIndex > static_cast<int>(_playerScores.size())) return 0;
  return _playerScores[static_cast<size_t>(playerIndex - 1)];
}

// Seats with equal points share a rank and the next lower score takes the following number. Points
// 5, 7, 7, 2 for seats 1 to 4 give the order 2, 3, 1, 4 with ranks 1, 1, 2, 3. Each row of rank 1
// is a win, but winner holds only one seat.
std::vector<GameResultData> TableSoccerManager::RankByPointsKept(const std::vector<Standing>& seats, int& winner) {
  std::vector<Standing> order = seats;
  std::stable_sort(order.begin(), order.end(), [](const Standing& a, const Standing& b) {
    return a.score != b.score ? a.score > b.score : a.playerIndex < b.playerIndex;
  });
  std::vector<GameResultData> rows;
  int rank = 0;
  winner = 0;
  for (size_t k = 0; k < order.size(); ++k) {
    if (k == 0 || order[k].score != order[k - 1].score) ++rank;
    GameResultData row;
    row.rankid = rank;
    row.isWin = rank == 1;
    row.playerIndex = order[k].playerIndex;
    row.scoreType = GameScoreType::Score;
    row.playerScore = order[k].score;
    row.aiType = order[k].aiType;
    rows.push_back(row);
    // Overwritten by each seat of rank 1, so the highest seat of a tie remains: 3 in the example.
    // Seat 1 is therefore the winner only when it is alone in front.
    if (rank == 1) winner = order[k].playerIndex;
  }
  return rows;
}

void TableSoccerManager::CheckGameResult() {
  if (!isGaming) return;  // the result is taken once per play
  std::vector<Standing> seats;
  for (int seat = 1; seat <= _playerCount; ++seat) {
    TableSoccerPlayerEntity* paddle = GetPlayer(seat);
    seats.push_back({seat, GetScore(seat), paddle != nullptr ? paddle->gameAIType() : GameAIType::NotAI});
  }
  // Stores the winner before the match ends, as the achievement and daily task methods depend on
  // it.
  std::vector<GameResultData> rows = RankByPointsKept(seats, _winPlayerIndex);
  EndMatch(rows, 0);
}

int TableSoccerManager::ConcededBySeatOne() const { return _tuning.playerTotalScore - GetScore(1); }

void TableSoccerManager::AddUpdateAchievementData() {
  if (_winPlayerIndex == 1) {
    if (ConcededBySeatOne() == 0) AddAchievenmentData(kAchievementCleanSheet, 1);
    AddAchievenmentData(kAchievementConceded, 1, ConcededBySeatOne());
  }
  // Every seat of the match kept all its points (the seats beyond the match hold none).
  bool nobodyConceded = true;
  for (int seat = 1; seat <= _playerCount; ++seat)
    nobodyConceded = nobodyConceded && GetScore(seat) == _tuning.playerTotalScore;
  // Kept outside the winner test: when two or more seats are level on full points,
  // RankByPointsKept names the highest seat, so seat 1 would not pass it.
  if (nobodyConceded) AddAchievenmentData(kAchievementNobodyConceded, 1);
}

void TableSoccerManager::AddUpdateDailyTaskData() {
  if (_winPlayerIndex != 1) return;
  for (int task : kGoalTasks) AddDailyTaskData(task, 1, _playerGoalCount);
  for (int task : kConcededTasks) {
    // The limit itself is already too many: with a limit of 3, conceding 2 counts and conceding 3
    // does not.
    if (ConcededBySeatOne() < context().progression().GetDailyTaskLimit(task)) AddDailyTaskData(task, 1);
  }
}

void TableSoccerManager::GameRestart() {
  ResetScores();
  // The paddles go back first, since each ball's ResetBall takes its place and direction from its
  // paddle.
  for (const auto& [seat, paddle] : _playerEntityDic.entries()) paddle->ResetPlayer();
  const float first = _ballSpeeds.empty() ? 0 : _ballSpeeds[0];
  for (const auto& [seat, ball] : _ballEntityDic.entries()) {
    // A ball between a goal and its relaunch stops waiting: it waits for the next start instead.
    ball->StopRelaunch();
    ball->ResetBall();
    // Sets the current and the pending speed, so no step of the last match carries over into the
    // first bounce.
    ball->SetSpeed(first);
  }
  _curRoundIndex = 0;
  _curRoundTime = _roundTime;
  if (auto* view = dynamic_cast<TableSoccerView*>(context().GetUIForm(kViewFormId))) view->ResetItem();
  _winPlayerIndex = 0;
  _playerGoalCount = 0;
  FireControllerRelayout();
  BaseGamingManager::GameRestart();
  Vorn::VornDebug::Info(TAG, "游戏重新开始");
}

void TableSoccerManager::ExitGame() {
  BaseGamingManager::ExitGame();
  _curRoundIndex = 0;
  _winPlayerIndex = 0;
  _playerGoalCount = 0;
  _curRoundTime = _roundTime;
  // Balls and paddles are hidden before the map that carries the rails.
  _ballEntityDic.HideAll();
  _playerEntityDic.HideAll();
  if (_mapEntityId != 0) MatchEntities::Hide(_mapEntityId);
  // With the id at 0, another exit does not hide the map again.
  _mapEntityId = 0;
  _mapEntity = nullptr;
  // Cleared so that the next match builds its show data anew from its own level, teams and tuning.
  _playerEntityDatas.clear();
  _ballEntityDatas.clear();
  context().CloseUIForm(kViewFormId);
}

// The foot of the perpendicular from p on the endless line through p1 and p2, not held between
// them: for (0, 0, 0), (4, 0, 0) and p = (6, 0, 3), t is 24 / 16 = 1.5 and the result (6, 0, 0).
// Two equal points define no line and give p1.
engine::Vector3 TableSoccerManager::GetProjectPoint(engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p) {
  engine::Vector3 d = p2 - p1;
  float dd = d.x * d.x + d.y * d.y + d.z * d.z;
  if (dd < std::numeric_limits<float>::min()) return p1;
  engine::Vector3 w = p - p1;
  float t = (d.x * w.x + d.y * w.y + d.z * w.z) / dd;
  return p1 + d * t;
}

// Measures each flying ball against the paddle's rail line and returns the foot point of the
// nearest: at distances 3, 1.5 and 2 the second ball's. Stopped balls are left out, and with none
// in flight the result is the world origin.
engine::Vector3 TableSoccerManager::GetCatchPoint(TableSoccerPlayerEntity* playerEntity) const {
  engine::Vector3 best{0, 0, 0};
  if (playerEntity == nullptr) return best;
  engine::Vector3 left = playerEntity->GetLeftPointWorldPosition();
  engine::Vector3 right = playerEntity->GetRightPointWorldPosition();
  float bestDistance = 0;
  for (int seat = 1; seat <= _playerCount; ++seat) {
    TableSoccerBallEntity* ball = GetBall(seat);
    if (ball == nullptr || ball->IsStop()) continue;
    engine::Vector3 at = ball->transform()->position();
    engine::Vector3 q = GetProjectPoint(left, right, at);
    float distance = engine::Mathf::Distance(at, q);
    // A bestDistance of 0 stands for no ball taken yet, so the first one is accepted at any
    // distance.
    if (bestDistance == 0 || distance < bestDistance) {
      best = q;
      bestDistance = distance;
    }
  }
  return best;
}

float TableSoccerManager::AIDeterminedTime(GameAIType aiType) const {
  const std::vector<float>& times = _tuning.aiDeterminedTime;
  size_t entry = aiType == GameAIType::Easy ? 0 : aiType == GameAIType::Medium ? 1 : 2;
  // The fallback works entry by entry: a list with only two times still supplies Easy and Medium,
  // and just the third comes from the built-in tuning.
  return entry < times.size() ? times[entry] : TableSoccerTuning{}.aiDeterminedTime[entry];
}

}  // namespace Vorn::Main

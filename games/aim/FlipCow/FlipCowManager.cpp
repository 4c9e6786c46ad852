/*
 * Runs a FlipCow match from set-up to exit. InitGame works out the number of seats and the team
 * mode, then sets the scores to zero and creates the cows, both of which depend on those two
 * values. Taps become kicks through the cow registry, while a point passes through PlayerAddScore,
 * which updates the score, the confetti and the leader's hat before it announces the new score.
 * CheckGameResult ranks the score table and ends the match. Restart reuses the registered cows;
 * exit hides them and gives the camera its old size back.
 */
#include "games/aim/FlipCow/FlipCowManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/render/Camera.h"
#include "games/aim/FlipCow/FlipCowMap.h"
#include "games/aim/FlipCow/FlipCowPlayerEntity.h"
#include "games/aim/FlipCow/FlipCowPlayerEntityData.h"
#include "match/EntityExtension.h"
#include "match/GameCommonUtils.h"
#include "match/events/ScoreChangeEventArgs.h"
#include "match/events/SetCountDownTimeEventArgs.h"
#include "match/kit/MatchResults.h"
#include "match/kit/MatchSeats.h"
#include "shell/UIFormId.h"

namespace Vorn::Main {

namespace {

constexpr int kViewFormId = static_cast<int>(UIFormId::FlipCowView);

// Progress ids this game reports.
constexpr int kAchievementNoScore = 8;
// This id also supplies the score limit for the daily tasks about the other seats' scores.
constexpr int kAchievementFewForOthers = 9;
constexpr int kAchievementScore = 10;
constexpr int kDailyTasksScore[] = {19, 20, 21};
constexpr int kDailyTasksFewForOthers[] = {22, 23, 24};

}  // namespace

void FlipCowManager::InitGame(const std::any& userData) {
  GamingManager<FlipCowManager>::InitGame(userData);
  // Without match data there are no seats to set up, so nothing more is done.
  if (cacheGamingData == nullptr) return;
  context().OpenUIForm(kViewFormId, cacheGamingData);
  if (engine::Transform* child = transform()->Find(mapName)) _map = child->gameObject()->GetComponent<FlipCowMap>();
  // A manager entered again is the one the last match left: its circle starts at the origin.
  if (_map != nullptr) _map->ReSetMap();
  // Both values must be set before InitPlayerScore picks the score keys and CreatePlayer picks the
  // start layout.
  _playerCount = MatchSeats(*cacheGamingData).size();
  _is2v2 = cacheGamingData->playerCountType == PlayerCountType::TwoPlayerVsTwoPlayer;
  isPlayerWin = false;
  _leader = 0;
  _playerScoreDic.clear();
  InitPlayerScore();
  CreatePlayer(*cacheGamingData);
}

void FlipCowManager::SetCameraOrientation(GameOrientation gameOrientation) {
  BaseGamingManager::SetCameraOrientation(gameOrientation);
  if (context().mainCamera() == nullptr) return;
  auto* camera = context().mainCamera()->gameObject()->GetComponent<engine::Camera>();
  if (camera == nullptr || !camera->orthographic) return;
  // Saved only once, so a second call does not take the enlarged size for the original.
  if (!_savedCameraSize) _savedCameraSize = camera->orthographicSize;
  // The field with its walls, room beside it for the clocks and below it for the pause button.
  const float halfWidth = _tuning.field.halfWidth + _tuning.field.wallThickness + 0.8f;
  const float halfHeight = _tuning.field.halfHeight + _tuning.field.wallThickness + 2.3f;
  const engine::Rect pixels = camera->pixelRect();
  float size = std::max(*_savedCameraSize, halfHeight);
  // The orthographic size is half the view's height, so the half width is converted by the
  // screen's shape: a half width of 4 on 1080 x 1920 pixels needs 4 x 1920 / 1080, about 7.1. The
  // largest of the three sizes wins, so the view never gets smaller than it was.
  if (pixels.width > 0 && pixels.height > 0) size = std::max(size, halfWidth * pixels.height / pixels.width);
  camera->orthographicSize = size;
}

void FlipCowManager::RestoreCamera() {
  if (!_savedCameraSize) return;
  if (context().mainCamera() != nullptr) {
    if (auto* camera = context().mainCamera()->gameObject()->GetComponent<engine::Camera>())
      camera->orthographicSize = *_savedCameraSize;
  }
  // Forgetting the size lets the next match save the camera's size afresh.
  _savedCameraSize.reset();
}

void FlipCowManager::FireScore(int key, int score) { context().Fire(this, ScoreChangeEventArgs::Create(key, score)); }

void FlipCowManager::InitPlayerScore() {
  const int keys = KeyedScores::KeyCount(_playerCount, _is2v2);
  for (int key = 1; key <= keys; ++key) {
    // Each key gets an entry even before it scores, so a side that ends on 0 still appears in the
    // ranking and in the leader search.
    _playerScoreDic.Slot(key) = 0;
    FireScore(key, 0);
  }
}

// Serves both set-up and restart: a seat with a registered cow is reset in place, and a seat
// without one gets new data and a new entity. Two seats use the two-player layout; other counts
// use the four-player one.
void FlipCowManager::CreatePlayer(const GamingData& gamingData) {
  const std::vector<engine::Vector3>& starts =
      _playerCount == 2 ? _tuning.twoPlayerPosition : _tuning.fourPlayerPosition;
  for (const Seat& seat : MatchSeats(gamingData)) {
    const size_t slot = static_cast<size_t>(seat.index - 1);
    if (FlipCowPlayerEntity* cow = GetPlayer(seat.index)) {
      // The start point of this match's layout (two cows or more).
      if (slot < _playerDatas.size() && slot < starts.size()) _playerDatas[slot]->startPos = starts[slot];
      cow->ResetGame();
      continue;
    }
    auto data = std::make_shared<FlipCowPlayerEntityData>();
    data->playerIndex = seat.index;
    data->aiType = seat.aiType;
    // A seat beyond the tuned start points begins at the origin.
    data->startPos = slot < starts.size() ? starts[slot] : engine::Vector3{0, 0, 0};
    // The list is indexed by seat, so it grows to fit: seat 4 needs slot 3 and therefore four
    // entries.
    if (_playerDatas.size() <= slot) _playerDatas.resize(slot + 1);
    _playerDatas[slot] = data;
    MatchEntities::Show<FlipCowPlayerEntity>(flipCowPlayerPath, data);
  }
}

void FlipCowManager::StartGame() {
  BaseGamingManager::StartGame();
  // The circle is set moving here, not in InitGame, so set-up alone does not start it.
  if (_map != nullptr) _map->StartMove();
}

void FlipCowManager::AddPlayerEntity(int playerIndex, FlipCowPlayerEntity* playerEntity) {
  // GetPlayer finds a cow only after this call; until then, taps for its seat are ignored.
  _playerEntityDic.Register(playerIndex, playerEntity);
}

void FlipCowManager::OnPlayerTouchDown(int playerIndex) {
  // A person's tap passes a zero speed, while OnAITouchDown passes on the speed it is given.
  if (FlipCowPlayerEntity* cow = GetPlayer(playerIndex)) cow->AddFore({0, 0});
  BaseGamingManager::OnPlayerTouchDown(playerIndex);
}

void FlipCowManager::OnAITouchDown(int playerIndex, engine::Vector2 speed) {
  if (FlipCowPlayerEntity* cow = GetPlayer(playerIndex)) cow->AddFore(speed);
}

void FlipCowManager::PlayerAddScore(int playerIndex) {
  // In two against two, seats 1 and 3 share key 1 and seats 2 and 4 share key 2; otherwise the key
  // is the seat.
  const int key = KeyedScores::KeyOf(playerIndex, _is2v2);
  int& score = _playerScoreDic.Slot(key);
  score += _tuning.addScore;
  // Copied out of the reference because the entries live in a vector, and growth there would leave
  // the reference dangling.
  const int newScore = score;
  // Confetti at the key's edge of the field, falling towards it.
  const bool twoTables = _playerEntityDic.entries().size() < 3 || _is2v2;
  const auto& positions = twoTables ? _tuning.twoPlayerEffectPosition : _tuning.fourPlayerEffectPosition;
  const auto& rotations = twoTables ? _tuning.twoPlayerEffectRotation : _tuning.fourPlayerEffectRotation;
  const size_t slot = static_cast<size_t>(key - 1);
  // A key without both a position and a rotation gets no confetti, but its point still counts.
  if (slot < positions.size() && slot < rotations.size()) {
    const bool down = twoTables ? key == 1 : key % 2 == 1;
    EntityExtension::ShowEffect(context().entities(), confettiEffectName, positions[slot],
                                engine::Quat::Euler(rotations[slot]), {2, 2, 2}, down ? 0.4f : -0.4f, false);
  }
  if (engine::Trace::enabled())
    engine::Trace::Emit("flipcow_score", {{"seat", playerIndex}, {"key", key}, {"score", newScore}});
  CheckFirstPlayer();
  FireScore(key, newScore);
}

void FlipCowManager::CheckFirstPlayer() {
  // Starting at -1 lets a score of 0 lead, so the first key is chosen even if no one has scored.
  int best = -1;
  int leader = 0;
  for (const auto& [key, score] : _playerScoreDic) {
    // The strict comparison gives a tie to the earlier entry: with key 1 and key 2 both on 3, key
    // 1 leads, even if key 2 wore the hat before.
    if (score > best) {
      best = score;
      leader = key;
    }
  }
  if (leader != _leader && engine::Trace::enabled()) engine::Trace::Emit("flipcow_hat", {{"key", leader}});
  _leader = leader;
  for (const auto& [seat, cow] : _playerEntityDic.entries()) {
    const int team = seat % 2 == 1 ? 1 : 2;
    // In team play both cows of the leading team wear the hat. Each cow is updated, which also
    // takes the hat off the previous leader.
    cow->ShowHat(_is2v2 ? leader == team : leader == seat);
  }
}

void FlipCowManager::CheckGameResult() {
  // A countdown that runs out while no match is in play must not produce a result.
  if (!isGaming) return;
  auto aiTypeOf = [this](int seat) {
    FlipCowPlayerEntity* cow = GetPlayer(seat);
    return cow != nullptr ? cow->aiType() : GameAIType::NotAI;
  };
  std::vector<GameResultData> rows;
  // Team play leaves isPlayerWin false, as set by InitGame or GameRestart, so no win-based
  // progress is reported for it.
  if (_is2v2) {
    SideScore odd{Score(1), {{1, 0, aiTypeOf(1)}, {3, 0, aiTypeOf(3)}}};
    SideScore even{Score(2), {{2, 0, aiTypeOf(2)}, {4, 0, aiTypeOf(4)}}};
    rows = RankSidesByScore(odd, even);
  } else {
    std::vector<ScoreEntry> entries;
    for (const auto& [key, score] : _playerScoreDic) entries.push_back({key, score, aiTypeOf(key)});
    rows = RankByScore(entries);
    // The flag follows the ranking's first row, so on a tied top score the order RankByScore gives
    // decides the win.
    isPlayerWin = !rows.empty() && rows.front().playerIndex == 1;
  }
  EndMatch(rows, 0);
}

// Key 1 is exempt and the limit is inclusive: with a limit of 2, scores of 9, 2 and 1 pass, but 9,
// 3 and 1 do not.
bool FlipCowManager::OthersAtMost(int limit) const {
  return std::all_of(_playerScoreDic.begin(), _playerScoreDic.end(),
                     [limit](const auto& entry) { return entry.first == 1 || entry.second <= limit; });
}

void FlipCowManager::AddUpdateAchievementData() {
  if (cacheGamingData == nullptr) return;
  const PlayerCountType mode = cacheGamingData->playerCountType;
  if (mode == PlayerCountType::OnePlayer) {
    const bool nobodyScored = std::all_of(_playerScoreDic.begin(), _playerScoreDic.end(),
                                          [](const auto& entry) { return entry.second == 0; });
    // This needs no win, and it counts key 1 as well: a single point by anyone rules it out.
    if (nobodyScored) AddAchievenmentData(kAchievementNoScore, 1);
    if (isPlayerWin && OthersAtMost(context().progression().GetAchievementLimit(kAchievementFewForOthers)))
      AddAchievenmentData(kAchievementFewForOthers, 1);
  }
  // Open to one-player and other matches without teams, as key 1 is then seat 1 alone.
  if (mode != PlayerCountType::TwoPlayerVsTwoPlayer && isPlayerWin) AddAchievenmentData(kAchievementScore, 1, Score(1));
}

void FlipCowManager::AddUpdateDailyTaskData() {
  if (!isPlayerWin || cacheGamingData == nullptr) return;
  // All three tasks receive the same score of seat 1.
  for (int task : kDailyTasksScore) AddDailyTaskData(task, 1, Score(1));
  if (cacheGamingData->playerCountType == PlayerCountType::OnePlayer &&
      OthersAtMost(context().progression().GetAchievementLimit(kAchievementFewForOthers))) {
    for (int task : kDailyTasksFewForOthers) AddDailyTaskData(task, 1);
  }
}

void FlipCowManager::GameRestart() {
  context().Fire(this, SetCountDownTimeEventArgs::Create(_tuning.countDownTime));
  FireControllerRelayout();
  // Cleared before InitPlayerScore refills the table, so no score carries over into the new round.
  _playerScoreDic.clear();
  isPlayerWin = false;
  _leader = 0;
  if (_map != nullptr) _map->ReSetMap();
  if (cacheGamingData != nullptr) {
    InitPlayerScore();
    // The cows are still registered at this point, so they are reset rather than created again.
    CreatePlayer(*cacheGamingData);
  }
  BaseGamingManager::GameRestart();
}

void FlipCowManager::ExitGame() {
  _playerEntityDic.HideAll();
  _playerDatas.clear();
  isPlayerWin = false;
  _leader = 0;
  _playerScoreDic.clear();
  if (_map != nullptr) _map->ReSetMap();
  context().CloseUIForm(kViewFormId);
  // The camera outlives the match, so its size has to be put back here.
  RestoreCamera();
  BaseGamingManager::ExitGame();
}

}  // namespace Vorn::Main

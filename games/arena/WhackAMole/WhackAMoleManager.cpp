/*
 * Runs a match from set-up to result. InitGame prepares the map, wave list, holes, scores and
 * heroes; Update then passes frame time to the wave scheduler and spawns rats for each row it
 * returns. Whacks arrive in AddScore, and CheckGameResult ranks the totals and keeps seat 1's
 * result for the progression reports. GameRestart clears the match and repeats the set-up with the
 * same map and waves. The holes' hasRat flags are what keeps two rats out of one hole.
 */
#include "games/arena/WhackAMole/WhackAMoleManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/time/Time.h"
#include "games/arena/WhackAMole/WhackAMoleMap.h"
#include "games/arena/WhackAMole/WhackAMoleMapHole.h"
#include "games/arena/WhackAMole/WhackAMolePlayerEntity.h"
#include "games/arena/WhackAMole/WhackAMolePlayerEntityData.h"
#include "games/arena/WhackAMole/WhackAMoleRatEntity.h"
#include "games/arena/WhackAMole/WhackAMoleRatEntityData.h"
#include "games/arena/WhackAMole/WhackAMoleView.h"
#include "match/kit/MatchResults.h"
#include "match/kit/MatchSeats.h"
#include "shell/UIFormId.h"

namespace Vorn::Main {

namespace {

constexpr int kViewFormId = static_cast<int>(UIFormId::WhackAMoleView);

// Progression ids this game reports.
constexpr int kOwnColourWhacks = 15;  // achievements
constexpr int kWinWithoutOwnColour = 16;
constexpr int kWinningScore = 17;
constexpr int kEveryColourTasks[] = {37, 38, 39};  // daily tasks
constexpr int kScoreTasks[] = {40, 41, 42};

}  // namespace

ArenaHero* WhackAMoleManager::Hero(int playerIndex) const { return GetHero(playerIndex); }

void WhackAMoleManager::InitGame(const std::any& userData) {
  ArenaGamingManager::InitGame(userData);
  // The match data is looked at only after the base class has run; without it nothing further is
  // set up.
  if (cacheGamingData == nullptr) return;
  if (map == nullptr) {
    if (engine::Transform* child = transform()->Find(mapName)) map = child->gameObject()->GetComponent<WhackAMoleMap>();
  }
  if (map != nullptr) map->Init(*cacheGamingData);
  whackAMoleWave =
      WaveScheduler::Choose(cacheGamingData->gameAIType, _tuning.easyWaves, _tuning.normalWaves, _tuning.hardWaves);
  // Only the first row's countdown counts for the match. A restart doesn't choose again, so this
  // value and the wave list carry over.
  _countDownTime = whackAMoleWave.empty() ? 0 : whackAMoleWave.front().countDownTime;
  OpenView();
  InitCreatePoint();
  InitPlayerScore();
  CreatePlayer();
}

void WhackAMoleManager::OpenView() { context().OpenUIForm(kViewFormId, cacheGamingData); }

// Also frees every hole. A restart depends on this, since ResetGame hides the rats without
// touching the hasRat flags.
void WhackAMoleManager::InitCreatePoint() {
  createPos.clear();
  if (map == nullptr) return;
  for (WhackAMoleMapHole* hole : map->whackAMoleMapHoles) {
    hole->CloseDoor();
    hole->SetHasRat(false);
    createPos.push_back(hole);
  }
}

// Each seat needs its zero entry here, because AddScore ignores a seat that has none.
void WhackAMoleManager::InitPlayerScore() {
  for (int seat = 1; seat <= HeroCount(); ++seat) {
    _playerScoreDic[seat] = 0;
    _playerHitRatTypeDic[seat].clear();
  }
}

void WhackAMoleManager::CreatePlayer() {
  for (const Seat& s : MatchSeats(*cacheGamingData, HeroCount())) {
    const int i = s.index - 1;
    auto data = std::make_shared<WhackAMolePlayerEntityData>();
    // A seat without a start point keeps the position its data was created with.
    if (static_cast<size_t>(i) < _playerPoints.size() && _playerPoints[static_cast<size_t>(i)] != nullptr) {
      data->SetPosition(_playerPoints[static_cast<size_t>(i)]->position());
    }
    // Seats 1 and 3 face 0 degrees, seats 2 and 4 face 180.
    data->SetRotation(engine::Quat::Euler(0, i % 2 == 0 ? 0.0f : 180.0f, 0));
    data->playerIndex = i + 1;
    data->aiType = static_cast<int>(s.aiType);
    MatchEntities::Show<WhackAMolePlayerEntity>(_playerPrePath, data);
  }
}

// The first hero registered for a seat stays; a later one for the same seat is ignored.
void WhackAMoleManager::AddPlayer(WhackAMolePlayerEntity* player) {
  if (player != nullptr && _playerDic.Get(player->playerIndex) == nullptr)
    _playerDic.Register(player->playerIndex, player);
}

void WhackAMoleManager::AddRatEntity(WhackAMoleRatEntity* rat) {
  if (std::find(allRatEntity.begin(), allRatEntity.end(), rat) == allRatEntity.end()) allRatEntity.push_back(rat);
}

void WhackAMoleManager::RemoveRatEntity(WhackAMoleRatEntity* rat) {
  auto it = std::find(allRatEntity.begin(), allRatEntity.end(), rat);
  if (it == allRatEntity.end()) return;
  // Taken off the list before hiding, so a second call for the same rat returns early and doesn't
  // hide it twice.
  allRatEntity.erase(it);
  MatchEntities::Hide(rat);
}

void WhackAMoleManager::Update() {
  if (!isGaming) return;
  if (const WhackAMoleWave* row = _waves.Step(engine::Time::deltaTime(), whackAMoleWave)) CreateRat(*row);
}

WhackAMoleMapHole* WhackAMoleManager::TakeFreeHole() {
  // Guards the loop below, which would never end with every hole taken. It also covers an empty
  // list, where none_of is true.
  if (std::none_of(createPos.begin(), createPos.end(), [](const WhackAMoleMapHole* h) { return !h->hasRat(); }))
    return nullptr;
  // Draws again until it hits a free hole, which gives each free hole the same chance. With 11 of
  // 12 taken that is 12 draws on average.
  for (;;) {
    WhackAMoleMapHole* hole =
        createPos[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(createPos.size())))];
    if (hole->hasRat()) continue;
    // Reserved at once, so the next rat of the same wave can't draw this hole.
    hole->SetHasRat(true);
    return hole;
  }
}

// The count is per colour: a diglettCount of 2 asks for 8 rats, in the order 1, 2, 3, 4, 1, 2, 3,
// 4. When the holes run out, the rats left over are dropped, not kept for later.
void WhackAMoleManager::CreateRat(const WhackAMoleWave& waveData) {
  for (int n = 0; n < waveData.diglettCount; ++n) {
    for (int colour = 1; colour <= 4; ++colour) {
      WhackAMoleMapHole* hole = TakeFreeHole();
      if (hole == nullptr) continue;
      auto data = std::make_shared<WhackAMoleRatEntityData>();
      data->hole = hole;
      data->playerIndex = colour;
      // The same facing as the hero of that seat number: 0 degrees for odd colours, 180 for even.
      data->SetRotation(engine::Quat::Euler(0, colour % 2 == 1 ? 0.0f : 180.0f, 0));
      data->timelag = waveData.timelag;
      data->showTime = waveData.showTime;
      MatchEntities::Show<WhackAMoleRatEntity>(ratPath, data);
    }
  }
}

// Adds points to a seat's total. A null rat still scores, but then the HUD isn't told and no
// colour is recorded.
void WhackAMoleManager::AddScore(int playerindex, int score, WhackAMoleRatEntity* ratEntity) {
  auto it = _playerScoreDic.find(playerindex);
  if (it == _playerScoreDic.end()) return;
  // Two points mark a whack of the hero's own colour; only seat 1 is counted, for the
  // achievements.
  if (playerindex == 1 && score == 2) ++hitSelfRatNum;
  it->second += score;
  if (_whackAMoleView != nullptr && ratEntity != nullptr) {
    // The HUD receives the new total, not the points gained: 2 points on top of 5 arrive as 7.
    _whackAMoleView->OnScoreChange(playerindex, it->second, ratEntity->transform()->position());
  }
  if (ratEntity != nullptr) _playerHitRatTypeDic[playerindex].push_back(ratEntity->playerIndex);
}

int WhackAMoleManager::Score(int playerIndex) const {
  auto it = _playerScoreDic.find(playerIndex);
  return it == _playerScoreDic.end() ? 0 : it->second;
}

// The pointer leads into the manager's own map and is void once ResetGame clears it; a seat
// without an entry gives nullptr.
const std::vector<int>* WhackAMoleManager::HitColours(int playerIndex) const {
  auto it = _playerHitRatTypeDic.find(playerIndex);
  return it == _playerHitRatTypeDic.end() ? nullptr : &it->second;
}

void WhackAMoleManager::CheckGameResult() {
  if (!isGaming) return;  // once per match
  std::vector<ScoreEntry> entries;
  for (const auto& [seat, total] : _playerScoreDic) {
    WhackAMolePlayerEntity* hero = GetHero(seat);
    // A seat whose hero is missing is still ranked, as a human one.
    entries.push_back({seat, total, hero != nullptr ? hero->gameAIType() : GameAIType::NotAI});
  }
  const std::vector<GameResultData> rows = RankByScore(entries);
  for (const GameResultData& row : rows) {
    // Seat 1's rank and score are stored here for the achievement and daily task reports, so they
    // must be in place before the match ends.
    if (row.playerIndex == 1) {
      isPlayerWin = row.rankid == 1;
      playerScore = row.playerScore;
    }
  }
  context().CloseUIForm(kViewFormId);
  EndMatch(rows, 0);
}

// Searches twice, own colour first: an own rat at distance 6 beats another colour at distance 1.
// Rats that can't be whacked are skipped, as are those 1000 or more away, and on a tie the one
// listed first wins.
WhackAMoleRatEntity* WhackAMoleManager::GetAIRat(int playerIndex, const engine::Transform* playerTrans) const {
  if (playerTrans == nullptr) return nullptr;
  const engine::Vector3 own = playerTrans->position();
  auto nearest = [&](bool ownColour) -> WhackAMoleRatEntity* {
    WhackAMoleRatEntity* best = nullptr;
    float bound = 1000;
    for (WhackAMoleRatEntity* rat : allRatEntity) {
      if (!rat->canclick || (ownColour && rat->playerIndex != playerIndex)) continue;
      float d = engine::Mathf::Distance(own, rat->transform()->position());
      if (d < bound) {
        bound = d;
        best = rat;
      }
    }
    return best;
  };
  if (WhackAMoleRatEntity* rat = nearest(true)) return rat;
  return nearest(false);
}

void WhackAMoleManager::ResetGame() {
  std::vector<WhackAMoleRatEntity*> rats;
  // The list is emptied before any rat is hidden, so a RemoveRatEntity call made while hiding
  // finds nothing and can't change the list being walked.
  rats.swap(allRatEntity);
  for (WhackAMoleRatEntity* rat : rats) MatchEntities::Hide(rat);
  _playerDic.HideAll();
  playerScore = 0;
  hitSelfRatNum = 0;
  isPlayerWin = false;
  _playerScoreDic.clear();
  _playerHitRatTypeDic.clear();
  _waves.Reset();
}

void WhackAMoleManager::GameRestart() {
  ArenaGamingManager::GameRestart();
  // Clearing has to come before the set-up below, or it would wipe the new scores and hide the new
  // heroes.
  ResetGame();
  if (cacheGamingData == nullptr) return;
  OpenView();
  InitCreatePoint();
  InitPlayerScore();
  CreatePlayer();
}

void WhackAMoleManager::ExitGame() {
  ArenaGamingManager::ExitGame();
  if (map != nullptr) map->ResetItem();
  createPos.clear();
  ResetGame();
  context().CloseUIForm(kViewFormId);
}

void WhackAMoleManager::AddUpdateAchievementData() {
  if (cacheGamingData == nullptr) return;
  int mode = static_cast<int>(cacheGamingData->playerCountType);
  if (mode < 1 || mode > 4) return;
  // Reported for a lost match too; the two reports after it need a win.
  AddAchievenmentData(kOwnColourWhacks, 1, hitSelfRatNum);
  if (!isPlayerWin) return;
  // Needs a win in which seat 1 never scored a 2-point whack.
  if (hitSelfRatNum == 0) AddAchievenmentData(kWinWithoutOwnColour, 1);
  AddAchievenmentData(kWinningScore, 1, playerScore);
}

void WhackAMoleManager::AddUpdateDailyTaskData() {
  if (cacheGamingData == nullptr || !isPlayerWin) return;
  int mode = static_cast<int>(cacheGamingData->playerCountType);
  if (mode < 1 || mode > 4) return;
  const std::vector<int>* colours = HitColours(1);
  bool everyColour = colours != nullptr;
  // Stops at the first colour missing: whacks of 1, 3, 3 and 4 fail at colour 2. The score tasks
  // below are reported either way.
  for (int colour = 1; colour <= 4 && everyColour; ++colour) {
    everyColour = std::find(colours->begin(), colours->end(), colour) != colours->end();
  }
  if (everyColour) {
    for (int task : kEveryColourTasks) AddDailyTaskData(task, 1);
  }
  for (int task : kScoreTasks) AddDailyTaskData(task, 1, playerScore);
}

}  // namespace Vorn::Main

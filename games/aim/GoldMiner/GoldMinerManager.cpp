/*
 * Carries a match from the item layout to the result rows and keeps the state that miners share.
 * Miners are shown from records kept here and register themselves through OnPlayerLoaded; from
 * then on taps go down to them and landed items come back through AddPlayerScore. Scores are
 * stored per key, which is a seat or, in two against two, a side. CheckGameResult ranks them and
 * notes the winner, whose miner the achievement and daily task reports then read, so those must
 * run before the miners are reset.
 */
#include "games/aim/GoldMiner/GoldMinerManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/core/Transform.h"
#include "games/aim/GoldMiner/GoldMinerItemEntity.h"
#include "games/aim/GoldMiner/GoldMinerPlayerEntity.h"
#include "games/aim/GoldMiner/GoldMinerPlayerEntityData.h"
#include "games/aim/GoldMiner/GoldMinerTemplates.h"
#include "match/GameCommonUtils.h"
#include "match/events/ScoreChangeEventArgs.h"
#include "match/events/SetCountDownTimeEventArgs.h"
#include "match/kit/MatchResults.h"
#include "match/kit/MatchSeats.h"
#include "shell/UIFormId.h"

namespace Vorn::Main {

namespace {

constexpr int kViewFormId = static_cast<int>(UIFormId::GoldMinerView);

constexpr int kAchievementGoldOnly = 32;
constexpr int kAchievementGems = 33;
constexpr int kDailyTasksGems[] = {79, 80, 81};
constexpr int kDailyTasksBoomStone[] = {82, 83, 84};

}  // namespace

// If the base leaves no cached match data, nothing is opened or created.
void GoldMinerManager::InitGame(const std::any& userData) {
  GamingManager<GoldMinerManager>::InitGame(userData);
  if (cacheGamingData == nullptr) return;
  context().OpenUIForm(kViewFormId, cacheGamingData);
  _is2v2 = cacheGamingData->playerCountType == PlayerCountType::TwoPlayerVsTwoPlayer;
  _winPlayerIndex = 0;
  ShowMap();
  // Mode and seat count must both be set before InitPlayerScore, which derives the number of keys
  // from them.
  _playerCount = MatchSeats(*cacheGamingData).size();
  _playerScoreDic.clear();
  InitPlayerScore();
  CreatePlayer(*cacheGamingData);
}

// With no layouts in the tuning, whatever is placed now stays.
void GoldMinerManager::ShowMap() {
  if (_tuning.itemMap.empty()) return;
  PlaceLayout(static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_tuning.itemMap.size()))));
}

// The old layout goes before the index is checked, so an index out of range leaves the match with
// no layout and currentLayout() at -1.
void GoldMinerManager::PlaceLayout(size_t index) {
  DestroyMap();
  if (index >= _tuning.itemMap.size()) return;
  engine::Transform* content = transform()->Find(mapContentName);
  // Without a content node the layout hangs directly under the manager.
  if (content == nullptr) content = transform();
  _currentMap = GoldMinerTemplates::BuildLayout(_tuning.itemMap[index], content);
  _currentLayout = static_cast<int>(index);
  if (engine::Trace::enabled()) engine::Trace::Emit("goldminer_layout", {{"layout", _currentLayout}});
}

void GoldMinerManager::DestroyMap() {
  if (_currentMap != nullptr) engine::GameObject::Destroy(_currentMap);
  _currentMap = nullptr;
  _currentLayout = -1;
}

// An item on a hook has been moved under that hook, so it no longer shows up among the layout's
// children.
std::vector<GoldMinerItemEntity*> GoldMinerManager::GetAllItems() const {
  std::vector<GoldMinerItemEntity*> items;
  if (_currentMap == nullptr) return items;
  for (GoldMinerItemEntity* item : _currentMap->GetComponentsInChildren<GoldMinerItemEntity>(false)) {
    // Skips items already marked as destroyed that the search still returns.
    if (!item->gameObject()->IsDestroyed()) items.push_back(item);
  }
  return items;
}

// Each key gets its entry up front, so a seat that never scores still has a row in the result.
void GoldMinerManager::InitPlayerScore() {
  const int keys = KeyedScores::KeyCount(_playerCount, _is2v2);
  for (int key = 1; key <= keys; ++key) {
    _playerScoreDic.Slot(key) = 0;
    context().Fire(this, ScoreChangeEventArgs::Create(key, 0));
  }
}

// A seat whose miner is already registered is reset instead of shown a second time.
void GoldMinerManager::CreatePlayer(const GamingData& gamingData) {
  for (const Seat& seat : MatchSeats(gamingData)) {
    if (GoldMinerPlayerEntity* miner = GetPlayer(seat.index)) {
      miner->ResetPlayer();
      continue;
    }
    // Seats count from 1 and slots from 0: seat 3 needs slot 2, and the resize fills skipped slots
    // with null.
    const size_t slot = static_cast<size_t>(seat.index - 1);
    if (_goldMinerPlayerEntityDatas.size() <= slot) _goldMinerPlayerEntityDatas.resize(slot + 1);
    std::shared_ptr<GoldMinerPlayerEntityData>& data = _goldMinerPlayerEntityDatas[slot];
    // A record already in its slot is used again unchanged; ExitGame drops them all.
    if (data == nullptr) {
      data = std::make_shared<GoldMinerPlayerEntityData>();
      data->playerIndex = seat.index;
      data->playerTeamIndex = seat.team;
      data->aiType = seat.aiType;
      // The tuning holds four placements (checked at load).
      const GoldMinerTuning::Placement& place = _tuning.playerPositions[slot % _tuning.playerPositions.size()];
      data->position = place.position;
      data->rotationY = place.rotationY;
    }
    // The miner registers from its OnShow, so GetPlayer finds it only after that.
    MatchEntities::Show<GoldMinerPlayerEntity>(_goldMinerPlayerPath, data);
  }
}

// The first miner of a seat stays; a later call for the same seat changes nothing.
void GoldMinerManager::OnPlayerLoaded(int playerIndex, GoldMinerPlayerEntity* entity) {
  if (GetPlayer(playerIndex) == nullptr) _playerEntityDic.Register(playerIndex, entity);
}

std::string GoldMinerManager::GetHookIcon(int playerIndx) const {
  // An empty list must leave here, since the clamp below would get an upper bound of -1.
  if (_tuning.hookSpriteList.empty()) return "";
  const size_t n = _tuning.hookSpriteList.size();
  // The index counts from 0. With three sprites, 5 gives the last and -1 the first.
  return _tuning.hookSpriteList[static_cast<size_t>(std::clamp(playerIndx, 0, static_cast<int>(n) - 1))];
}

void GoldMinerManager::OnPlayerTouchDown(int playerIndex) {
  if (!isGaming) return;
  if (GoldMinerPlayerEntity* miner = GetPlayer(playerIndex)) miner->StartStretch();
}

// In two against two team mates add to one shared entry, and the event carries that key with the
// new total, not the points added.
void GoldMinerManager::AddPlayerScore(int playerIndex, int addScore) {
  const int key = KeyedScores::KeyOf(playerIndex, _is2v2);
  int& score = _playerScoreDic.Slot(key);
  score += addScore;
  if (engine::Trace::enabled())
    engine::Trace::Emit("goldminer_score", {{"seat", playerIndex}, {"key", key}, {"score", score}});
  context().Fire(this, ScoreChangeEventArgs::Create(key, score));
}

void GoldMinerManager::CheckGameResult() {
  if (!isGaming) return;
  auto aiTypeOf = [this](int seat) {
    // A seat without a miner counts as a human one.
    GoldMinerPlayerEntity* miner = GetPlayer(seat);
    return miner != nullptr ? miner->PlayerAIType() : GameAIType::NotAI;
  };
  std::vector<GameResultData> rows;
  if (_is2v2) {
    // Odd seats form one side and even seats the other, under keys 1 and 2; the members' own
    // scores are given as 0.
    SideScore odd{Score(1), {{1, 0, aiTypeOf(1)}, {3, 0, aiTypeOf(3)}}};
    SideScore even{Score(2), {{2, 0, aiTypeOf(2)}, {4, 0, aiTypeOf(4)}}};
    rows = RankSidesByScore(odd, even);
  } else {
    std::vector<ScoreEntry> entries;
    // Outside two against two a key is a seat number, so it also finds the miner.
    for (const auto& [key, score] : _playerScoreDic) entries.push_back({key, score, aiTypeOf(key)});
    rows = RankByScore(entries);
  }
  // Noted before EndMatch, because the reports look up the winner by this field; 0 stands for no
  // winner.
  _winPlayerIndex = rows.empty() ? 0 : rows.front().playerIndex;
  EndMatch(rows, _winPlayerIndex);
}

// Reports only when the winning seat is a human one.
void GoldMinerManager::AddUpdateAchievementData() {
  GoldMinerPlayerEntity* winner = GetPlayer(_winPlayerIndex);
  if (winner == nullptr || winner->PlayerAIType() != GameAIType::NotAI) return;
  const auto& landed = winner->catchedItemTypes;
  if (std::all_of(landed.begin(), landed.end(), [](GoldMinerItemType t) { return t == GoldMinerItemType::Gold; }))
    AddAchievenmentData(kAchievementGoldOnly, 1);
  const int gems = static_cast<int>(std::count(landed.begin(), landed.end(), GoldMinerItemType::Gem));
  // The gem count is reported even when it is 0.
  AddAchievenmentData(kAchievementGems, 1, gems);
}

void GoldMinerManager::AddUpdateDailyTaskData() {
  GoldMinerPlayerEntity* winner = GetPlayer(_winPlayerIndex);
  if (winner == nullptr || winner->PlayerAIType() != GameAIType::NotAI) return;
  const auto& landed = winner->catchedItemTypes;
  const int gems = static_cast<int>(std::count(landed.begin(), landed.end(), GoldMinerItemType::Gem));
  for (int task : kDailyTasksGems) AddDailyTaskData(task, 1, gems);
  if (winner->BoomDestroyStone) {
    for (int task : kDailyTasksBoomStone) AddDailyTaskData(task, 1);
  }
}

// Destroying the layout does not reach items hanging on hooks, so the miners drop theirs in
// ResetPlayer. The score entries are gone afterwards and need InitPlayerScore before the next
// match.
void GoldMinerManager::ResetGame() {
  DestroyMap();
  for (const auto& [seat, miner] : _playerEntityDic.entries()) miner->ResetPlayer();
  _playerScoreDic.clear();
}

void GoldMinerManager::GameRestart() {
  context().Fire(this, SetCountDownTimeEventArgs::Create(_tuning.countDownTime));
  FireControllerRelayout();
  // Must precede the new scores and the new layout, which it would otherwise wipe. The base
  // restarts last, when both are in place.
  ResetGame();
  _winPlayerIndex = 0;
  InitPlayerScore();
  ShowMap();
  BaseGamingManager::GameRestart();
}

void GoldMinerManager::ExitGame() {
  // Needs the miners still registered, so it runs before they are hidden. Their records are
  // released after that, as each miner keeps a plain pointer to its own.
  ResetGame();
  _playerEntityDic.HideAll();
  _goldMinerPlayerEntityDatas.clear();
  context().CloseUIForm(kViewFormId);
  BaseGamingManager::ExitGame();
}

}  // namespace Vorn::Main

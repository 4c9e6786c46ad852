/*
 * Ranks the games per player count and picks the next one to play. Init copies the static tables
 * into owned GameSelectInfo objects and files raw pointers to them in one list per player count. A
 * match start shifts weights across the whole list, a match end raises only the game played, and
 * the lists are re-sorted when they are asked for, not when a weight changes. Weights, flags and
 * the last game are written to settings as they change, so a new instance resumes from them.
 */
#include "match/selection/GameSelectManager.h"

#include <algorithm>

#include "engine/app/SettingComponent.h"
#include "engine/core/Random.h"
#include "match/GameCommonUtils.h"
#include "match/GamingComponent.h"
#include "match/events/GameEnterEventArgs.h"
#include "match/selection/GameSelectTables.h"

namespace Vorn::Main {

std::unique_ptr<GameSelectManager>& GameSelectManager::Slot() {
  static std::unique_ptr<GameSelectManager> instance;
  return instance;
}

GameSelectManager& GameSelectManager::Instance() {
  auto& slot = Slot();
  if (!slot) {
    // The constructor is private, so std::make_unique could not call it.
    slot.reset(new GameSelectManager());
    slot->Init();
  }
  return *slot;
}

const MatchServices*& GameSelectManager::ServicesSlot() {
  static const MatchServices* services = nullptr;
  return services;
}

void GameSelectManager::ResetInstance(const MatchServices* services) {
  // Destroying the instance also frees its GameSelectInfo objects, so pointers and lists obtained
  // earlier must not be used afterwards. The services pointer is kept without ownership and has to
  // outlive its use here.
  Slot().reset();
  ServicesSlot() = services;
}

const MatchServices& GameSelectManager::Services() {
  return ServicesSlot() != nullptr ? *ServicesSlot() : MatchServices::OfScene();
}

GameSelectManager::GameSelectManager() = default;

void GameSelectManager::Init() {
  if (const auto& s = GameSelectTables::Sortinfo) {
    _maxIndex = s->MaxIndex;
    _firstAdd = s->FirstAdd;
    _gameAdd = s->GameAdd;
    _continueAdd = s->ContinueAdd;
    _minMinus = s->MinMinus;
    _minus = s->Minus;
    _sameAdd = s->SameAdd;
    _typeAdd = s->TypeAdd;
    _hot = s->Hot;
  }
  // Indexing alone creates the entry, so counts 1 to 6 have a list even if no game is offered for
  // them; GetInfoByPlayType then returns an empty list, not nullptr.
  for (int t = 1; t <= 6; ++t) _gameSelectInfoDic[static_cast<PlayerCountType>(t)];
  for (const GameSelectTables::GameInfoRow& row : GameSelectTables::GameInfo) {
    auto info = std::make_unique<GameSelectInfo>();
    info->gameID = row.Id;
    info->Name = row.Name;
    info->Icon = row.Icon;
    info->Type1 = row.Type1;
    info->Type2 = row.Type2;
    info->Type3 = row.Type3;
    // Needs gameID, which is part of the settings key, and must precede the NEW line, which drops
    // the badge once the game was started in any player count.
    info->InitFirstGame();
    info->NEW = row.NEW && info->isFirstGame;
    info->maxIndex = _maxIndex;
    info->SetIndex(row.Index[0], row.Index[1], row.Index[2], row.Index[3], row.Index[4], row.Index[5]);
    for (int t = 1; t <= 6; ++t) {
      // Membership follows the table column, not the weight, so a game whose stored weight has
      // sunk to 0 stays listed. The raw pointer remains valid when the owning vector grows, since
      // only the unique_ptr moves.
      if (row.Index[t - 1] != 0) _gameSelectInfoDic[static_cast<PlayerCountType>(t)].push_back(info.get());
    }
    _gameSelectInfos.push_back(std::move(info));
  }
  if (Services().settings() != nullptr) {
    _lastGameID = Services().settings()->GetInt(lastGameIDKey, 0);
    _lastType = static_cast<PlayerCountType>(Services().settings()->GetInt(lastTypeKey, 1));
  }
}

GameSelectInfo* GameSelectManager::FindInfo(int gameID) {
  for (auto& info : _gameSelectInfos) {
    if (info->gameID == gameID) return info.get();
  }
  return nullptr;
}

void GameSelectManager::SortList(std::vector<GameSelectInfo*>& list, PlayerCountType type) const {
  // Weights 30, 50 and 50 for ids 7, 3 and 9 give the order 9, 3, 7.
  std::stable_sort(list.begin(), list.end(), [type](const GameSelectInfo* a, const GameSelectInfo* b) {
    const int wa = a->GetGameIndex(type), wb = b->GetGameIndex(type);
    if (wa != wb) return wa > wb;
    return a->gameID > b->gameID;
  });
}

const std::vector<GameSelectInfo*>* GameSelectManager::GetInfoByPlayType(PlayerCountType type) {
  auto it = _gameSelectInfoDic.find(type);
  if (it == _gameSelectInfoDic.end()) return nullptr;
  // The rows are one buffer shared by all player counts: GetItemData describes the latest
  // successful call, and an unknown type leaves the earlier rows in place.
  _gameData.clear();
  SortList(it->second, type);
  for (GameSelectInfo* info : it->second) {
    _gameData.push_back(GameSelectData{info->gameID, type, info->Icon});
    info->TrySetHot(type, _hot);
  }
  return &it->second;
}

void GameSelectManager::SetGameIndexInStart(GameID id, PlayerCountType type) {
  const int gameID = static_cast<int>(id);
  GameSelectInfo* game = FindInfo(gameID);
  if (game == nullptr) return;
  // The played game's new weight is built up in this local and written near the end. With weight
  // 100, FirstAdd 20 and ContinueAdd 5, a first start of the game that was also played last gives
  // 125.
  int index = game->GetGameIndex(type);
  if (game->TrySetFirstGame(type)) index += _firstAdd;
  // Compares with the previous match, so it has to run before _lastGameID is overwritten below.
  // Only the id counts; the player count may differ.
  if (_lastGameID == gameID) index += _continueAdd;
  auto it = _gameSelectInfoDic.find(type);
  if (it != _gameSelectInfoDic.end()) {
    for (GameSelectInfo* other : it->second) {
      // The limit is tested before the change, so a weight can end below it: with _minMinus 10 and
      // _minus -3, 11 becomes 8 and then stays there.
      if (other != game && other->GetGameIndex(type) > _minMinus) {
        other->SetCacheGameIndex(other->GetGameIndex(type) + _minus, type);
      }
    }
  }
  for (int m = 1; m <= 6; ++m) {
    const auto mode = static_cast<PlayerCountType>(m);
    if (mode != type) game->SameAdd(mode, _sameAdd);
  }
  if (it != _gameSelectInfoDic.end()) {
    for (int category : {game->Type1, game->Type2, game->Type3}) {
      // 0 marks an unused category slot; without the skip, games would count as related merely for
      // having an empty slot too.
      if (category == 0) continue;
      for (GameSelectInfo* g : it->second) {
        if (g->Type1 == category || g->Type2 == category || g->Type3 == category) {
          // Runs once per matching category, so a game sharing two of them gains _typeAdd twice.
          g->SetCacheGameIndex(g->GetGameIndex(type) + _typeAdd, type);
        }
      }
    }
  }
  // Must follow the category loop, which also raised the played game itself: the prepared index
  // replaces that result, so the game takes no _typeAdd from its own categories.
  game->SetCacheGameIndex(index, type);
  _lastGameID = gameID;
  _lastType = type;
  if (Services().settings() != nullptr) {
    Services().settings()->SetInt(lastGameIDKey, _lastGameID);
    Services().settings()->SetInt(lastTypeKey, static_cast<int>(_lastType));
  }
}

void GameSelectManager::SetGameIndexInEnd(GameID id, PlayerCountType type) {
  if (GameSelectInfo* game = FindInfo(static_cast<int>(id)))
    game->SetCacheGameIndex(game->GetGameIndex(type) + _gameAdd, type);
}

int GameSelectManager::GetGameIndex(GameID id, PlayerCountType type) {
  const GameSelectInfo* game = FindInfo(static_cast<int>(id));
  return game != nullptr ? game->GetGameIndex(type) : 0;
}

void GameSelectManager::QuickGameStart() {
  // Set before the enter event is fired, so handlers of the event already find the flag.
  if (Services().gaming() != nullptr) Services().gaming()->SetIsRandomGame(true);
  if (_lastGameID != 0) {
    Services().Fire(this, GameEnterEventArgs::Create(static_cast<GameID>(_lastGameID), _lastType,
                                                     GetStoredDifficulty(_lastGameID)));
    return;
  }
  auto it = _gameSelectInfoDic.find(PlayerCountType::OnePlayer);
  if (it == _gameSelectInfoDic.end() || it->second.empty()) return;
  // Weights may have moved since the last sort, and front() is the top game only after sorting.
  SortList(it->second, PlayerCountType::OnePlayer);
  Services().Fire(this, GameEnterEventArgs::Create(static_cast<GameID>(it->second.front()->gameID),
                                                   PlayerCountType::OnePlayer, GameAIType::Medium));
}

std::shared_ptr<GamingData> GameSelectManager::GetRandomGame() {
  auto it = _gameSelectInfoDic.find(_lastType);
  if (it == _gameSelectInfoDic.end() || it->second.empty()) return nullptr;
  const auto& list = it->second;
  const int n = static_cast<int>(list.size());
  GameSelectInfo* pick = list.front();
  if (n > 1) {
    pick = list[engine::Random::Range(0, n - 1)];
    // Drawing the game just played falls back to the end of the list. A list with one game skips
    // the draw and returns that game even if it was the last one.
    if (pick->gameID == _lastGameID) pick = list.back();
  }
  auto data = std::make_shared<GamingData>();
  data->gameID = static_cast<GameID>(pick->gameID);
  data->playerCountType = _lastType;
  data->gameAIType = GetStoredDifficulty(pick->gameID);
  return data;
}

int GameSelectManager::GetFavoriteGame() const {
  int best = 0, favourite = 1;
  for (const auto& info : _gameSelectInfos) {
    for (int w : info->GameIndex) {
      // Compares single weights, not sums over the player counts. The strict test lets the earlier
      // game in table order win a tie, and with no weight above 0 the result is id 1.
      if (w > best) {
        best = w;
        favourite = info->gameID;
      }
    }
  }
  return favourite;
}

bool GameSelectManager::GetExtraLevelIsUnlock(int gameID) const {
  return Services().settings() != nullptr &&
         Services().settings()->GetBool("ExtraLevelIsUnlock" + std::to_string(gameID), false);
}

void GameSelectManager::SetExtraLevelIsUnlock(int gameID, bool isUnlock) {
  if (Services().settings() != nullptr)
    Services().settings()->SetBool("ExtraLevelIsUnlock" + std::to_string(gameID), isUnlock);
}

bool GameSelectManager::UnlockExtralLevel(int gameID) {
  // A balance of exactly 2000 is enough; with 1999 the call returns before anything is charged or
  // unlocked.
  if (Services().GetGold() < UnlockExtraPrice) return false;
  Services().MenuAnalytics("OnInsightGoldCostEvent gold_cost 2 " + std::to_string(gameID) + " 0 0 0");
  Services().CostGold(UnlockExtraPrice);
  SetExtraLevelIsUnlock(gameID, true);
  return true;
}

GameAIType GameSelectManager::GetStoredDifficulty(int gameID) {
  // Without settings the answer is Medium; with settings but no entry for the game it is the enum
  // value 2.
  if (Services().settings() == nullptr) return GameAIType::Medium;
  return static_cast<GameAIType>(Services().settings()->GetInt(GameCommonUtils::GameDifficultyKey(gameID), 2));
}

void GameSelectManager::SetStoredDifficulty(int gameID, GameAIType type) {
  if (Services().settings() != nullptr)
    Services().settings()->SetInt(GameCommonUtils::GameDifficultyKey(gameID), static_cast<int>(type));
}

std::string GameSelectManager::AINumKey(int gameID, PlayerCountType type) {
  return GameCommonUtils::GameAINumKey(gameID, type);
}

}  // namespace Vorn::Main

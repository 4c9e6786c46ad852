/*
 * Keeps one game's weights and first-play flags in step with settings. SetIndex loads the weights,
 * preferring stored values to the table columns, and SameAdd changes them through
 * SetCacheGameIndex, which caps and stores them. gameID and maxIndex must be set beforehand,
 * because the keys contain the id and the cap starts at 0.
 */
#include "match/selection/GameSelectInfo.h"

#include <algorithm>

#include "engine/app/SettingComponent.h"
#include "match/selection/GameSelectManager.h"

namespace Vorn::Main {

namespace {

bool InRange(PlayerCountType type) {
  const int t = static_cast<int>(type);
  return t >= 1 && t <= 6;
}

}  // namespace

// Both placeholders must occur in the format: for a missing one find returns npos and replace
// throws.
std::string GameSelectInfo::Key(const char* format, PlayerCountType type, int gameID) {
  std::string key(format);
  const std::string first = "{0}", second = "{1}";
  key.replace(key.find(first), first.size(), ToString(type));
  key.replace(key.find(second), second.size(), std::to_string(gameID));
  return key;
}

void GameSelectInfo::InitFirstGame() {
  isFirstGame = true;
  for (int t = 1; t <= 6; ++t) {
    if (!IsFirstGame(static_cast<PlayerCountType>(t))) {
      isFirstGame = false;
      break;
    }
  }
}

bool GameSelectInfo::IsFirstGame(PlayerCountType type) const {
  if (GameSelectManager::Services().settings() == nullptr) return true;
  // A flag that was never stored reads as true, so only started player counts need an entry.
  return GameSelectManager::Services().settings()->GetBool(Key(firstGameKey, type, gameID), true);
}

void GameSelectInfo::SetIndex(int index1p, int index2p, int index3p, int index4p, int index2v2, int indexwifi) {
  const std::array<int, 6> columns{index1p, index2p, index3p, index4p, index2v2, indexwifi};
  for (int k = 0; k < 6; ++k) {
    // A zero column keeps weight 0 without looking in settings, so an old stored weight cannot
    // bring it back.
    GameIndex[k] = columns[k] == 0 ? 0 : GetCacheGameIndex(gameID, columns[k], static_cast<PlayerCountType>(k + 1));
  }
}

int GameSelectInfo::GetCacheGameIndex(int gameid, int defaultIndex, PlayerCountType type) const {
  if (GameSelectManager::Services().settings() == nullptr) return defaultIndex;
  return GameSelectManager::Services().settings()->GetInt(Key(gameIndexKey, type, gameid), defaultIndex);
}

void GameSelectInfo::SetCacheGameIndex(int index, PlayerCountType type) {
  if (!InRange(type)) return;
  // Only the top is bounded: with maxIndex 100, an index of 110 is stored as 100, while a negative
  // one passes unchanged.
  const int stored = std::min(index, maxIndex);
  if (GameSelectManager::Services().settings() != nullptr)
    GameSelectManager::Services().settings()->SetInt(Key(gameIndexKey, type, gameID), stored);
  GameIndex[static_cast<int>(type) - 1] = stored;
}

bool GameSelectInfo::TrySetFirstGame(PlayerCountType type) {
  NEW = false;
  if (!IsFirstGame(type)) return false;
  if (GameSelectManager::Services().settings() != nullptr)
    GameSelectManager::Services().settings()->SetBool(Key(firstGameKey, type, gameID), false);
  Hot = false;
  return true;
}

int GameSelectInfo::GetGameIndex(PlayerCountType type) const {
  return InRange(type) ? GameIndex[static_cast<int>(type) - 1] : 0;
}

void GameSelectInfo::SameAdd(PlayerCountType type, int sameAdd) {
  const int current = GetGameIndex(type);
  // Weight 0 is left alone, so the bonus cannot lift a game in a player count whose column is 0.
  if (current != 0) SetCacheGameIndex(current + sameAdd, type);
}

void GameSelectInfo::TrySetHot(PlayerCountType type, int hotIndex) {
  // The weight must exceed hotIndex, equality is not enough; Hot is only ever raised here and
  // lowered in TrySetFirstGame.
  if (IsFirstGame(type) && hotIndex < GetGameIndex(type)) Hot = true;
}

}  // namespace Vorn::Main

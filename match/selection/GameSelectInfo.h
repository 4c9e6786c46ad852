#pragma once
// The selection state of one game: its six rank weights (one per player count), the new and
// recommended badges and the first-play flags kept in settings.
#include <array>
#include <string>

#include "match/MatchEnums.h"

namespace Vorn::Main {

class GameSelectInfo {
 public:
  static constexpr const char* firstGameKey = "FirstGameKey{0}_{1}";
  static constexpr const char* gameIndexKey = "GameIndexKey{0}_{1}";

  int gameID = 0;
  std::string Name;
  std::string Icon;
  int Type1 = 0, Type2 = 0, Type3 = 0;
  bool NEW = false;
  bool Hot = false;
  std::array<int, 6> GameIndex{};
  int maxIndex = 0;
  bool isFirstGame = true;

  // Reads the first-play flags; isFirstGame is true unless one of them is false.
  void InitFirstGame();
  void SetIndex(int index1p, int index2p, int index3p, int index4p, int index2v2, int indexwifi);
  int GetCacheGameIndex(int gameid, int defaultIndex, PlayerCountType type) const;
  // Stores min(index, maxIndex) as the weight for the player count.
  void SetCacheGameIndex(int index, PlayerCountType type);
  // Clears NEW; on the first start for the player count writes its flag false, clears Hot and
  // returns true.
  bool TrySetFirstGame(PlayerCountType type);
  bool IsFirstGame(PlayerCountType type) const;
  int GetGameIndex(PlayerCountType type) const;
  void SameAdd(PlayerCountType type, int sameAdd);
  void TrySetHot(PlayerCountType type, int hotIndex);

  static std::string Key(const char* format, PlayerCountType type, int gameID);
};

}  // namespace Vorn::Main

#pragma once
// Decides which games are offered for each player count and in which order. Every game has a rank
// weight per player count, starting at its GameInfo Index column and moved at every match start
// and end by the Sortinfo rules: the game played and its relatives rise, the rest slowly sink, and
// never-played games can be flagged as recommended. Weights (under "GameIndexKey<mode>_<id>",
// capped at the Sortinfo maximum), first-play flags and the last game live in settings; a list
// sorts by weight, then the higher id first. Also quick play, the random next game, the favourite game and the purchase
// of the Extra difficulty for gold.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "match/IMatchGameSelect.h"
#include "match/MatchServices.h"
#include "match/selection/GameSelectData.h"
#include "match/selection/GameSelectInfo.h"

namespace Vorn::Main {

class GameSelectManager : public IMatchGameSelect {
 public:
  static constexpr const char* lastGameIDKey = "LastGameID";
  static constexpr const char* lastTypeKey = "LastType";
  static constexpr int UnlockExtraPrice = 2000;

  // Created and initialised from GameSelectTables on first use (after the tables are loaded).
  static GameSelectManager& Instance();
  // Drops the instance, so the next use reads the tables and settings again (tests, reloads). The
  // next instance works in the match context `services` (its settings, gold and events); with
  // none, in the scene's (MatchServices::OfScene()).
  static void ResetInstance(const MatchServices* services = nullptr);
  // The match context the selection works in.
  static const MatchServices& Services();

  // The sorted list of the player count, or nullptr when it has none; rebuilds the display rows
  // and the recommended flags.
  const std::vector<GameSelectInfo*>* GetInfoByPlayType(PlayerCountType type);
  const std::vector<GameSelectData>& GetItemData() const { return _gameData; }
  GameSelectInfo* FindInfo(int gameID);

  void SetGameIndexInStart(GameID gameID, PlayerCountType type) override;
  void SetGameIndexInEnd(GameID gameID, PlayerCountType type) override;
  int GetGameIndex(GameID gameID, PlayerCountType type) override;
  std::shared_ptr<GamingData> GetRandomGamingData() override { return GetRandomGame(); }

  void QuickGameStart();
  std::shared_ptr<GamingData> GetRandomGame();
  int GetFavoriteGame() const;
  bool GetExtraLevelIsUnlock(int gameID) const;
  void SetExtraLevelIsUnlock(int gameID, bool isUnlock);
  bool UnlockExtralLevel(int gameID);

  int LastGameID() const { return _lastGameID; }
  PlayerCountType LastType() const { return _lastType; }

  // Settings shared with the difficulty forms.
  static GameAIType GetStoredDifficulty(int gameID);
  static void SetStoredDifficulty(int gameID, GameAIType type);
  static std::string AINumKey(int gameID, PlayerCountType type);

 private:
  GameSelectManager();
  void Init();
  void SortList(std::vector<GameSelectInfo*>& list, PlayerCountType type) const;

  std::vector<GameSelectData> _gameData;
  std::vector<std::unique_ptr<GameSelectInfo>> _gameSelectInfos;
  std::map<PlayerCountType, std::vector<GameSelectInfo*>> _gameSelectInfoDic;
  int _maxIndex = 0, _firstAdd = 0, _gameAdd = 0, _continueAdd = 0, _minMinus = 0, _minus = 0, _sameAdd = 0,
      _typeAdd = 0, _hot = 0;
  int _lastGameID = 0;
  PlayerCountType _lastType = PlayerCountType::OnePlayer;

  static std::unique_ptr<GameSelectManager>& Slot();
  static const MatchServices*& ServicesSlot();
};

}  // namespace Vorn::Main

#pragma once
// The MenoryCards match: face-down cards lie on the table; in turn each seat turns two up. A pair
// scores a point, leaves the table towards the seat's side and keeps the turn; two different cards
// turn back and the turn passes on (1, 2, ..., all seats, 1). When the table is empty the seats
// rank by pairs. People pick cards by tapping them (a ray from the camera through the tap); the
// computer seats pick through MenoryCardsAI. The shared dice picks the first (human) seat and the
// turn banner announces every turn. Cards, the table, the HUD and the computer reach the running
// manager through Instance().
#include <any>
#include <map>
#include <memory>
#include <vector>

#include "engine/app/EventSubscriptions.h"
#include "engine/math/MathTypes.h"
#include "games/table/MenoryCards/MenoryCardsAIData.h"
#include "games/table/MenoryCards/MenoryCardsPlayerData.h"
#include "games/table/MenoryCards/MenoryCardsTuning.h"
#include "match/kit/GamingManager.h"

namespace Vorn::Main {

class GamePauseEventArgs;
class MenoryCardsItemEntity;
class MenoryCardsItemEntityData;
class MenoryCardsMap;

class MenoryCardsManager : public GamingManager<MenoryCardsManager> {
 public:
  static constexpr const char* cardItemPath =
      "Assets/GameMain/VResources/Modules/MenoryCards/Templates/MenoryCardsItem.tpl";
  static constexpr const char* mapName = "MenoryCardsMap";
  static constexpr float aiFirstPickDelay = 2;
  // Progression ids.
  static constexpr int kAchievementCombo1 = 13;
  static constexpr int kAchievementCombo2 = 14;
  static constexpr int kAchievementExtra = 58;
  static constexpr int kTasksCombo[] = {31, 32, 33};
  static constexpr int kTasksPairs[] = {34, 35, 36};

  // BaseGamingManager
  void InitGame(const std::any& userData) override;
  void StartGame() override;
  void GameRestart() override;
  void ExitGame() override;
  void SubscribeEvent() override;
  void UnsubscribeEvent() override;
  void AddUpdateAchievementData() override;
  void AddUpdateDailyTaskData() override;
  void Update() override;

  void SetTuning(const MenoryCardsTuning& tuning) { _tuning = tuning; }
  const MenoryCardsTuning& tuning() const { return _tuning; }

  // Called by the cards.
  void AddCardItem(MenoryCardsItemEntity* item);
  void AddClickCard(MenoryCardsItemEntity* card);
  void RemoveClickCard(MenoryCardsItemEntity* card, bool isSame);
  // The difficulty data of the match; the computer's first pick.
  MenoryCardsAIData GetAIData() const;
  void AIClickItem();
  // A person's tap at a screen point: picks the card under it on that person's turn.
  void ClickItem(engine::Vector2 screenPoint);

  // The deal.
  void CreateCards();
  void InitCardIndex();
  std::shared_ptr<MenoryCardsItemEntityData> GetCardData();
  std::vector<engine::Vector3> GetCreatPointList() const;

  // A computer player plays human seat `playerIndex` at `level` (the seat stays a person's in the
  // results); kept through restarts.
  void SetStandIn(int playerIndex, GameAIType level);
  // The screen point of card place `place` of the current deal; false when there is no such place
  // or no camera.
  bool PlaceScreenPoint(int place, engine::Vector2& point) const;

  const std::vector<MenoryCardsItemEntity*>& AllItems() const { return _allItemEntity; }
  const std::vector<MenoryCardsPlayerData>& Players() const { return _allPlayerData; }
  int CurrentPlayerIndex() const;
  int CardCount() const { return _cardCount; }
  int ComboNum() const { return comboNum; }
  bool IsPaused() const { return gameIsPause; }

 private:
  void CreatePlayerData();
  void BeginTurn();
  void CheckCardIndex();
  void AddScore();
  void NextRound(bool isSame);
  void CheckGameWin();
  void ResetGame();
  bool ComputerTurn() const;
  MenoryCardsAIData LevelData(GameAIType level) const;
  void OnPauseGameEvent(const GamePauseEventArgs& e);
  void TraceCards() const;

  MenoryCardsTuning _tuning;
  std::vector<MenoryCardsItemEntity*> _allItemEntity;
  std::vector<MenoryCardsPlayerData> _allPlayerData;
  int _currentPlayerIndex = -1;
  int _cardCount = 15;
  std::vector<std::shared_ptr<MenoryCardsItemEntityData>> _allCradsData;
  std::vector<engine::Vector3> _dealPlaces;
  int _clickCardCount = 0;
  std::vector<MenoryCardsItemEntity*> _clickItemEntuty;
  MenoryCardsMap* _map = nullptr;
  bool gameIsPause = false;
  int _aiClickId = 1;
  bool isPlayerWin = false;
  int comboNum = 0;
  int playerScore = 0;
  std::map<int, GameAIType> _standIns;
  engine::EventSubscriptions _subscriptions;
};

}  // namespace Vorn::Main

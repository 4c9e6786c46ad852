#pragma once
// The Realty match: two to four seats take turns round a ring of squares. Each turn the seat's
// roll is drawn (weighted towards good squares for a computer seat), the die waits for a tap (a
// human) or reveals itself (a computer), the token walks, and the square it stops on takes effect:
// plots are bought, upgraded or charge a toll, start squares pay, treasure boxes hand out props,
// good- and bad-luck squares draw an event shown in the tips dialog, props on the square act
// first (a bomb calls the ambulance, a roadblock is used up). A seat below 0 is out at the next
// turn start, a human one ends the match; seats rank by money. Tokens, squares, forms and the
// computer players reach the running manager through Instance().
#include <any>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/EventSubscriptions.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "games/table/Realty/RealtyPropType.h"
#include "games/table/Realty/RealtyRandom1RewardType.h"
#include "games/table/Realty/RealtyRandom2RewardType.h"
#include "games/table/Realty/RealtyRewardTipsType.h"
#include "games/table/Realty/RealtyTuning.h"
#include "match/MatchServices.h"
#include "match/kit/GamingManager.h"
#include "match/kit/MatchEntities.h"

namespace engine {
class GameObject;
class SkeletonAnimator;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Vorn::Main {

class GamePauseEventArgs;
class RealtyMapPlotItem;
class RealtyPlayerEntity;
class RealtyPlayerEntityData;

class RealtyManager : public GamingManager<RealtyManager> {
 public:
  static constexpr const char* _playerEntityPath =
      "Assets/GameMain/VResources/Modules/Realty/Templates/RealtyPlayer.tpl";
  static constexpr const char* diceObjectName = "DiceAnim";
  // Ad places and kinds of the two ads the events offer.
  static constexpr const char* rewardVideoPlace = "rv_001";
  static constexpr const char* interstitialPlace = "cp_001";
  static constexpr int AT_Interstitial = 3;
  static constexpr int AT_RewardVideo = 4;
  // Timings the rules fix, in seconds of game time.
  static constexpr float flyWaitTime = 1;         // the board form's flight before the next turn
  static constexpr float computerRevealTime = 2;  // a computer's roll shows this long into its turn
  static constexpr float faceShowTime = 1;        // the face shows before the walk
  static constexpr float teleportWaitTime = 2;
  static constexpr float flightTime = 1.5f;  // one path of the ambulance or the saucer

  // BaseGamingManager
  void InitGame(const std::any& userData) override;
  int GetPlayerCount() override;
  void StartGame() override;
  void GameRestart() override;
  void ExitGame() override;
  void SubscribeEvent() override;
  void UnsubscribeEvent() override;
  void AddUpdateAchievementData() override;
  void AddUpdateDailyTaskData() override;
  // A seat's tap on its die (the die itself, or a stand-in through ComputerSeat::TapSeat): reveals
  // the roll when it is that human seat's turn and the die waits.
  void OnPlayerTouchDown(int playerIndex) override;
  void Update() override;

  // Seats and tokens.
  void CreatePlayer(const GamingData& gamingData);
  void OnPlayerLoaded(int playerIndex, RealtyPlayerEntity* player);
  RealtyPlayerEntity* GetPlayer(int playerIndex) const { return _playerEntityDic.Get(playerIndex); }
  void PlayerHide(RealtyPlayerEntity* entity);
  int GetPlayerInitialScore() const;
  // The turn cycle.
  void SetPlayerRound();
  void RoundPlay();
  RealtyPlayerEntity* GetNextPlayerEntity(RealtyPlayerEntity* currentPlayer);
  RealtyPlayerEntity* FindNextPlayer(int playerIndex);
  int RandomDiceNumber();
  void CheckClickDice();
  void DiceClicked();
  void DelayStopDice() { DiceClicked(); }
  void AutoHideDicePoint();
  void MovePlayer();
  std::vector<RealtyMapPlotItem*> GetPlayerStepPlotItem(int stepNumb, bool isReverse) const;
  RealtyMapPlotItem* GetNextPlotItem(int plotItemId, bool isReverseDirection) const;
  void OnThroughOrStopStartPoint();
  void OnPlayerStop();
  void WaiteFlyCompletedRoundPlay();
  void CheckPlayersPos();
  // True when it ended the match.
  bool CheckEnd();

  // Square effects, props and events.
  void CheckReward();
  bool CheckProps();
  void ShowBoomEffect();
  void FlyPropItem(RealtyPropType type);
  void BoughtPlotItem();
  void UpgradePlotItem();
  void TPToPlotItem();
  void RewardPoorestPlayers(const std::vector<RealtyPlayerEntity*>& poorest);
  void RewardPlayerPunishOthers();
  void RewardPlayer();
  void TurnAroundPlayer();
  void PlayRewardVideo();
  void RevivePlayer();
  void PunishWealthiestPlayers(const std::vector<RealtyPlayerEntity*>& wealthiest);
  void SubPlayerScore();
  void PunishPlayerRewardOthers();
  void SubPlayerPlotItem(const std::vector<RealtyPlayerEntity*>& players);
  void SafeRound();
  void CloseInterstitialAd();
  // The good- and bad-luck events: drawn when a token stops on such a square, then shown in the
  // tips dialog and applied when it answers.
  RealtyRandom1RewardType DrawGoodLuck() const;
  RealtyRandom2RewardType DrawBadLuck() const;
  void OnGoodLuck(RealtyRandom1RewardType event);
  void OnBadLuck(RealtyRandom2RewardType event);
  void UseProp(int playerIndex, RealtyPropType type, int numb);
  int GetPropCount(int playerIndex, RealtyPropType type) const;
  void OpenDiceSelectView(std::function<void()> onDiceSelected, bool isAIPlayer, int dicePoints);
  // The computer's play at the start of its turn: props, a chosen face or the weighted roll 2 s on.
  void AIPlay();

  engine::Color GetDiceColor(int playerIndex) const;
  engine::Color GetPlotItemColor(int playerIndex) const;
  // The seats' plot and dice colours as the game has them (grey for any other index), for forms
  // shown without a running match.
  static engine::Color DefaultSeatColor(int playerIndex);

  // Read by the squares, tokens, forms and computer players.
  int CurrentPlayerIndex() const;
  RealtyPlayerEntity* CurrentPlayer() const { return _currentPlayer; }
  int PlotItemMaxLevel() const { return _tuning.plotItemMaxLevel; }
  int PlotItemPrice() const { return _tuning.plotItemPrice; }
  const std::vector<int>& PlotItemToll() const { return _tuning.plotItemToll; }
  int Good2RewardPoorest() const { return _tuning.good2; }
  int Good3GainFromOther() const { return _tuning.good3; }
  int Good4RewardSelf() const { return _tuning.good4; }
  int Bad1PunishWealthiest() const { return _tuning.bad1; }
  int Bad2PunishSelf() const { return _tuning.bad2; }
  int Bad3RewardOtherFormSelf() const { return _tuning.bad3; }
  const RealtyTuning& tuning() const { return _tuning; }
  void SetTuning(const RealtyTuning& tuning) { _tuning = tuning; }
  int DicePoints() const { return _dicePoints; }
  void SetDicePoints(int face) { _dicePoints = face; }
  bool IsSelecteDicePoint() const { return _isSelecteDicePoint; }
  bool IsGamePause() const { return _isGamePause; }
  // The die shows and waits for its tap (or a computer's reveal).
  bool IsWaitingForRoll() const;
  // Where the die is on the screen (pixels, origin bottom-left); (-1, -1) without a main camera.
  engine::Vector2 DiceScreenPoint() const;
  const std::vector<RealtyMapPlotItem*>& mapPlotItems() const { return _mapPlotItems; }
  const std::vector<RealtyPlayerEntity*>& playerRoundList() const { return _playerRoundList; }
  // The tokens in play, in registration order.
  std::vector<RealtyPlayerEntity*> RegisteredPlayers() const;
  int playerCount() const { return _playerCount; }
  engine::Transform* ambulance() const { return _ambulance; }
  engine::Transform* ufo() const { return _ufo; }
  engine::GameObject* ufoLight() const { return _ufoLight; }
  engine::GameObject* diceAnim() const { return _diceAnim; }
  const std::vector<engine::GameObject*>& dicePointItems() const { return _dicePointItems; }

  int maxPaythefare = 0;

  // Set by the board template.
  std::vector<RealtyMapPlotItem*> _mapPlotItems;
  std::vector<RealtyMapPlotItem*> _playerInitItems;
  std::vector<engine::GameObject*> _dicePointItems;
  engine::GameObject* _diceAnim = nullptr;
  engine::SkeletonAnimator* _diceSkeletonAnimation = nullptr;
  std::vector<engine::SpriteRenderer*> _diceBg;
  engine::Transform* _ufo = nullptr;
  engine::Transform* _ambulance = nullptr;
  engine::GameObject* _ufoLight = nullptr;
  std::vector<engine::Transform*> _ufoPos;

 private:
  using Seats = std::vector<RealtyPlayerEntity*>;
  // Runs `fn` only while this match (the one it was made in) runs on.
  std::function<void()> Guarded(std::function<void()> fn);
  GameAIType ComputerLevel() const;
  void OpenRewardTips(RealtyRewardTipsType type, const std::vector<int>& players, std::function<void()> onClose,
                      std::function<void()> onCancel = nullptr);
  void OpenPlotBuy(bool isUpgrade, std::function<void()> onOk);
  void OnPlot(RealtyMapPlotItem* plot);
  Seats Others() const;
  static std::vector<int> SeatsOf(const Seats& players);
  void RequestAd(const char* place, int type, MatchServices::AdCallback callback);
  void HideDice();
  void HideFlyers();
  void ClearBoard();
  void CloseDialogs();
  void OnPauseGameEvent(const GamePauseEventArgs& e);
  engine::Routine IEAmbulanceMove(RealtyPlayerEntity* player);
  engine::Routine FlyUFO(RealtyPlayerEntity* player);
  engine::Vector3 FlightMiddle(engine::Vector3 from, engine::Vector3 to, float rise) const;

  RealtyTuning _tuning;
  std::array<engine::Color, 4> _playerPlotItemColors{DefaultSeatColor(1), DefaultSeatColor(2), DefaultSeatColor(3),
                                                     DefaultSeatColor(4)};
  int _playerCount = 4;
  RealtyPlayerEntity* _currentPlayer = nullptr;
  bool _isGamePause = false;
  int _dicePoints = 1;
  bool _isSelecteDicePoint = false;
  SeatEntities<RealtyPlayerEntity> _playerEntityDic;  // the tokens in play
  SeatEntities<RealtyPlayerEntity> _tokens;           // every token shown, seats that are out included
  std::vector<std::shared_ptr<RealtyPlayerEntityData>> _tokenData;
  std::vector<RealtyPlayerEntity*> _playerRoundList;
  engine::EventSubscriptions _subscriptions;
  int _matchSerial = 0;  // moves on at every start, restart, end and exit
};

}  // namespace Vorn::Main

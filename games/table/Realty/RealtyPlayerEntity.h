#pragma once
// One seat's token on the Realty board: the seat's money (its score, which may fall below 0), its
// props, the plots it owns in the order bought, its walking direction and its states (safe: its
// figure hidden and its next turn passed over; out). It walks from square to square as a routine,
// one step a frame, and carries the computer player of a computer seat.
#include <any>
#include <functional>
#include <map>
#include <vector>

#include "framework/Entity.h"
#include "games/table/Realty/RealtyPropType.h"
#include "match/MatchEnums.h"

namespace engine {
class GameObject;
class SkeletonAnimator;
class Transform;
}  // namespace engine

namespace Vorn::Main {

class RealtyAI;
class RealtyMapPlotItem;
class RealtyPlayerEntityData;

class RealtyPlayerEntity : public Vorn::Entity {
 public:
  static constexpr int PropDiceInitialNumber = 1;
  static constexpr int PropBoomInitialNumber = 0;
  static constexpr int PropRoadblockInitialNumber = 0;
  static constexpr const char* figureName = "Figure";

  void OnInit(const std::any& userData) override;
  void OnShow(const std::any& userData) override;
  void OnHide(bool isShutdown, const std::any& userData) override;
  void LateUpdate() override;

  void AddScore(int score);
  void SubScore(int score);
  void AddProp(RealtyPropType type, int numb);
  void SubProp(RealtyPropType type, int numb);
  int GetPropCount(RealtyPropType type) const;
  void InitPropCount();
  void AddPlotItem(RealtyMapPlotItem* plotItem);
  // Releases the owned plot of the lowest level, the earliest bought among equals.
  void SubPlotItem();
  void ClearPlotItem();
  void SetPlayerGameAIType(GameAIType gameAIType);
  void SetPlayerSafeState(bool isSafe);
  void TurnPlayerDirection();
  void InitPlayerToward();
  void ResetPlayer();
  void ClearPlayerState();
  // Walks to the waypoints in order; none or an empty list does nothing.
  void DoMove(const std::vector<RealtyMapPlotItem*>& plotItems, std::function<void()> onThroughStartPoint,
              std::function<void()> onComplete);
  void TPToPlotItem(RealtyMapPlotItem* plotItem);
  void ShowTPEffect(engine::Transform* endPos);
  void MoveToPlotItem(RealtyMapPlotItem* plotItem);
  // The seat is out (once): its plots are released, its object deactivated and it unregisters.
  void Death();
  // Brings an out seat back into play (a new match): active again and registered.
  void Revive();

  RealtyMapPlotItem* CurrentPlotItem() const { return _currentPlotItem; }
  int PlayerIndex() const;
  GameAIType GetGameAIType() const;
  bool IsComputer() const { return GetGameAIType() != GameAIType::NotAI; }
  int Score() const { return _currentScore; }
  int OwnPlotItemCount() const { return static_cast<int>(_playerPlotItems.size()); }
  const std::vector<RealtyMapPlotItem*>& OwnPlotItems() const { return _playerPlotItems; }
  bool IsSafeRound() const { return _isSafeRound; }
  bool IsReverseDirection() const { return _isReverseDirection; }
  bool IsDeath() const { return _isDeath; }
  bool IsWalking() const { return _walking; }
  RealtyAI* ai() const { return _ai; }
  engine::SkeletonAnimator* skeletonAnimation() const { return _skeletonAnimation; }
  // Attaches (or keeps) the computer player; the stand-in of a human seat uses it too.
  RealtyAI* AttachAI(GameAIType level, bool standIn);

 private:
  void NoticeScoreChange();
  void NoticePropCountChange(RealtyPropType type);
  engine::Routine Walk(std::vector<RealtyMapPlotItem*> plotItems);
  void StopWalk();

  float _speed = 3;
  engine::SkeletonAnimator* _skeletonAnimation = nullptr;
  engine::GameObject* _figure = nullptr;
  RealtyPlayerEntityData* _playerData = nullptr;  // kept alive by the manager's list
  int _currentScore = 0;
  RealtyMapPlotItem* _currentPlotItem = nullptr;
  bool _isReverseDirection = false;
  bool _isSafeRound = false;
  bool _isDeath = false;
  bool _walking = false;
  std::map<RealtyPropType, int> _playerProps;
  std::vector<RealtyMapPlotItem*> _playerPlotItems;
  std::function<void()> _onMoveStop;
  std::function<void()> _onThroughStartPoint;
  engine::RoutineHandle _walk;
  RealtyAI* _ai = nullptr;
};

}  // namespace Vorn::Main

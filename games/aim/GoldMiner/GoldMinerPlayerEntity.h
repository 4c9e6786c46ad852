#pragma once
// One miner: a figure in its seat's corner with a rope and a hook. The hook swings 45 degrees to
// each side of the seat's forward at 30 degrees a second; a tap sends it straight out at the
// default speed, it catches the first item it touches (or turns at a bound) and is reeled home,
// at the item's speed or the default one. An item within 1 unit of the anchor is landed: it
// scores while the match runs, a lucky bag grants a prop. A computer seat's miner carries a
// GoldMinerAI.
#include <any>
#include <vector>

#include "engine/math/MathTypes.h"
#include "framework/Entity.h"
#include "games/aim/GoldMiner/GoldMinerTypes.h"
#include "match/MatchEnums.h"

namespace engine {
class BoxCollider;
class Collider;
class LineRenderer;
class SkeletonAnimator;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Vorn::Main {

class GoldMinerAI;
class GoldMinerItemEntity;
class GoldMinerPlayerEntityData;
class GoldMinerPropUseEventArgs;

class GoldMinerPlayerEntity : public Vorn::Entity {
 public:
  static constexpr int _rotateSpeed = 30;   // degrees per second
  static constexpr float swingHalf = 45;    // degrees each side of straight out
  static constexpr float landDistance = 1;  // an item this near the anchor is landed
  static constexpr float sightLength = 100;

  void OnInit(const std::any& userData) override;
  void OnShow(const std::any& userData) override;
  void OnHide(bool isShutdown, const std::any& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

  void StartStretch();
  void ResetPlayer();
  void OnHookTriggerEnter(engine::Collider* other);
  void OnPropUseEvent(const GoldMinerPropUseEventArgs& e);

  GoldMinerRopeState RopeState() const { return _ropeState; }
  GameAIType PlayerAIType() const { return _playerAIType; }
  GoldMinerItemEntity* CurrentItemEntity() const { return _itemEntity; }
  engine::Transform* HookTf() const { return _hookTf; }
  engine::Transform* RopeTf() const { return _ropeTf; }
  GoldMinerAI* ai() const { return _playerAI; }
  int playerIndex() const { return _playerIndex; }
  // The hook's world position and the unit direction it goes out along (on the ground).
  engine::Vector3 HookPosition() const;
  engine::Vector3 OutDirection() const;
  float angle() const { return _angle; }
  float distance() const { return _distance; }
  float moveSpeed() const { return _moveSpeed; }
  // Reel-in speed this frame: the current speed plus a tap's boost while it lasts.
  float ShortenSpeed() const;
  bool addPowerUsed() const { return _isAddPowerPropUsed; }
  bool sightUsed() const { return _isSightPropUsed; }
  bool sightLineShown() const;
  engine::LineRenderer* sightLine() const { return _sightLineRenderer; }
  engine::Vector2 lineTiling() const { return _v2LineTexture; }
  // Puts the swing at an angle (degrees from the anchor's right, 45 to 135), for tests.
  void SetAngle(float angle);

  std::vector<GoldMinerItemType> catchedItemTypes;
  bool BoomDestroyStone = false;

 private:
  void InitPlayer();
  void PlayIdleAnim();
  void PlayPullAnim();
  void ShowSightLine();
  void RockStep(float dt);
  void StretchStep(float dt);
  void ShortenStep(float dt);
  void Land();
  void PlaceHook();
  void DropItem();
  void SetHookTrigger(bool trigger);

  GoldMinerRopeState _ropeState = GoldMinerRopeState::Rock;
  engine::LineRenderer* _lineRenderer = nullptr;
  engine::LineRenderer* _sightLineRenderer = nullptr;
  engine::Transform* _hookTf = nullptr;
  engine::Transform* _hookItemPosTf = nullptr;
  engine::Transform* _ropeTf = nullptr;
  engine::Transform* _hookOriginPos = nullptr;
  engine::SpriteRenderer* _hookSprite = nullptr;
  engine::Vector2 _v2LineTexture{2, 1};
  int _playerIndex = 0;
  bool isForwardLeft = false;
  float _moveSpeed = 3;
  GoldMinerPlayerEntityData* _playerEntityData = nullptr;
  GoldMinerItemEntity* _itemEntity = nullptr;
  engine::SkeletonAnimator* _skeletonAnim = nullptr;
  GameAIType _playerAIType = GameAIType::NotAI;
  GoldMinerAI* _playerAI = nullptr;
  engine::BoxCollider* _hookBoxCollider = nullptr;
  bool _isAddPowerPropUsed = false;
  bool _isSightPropUsed = false;
  float _shortenSpeedAdd = 0;
  float _shortenSpeedTime = 0;
  // The swing angle from the anchor's right (90 is straight out) and the hook's distance.
  float _angle = 90;
  float _distance = 0.7f;
};

}  // namespace Vorn::Main

#pragma once
// One archer of the duel: a side-view figure whose upper body turns to aim, with its legs, an HP
// bar and three hit zones. It keeps its hit points and skins (an arrow that struck it stays as a
// skin), plays its animations, takes its part in the round and reports its death; it aims from the
// drags of its seat's touch area (a finger away from the archer turns it away from the finger and
// sets the push speed of its next arrow), or from the computer archer of a computer seat.
#include <any>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/SkeletonSkin.h"
#include "engine/math/MathTypes.h"
#include "framework/Entity.h"
#include "games/aim/ArcheryMaster/ArcheryMasterPlayerType.h"
#include "match/MatchEnums.h"

namespace engine {
class Camera;
class GameObject;
class SkeletonAnimator;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Vorn::Main {

class ArcheryMasterAI;
class ArcheryMasterPlayerEntityData;
class ArcheryMasterPlayerTrigger;
class ArcheryMasterStartRoundEventArgs;
class ArcheryMasterTrajectory;
class GameEndEventArgs;
class GameStartEventArgs;

class ArcheryMasterPlayerEntity : public Vorn::Entity {
 public:
  static constexpr const char* defaultAnimationName = "idle-upbody1";
  static constexpr const char* bloodEffectName = "BloodSplatDirectional2D";
  static constexpr const char* atlasName = "ArcheryMaster";
  // Children of the template.
  static constexpr const char* upBodyPath = "PlayerUpBody";
  static constexpr const char* aniPath = "PlayerUpBody/PlayerAni";
  static constexpr const char* firePointPath = "PlayerUpBody/FirePoint";
  static constexpr const char* bowPath = "PlayerUpBody/Bow";
  static constexpr const char* legPath = "LegImg";
  static constexpr const char* figurePath = "Figure";
  static constexpr const char* hpSliderPath = "HpBg/HpSlider";
  // The arrows a hit leaves, shown while their skin is on: "Stuck1" to "Stuck3".
  static constexpr const char* stuckPrefix = "Stuck";

  void OnInit(const std::any& userData) override;
  void OnShow(const std::any& userData) override;
  void OnHide(bool isShutdown, const std::any& userData) override;

  void InitPlayer(ArcheryMasterPlayerEntityData& data);
  void ResetPlayer(engine::Vector3 pos);
  void ResetGame();
  void TakeDamage(int enemyIndex, const ArcheryMasterPlayerTrigger& playerTrigger);
  void SetHpSlider();
  void SetPlayerSkin();
  void PlayAnimation(const std::string& animationName, bool isLoop, std::function<void()> handle = nullptr);
  void PlayIdleAni();
  void PlayShootIdleAni();
  void PlayHitAni(const std::string& skinname, engine::Vector3 effectPos);
  void PlayDeathAni();
  void SetGamingState(bool gamingState);
  void OnPlayerDeath();

  // Aiming.
  void OnDragStart(engine::Vector2 pos);
  void OnDrag(engine::Vector2 pos);
  void OnDragEnd();
  void SetPushSpeed(engine::Vector2 value);
  void OnTrajectoryHide();
  void Flip();
  engine::Vector2 ClampDirection(engine::Vector2 d) const;
  void SetTrajectoryCopy();
  void HideTrajectoryCopy();
  // The aim angle of a drag: the upper body's z rotation for a finger at `end`, limited to
  // |c| <= 50 or |c| >= 310.
  static float LimitAngle(float c);

  const std::array<engine::Transform*, 3>& GetPlayerPart() const { return _playerPart; }
  engine::Vector2 GetFirePoint() const;
  engine::Vector2 GetPushSpeed() const { return _pushSpeed; }
  bool GetIsShoot() const { return _isShoot; }
  // Where a finger presses for this archer on its seat's camera, none when it is off that view.
  bool ScreenPoint(engine::Vector2& out) const;
  // Screen pixels of `worldUnits` on the seat's camera.
  float ScreenLength(float worldUnits) const;
  // The screen point of a world point on the seat's camera.
  engine::Vector2 ScreenOf(engine::Vector2 world) const;

  // Read-only views for the HUD, tests and tools.
  bool isFacingRight() const { return _isFacingRight; }
  float angle() const { return _angle; }
  bool isFlying() const { return _isFlying; }
  engine::Vector2 startPoint() const { return _startPoint; }
  float UpperBodyAngle() const;
  const std::vector<std::string>& skinNames() const { return _skinName; }
  const engine::SkeletonSkin& playerSkin() const { return _playerSkin; }
  engine::SkeletonAnimator* skeletonAnimator() const { return _skeletonAnimator; }
  ArcheryMasterTrajectory* trajectory() const { return _trajectory; }
  engine::GameObject* trajectoryCopy() const { return _currentTrajectoryObj; }
  engine::SpriteRenderer* hpSlider() const { return _hpSlider; }
  engine::SpriteRenderer* legImg() const { return _legImg; }
  ArcheryMasterAI* ai() const { return _ai; }
  ArcheryMasterPlayerType playerType() const { return _playerType; }

  int playerIndex = 0;
  GameAIType aiType = GameAIType::NotAI;
  bool isGaming = false;
  float Hp = 100;

 private:
  void OnGameStart(const GameStartEventArgs& e);
  void OnGameEnd(const GameEndEventArgs& e);
  void OnStartRound(const ArcheryMasterStartRoundEventArgs& e);
  bool CanAim() const;
  void FlipTest(engine::Vector2 p);
  engine::Vector2 WorldPoint(engine::Vector2 screen) const;
  void SetUpperBodyAngle(float c);
  void ShowDots(engine::Vector2 speed);
  void PointBow();
  void SetLegs(bool shown);

  ArcheryMasterAI* _ai = nullptr;
  engine::SkeletonAnimator* _skeletonAnimator = nullptr;
  engine::SkeletonSkin _playerSkin{"Skin"};
  engine::Transform* _firePoint = nullptr;
  engine::Transform* _playerUpBody = nullptr;
  engine::Transform* _bow = nullptr;
  std::array<engine::Transform*, 3> _playerPart{};
  std::array<engine::GameObject*, 3> _stuckArrows{};
  std::vector<std::string> _skinName;
  engine::SpriteRenderer* _legImg = nullptr;
  engine::SpriteRenderer* _figure = nullptr;
  engine::Camera* _cam = nullptr;
  engine::SpriteRenderer* _hpSlider = nullptr;
  ArcheryMasterTrajectory* _trajectory = nullptr;
  bool _isFlying = false;
  engine::Vector2 _startPoint{0, 0};
  engine::Vector2 _endPoint{0, 0};
  engine::Vector2 _pushSpeed{0, 0};
  bool _isFacingRight = true;
  float _angle = 95;
  float _rightAbgle = -10;
  float _speedFactor = 5;
  ArcheryMasterPlayerEntityData* _playerCacheData = nullptr;  // kept alive by the manager's list
  ArcheryMasterPlayerType _playerType = ArcheryMasterPlayerType::wusi;
  bool _isShoot = false;
  engine::GameObject* _currentTrajectoryObj = nullptr;
  float _upperBodyAngle = 0;  // the upper body's z rotation as last set, degrees
};

}  // namespace Vorn::Main

#pragma once
// One seat's shooter: turns towards its player's aim point within its seat's limits, shows the
// dotted preview of the bouncing path while aiming, fires from a clip that refills whole a few
// seconds after it ran empty, and dies when its hit points run out. A computer seat carries its
// TrajectoryMasterAI.
#include <any>
#include <vector>

#include "engine/math/MathTypes.h"
#include "framework/Entity.h"
#include "games/aim/common/DotRow.h"
#include "match/MatchEnums.h"

namespace engine {
class Camera;
class GameObject;
class SkeletonAnimator;
class Transform;
}  // namespace engine

namespace Vorn::Main {

class GameEndEventArgs;
class GameStartEventArgs;
class TrajectoryMasterAI;

class TrajectoryMasterPlayerEntity : public Vorn::Entity {
 public:
  static constexpr const char* shootPointName = "ShootPoint";
  static constexpr const char* previewName = "Trajectory";
  static constexpr const char* dotName = "Dot";
  static constexpr const char* playerLayerName = "Player";

  void OnInit(const std::any& userData) override;
  void OnShow(const std::any& userData) override;
  void OnHide(bool isShutdown, const std::any& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

  void StartTrajectory(engine::Vector2 mousePoint);
  void SetAimPoint(engine::Vector2 mousePoint) { _mousePoint = mousePoint; }
  void Shoot();
  void SetGamingState(bool gamingState);
  // The aim's yaw in degrees for an aim point seen from the shooter's screen point.
  static float GetAngle(int playerindex, engine::Vector2 mouseposition, engine::Vector2 playerScreenPosition);
  // The preview's points: maxReflections ray steps of maxDistance, each miss reaching 0.4 further.
  std::vector<engine::Vector3> CalculateTrajectory(engine::Vector3 firePoint, engine::Vector3 direction) const;
  void ShowLine(const std::vector<engine::Vector3>& trajectoryPoints);
  void HideLine();
  // Screen pixels of the shooter, false without a camera.
  bool ScreenPoint(engine::Vector2& out) const;

  int HP() const { return _hp; }
  void SetHP(int hp);
  int CurrentBulletNum() const { return _currentBulletNum; }
  void SetCurrentBulletNum(int count);

  engine::Transform* shootPoint() const { return transShootPoint; }
  bool isDeath() const { return _isdeath; }
  bool canTrajectory() const { return _canTrajecttory; }
  engine::Vector2 mousePoint() const { return _mousePoint; }
  bool PreviewShown() const;
  const std::vector<engine::Vector3>& previewPoints() const { return _previewPoints; }
  TrajectoryMasterAI* ai() const { return _ai; }
  engine::SkeletonAnimator* skeleton() const { return _skeletonAnimation; }

  int playerIndex = 0;
  int teamIndex = 0;
  GameAIType aiType = GameAIType::NotAI;
  bool isGaming = false;
  int maxBulletNum = 5;
  float recoverTime = 3;
  float time = 0;
  float maxDistance = 0.2f;
  int maxReflections = 10;

 private:
  void OnGameStart(const GameStartEventArgs& e);
  void OnGameEnd(const GameEndEventArgs& e);
  void UpdateAim();
  void Death();
  engine::Camera* MainCamera() const;

  engine::SkeletonAnimator* _skeletonAnimation = nullptr;
  engine::Transform* transShootPoint = nullptr;
  engine::GameObject* _preview = nullptr;
  engine::GameObject* _dotPre = nullptr;
  DotRow _dots;
  std::vector<engine::Vector3> _previewPoints;
  TrajectoryMasterAI* _ai = nullptr;
  bool _isdeath = false;
  int _hp = 1;
  int _currentBulletNum = 0;
  bool _canTrajecttory = false;
  engine::Vector2 _mousePoint{0, 0};
  float _previewYaw = 1e9f;
  int _previewAge = 0;
};

}  // namespace Vorn::Main

/*
 * Runs one seat's shooter from aim to shot to death. StartTrajectory stores a screen point and
 * opens aiming; each OnUpdate then turns the shooter towards that point and refreshes the dotted
 * preview, until a shot or death closes aiming. Shoot spends a round and asks the manager for the
 * bullet, while SetHP leads to Death and the report to the manager. Nothing is updated or fired
 * unless the game start event has set isGaming and the shooter is alive.
 */
#include "games/aim/TrajectoryMaster/TrajectoryMasterPlayerEntity.h"

#include <cmath>
#include <string>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics3d/Physics.h"
#include "engine/physics3d/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "games/aim/TrajectoryMaster/TrajectoryMasterAI.h"
#include "games/aim/TrajectoryMaster/TrajectoryMasterBulletCountChangeEventArgs.h"
#include "games/aim/TrajectoryMaster/TrajectoryMasterEntityData.h"
#include "games/aim/TrajectoryMaster/TrajectoryMasterManager.h"
#include "games/aim/TrajectoryMaster/TrajectoryMasterMapData.h"
#include "games/aim/TrajectoryMaster/TrajectoryMasterSprite.h"
#include "match/EntityExtension.h"
#include "match/events/GameEndEventArgs.h"
#include "match/events/GameStartEventArgs.h"
#include "match/kit/MatchEffects.h"
#include "shell/SoundID.h"

namespace Vorn::Main {

namespace {
// Each miss reaches this much further than the one before.
constexpr float kMissStep = 0.4f;
// Frames a steady aim's preview is kept before it is cast again.
constexpr int kPreviewFrames = 12;
}  // namespace

// Looks up the parts by the names BuildPlayer gives them. A part that is not found stays null, and
// the code that uses it checks for that.
void TrajectoryMasterPlayerEntity::OnInit(const std::any& userData) {
  Vorn::Entity::OnInit(userData);
  _skeletonAnimation = gameObject()->GetComponentInChildren<engine::SkeletonAnimator>(true);
  transShootPoint = transform()->Find(shootPointName);
  if (engine::Transform* preview = transform()->Find(previewName)) {
    _preview = preview->gameObject();
    if (engine::Transform* dot = preview->Find(dotName)) _dotPre = dot->gameObject();
  }
}

void TrajectoryMasterPlayerEntity::OnShow(const std::any& userData) {
  Vorn::Entity::OnShow(userData);
  auto* data = dynamic_cast<TrajectoryMasterPlayerEntityData*>(m_EntityData);
  TrajectoryMasterManager* manager = TrajectoryMasterManager::Instance();
  // Without seat data or a manager the shooter is neither set up, added to the manager nor
  // subscribed to the game events.
  if (data == nullptr || manager == nullptr) return;
  // The seat number comes first because the skin name, the clip event and the aim limits below all
  // depend on it.
  playerIndex = data->playerIndex;
  aiType = data->aiType;
  teamIndex = data->teamIndex;
  const TrajectoryMasterTuning& tuning = manager->tuning();
  maxBulletNum = tuning.maxBulletNum;
  recoverTime = tuning.recoverTime;
  maxDistance = tuning.maxDistance;
  maxReflections = tuning.maxReflections;
  if (_skeletonAnimation != nullptr) {
    const std::string skin = "shoter" + std::to_string(playerIndex);
    _skeletonAnimation->SetSortingOrder(2);
    _skeletonAnimation->SetSkin(skin);
    // The stand-in art draws the skin as the body's sprite.
    TrajectoryMasterSprite::Set(_skeletonAnimation->gameObject()->GetComponent<engine::SpriteRenderer>(), skin, false);
    _skeletonAnimation->SetAnimation(0, "idle", true);
  }
  transform()->SetPosition(data->Position());
  transform()->SetRotation(data->Rotation());
  _previewYaw = 1e9f;  // the first aim turns the shooter
  _previewAge = 0;
  // From here on the state a match changes is set back, so a shooter shown again starts alive,
  // idle and with a full clip.
  _hp = manager->tuning().playerHp;
  _isdeath = false;
  time = 0;
  isGaming = false;
  // A Hard, Medium or Easy seat is played by the computer; Extra takes Hard's pauses.
  if (aiType != GameAIType::NotAI) {
    _ai = ComputerSeat::Attach<TrajectoryMasterAI>(gameObject());
    _ai->OnInit(aiType, this);
  }
  _canTrajecttory = false;
  _mousePoint = {0, 0};
  // Done only while the row has no dots, so a repeated show does not build a second set. It takes
  // maxReflections dots because CalculateTrajectory returns one point per ray step.
  if (_preview != nullptr && _dots.count() == 0 && _dotPre != nullptr) {
    _dotPre->SetActive(false);
    _dots.Prepare(_dotPre, _preview->transform(), maxReflections);
    _dotPre->SetActive(false);
  }
  HideLine();
  SetCurrentBulletNum(maxBulletNum);
  manager->AddPlayer(this);
  Subscribe(TrajectoryMasterManager::Context().events(), &TrajectoryMasterPlayerEntity::OnGameStart);
  Subscribe(TrajectoryMasterManager::Context().events(), &TrajectoryMasterPlayerEntity::OnGameEnd);
}

void TrajectoryMasterPlayerEntity::OnHide(bool isShutdown, const std::any& userData) {
  ComputerSeat::Retire(_ai);
  Vorn::Entity::OnHide(isShutdown, userData);
}

void TrajectoryMasterPlayerEntity::OnGameStart(const GameStartEventArgs&) { SetGamingState(true); }
void TrajectoryMasterPlayerEntity::OnGameEnd(const GameEndEventArgs&) { SetGamingState(false); }

// The computer player keeps its own isGaming flag, so both are changed together here.
void TrajectoryMasterPlayerEntity::SetGamingState(bool gamingState) {
  isGaming = gamingState;
  if (_ai != nullptr) _ai->isGaming = gamingState;
}

// Each change of the clip goes through here, so the event always carries the new count with its
// seat.
void TrajectoryMasterPlayerEntity::SetCurrentBulletNum(int count) {
  _currentBulletNum = count;
  TrajectoryMasterManager::Context().Fire(this, TrajectoryMasterBulletCountChangeEventArgs::Create(playerIndex, count));
}

void TrajectoryMasterPlayerEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  Vorn::Entity::OnUpdate(elapseSeconds, realElapseSeconds);
  if (_isdeath || !isGaming) return;
  // The timer runs only while the clip is empty; a partly used clip is never topped up. The refill
  // comes before the aim, so the preview can return in the same frame.
  if (_currentBulletNum <= 0) {
    time += elapseSeconds;
    if (time >= recoverTime) {
      time = 0;
      SetCurrentBulletNum(maxBulletNum);
    }
  }
  if (_canTrajecttory) UpdateAim();
}

void TrajectoryMasterPlayerEntity::StartTrajectory(engine::Vector2 mousePoint) {
  _mousePoint = mousePoint;
  _canTrajecttory = true;
}

engine::Camera* TrajectoryMasterPlayerEntity::MainCamera() const {
  engine::Transform* camera = TrajectoryMasterManager::Context().mainCamera();
  return camera != nullptr ? camera->gameObject()->GetComponent<engine::Camera>() : nullptr;
}

// Leaves out untouched when it returns false, so the caller must check the result before using it.
bool TrajectoryMasterPlayerEntity::ScreenPoint(engine::Vector2& out) const {
  engine::Camera* camera = MainCamera();
  if (camera == nullptr) return false;
  const engine::Vector3 screen = camera->WorldToScreenPoint(transform()->position());
  out = {screen.x, screen.y};
  return true;
}

// Takes x before y in atan2, so 0 points up the screen and the angle grows clockwise: a point
// straight to the right gives 90. For seat 2, a point equally far down and left gives -135, which
// becomes 225; without that shift the angle would jump from 180 to -180 in the middle of the
// seat's range.
float TrajectoryMasterPlayerEntity::GetAngle(int playerindex, engine::Vector2 mouseposition,
                                             engine::Vector2 playerScreenPosition) {
  float a = std::atan2(mouseposition.x - playerScreenPosition.x, mouseposition.y - playerScreenPosition.y) *
            engine::Mathf::Rad2Deg;
  // Seats 2 and 4 face 180 degrees; their limits are on the 0..360 scale.
  if ((playerindex == 2 || playerindex == 4) && a < 0) a += 360;
  return a;
}

void TrajectoryMasterPlayerEntity::UpdateAim() {
  // A point at the origin means no aim; Shoot sets it back to that.
  if (_mousePoint.x * _mousePoint.x + _mousePoint.y * _mousePoint.y < 1e-10f) return;
  engine::Vector2 screen;
  TrajectoryMasterManager* manager = TrajectoryMasterManager::Instance();
  if (manager == nullptr || !ScreenPoint(screen)) return;
  float a = GetAngle(playerIndex, _mousePoint, screen);
  const engine::Vector2 limit = manager->limitRotate(playerIndex);
  // An aim beyond the seat's limits is held at the nearer limit, so the shooter still follows as
  // far as it may turn.
  if (a < limit.x) {
    a = limit.x;
  } else if (a > limit.y) {
    a = limit.y;
  }
  // A steady aim leaves the placement alone, so the physics world has no body to move.
  const bool turned = std::abs(a - _previewYaw) > 1e-3f;
  if (turned) {
    engine::Vector3 euler = transform()->eulerAngles();
    euler.y = a;
    transform()->SetEulerAngles(euler);
  }
  // An empty clip shows no dots (ShowLine keeps them hidden), so nothing is cast until it refills.
  if (_currentBulletNum <= 0) {
    // The yaw is recorded although nothing was cast, so a steady aim does not turn the shooter
    // again next frame.
    _previewYaw = a;
    return;
  }
  // A steady aim keeps its dots for a few frames (the cars move little in between); a turn, or a
  // preview shown again, recasts at once.
  if (!turned && PreviewShown() && ++_previewAge < kPreviewFrames) return;
  // The age grows only on steady frames with the preview shown: the counts 1 to 11 keep the dots,
  // and the 12th casts again.
  _previewAge = 0;
  _previewYaw = a;
  // Read after the turn above, so the rays start from the new position and direction of the shoot
  // point.
  engine::Transform* from = transShootPoint != nullptr ? transShootPoint : transform();
  ShowLine(CalculateTrajectory(from->position(), from->forward()));
}

// Walks the path in short rays and returns one point per ray. A miss leaves the start where it is
// and lengthens the next ray, so with a maxDistance of 0.2 three misses give points 0.2, 0.6 and
// 1.0 from the same start. A hit moves the start to the bounce and sets the reach back to 0.2.
std::vector<engine::Vector3> TrajectoryMasterPlayerEntity::CalculateTrajectory(engine::Vector3 firePoint,
                                                                               engine::Vector3 direction) const {
  std::vector<engine::Vector3> points;
  if (maxReflections <= 0) return points;
  // Clears the bit of layer 6, so the rays meet every layer but that one.
  const int mask = ~(1 << TrajectoryMasterMapData::previewPassLayer);
  float extra = 0;
  for (int i = 0; i < maxReflections; ++i) {
    engine::RaycastHit hit;
    const float length = extra + maxDistance;
    if (engine::Physics::Raycast(firePoint, direction, hit, length, mask, engine::QueryTriggerInteraction::Ignore)) {
      points.push_back(hit.point);
      firePoint = hit.point;
      // Mirrors the direction about the surface, which keeps its length as long as the normal is a
      // unit vector: (0.6, 0, 0.8) against a normal of (0, 0, -1) becomes (0.6, 0, -0.8).
      direction = direction - hit.normal * (2 * glm::dot(direction, hit.normal));
      extra = 0;
    } else {
      points.push_back(firePoint + direction * length);
      extra += kMissStep;
    }
  }
  return points;
}

void TrajectoryMasterPlayerEntity::ShowLine(const std::vector<engine::Vector3>& trajectoryPoints) {
  if (_currentBulletNum <= 0) return;
  _previewPoints = trajectoryPoints;
  if (_preview != nullptr && !_preview->activeSelf()) _preview->SetActive(true);
  _dots.Place(trajectoryPoints);
}

// Hiding does not end the aim. While _canTrajecttory holds and the clip has rounds, the next
// UpdateAim finds the preview hidden and casts it again.
void TrajectoryMasterPlayerEntity::HideLine() {
  _previewPoints.clear();
  if (_preview != nullptr) _preview->SetActive(false);
}

bool TrajectoryMasterPlayerEntity::PreviewShown() const { return _preview != nullptr && _preview->activeSelf(); }

void TrajectoryMasterPlayerEntity::Shoot() {
  if (_isdeath || !isGaming) return;
  if (_currentBulletNum >= 1) {
    TrajectoryMasterManager::Context().PlaySound(static_cast<int>(SoundID::Revolver));
    // The round is taken and the aim closed before the manager is asked for the bullet, so
    // CreateBullet meets a shooter whose clip is already lowered.
    SetCurrentBulletNum(_currentBulletNum - 1);
    _canTrajecttory = false;
    _mousePoint = {0, 0};
    if (_skeletonAnimation != nullptr) {
      _skeletonAnimation->SetAnimation(0, "shot", false);
      // Queued behind the shot, which plays once, so the shooter falls back to idling by itself.
      _skeletonAnimation->AddAnimation(0, "idle", true, 0);
    }
    if (TrajectoryMasterManager* manager = TrajectoryMasterManager::Instance()) manager->CreateBullet(this);
  }
  HideLine();
}

// Takes the new hit points, not the damage. Once they have reached 0 further calls are ignored, so
// a death is reported at most once per show.
void TrajectoryMasterPlayerEntity::SetHP(int hp) {
  if (_hp <= 0) return;
  TrajectoryMasterManager::Context().PlaySound(static_cast<int>(SoundID::Shot));
  _hp = hp;
  if (_hp > 0) return;
  // Comes before the report, so the manager already sees isDeath as true.
  Death();
  if (TrajectoryMasterManager* manager = TrajectoryMasterManager::Instance()) manager->OnPlayerDead(this);
}

void TrajectoryMasterPlayerEntity::Death() {
  _isdeath = true;
  _canTrajecttory = false;
  HideLine();
  if (_skeletonAnimation != nullptr) _skeletonAnimation->SetAnimation(0, "die", false);
  EntityExtension::ShowEffect(entityManager(), MatchEffects::bloodSplat, transform()->position(),
                              transform()->rotation(), false);
}

}  // namespace Vorn::Main

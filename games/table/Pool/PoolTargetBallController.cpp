/*
 * Racks the target balls and chooses where a computer seat aims. GenerateBalls builds the slot
 * table, makes and shuffles the balls, and SetBallsPos lays them out. GetAIHitPoint picks a
 * strategy by level; the stronger two use RayCheckHitPoint to look for a clear line to a pocket
 * and fall back on the nearest own ball. In that search the zero vector means that no point was
 * found.
 */
#include "games/table/Pool/PoolTargetBallController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/UIUtils.h"
#include "games/table/Pool/PoolBall.h"
#include "games/table/Pool/PoolManager.h"

namespace Vorn::Main {

namespace {

using engine::Vector3;

// A vector too short to have a direction gives zero instead of a division by almost nothing.
Vector3 Unit(const Vector3& v) {
  const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  return length > 0.00001f ? v / length : Vector3(0);
}

// Left squared, which orders distances the same way without a root.
float SqrDistance(const Vector3& a, const Vector3& b) {
  const Vector3 d = a - b;
  return d.x * d.x + d.y * d.y + d.z * d.z;
}

// The engine's vector equality with zero.
bool IsZeroVector(const Vector3& v) { return v.x * v.x + v.y * v.y + v.z * v.z < 9.9999994e-11f; }

// The angle in degrees between two vectors; 0 when either is (nearly) zero.
float AngleBetween(const Vector3& a, const Vector3& b) {
  const float lengths = std::sqrt((a.x * a.x + a.y * a.y + a.z * a.z) * (b.x * b.x + b.y * b.y + b.z * b.z));
  if (lengths < 1e-15f) return 0;
  // Rounding can push the quotient just past 1, where acos would give NaN; hence the clamp.
  return std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)) * 57.29578f;
}

// Only colliders whose object has a PoolBall count, so a rail or a pocket's trigger does not block
// the line.
bool HitsABall(const std::vector<engine::RaycastHit>& hits) {
  return std::any_of(hits.begin(), hits.end(), [](const engine::RaycastHit& h) {
    return h.collider != nullptr && h.collider->gameObject()->GetComponent<PoolBall>() != nullptr;
  });
}

}  // namespace

// ---- the rack ----

void PoolTargetBallController::GenerateBalls(int playerCount) {
  // A radius set beforehand wins; otherwise a scale of 0.5 gives 0.25.
  if (_ballRadius == 0) _ballRadius = ballPrefabScale / 2;
  if (_allBallsPosList.empty()) {
    // Row r holds r + 1 slots centred on x = 0, and the row spacing makes neighbours just touch.
    // With d = 0.5, row 2 lies at x = -0.5, 0 and 0.5, about 0.866 along. Seven rows make the 28
    // slots.
    const float d = 2 * _ballRadius;
    for (int r = 0; r <= 6; ++r)
      for (int k = 0; k <= r; ++k)
        _allBallsPosList.push_back({-static_cast<float>(r) * d * 0.49999997f + static_cast<float>(k) * d,
                                    static_cast<float>(r) * d * 0.86602545f});
  }
  // A lone seat still gets two colours. The counts divide evenly: 8, 5 or 4 balls a colour for
  // two, three or four colours. For another seat count both stay 0, and the loop that divides by
  // colours never runs.
  int balls = 0, colours = 0;
  if (playerCount == 1 || playerCount == 2) {
    balls = 16;
    colours = 2;
  } else if (playerCount == 3) {
    balls = 15;
    colours = 3;
  } else if (playerCount == 4) {
    balls = 16;
    colours = 4;
  }
  // This only forgets the old rack; its balls remain children until DestroyBalls is called.
  _allBallObjs.clear();
  if (!ballPrefab) return;
  for (int i = 0; i < balls; ++i) {
    engine::GameObject* ball = ballPrefab(transform());
    // Owners count from 1: with three colours the balls run 1, 2, 3, 1, 2, 3 until the shuffle
    // mixes them.
    const int owner = i % colours + 1;
    if (auto* picture = ball->GetComponentInChildren<engine::SpriteRenderer>(true))
      Vorn::UIUtils::ReplaceSpriteRendererInAtlas(picture, atlasName, "qiu_" + std::to_string(owner), false, "Modules");
    if (auto* data = ball->GetComponent<PoolBall>()) data->_playerIndex = owner;
    _allBallObjs.push_back(ball);
  }
  // Fisher-Yates on the engine's seeded generator, so a seeded match racks the same way.
  for (int n = static_cast<int>(_allBallObjs.size()) - 1; n >= 1; --n) {
    const int k = engine::Random::Range(0, n + 1);
    std::swap(_allBallObjs[static_cast<size_t>(k)], _allBallObjs[static_cast<size_t>(n)]);
  }
  SetBallsPos();
}

void PoolTargetBallController::SetBallsPos() {
  // The diamond takes rows of 1, 2, 3, 4, 3, 2 and 1 balls, using the middle slots of the last
  // three rows. Fifteen balls simply fill the first five rows.
  const bool diamond = _allBallObjs.size() == 16;
  for (size_t j = 0; j < _allBallObjs.size(); ++j) {
    const int slot = diamond ? kDiamondSlots[j] : static_cast<int>(j);
    const engine::Vector2 p = _allBallsPosList[static_cast<size_t>(slot)];
    // The slot's second coordinate becomes local z, and the height of one radius rests the ball on
    // the controller's plane.
    _allBallObjs[j]->transform()->SetLocalPosition({p.x, _ballRadius, p.y});
  }
}

void PoolTargetBallController::DestroyBalls() {
  // Goes through the children, not the rack list, and over a copy, so destroying a ball cannot
  // disturb the loop.
  for (engine::GameObject* ball : Balls()) engine::GameObject::Destroy(ball);
  _allBallObjs.clear();
}

std::vector<engine::GameObject*> PoolTargetBallController::Balls() const {
  std::vector<engine::GameObject*> balls;
  for (engine::Transform* child : transform()->children())
    if (!child->gameObject()->IsPendingDestroy()) balls.push_back(child->gameObject());
  return balls;
}

Vector3 PoolTargetBallController::CueBallPos() const {
  return cueBallTf != nullptr ? cueBallTf->position() : Vector3(0);
}

// ---- the computer's aim ----

Vector3 PoolTargetBallController::GetAIHitPoint(int playerIndex, GameAIType aiType) {
  // Levels other than Medium and Hard aim straight at the nearest own ball.
  switch (aiType) {
    case GameAIType::Medium:
      return GetNearestHitPoint(playerIndex);
    case GameAIType::Hard:
      return GetHitPoint(playerIndex);
    default:
      return GetNearestTargetBall(playerIndex, CueBallPos());
  }
}

Vector3 PoolTargetBallController::GetNearestTargetBall(int playerIndex, Vector3 cueBallPos) const {
  Vector3 best(0);
  float bestDistance = 0;
  bool found = false;
  for (engine::GameObject* ball : Balls()) {
    const auto* data = ball->GetComponent<PoolBall>();
    if (data == nullptr || data->PlayerIndex() != playerIndex) continue;
    const Vector3 p = ball->transform()->position();
    const float d = SqrDistance(p, cueBallPos);
    // The strict comparison lets the earlier child win a tie. Without an own ball the result is
    // the zero vector.
    if (!found || d < bestDistance) {
      best = p;
      bestDistance = d;
      found = true;
    }
  }
  return best;
}

// Tries the nearest own ball only, while GetHitPoint goes on to farther ones until one offers a
// point.
Vector3 PoolTargetBallController::GetNearestHitPoint(int playerIndex) {
  const Vector3 t = GetNearestTargetBall(playerIndex, CueBallPos());
  const Vector3 v = RayCheckHitPoint(t);
  return IsZeroVector(v) ? t : v;
}

Vector3 PoolTargetBallController::GetHitPoint(int playerIndex) {
  GetHitPoints(playerIndex);
  if (!_poolBallHitPosInfos.empty()) return _poolBallHitPosInfos.front();
  return GetNearestTargetBall(playerIndex, CueBallPos());
}

void PoolTargetBallController::GetHitPoints(int playerIndex) {
  _poolBallHitPosInfos.clear();
  std::vector<engine::GameObject*> balls = Balls();
  const Vector3 c = CueBallPos();
  // Stable: balls at equal distances keep their rack order, so seeded matches repeat.
  std::stable_sort(balls.begin(), balls.end(), [c](engine::GameObject* a, engine::GameObject* b) {
    return SqrDistance(a->transform()->position(), c) < SqrDistance(b->transform()->position(), c);
  });
  for (engine::GameObject* ball : balls) {
    const auto* data = ball->GetComponent<PoolBall>();
    if (data == nullptr || data->PlayerIndex() != playerIndex) continue;
    const Vector3 v = RayCheckHitPoint(ball->transform()->position());
    if (IsZeroVector(v)) continue;
    _poolBallHitPosInfos.push_back(v);
    // One entry is enough, as GetHitPoint reads only the front, and stopping here saves the ray
    // casts for farther balls.
    break;
  }
}

// Tries the pocket points from the straightest shot to the sharpest cut and returns the first with
// both lines clear: ball to pocket, then cue ball to aim point. A point blocked only on the second
// line is held as the result while later pockets are tried.
Vector3 PoolTargetBallController::RayCheckHitPoint(Vector3 b) {
  PoolManager* manager = PoolManager::Instance();
  const float radius = manager != nullptr ? manager->BallRadius() : 0.25f;
  const Vector3 c = CueBallPos();
  Vector3 result(0);
  // Reorders the member list in place, so pockets at equal angles keep their order from the
  // previous call.
  SortTransformsByAngleToPoint(c, b, targetItemTfs);
  for (engine::Transform* pocket : targetItemTfs) {
    const Vector3 p = pocket->position();
    const float dist = std::sqrt(SqrDistance(p, b));
    const Vector3 w = Unit(p - b);
    if (glm::dot(w, Unit(b - c)) <= 0) continue;  // behind the ball as the cue ball sees it
    if (HitsABall(engine::Physics::RaycastAll(b, w, dist))) {
      result = Vector3(0);
      continue;
    }
    // The aim point lies behind the ball on the line from the pocket, a little nearer than the two
    // radii at which the balls touch. With radius 0.25 the offset is 0.4: a ball at x = 1 and a
    // pocket at x = 4 give x = 0.6.
    const Vector3 g = CalculateHitPoint(b, b - p, 2 * radius - 0.1f);
    if (!engine::Physics::RaycastAll(c, Unit(g - c), dist).empty()) {
      result = g;
      continue;
    }
    return g;
  }
  return result;
}

// Angle 0 is a pocket straight beyond the ball, the fullest hit; a larger angle needs a thinner
// cut.
void PoolTargetBallController::SortTransformsByAngleToPoint(Vector3 cueBall, Vector3 ball,
                                                            std::vector<engine::Transform*>& list) {
  const Vector3 u = Unit(ball - cueBall);
  std::stable_sort(list.begin(), list.end(), [u, ball](engine::Transform* a, engine::Transform* b) {
    return AngleBetween(a->position() - ball, u) < AngleBetween(b->position() - ball, u);
  });
}

Vector3 PoolTargetBallController::CalculateHitPoint(Vector3 pointA, Vector3 direction, float distanceL) {
  const Vector3 u = Unit(direction);
  // A ball exactly on the pocket point has no direction to step back along, so its own position is
  // returned.
  if (IsZeroVector(u)) return pointA;
  return pointA + distanceL * u;
}

}  // namespace Vorn::Main

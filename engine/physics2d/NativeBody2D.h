#pragma once
// The 2D world's native parts of bodies and colliders. Private to the physics2d sources.
#include <box2d/box2d.h>

#include <vector>

#include "engine/core/CachedComponents.h"
#include "engine/math/MathTypes.h"
#include "engine/physics2d/ICollisionHandler2D.h"
#include "engine/physics3d/SyncStamp.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

struct NativeBody2D {
  Rigidbody2D* owner = nullptr;
  b2Body* body = nullptr;
  std::vector<Collider2D*> colliders;  // attached colliders, for the mass
  uint64_t writtenVersion = 0;
  uint64_t settingsVersion = 0;
  bool massDirty = true;
  bool hasMoveTarget = false;
  bool hasRotationTarget = false;
  b2Vec2 moveTarget{0, 0};
  float rotationTarget = 0;  // radians
  b2Vec2 savedVelocity{0, 0};
  float savedAngularVelocity = 0;
  b2Vec2 preStepVelocity{0, 0};
  CachedComponents<ICollisionHandler2D> handlers;  // of the body's object
  SyncStamp syncedAt;
};

struct NativeCollider2D {
  Collider2D* owner = nullptr;
  bool inWorld = false;
  NativeBody2D* body = nullptr;  // the body it moves with, or nullptr for a static collider
  b2Body* ownBody = nullptr;     // static body of a collider without a Rigidbody2D
  std::vector<b2Fixture*> fixtures;
  uint64_t builtShapeVersion = 0;
  Vector2 builtScale{0, 0};
  bool builtTrigger = false;
  int builtLayer = 0;
  uint64_t poseVersion = 0;
  b2Transform localToBody;  // pose of the collider's object in its body's frame
  // The body found for this collider, valid while no parent anywhere and no set of bodies changed
  // since.
  Rigidbody2D* foundBody = nullptr;
  uint64_t foundAtHierarchy = 0;
  uint64_t foundAtEpoch = 0;
  CachedComponents<ICollisionHandler2D> handlers;  // of the collider's object
  SyncStamp syncedAt;
};

}  // namespace engine

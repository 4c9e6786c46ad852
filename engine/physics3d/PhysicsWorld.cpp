#include "engine/physics3d/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>
#include <BulletCollision/NarrowPhaseCollision/btConvexPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btSimplexSolverInterface.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/CapsuleCollider.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Collision.h"
#include "engine/physics3d/ContactListeners.h"
#include "engine/physics3d/ContactPair.h"
#include "engine/physics3d/ICollisionHandler.h"
#include "engine/physics3d/LayerMask.h"
#include "engine/physics3d/MeshCollider.h"
#include "engine/physics3d/NativeBody.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"

namespace engine {

namespace {

constexpr int kBodyObject = 1;
constexpr int kColliderObject = 2;
constexpr float kMinSize = 1e-4f;
constexpr float kMaxRayDistance = 1e6f;

btVector3 ToBt(const Vector3& v) { return {v.x, v.y, v.z}; }
Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion ToBt(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
Quaternion FromBt(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }
btTransform PoseOf(const Transform* t) { return btTransform(ToBt(t->rotation()), ToBt(t->position())); }
bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
// A transform the world can take: finite position and rotation.
bool Usable(const Transform* t) {
  Quaternion q = t->rotation();
  return Finite(t->position()) && std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z);
}
Vector3 Abs(const Vector3& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
float MaxOf(const Vector3& v) { return std::max(v.x, std::max(v.y, v.z)); }

// Pose of `t` in the unscaled frame of its ancestor `body`, composed from local values only, so it
// stays exactly the same while the body moves.
void RelativePose(const Transform* t, const Transform* body, Vector3& pos, Quaternion& rot) {
  pos = Vector3(0);
  rot = Quaternion(1, 0, 0, 0);
  for (const Transform* x = t; x && x != body; x = x->parent()) {
    pos = x->localPosition() + x->localRotation() * (x->localScale() * pos);
    rot = x->localRotation() * rot;
  }
  pos = body->lossyScale() * pos;
}

// Per-step velocity factor 1 / (1 + drag * dt) in the form the native damping takes.
float DampingFor(float drag, float dt) {
  if (drag <= 0 || dt <= 0) return 0;
  float d = 1.0f - std::pow(1.0f + drag * dt, -1.0f / dt);
  return std::clamp(d, 0.0f, 1.0f);
}

using PairState = ContactPair<Collider>;
using Phase = PairState::Phase;

// A pair with a trigger only needs to know whether the shapes overlap, not by how much: the
// distance search reports overlapping cores as such, and this stands in for the costly search of
// the penetration depth with a nominal one (the trigger's points are never read).
struct OverlapOnlyDepth : btConvexPenetrationDepthSolver {
  bool calcPenDepth(btSimplexSolverInterface&, const btConvexShape*, const btConvexShape*, const btTransform& transA,
                    const btTransform& transB, btVector3& v, btVector3& pa, btVector3& pb, btIDebugDraw*) override {
    btVector3 axis = transB.getOrigin() - transA.getOrigin();
    axis = axis.length2() > SIMD_EPSILON ? axis.normalized() : btVector3(0, 1, 0);
    v = axis;
    pa = transA.getOrigin();
    pb = pa - axis;
    return true;
  }
};

// A trigger pair of a sphere and a box, measured directly: the distance from the sphere's centre
// to the box's core (the box less its margin) less both margins, which is what the general
// distance search arrives at for these two shapes, at a fraction of its cost.
class TriggerSphereBox : public btActivatingCollisionAlgorithm {
 public:
  TriggerSphereBox(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* body0,
                   const btCollisionObjectWrapper* body1)
      : btActivatingCollisionAlgorithm(info, body0, body1) {}
  ~TriggerSphereBox() override {
    if (manifold_) m_dispatcher->releaseManifold(manifold_);
  }

  void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                        const btDispatcherInfo&, btManifoldResult* result) override {
    if (!manifold_) manifold_ = m_dispatcher->getNewManifold(body0->getCollisionObject(), body1->getCollisionObject());
    result->setPersistentManifold(manifold_);
    const bool sphereFirst = body0->getCollisionShape()->getShapeType() == SPHERE_SHAPE_PROXYTYPE;
    const btCollisionObjectWrapper* sphereSide = sphereFirst ? body0 : body1;
    const btCollisionObjectWrapper* boxSide = sphereFirst ? body1 : body0;
    const auto* sphere = static_cast<const btSphereShape*>(sphereSide->getCollisionShape());
    const auto* box = static_cast<const btBoxShape*>(boxSide->getCollisionShape());
    const btTransform& boxPose = boxSide->getWorldTransform();
    const btVector3 centre = boxPose.invXform(sphereSide->getWorldTransform().getOrigin());
    const btVector3& core = box->getHalfExtentsWithoutMargin();
    const btScalar margins = sphere->getRadius() + box->getMargin();
    btVector3 nearest(btClamped(centre.x(), -core.x(), core.x()), btClamped(centre.y(), -core.y(), core.y()),
                      btClamped(centre.z(), -core.z(), core.z()));
    btVector3 out = centre - nearest;  // from the core towards the sphere, in the box's frame
    btScalar distance;
    const btScalar length2 = out.length2();
    if (length2 > SIMD_EPSILON * SIMD_EPSILON) {
      const btScalar length = btSqrt(length2);
      out /= length;
      distance = length - margins;
    } else {  // the centre inside the core: out through the nearest face
      int axis = 0;
      btScalar least = BT_LARGE_FLOAT;
      for (int i = 0; i < 3; ++i) {
        const btScalar room = core[i] - btFabs(centre[i]);
        if (room < least) {
          least = room;
          axis = i;
        }
      }
      out.setZero();
      out[axis] = centre[axis] < 0 ? -1 : 1;
      distance = -(least + margins);
    }
    if (distance <= manifold_->getContactBreakingThreshold()) {
      const btVector3 normal = boxPose.getBasis() * out;  // from the box towards the sphere
      if (sphereFirst)
        result->addContactPoint(normal, boxPose * (nearest + out * box->getMargin()), distance);
      else
        result->addContactPoint(-normal, sphereSide->getWorldTransform().getOrigin() - normal * sphere->getRadius(),
                                distance);
    }
    result->refreshContactPoints();
  }

  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                 btManifoldResult*) override {
    return 1;
  }
  void getAllContactManifolds(btManifoldArray& manifolds) override {
    if (manifold_) manifolds.push_back(manifold_);
  }

 private:
  btPersistentManifold* manifold_ = nullptr;
};

// The library's collision set-up, where the general convex pairs with a trigger take the
// overlap-only depth above and a trigger pair of a sphere and a box the direct measure; every
// other pair keeps the library's own algorithm.
struct CollisionConfig : btDefaultCollisionConfiguration {
  struct ConvexPairs : btCollisionAlgorithmCreateFunc {
    btCollisionAlgorithmCreateFunc* solid = nullptr;
    bool sphereAndBox = false;
    OverlapOnlyDepth overlapOnly;
    btConvexConvexAlgorithm::CreateFunc trigger{&overlapOnly};
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* body0,
                                                   const btCollisionObjectWrapper* body1) override {
      const bool anyTrigger =
          !body0->getCollisionObject()->hasContactResponse() || !body1->getCollisionObject()->hasContactResponse();
      if (!anyTrigger) return solid->CreateCollisionAlgorithm(info, body0, body1);
      if (!sphereAndBox) return trigger.CreateCollisionAlgorithm(info, body0, body1);
      void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(TriggerSphereBox));
      return new (memory) TriggerSphereBox(info, body0, body1);
    }
  };
  ConvexPairs convexPairs, sphereBoxPairs;
  // Pools of 1,024 contact manifolds and pair algorithms: the library's 4,096 of each hold 3.6 MB
  // from the first collider on, far more than a match's pairs; any beyond come from the heap.
  static btDefaultCollisionConstructionInfo Pools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 1024;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
    return info;
  }
  CollisionConfig() : btDefaultCollisionConfiguration(Pools()) {
    convexPairs.solid = sphereBoxPairs.solid = m_convexConvexCreateFunc;
    sphereBoxPairs.sphereAndBox = true;
  }
  btCollisionAlgorithmCreateFunc* getCollisionAlgorithmCreateFunc(int type0, int type1) override {
    btCollisionAlgorithmCreateFunc* f = btDefaultCollisionConfiguration::getCollisionAlgorithmCreateFunc(type0, type1);
    if (f != m_convexConvexCreateFunc) return f;
    const bool sphereAndBox = (type0 == SPHERE_SHAPE_PROXYTYPE && type1 == BOX_SHAPE_PROXYTYPE) ||
                              (type0 == BOX_SHAPE_PROXYTYPE && type1 == SPHERE_SHAPE_PROXYTYPE);
    return sphereAndBox ? &sphereBoxPairs : &convexPairs;
  }
};

// The broadphase's tree keeps each shape's box enlarged by a margin, and a shape that leaves its
// enlarged box is moved in the tree and its new pairs looked for there. Triggers that move every
// step (soldiers, monsters, cars' strike zones) would leave a box of the library's small margin
// nearly every step; while no dynamic body is in the world, a trigger's box is enlarged further,
// so it is moved in the tree a few times a second instead. The pairs this adds only ever overlap
// their boxes: whether two shapes touch is still measured exactly. With a dynamic body in the
// world every shape keeps the library's own margin, so the pairs and hence the order of the
// solver's contacts stay as the library makes them.
//
// Before a step, the boxes of what was moved are brought up to date, and the step then brings every
// box up to date again. In that first pass a shape still inside its enlarged box is left alone
// (`keepContained`): the library would only note its box, which the step's own pass notes anew
// before anything reads it, so the tree and its pairs come out as they would.
struct TriggerBroadphase : btDbvtBroadphase {
  static constexpr btScalar kTriggerMargin = 0.3f;
  bool enlargeTriggers = false;
  bool keepContained = false;
  void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
               btDispatcher* dispatcher) override {
    if (keepContained) {
      const auto* p = static_cast<const btDbvtProxy*>(proxy);
      if (p->stage != STAGECOUNT && p->leaf->volume.Contain(btDbvtVolume::FromMM(aabbMin, aabbMax))) return;
    }
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (!enlargeTriggers || object->hasContactResponse()) {
      btDbvtBroadphase::setAabb(proxy, aabbMin, aabbMax, dispatcher);
      return;
    }
    const btScalar kept = gDbvtMargin;
    gDbvtMargin = kTriggerMargin;
    btDbvtBroadphase::setAabb(proxy, aabbMin, aabbMax, dispatcher);
    gDbvtMargin = kept;
  }
};

}  // namespace

struct PhysicsWorld::Impl {
  // Decides which pairs of native objects may touch at all.
  struct PairFilter : btOverlapFilterCallback {
    Impl* impl = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
      return impl->ShouldPair(static_cast<const btCollisionObject*>(p0->m_clientObject),
                              static_cast<const btCollisionObject*>(p1->m_clientObject));
    }
  };

  explicit Impl(PhysicsWorld* o) : owner(o) {
    filter.impl = this;
    // Pairs are looked for when a shape is added (or re-added) and when it leaves its enlarged
    // box, not over the whole tree every step: with many small moving triggers (soldiers,
    // monsters, cars) that search cost more than the rest of the step's collision work.
    broadphase.m_deferedcollide = false;
    world.getPairCache()->setOverlapFilterCallback(&filter);
    world.setGravity(ToBt(o->gravity_));
  }
  ~Impl() {
    // Components normally unregister before the world goes; drop what is left.
    for (auto& [c, nc] : colliderNatives) {
      RemoveNative(*nc);
      c->DetachFromWorld();
    }
    for (auto& [b, nb] : bodyNatives) {
      if (nb->body && nb->inWorld) world.removeRigidBody(nb->body.get());
      b->DetachFromWorld();
    }
  }

  PhysicsWorld* owner;
  CollisionConfig config;
  btCollisionDispatcher dispatcher{&config};
  TriggerBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  btEmptyShape emptyShape;
  PairFilter filter;

  std::vector<Collider*> colliders;  // registration order
  std::vector<Rigidbody*> bodies;
  std::unordered_map<Collider*, std::unique_ptr<NativeCollider>> colliderNatives;
  std::unordered_map<Rigidbody*, std::unique_ptr<NativeBody>> bodyNatives;
  std::unordered_map<uint64_t, Collider*> liveById;
  std::vector<PairState> pairs;  // touching after the last step, by key
  uint64_t gravityVersion = 1;
  uint64_t bodyEpoch = 1;     // bumped whenever a body's native part is made, dropped or switched kinematic
  uint64_t bodySetEpoch = 1;  // bumped whenever a body component registers or leaves
  uint64_t matrixVersion = 1;
  uint64_t appliedMatrixVersion = 1;
  float dt = 1.0f / 60.0f;
  bool changed = true;
  uint64_t edits = 1;  // bumped by every change to the world's parts or settings
  QueryStamp synced;
  void SyncForQuery() {
    if (!changed && synced == QueryStamp::Now(edits)) return;
    SyncAll(false);
    synced = QueryStamp::Now(edits);
  }

  // -- pair rules --
  bool ShouldPair(const btCollisionObject* o0, const btCollisionObject* o1) const {
    const NativeBody* b0 = nullptr;
    const NativeBody* b1 = nullptr;
    const NativeCollider* c0 = nullptr;
    const NativeCollider* c1 = nullptr;
    Resolve(o0, b0, c0);
    Resolve(o1, b1, c1);
    if ((!b0 && !c0) || (!b1 && !c1)) return false;
    if (b0 && c0 == nullptr && b0->children.empty()) return false;
    if (b1 && c1 == nullptr && b1->children.empty()) return false;
    if (b0 && b0 == b1) return false;  // parts of one body
    bool trigger0 = c0 && c0->builtTrigger, trigger1 = c1 && c1->builtTrigger;
    if (!b0 && !b1) return false;  // static with static
    if (!trigger0 && !trigger1) {
      bool dynamic0 = b0 && !c0 && !b0->kinematic;
      bool dynamic1 = b1 && !c1 && !b1->kinematic;
      if (!dynamic0 && !dynamic1) return false;
    }
    int layer0 = LayerOf(b0, c0), layer1 = LayerOf(b1, c1);
    if (owner->GetIgnoreLayerCollision(layer0, layer1)) return false;
    bool mesh0 = c0 && c0->mesh;
    bool mesh1 = c1 && c1->mesh;
    return !(mesh0 && mesh1);
  }
  // A native object is a body (its compound) or a collider of its own (with its body, if any).
  static void Resolve(const btCollisionObject* o, const NativeBody*& body, const NativeCollider*& collider) {
    if (o->getUserIndex() == kBodyObject) {
      body = static_cast<const NativeBody*>(o->getUserPointer());
    } else if (o->getUserIndex() == kColliderObject) {
      collider = static_cast<const NativeCollider*>(o->getUserPointer());
      body = collider->body;
    }
  }
  // The layer as the last sync saw it, which is the object's own while the world steps.
  static int LayerOf(const NativeBody* b, const NativeCollider* c) { return c ? c->layer : b->layer; }
  // The collider of a native object; `part` is the compound child index for a body.
  static Collider* ColliderOf(const btCollisionObject* o, int part) {
    if (o->getUserIndex() == kColliderObject) return static_cast<const NativeCollider*>(o->getUserPointer())->owner;
    if (o->getUserIndex() != kBodyObject) return nullptr;
    auto* nb = static_cast<const NativeBody*>(o->getUserPointer());
    if (part >= 0 && part < static_cast<int>(nb->children.size())) return nb->children[static_cast<size_t>(part)];
    return nb->children.size() == 1 ? nb->children[0] : nullptr;
  }

  // -- bodies --
  NativeBody* CreateBody(Rigidbody* rb) {
    auto nb = std::make_unique<NativeBody>();
    nb->owner = rb;
    nb->compound = std::make_unique<btCompoundShape>(true, 0);
    btRigidBody::btRigidBodyConstructionInfo info(rb->mass(), nullptr, &emptyShape, btVector3(1, 1, 1));
    nb->body = std::make_unique<btRigidBody>(info);
    nb->body->setUserPointer(nb.get());
    nb->body->setUserIndex(kBodyObject);
    nb->body->setFlags(nb->body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    nb->body->setSleepingThresholds(0.05f, 0.1f);
    btTransform pose = Usable(rb->transform()) ? PoseOf(rb->transform()) : btTransform::getIdentity();
    nb->body->setWorldTransform(pose);
    nb->body->setInterpolationWorldTransform(pose);
    nb->writtenVersion = rb->transform()->version();
    nb->layer = rb->gameObject()->layer();
    nb->matrixVersion = matrixVersion;
    NativeBody* raw = nb.get();
    bodyNatives[rb] = std::move(nb);
    rb->SetNative(raw);
    ApplySettings(*raw);
    raw->body->setLinearVelocity(ToBt(rb->pendingVelocity));
    raw->body->setAngularVelocity(ToBt(rb->pendingAngularVelocity));
    AddBody(*raw);
    changed = true;
    rb->nativeEpoch = ++bodyEpoch;
    return raw;
  }

  void DestroyBody(Rigidbody* rb) {
    auto it = bodyNatives.find(rb);
    if (it == bodyNatives.end()) return;
    NativeBody& nb = *it->second;
    rb->pendingVelocity = FromBt(nb.body->getLinearVelocity());
    rb->pendingAngularVelocity = FromBt(nb.body->getAngularVelocity());
    for (Collider* c : colliders)  // registration order, so the native worlds change the same way every run
      if (c->native()->body == &nb) RemoveNative(*c->native());
    RemoveBody(nb);
    rb->SetNative(nullptr);
    bodyNatives.erase(it);
    changed = true;
    rb->nativeEpoch = ++bodyEpoch;
  }

  void ApplySettings(NativeBody& nb) {
    Rigidbody* rb = nb.owner;
    btRigidBody* body = nb.body.get();
    bool kinematic = rb->isKinematic();
    if (kinematic != nb.kinematic) {
      nb.kinematic = kinematic;
      nb.massDirty = true;
      rb->nativeEpoch = ++bodyEpoch;
    }
    if (nb.massDirty || nb.settingsVersion != rb->settingsVersion()) ApplyMass(nb);
    int c = rb->constraints();
    body->setLinearFactor(
        btVector3((c & FreezePositionX) ? 0 : 1, (c & FreezePositionY) ? 0 : 1, (c & FreezePositionZ) ? 0 : 1));
    body->setAngularFactor(
        btVector3((c & FreezeRotationX) ? 0 : 1, (c & FreezeRotationY) ? 0 : 1, (c & FreezeRotationZ) ? 0 : 1));
    body->setDamping(DampingFor(rb->drag(), dt), DampingFor(rb->angularDrag(), dt));
    body->setGravity(rb->useGravity() && !kinematic ? ToBt(owner->gravity_) : btVector3(0, 0, 0));
    PhysicMaterial mat;
    if (!nb.children.empty()) mat = nb.children[0]->material();
    body->setFriction(mat.friction);
    body->setRollingFriction(mat.rollingFriction);
    body->setRestitution(mat.bounciness);
    nb.settingsVersion = rb->settingsVersion();
    nb.gravityVersion = gravityVersion;
    nb.dampingDt = dt;
  }

  // A kinematic body with no solid parts has nothing to collide and nothing to integrate; leaving
  // it out spares the broadphase (its triggers follow it all the same).
  static bool BelongsInWorld(const NativeBody& nb) { return !(nb.kinematic && nb.children.empty()); }
  void AddBody(NativeBody& nb) {
    if (nb.inWorld || !BelongsInWorld(nb)) return;
    world.addRigidBody(nb.body.get(), 1, -1);
    nb.inWorld = true;
  }
  void RemoveBody(NativeBody& nb) {
    if (!nb.inWorld) return;
    world.removeRigidBody(nb.body.get());
    nb.inWorld = false;
  }

  void ApplyMass(NativeBody& nb) {
    btRigidBody* body = nb.body.get();
    RemoveBody(nb);
    // One collider at the body's origin is used directly: the native near phase then makes
    // contact points within the contact offset before the shapes touch, as it does not for
    // parts of a compound.
    btCollisionShape* shape = nb.compound.get();
    if (nb.children.empty())
      shape = &emptyShape;
    else if (nb.children.size() == 1 && colliderNatives[nb.children[0]]->localToBody == btTransform::getIdentity())
      shape = nb.compound->getChildShape(0);
    body->setCollisionShape(shape);
    if (nb.kinematic) {
      body->setCollisionFlags((body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT));
      body->setMassProps(0, btVector3(0, 0, 0));
      body->setLinearVelocity(btVector3(0, 0, 0));
      body->setAngularVelocity(btVector3(0, 0, 0));
      body->forceActivationState(DISABLE_DEACTIVATION);
    } else {
      body->setCollisionFlags(body->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
      float mass = nb.owner->mass();
      btVector3 inertia(mass / 6.0f, mass / 6.0f, mass / 6.0f);
      if (nb.children.size() == 1) {
        nb.compound->getChildShape(0)->calculateLocalInertia(mass, inertia);
      } else if (!nb.children.empty()) {
        nb.compound->calculateLocalInertia(mass, inertia);
      }
      body->setMassProps(mass, inertia);
      if (body->getActivationState() == DISABLE_DEACTIVATION) {  // was kinematic
        body->forceActivationState(ACTIVE_TAG);
        body->activate(true);
      }
    }
    body->updateInertiaTensor();
    AddBody(nb);
    nb.massDirty = false;
    changed = true;
  }

  BodySyncStamp StampOf(const Rigidbody* rb) const {
    return {rb->changes(), GameObject::LayerChanges(), matrixVersion, gravityVersion, dt};
  }
  ColliderSyncStamp StampOf(const Collider* c, const NativeCollider& nc) const {
    const uint64_t hierarchy = Transform::HierarchyVersion();
    const bool found = nc.foundBody && nc.foundAtHierarchy == hierarchy && nc.foundAtBodies == bodySetEpoch;
    return {c->changes(), GameObject::LayerChanges(), hierarchy, bodySetEpoch, found ? nc.foundBody->nativeEpoch : 0,
            matrixVersion};
  }

  void SyncBody(Rigidbody* rb) {
    NativeBody* nb = rb->native();
    if (!nb && rb->idleAt == rb->changes()) return;  // still inactive
    if (nb && !nb->massDirty && nb->syncedAt == StampOf(rb) && rb->transform()->version() == nb->writtenVersion)
      return;  // as it was
    bool want = !rb->IsDestroyed() && rb->gameObject()->activeInHierarchy();
    if (!want) {
      if (nb) DestroyBody(rb);
      rb->idleAt = rb->changes();
      return;
    }
    if (!nb) nb = CreateBody(rb);
    if (nb->settingsVersion != rb->settingsVersion() || nb->gravityVersion != gravityVersion || nb->dampingDt != dt ||
        nb->massDirty || nb->kinematic != rb->isKinematic())
      ApplySettings(*nb);
    int layer = rb->gameObject()->layer();
    if (layer != nb->layer || nb->matrixVersion != matrixVersion) {
      // Pairs are filtered when made, so a new layer or matrix takes a fresh broadphase entry.
      nb->layer = layer;
      nb->matrixVersion = matrixVersion;
      if (nb->inWorld) {
        RemoveBody(*nb);
        AddBody(*nb);
      }
      changed = true;
    }
    Transform* t = rb->transform();
    const uint64_t version = t->version();
    if (version != nb->writtenVersion) {
      const Vector3 p = t->position();
      const Quaternion q = t->rotation();
      if (!Finite(p) || !std::isfinite(q.w) || !std::isfinite(q.x) || !std::isfinite(q.y) || !std::isfinite(q.z)) {
        Log::Error("Rigidbody '" + rb->gameObject()->name() +
                   "': position or rotation is not finite; kept where it was");
      } else {
        btTransform pose(ToBt(q), ToBt(p));
        nb->body->setWorldTransform(pose);
        nb->body->setInterpolationWorldTransform(pose);
        if (!nb->kinematic) nb->body->activate(true);
        changed = true;
      }
      nb->writtenVersion = version;
    }
    nb->syncedAt = StampOf(rb);
  }

  // -- colliders --
  void RemoveNative(NativeCollider& nc) {
    if (nc.mode == NativeCollider::Mode::Child && nc.body) {
      NativeBody& nb = *nc.body;
      int idx = nc.childIndex;
      int last = static_cast<int>(nb.children.size()) - 1;
      if (idx >= 0 && idx <= last) {
        nb.compound->removeChildShapeByIndex(idx);  // moves the last child into idx
        if (idx != last) {
          nb.children[static_cast<size_t>(idx)] = nb.children[static_cast<size_t>(last)];
          colliderNatives[nb.children[static_cast<size_t>(idx)]]->childIndex = idx;
        }
        nb.children.pop_back();
        nb.massDirty = true;
      }
    } else if (nc.mode == NativeCollider::Mode::Standalone && nc.object) {
      world.removeCollisionObject(nc.object.get());
    }
    nc.object.reset();
    nc.mode = NativeCollider::Mode::None;
    nc.body = nullptr;
    nc.childIndex = -1;
    changed = true;
  }

  bool BuildShape(NativeCollider& nc, const Vector3& scale) {
    Collider* c = nc.owner;
    nc.shape.reset();
    nc.meshArray.reset();
    nc.meshVertices.clear();
    nc.geometry.reset();
    switch (c->kind()) {
      case Collider::Kind::Box: {
        Vector3 half = Abs(static_cast<BoxCollider*>(c)->size() * scale) * 0.5f;
        half = glm::max(half, Vector3(kMinSize));
        auto box = std::make_unique<btBoxShape>(ToBt(half));
        box->setSafeMargin(ToBt(half));
        nc.shape = std::move(box);
        break;
      }
      case Collider::Kind::Sphere: {
        float r = std::max(std::fabs(static_cast<SphereCollider*>(c)->radius()) * MaxOf(scale), kMinSize);
        nc.shape = std::make_unique<btSphereShape>(r);
        break;
      }
      case Collider::Kind::Capsule: {
        auto* cap = static_cast<CapsuleCollider*>(c);
        int axis = cap->direction();
        float along = scale[axis];
        float across = axis == 0   ? std::max(scale.y, scale.z)
                       : axis == 1 ? std::max(scale.x, scale.z)
                                   : std::max(scale.x, scale.y);
        float r = std::max(std::fabs(cap->radius()) * across, kMinSize);
        float straight = std::max(std::fabs(cap->height()) * along - 2 * r, 0.0f);
        if (axis == 0)
          nc.shape = std::make_unique<btCapsuleShapeX>(r, straight);
        else if (axis == 1)
          nc.shape = std::make_unique<btCapsuleShape>(r, straight);
        else
          nc.shape = std::make_unique<btCapsuleShapeZ>(r, straight);
        break;
      }
      case Collider::Kind::Mesh: {
        auto geom = static_cast<MeshCollider*>(c)->sharedMesh();
        if (!geom || geom->triangles.empty()) return false;
        nc.geometry = geom;
        nc.meshVertices.reserve(geom->vertices.size());
        for (const auto& v : geom->vertices) nc.meshVertices.push_back(ToBt(v * scale));
        btIndexedMesh part;
        part.m_numTriangles = static_cast<int>(geom->triangles.size() / 3);
        part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(geom->triangles.data());
        part.m_triangleIndexStride = 3 * sizeof(int);
        part.m_numVertices = static_cast<int>(nc.meshVertices.size());
        part.m_vertexBase = reinterpret_cast<const unsigned char*>(nc.meshVertices.data());
        part.m_vertexStride = sizeof(btVector3);
        part.m_indexType = PHY_INTEGER;
        part.m_vertexType = PHY_FLOAT;
        nc.meshArray = std::make_unique<btTriangleIndexVertexArray>();
        nc.meshArray->addIndexedMesh(part, PHY_INTEGER);
        nc.shape = std::make_unique<btBvhTriangleMeshShape>(nc.meshArray.get(), true, true);
        break;
      }
    }
    nc.builtScale = scale;
    nc.builtShapeVersion = c->shapeVersion();
    return true;
  }

  // Pose of the collider's shape relative to its body (unscaled body frame).
  static btTransform LocalToBody(const Collider* c, const Rigidbody* rb, const Vector3& scale) {
    Vector3 center = c->kind() == Collider::Kind::Mesh ? Vector3(0) : c->center();
    Vector3 pos;
    Quaternion rot;
    RelativePose(c->transform(), rb->transform(), pos, rot);
    return btTransform(ToBt(rot), ToBt(pos + rot * (center * scale)));
  }
  // The collider's place on its body, worked out anew only when something it depends on changed.
  static void PlaceOnBody(NativeCollider& nc, const Vector3& scale) {
    const Transform* t = nc.owner->transform();
    const Transform* body = nc.body->owner->transform();
    const uint64_t version = t->VersionBelow(body), hierarchy = Transform::HierarchyVersion();
    const Vector3 bodyScale = body->lossyScale();
    if (nc.placeKnown && nc.placeVersion == version && nc.placeHierarchy == hierarchy &&
        nc.placeBodyScale == bodyScale && nc.builtScale == scale)
      return;
    nc.localToBody = LocalToBody(nc.owner, nc.body->owner, scale);
    nc.placeVersion = version;
    nc.placeHierarchy = hierarchy;
    nc.placeBodyScale = bodyScale;
    nc.placeKnown = true;
  }
  static btTransform WorldPose(const Collider* c, const Vector3& scale) {
    const Transform* t = c->transform();
    Vector3 center = c->kind() == Collider::Kind::Mesh ? Vector3(0) : c->center();
    return btTransform(ToBt(t->rotation()), ToBt(t->position() + t->rotation() * (center * scale)));
  }

  void Attach(NativeCollider& nc, NativeCollider::Mode mode, NativeBody* nb) {
    Collider* c = nc.owner;
    nc.mode = mode;
    nc.body = nb;
    nc.builtTrigger = c->isTrigger();
    nc.placeKnown = false;  // built anew: its place is worked out afresh
    if (mode == NativeCollider::Mode::Child) {
      PlaceOnBody(nc, nc.builtScale);
      nc.childIndex = static_cast<int>(nb->children.size());
      nb->compound->addChildShape(nc.localToBody, nc.shape.get());
      nb->children.push_back(c);
      nb->massDirty = true;
    } else {
      auto obj = std::make_unique<btCollisionObject>();
      obj->setCollisionShape(nc.shape.get());
      obj->setUserPointer(&nc);
      obj->setUserIndex(kColliderObject);
      int flags = nb ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
      if (nc.builtTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
      obj->setCollisionFlags(flags);
      if (nc.builtTrigger || nb) obj->forceActivationState(DISABLE_DEACTIVATION);
      const PhysicMaterial& m = c->material();
      obj->setFriction(m.friction);
      obj->setRollingFriction(m.rollingFriction);
      obj->setRestitution(m.bounciness);
      if (nb) {
        PlaceOnBody(nc, nc.builtScale);
        obj->setWorldTransform(nb->body->getWorldTransform() * nc.localToBody);
      } else if (Usable(c->transform())) {
        obj->setWorldTransform(WorldPose(c, nc.builtScale));
      }
      world.addCollisionObject(obj.get(), 1, -1);
      nc.object = std::move(obj);
    }
    nc.poseVersion = c->transform()->version();
    changed = true;
  }

  void SyncCollider(Collider* c) {
    NativeCollider& nc = *c->native();
    if (nc.idleAt == c->changes()) return;  // still inactive or disabled
    if (nc.syncedAt == StampOf(c, nc)) {
      // Out of the world for reasons the stamp holds (a mesh without triangles, a solid mesh on a
      // dynamic body): a move of it changes nothing.
      if (nc.mode == NativeCollider::Mode::None) return;
      const Transform* t = c->transform();
      if (t->version() == nc.poseVersion) return;  // as it was
      // Only its transform changed: the same native part moves, unless its size changed too.
      const Vector3 scale = Abs(t->lossyScale());
      if (scale == nc.builtScale) {
        Move(c, scale);
        return;
      }
    }
    SyncColliderFully(c);
    nc.syncedAt = StampOf(c, nc);  // after the full sync, which may have found its body anew
  }

  void SyncColliderFully(Collider* c) {
    NativeCollider& nc = *c->native();
    GameObject* go = c->gameObject();
    bool want = !c->IsDestroyed() && c->enabled() && go->activeInHierarchy();
    // Out of the world whatever else changes, until a change of its own: the next syncs pass it.
    nc.idleAt = want ? 0 : c->changes();
    NativeBody* nb = nullptr;
    if (want) {
      const uint64_t hierarchy = Transform::HierarchyVersion();
      if (nc.foundAtHierarchy != hierarchy || nc.foundAtBodies != bodySetEpoch) {
        nc.foundBody = go->GetComponentInParent<Rigidbody>();
        nc.foundAtHierarchy = hierarchy;
        nc.foundAtBodies = bodySetEpoch;
      }
      if (nc.foundBody) nb = nc.foundBody->native();
    }
    if (want && c->kind() == Collider::Kind::Mesh) {
      auto geom = static_cast<MeshCollider*>(c)->sharedMesh();
      if (!geom || geom->triangles.empty()) want = false;
      if (nb && !nb->kinematic && !c->isTrigger()) want = false;  // triangle meshes are static geometry
    }
    // Solid convex shapes of a body join its compound; triggers and meshes stay objects of their
    // own that follow the body (a mesh part would lose its triangle numbers in a compound).
    bool part = nb && !c->isTrigger() && c->kind() != Collider::Kind::Mesh;
    NativeCollider::Mode mode = !want  ? NativeCollider::Mode::None
                                : part ? NativeCollider::Mode::Child
                                       : NativeCollider::Mode::Standalone;
    if (mode == NativeCollider::Mode::None) nb = nullptr;
    Transform* t = c->transform();
    bool moved = t->version() != nc.poseVersion;
    Vector3 scale = (moved || nc.mode == NativeCollider::Mode::None) ? Abs(t->lossyScale()) : nc.builtScale;
    bool rebuild = mode != nc.mode || nb != nc.body || nc.builtShapeVersion != c->shapeVersion() ||
                   scale != nc.builtScale || c->isTrigger() != nc.builtTrigger ||
                   appliedMatrixVersion != matrixVersion || (nc.object && nc.layer != go->layer()) ||
                   (nc.mode == NativeCollider::Mode::Child && nc.layer != go->layer());
    if (rebuild) {
      if (nc.mode != NativeCollider::Mode::None) RemoveNative(nc);
      if (mode == NativeCollider::Mode::None) return;
      if (!BuildShape(nc, scale)) return;
      nc.layer = go->layer();
      Attach(nc, mode, nb);
      return;
    }
    if (!moved || mode == NativeCollider::Mode::None) return;
    Move(c, scale);
  }

  // A collider in the world, its native part as built, to its transform's new pose.
  void Move(Collider* c, const Vector3& scale) {
    NativeCollider& nc = *c->native();
    NativeBody* nb = nc.body;
    Transform* t = c->transform();
    nc.poseVersion = t->version();
    // On the body's own object its place on the body is its centre alone, which has not changed.
    const bool placeKept =
        nb && t == nb->owner->transform() && std::isfinite(scale.x) && std::isfinite(scale.y) && std::isfinite(scale.z);
    if (nc.mode == NativeCollider::Mode::Child) {
      if (placeKept) return;
      const btTransform before = nc.localToBody;
      PlaceOnBody(nc, scale);
      if (!(nc.localToBody == before)) {
        nb->compound->updateChildTransform(nc.childIndex, nc.localToBody, true);
        nb->massDirty = true;  // the body may switch between the shape itself and the compound
        changed = true;
      }
    } else if (nb) {
      if (!placeKept) PlaceOnBody(nc, scale);
      changed = true;
    } else if (Usable(t)) {
      nc.object->setWorldTransform(WorldPose(c, scale));
      changed = true;
    }
  }

  // Puts the colliders of their own that ride on a body where the body is; after a step only
  // those whose body the step may have moved (a dynamic body, or a kinematic one sent to a target).
  void FollowBodies(bool afterStep) {
    for (Collider* c : colliders) {
      NativeCollider& nc = *c->native();
      if (nc.mode != NativeCollider::Mode::Standalone || !nc.body) continue;
      if (afterStep && !nc.body->movedByStep) continue;
      nc.object->setWorldTransform(nc.body->body->getWorldTransform() * nc.localToBody);
    }
  }

  // Before a step, the broadphase update may be left to the step itself where that comes to
  // the same.
  void SyncAll(bool forStep) {
    for (Rigidbody* rb : bodies) SyncBody(rb);
    for (Collider* c : colliders) SyncCollider(c);
    appliedMatrixVersion = matrixVersion;
    bool anyDynamic = false;
    for (auto* rb : bodies) {
      NativeBody* nb = rb->native();
      if (nb && nb->massDirty) ApplySettings(*nb);
      if (nb && nb->inWorld && !nb->kinematic) anyDynamic = true;
    }
    broadphase.enlargeTriggers = !anyDynamic;
    FollowBodies(false);
    if (changed) {
      if (!forStep) {
        world.updateAabbs();
      } else if (!StepRefreshesAabbsAlike()) {
        broadphase.keepContained = true;  // the step's own pass follows
        world.updateAabbs();
        broadphase.keepContained = false;
      }
      changed = false;
    }
  }

  // Whether the step's own broadphase update leaves the library's state as an update made just
  // before it would: nothing is moved between the two (no move targets) and no dynamic body is
  // in the world (the step widens a dynamic body's box by its predicted motion).
  bool StepRefreshesAabbsAlike() const {
    for (Rigidbody* rb : bodies) {
      const NativeBody* nb = rb->native();
      if (!nb) continue;
      if (nb->hasMoveTarget || nb->hasRotationTarget || (nb->inWorld && !nb->kinematic)) return false;
    }
    return true;
  }

  // -- contacts --
  // Points of a trigger pair are made afresh each step: kept points go stale as one shape moves
  // through the other (nothing pushes them apart) and would report an overlap that has ended.
  void ClearTriggerManifolds() {
    int n = dispatcher.getNumManifolds();
    for (int i = 0; i < n; ++i) {
      btPersistentManifold* m = dispatcher.getInternalManifoldPointer()[i];
      if (m->getNumContacts() == 0) continue;
      if (!m->getBody0()->hasContactResponse() || !m->getBody1()->hasContactResponse()) m->clearManifold();
    }
  }

  // The pairs touching within the contact offset, by key, with their points (seen from the
  // lower id) in the library's order.
  void ReadContacts(std::vector<PairState>& out, std::vector<ContactPoint>& points) {
    struct Found {
      PairState pair;  // a, b and ids
      ContactPoint point;
      float impulse;
    };
    std::vector<Found> found;
    const float offset = owner->contactOffset_;
    int n = dispatcher.getNumManifolds();
    for (int i = 0; i < n; ++i) {
      const btPersistentManifold* m = dispatcher.getInternalManifoldPointer()[i];
      int count = m->getNumContacts();
      if (count == 0) continue;
      const btCollisionObject* o0 = m->getBody0();
      const btCollisionObject* o1 = m->getBody1();
      for (int p = 0; p < count; ++p) {
        const btManifoldPoint& pt = m->getContactPoint(p);
        if (pt.getDistance() > offset) continue;
        Collider* c0 = ColliderOf(o0, pt.m_index0);
        Collider* c1 = ColliderOf(o1, pt.m_index1);
        if (!c0 || !c1 || c0 == c1) continue;
        bool swap = c1->id() < c0->id();
        Found f;
        f.pair.a = swap ? c1 : c0;
        f.pair.b = swap ? c0 : c1;
        f.pair.idA = f.pair.a->id();
        f.pair.idB = f.pair.b->id();
        f.impulse = pt.getAppliedImpulse();
        f.point.point = FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
        Vector3 normal = FromBt(pt.m_normalWorldOnB);  // from body 1 towards body 0
        f.point.normal = swap ? -normal : normal;
        f.point.separation = pt.getDistance();
        f.point.thisCollider = f.pair.a;
        f.point.otherCollider = f.pair.b;
        found.push_back(f);
      }
    }
    points.reserve(found.size());
    for (const Found& f : PairState::ByKey(found, &Found::pair)) {
      if (out.empty() || !out.back().SameKey(f.pair)) {
        PairState s = f.pair;
        s.trigger = s.a->isTrigger() || s.b->isTrigger();
        s.firstPoint = points.size();
        out.push_back(s);
      }
      points.push_back(f.point);
      out.back().pointCount++;
      out.back().impulse += f.impulse;
    }
  }

  // The collider registered under `id` is still `c` (never reads through a stale pointer).
  bool Alive(const Collider* c, uint64_t id) const {
    auto it = liveById.find(id);
    return it != liveById.end() && it->second == c;
  }

  static Vector3 VelocityOf(const Collider* c) {
    const NativeCollider* nc = c->native();
    if (!nc || !nc->body) return Vector3(0);
    return FromBt(nc->body->preStepVelocity);
  }

  // Calls the handlers of `self`'s object and, for a child collider, of its body's object.
  void Send(Collider* self, uint64_t selfId, Collider* other, uint64_t otherId, Phase phase, const PairState& s,
            const std::vector<ContactPoint>& points) {
    if (!Alive(self, selfId) || !Alive(other, otherId)) return;
    NativeCollider* nc = self->native();
    ContactListeners<ICollisionHandler> listeners(self->gameObject(), nc->handlers,
                                                  nc->body ? nc->body->owner->gameObject() : nullptr,
                                                  nc->body ? &nc->body->handlers : nullptr);
    if (!listeners.Any()) return;
    Collision collision;
    if (!s.trigger) {
      collision.collider = other;
      const NativeCollider* onc = other->native();
      collision.rigidbody = onc && onc->body ? onc->body->owner : nullptr;
      if (phase != Phase::Exit) {
        bool flip = self != s.a;
        collision.contacts.reserve(s.pointCount);
        for (size_t i = 0; i < s.pointCount; ++i) {
          ContactPoint cp = points[s.firstPoint + i];
          if (flip) {
            cp.normal = -cp.normal;
            std::swap(cp.thisCollider, cp.otherCollider);
          }
          collision.contacts.push_back(cp);
        }
        collision.relativeVelocity = VelocityOf(other) - VelocityOf(self);
        collision.impulse = s.impulse;
      }
    }
    listeners.Each([&] { return Alive(self, selfId) && Alive(other, otherId); },
                   [&](ICollisionHandler* h) {
                     if (s.trigger) {
                       if (phase == Phase::Enter)
                         h->OnTriggerEnter(other);
                       else if (phase == Phase::Stay)
                         h->OnTriggerStay(other);
                       else
                         h->OnTriggerExit(other);
                     } else {
                       if (phase == Phase::Enter)
                         h->OnCollisionEnter(collision);
                       else if (phase == Phase::Stay)
                         h->OnCollisionStay(collision);
                       else
                         h->OnCollisionExit(collision);
                     }
                   });
  }

  void DispatchContacts() {
    std::vector<PairState> now;
    std::vector<ContactPoint> points;
    ReadContacts(now, points);
    PairState::Dispatch(pairs, now, [&](const PairState& st, Phase phase) {
      Send(st.a, st.idA, st.b, st.idB, phase, st, points);
      Send(st.b, st.idB, st.a, st.idA, phase, st, points);
    });
  }

  // -- ray casts --
  struct RayHitRecord {
    Collider* collider;
    float fraction;
    btVector3 normal;
    int triangle;
    uint64_t order;
  };

  struct RayCallback : btCollisionWorld::RayResultCallback {
    int mask = -1;
    bool hitTriggers = true;
    bool all = false;
    uint64_t seen = 0;
    std::vector<RayHitRecord> hits;  // every hit, when all are asked for
    RayHitRecord closest{};          // otherwise the closest
    bool hasClosest = false;
    // The test below, made before the shapes are: what it would turn away is not tested at all.
    bool Wanted(const Collider* c) const {
      return LayerMask::Contains(mask, c->gameObject()->layer()) && (hitTriggers || !c->isTrigger());
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
      if (o->getUserIndex() == kColliderObject)
        return Wanted(static_cast<const NativeCollider*>(o->getUserPointer())->owner);
      if (o->getUserIndex() != kBodyObject) return false;
      const auto* nb = static_cast<const NativeBody*>(o->getUserPointer());
      return std::any_of(nb->children.begin(), nb->children.end(), [&](const Collider* c) { return Wanted(c); });
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
      const btCollisionObject* o = r.m_collisionObject;
      int part = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
      Collider* c = ColliderOf(o, o->getUserIndex() == kBodyObject ? part : -1);
      if (!c || !Wanted(c)) return m_closestHitFraction;
      btVector3 normal =
          normalInWorldSpace ? r.m_hitNormalLocal : o->getWorldTransform().getBasis() * r.m_hitNormalLocal;
      int triangle = c->kind() == Collider::Kind::Mesh ? part : -1;
      RayHitRecord rec{c, static_cast<float>(r.m_hitFraction), normal, triangle, seen++};
      if (all) {
        hits.push_back(rec);
        return m_closestHitFraction;
      }
      if (!hasClosest || rec.fraction < closest.fraction) {
        closest = rec;
        hasClosest = true;
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = o;
      }
      return r.m_hitFraction;
    }
  };

  RaycastHit MakeHit(const RayHitRecord& rec, const btVector3& from, const btVector3& to, float length) const {
    RaycastHit hit;
    hit.collider = rec.collider;
    hit.point = FromBt(from.lerp(to, rec.fraction));
    btVector3 n = rec.normal;
    if (n.length2() > 0) n.normalize();
    hit.normal = FromBt(n);
    hit.distance = rec.fraction * length;
    hit.triangleIndex = rec.triangle;
    const NativeCollider* nc = rec.collider->native();
    if (rec.triangle >= 0 && nc && nc->geometry && !nc->geometry->uv.empty() && nc->object) {
      const auto& g = *nc->geometry;
      size_t t = static_cast<size_t>(rec.triangle) * 3;
      if (t + 2 < g.triangles.size()) {
        int ia = g.triangles[t], ib = g.triangles[t + 1], ic = g.triangles[t + 2];
        btVector3 p = nc->object->getWorldTransform().inverse() * from.lerp(to, rec.fraction);
        const btVector3& a = nc->meshVertices[static_cast<size_t>(ia)];
        const btVector3& b = nc->meshVertices[static_cast<size_t>(ib)];
        const btVector3& c = nc->meshVertices[static_cast<size_t>(ic)];
        // Barycentric coordinates of p in (a, b, c).
        btVector3 v0 = b - a, v1 = c - a, v2 = p - a;
        float d00 = v0.dot(v0), d01 = v0.dot(v1), d11 = v1.dot(v1), d20 = v2.dot(v0), d21 = v2.dot(v1);
        float denom = d00 * d11 - d01 * d01;
        if (std::fabs(denom) > 0) {
          float v = (d11 * d20 - d01 * d21) / denom;
          float w = (d00 * d21 - d01 * d20) / denom;
          float u = 1.0f - v - w;
          hit.textureCoord =
              g.uv[static_cast<size_t>(ia)] * u + g.uv[static_cast<size_t>(ib)] * v + g.uv[static_cast<size_t>(ic)] * w;
        }
      }
    }
    return hit;
  }

  // Hands each hit to `sink`, nearest first (only the nearest unless `all`).
  template <class Sink>
  bool CastRay(const Vector3& origin, const Vector3& direction, float maxDistance, int mask,
               QueryTriggerInteraction query, bool all, Sink&& sink) {
    float len = glm::length(direction);
    if (!(len > 0) || !std::isfinite(len) || !(maxDistance > 0)) return false;
    if (!std::isfinite(origin.x) || !std::isfinite(origin.y) || !std::isfinite(origin.z)) return false;
    float distance = std::min(maxDistance, kMaxRayDistance);
    SyncForQuery();
    btVector3 from = ToBt(origin);
    btVector3 to = ToBt(origin + direction / len * distance);
    RayCallback cb;
    cb.mask = mask;
    cb.hitTriggers = query == QueryTriggerInteraction::Collide ||
                     (query == QueryTriggerInteraction::UseGlobal && owner->queriesHitTriggers_);
    cb.all = all;
    world.rayTest(from, to, cb);
    if (!all) {
      if (cb.hasClosest) sink(MakeHit(cb.closest, from, to, distance));
      return cb.hasClosest;
    }
    if (cb.hits.empty()) return false;
    std::stable_sort(cb.hits.begin(), cb.hits.end(),
                     [](const RayHitRecord& x, const RayHitRecord& y) { return x.fraction < y.fraction; });
    for (const auto& rec : cb.hits) sink(MakeHit(rec, from, to, distance));
    return true;
  }
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>(this)) {}

void PhysicsWorld::AttachTo(Engine* engine) {
  if (engine_ || !engine) return;
  engine_ = engine;
  engine->AddSystem(FramePhase::FixedUpdate, 0, [this, engine] {
    if (!paused_) Step(static_cast<float>(engine->time().fixedDeltaTime));
  });
}

namespace {
// The world of the engine last asked for, kept so that each query need not look the service up
// (a query may take only a few hundred nanoseconds); a world that goes forgets itself here.
struct LastWorld {
  Engine* engine = nullptr;
  PhysicsWorld* world = nullptr;
};
LastWorld sLastPhysicsWorld;
}  // namespace

PhysicsWorld::~PhysicsWorld() {
  impl_.reset();  // what goes with it may still ask for the world
  if (sLastPhysicsWorld.world == this) sLastPhysicsWorld = {};
}

PhysicsWorld& PhysicsWorld::Get() {
  Engine& engine = Engine::Get();
  if (sLastPhysicsWorld.engine != &engine || sLastPhysicsWorld.world == nullptr)
    sLastPhysicsWorld = {&engine, &engine.Service<PhysicsWorld>()};
  return *sLastPhysicsWorld.world;
}

void PhysicsWorld::SetGravity(const Vector3& g) {
  gravity_ = g;
  impl_->world.setGravity(ToBt(g));
  ++impl_->gravityVersion;
  NoteChange();
}

void PhysicsWorld::SetDefaultContactOffset(float offset) {
  if (!std::isfinite(offset)) return;
  contactOffset_ = std::max(offset, 1e-5f);
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a >= 32 || b < 0 || b >= 32) return;
  if (ignore) {
    ignoreMatrix_[a] |= 1u << b;
    ignoreMatrix_[b] |= 1u << a;
  } else {
    ignoreMatrix_[a] &= ~(1u << b);
    ignoreMatrix_[b] &= ~(1u << a);
  }
  ++impl_->matrixVersion;
  NoteChange();
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
  if (a < 0 || a >= 32 || b < 0 || b >= 32) return false;
  return (ignoreMatrix_[a] >> b) & 1u;
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                           int layerMask, QueryTriggerInteraction query) {
  return impl_->CastRay(origin, direction, maxDistance, layerMask, query, false, [&](const RaycastHit& h) { hit = h; });
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                 int layerMask, QueryTriggerInteraction query) {
  std::vector<RaycastHit> out;
  impl_->CastRay(origin, direction, maxDistance, layerMask, query, true,
                 [&](const RaycastHit& h) { out.push_back(h); });
  return out;
}

void PhysicsWorld::Sync() { impl_->SyncAll(false); }

void PhysicsWorld::Step(float dt) {
  if (!(dt > 0) || !std::isfinite(dt)) return;
  Impl& m = *impl_;
  m.dt = dt;
  m.SyncAll(true);
  for (Rigidbody* rb : m.bodies) {
    NativeBody* nb = rb->native();
    if (!nb) continue;
    btRigidBody* body = nb->body.get();
    if (nb->kinematic && (nb->hasMoveTarget || nb->hasRotationTarget)) {
      btTransform pose = body->getWorldTransform();
      if (nb->hasMoveTarget) pose.setOrigin(nb->moveTarget);
      if (nb->hasRotationTarget) pose.setRotation(nb->rotationTarget);
      body->setWorldTransform(pose);
    }
    nb->movedByStep = !nb->kinematic || nb->hasMoveTarget || nb->hasRotationTarget;
    nb->preStepVelocity = body->getLinearVelocity();
  }
  m.ClearTriggerManifolds();
  m.world.stepSimulation(dt, 0, dt);
  for (Rigidbody* rb : m.bodies) {
    NativeBody* nb = rb->native();
    if (!nb) continue;
    btRigidBody* body = nb->body.get();
    Transform* t = rb->transform();
    bool write = nb->kinematic ? (nb->hasMoveTarget || nb->hasRotationTarget) : body->isActive();
    if (write) {
      const btTransform& pose = body->getWorldTransform();
      t->SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
      nb->writtenVersion = t->version();
    }
    nb->hasMoveTarget = nb->hasRotationTarget = false;
  }
  m.FollowBodies(true);
  m.synced = {};  // the next query syncs in full, as the step moved things on
  m.DispatchContacts();
}

void PhysicsWorld::NoteChange() { ++impl_->edits; }

void PhysicsWorld::Register(Collider* c) {
  Impl& m = *impl_;
  if (m.colliderNatives.count(c)) return;
  auto nc = std::make_unique<NativeCollider>();
  nc->owner = c;
  nc->mesh = c->kind() == Collider::Kind::Mesh;
  c->SetNative(nc.get());
  m.colliderNatives[c] = std::move(nc);
  m.colliders.push_back(c);
  m.liveById[c->id()] = c;
  ++m.edits;
}

void PhysicsWorld::Unregister(Collider* c) {
  Impl& m = *impl_;
  auto it = m.colliderNatives.find(c);
  if (it == m.colliderNatives.end()) return;
  m.RemoveNative(*it->second);
  m.colliderNatives.erase(it);
  m.colliders.erase(std::remove(m.colliders.begin(), m.colliders.end(), c), m.colliders.end());
  m.liveById.erase(c->id());
  c->SetNative(nullptr);
  ++m.edits;
}

void PhysicsWorld::Register(Rigidbody* b) {
  Impl& m = *impl_;
  ++m.bodySetEpoch;
  ++m.edits;
  if (std::find(m.bodies.begin(), m.bodies.end(), b) != m.bodies.end()) return;
  m.bodies.push_back(b);
}

void PhysicsWorld::Unregister(Rigidbody* b) {
  Impl& m = *impl_;
  ++m.bodySetEpoch;  // colliders drop a cached pointer to it
  ++m.edits;
  m.DestroyBody(b);
  m.bodies.erase(std::remove(m.bodies.begin(), m.bodies.end(), b), m.bodies.end());
}

NativeBody* PhysicsWorld::Ensure(Rigidbody* b) {
  Impl& m = *impl_;
  if (b->IsDestroyed() || !b->gameObject() || !b->gameObject()->activeInHierarchy()) return b->native();
  if (std::find(m.bodies.begin(), m.bodies.end(), b) == m.bodies.end()) return nullptr;
  if (!b->native()) m.CreateBody(b);
  return b->native();
}

}  // namespace engine

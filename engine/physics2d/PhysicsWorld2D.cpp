/*
 * Mirrors the engine's 2D bodies and colliders into a Box2D world, steps it and carries the
 * results back. Components register here, and SyncAll later creates, rebuilds or removes their
 * native parts, bodies before colliders because a collider is built on its body's native part.
 * Step syncs, simulates in sub-steps, writes poses to the transforms and then sends the contact
 * callbacks. Queries sync first too, but skip that while their stamp still matches. Version
 * counters on transforms, settings and shapes decide what has to be redone.
 */
#include "engine/physics2d/PhysicsWorld2D.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/ICollisionHandler2D.h"
#include "engine/physics2d/NativeBody2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics3d/ContactListeners.h"
#include "engine/physics3d/ContactPair.h"
#include "engine/physics3d/LayerMask.h"

namespace engine {

namespace {

// Floor for half extents and radii, so that a size or scale of zero still gives a valid shape: a
// box 0 wide becomes 0.002 wide.
constexpr float kMinHalf = 1e-3f;
// Caps the ray length, as an infinite distance would give an infinite end point. Fractions are
// turned back into distances with the capped length.
constexpr float kMaxRayDistance = 1e6f;
// The native world moves a body at most this far in one step; faster bodies get shorter steps.
constexpr float kMaxTravelPerStep = 1.5f;
// Bounds the cost of one Step. At a dt of 0.02, 16 sub-steps cover speeds up to 16 * 1.5 / 0.02 =
// 1200 units per second; above that a sub-step's travel exceeds kMaxTravelPerStep.
constexpr int kMaxSubSteps = 16;

b2Vec2 ToB2(const Vector2& v) { return {v.x, v.y}; }
Vector2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

// The transform's rotation about Z, in radians.
float AngleOf(const Transform* t) {
  // The angle is that of the turned X axis seen in the XY plane, so a half turn about Y, which
  // sends X to (-1, 0, 0), reads as half a turn although nothing turned about Z. Step makes up for
  // this with its residual rotation.
  Vector3 x = t->rotation() * Vector3(1, 0, 0);
  return std::atan2(x.y, x.x);
}
// A transform the world can take: finite position and rotation.
bool Usable(const Transform* t) {
  Vector3 p = t->position();
  Quaternion q = t->rotation();
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) &&
         std::isfinite(q.z);
}
b2Transform PoseOf(const Transform* t) {
  Vector3 p = t->position();
  return b2Transform(b2Vec2(p.x, p.y), b2Rot(AngleOf(t)));
}
// Pose of `t` in the unscaled frame of its ancestor `body`, composed from local values only, so it
// stays exactly the same while the body moves.
void RelativePose(const Transform* t, const Transform* body, Vector3& pos, Quaternion& rot) {
  // Starts at the object's own origin and climbs parent by parent, applying each level's scale,
  // then its rotation, then its position.
  pos = Vector3(0);
  rot = Quaternion(1, 0, 0, 0);
  for (const Transform* x = t; x && x != body; x = x->parent()) {
    pos = x->localPosition() + x->localRotation() * (x->localScale() * pos);
    rot = x->localRotation() * rot;
  }
  // The loop stops below the body, so the body's own scale is still missing. The body's frame is
  // unscaled, hence a child at local x = 2 under a body scaled by 3 lies at x = 6.
  pos = body->lossyScale() * pos;
}

// A quaternion holds half the angle, with w first: pi gives about (0, 0, 0, 1).
Quaternion ZRotation(float radians) { return Quaternion(std::cos(radians * 0.5f), 0, 0, std::sin(radians * 0.5f)); }

bool SamePose(const b2Transform& a, const b2Transform& b) {
  // Exact comparison works here because RelativePose gives the same bits for the same local
  // values; with poses derived from world values, rounding would look like a move and force a
  // rebuild.
  return a.p.x == b.p.x && a.p.y == b.p.y && a.q.s == b.q.s && a.q.c == b.q.c;
}

// Whether the native polygon builder keeps these corners as they are: far enough apart and
// strictly convex. (It would otherwise silently replace the shape.)
bool SafePolygon(const std::vector<b2Vec2>& v) {
  const size_t n = v.size();
  if (n < 3 || n > b2_maxPolygonVertices) return false;
  // The native builder welds corners closer than half of b2_linearSlop, and 0.6 keeps a margin
  // above that.
  const float minDist = 0.6f * b2_linearSlop;
  for (size_t i = 0; i < n; ++i)
    for (size_t j = i + 1; j < n; ++j)
      if (b2Distance(v[i], v[j]) < minDist) return false;
  for (size_t i = 0; i < n; ++i) {
    b2Vec2 e1 = v[(i + 1) % n] - v[i];
    b2Vec2 e2 = v[(i + 2) % n] - v[(i + 1) % n];
    // Each corner must turn left, so the corners have to run counterclockwise: edges (1, 0) and
    // (0, 1) cross to 1 and pass, while the reverse order gives -1 and fails. The limit grows with
    // the edge lengths, so it judges the angle and not the size of the polygon.
    if (b2Cross(e1, e2) <= 1e-6f * (e1.Length() * e2.Length() + 1e-12f)) return false;
  }
  return true;
}

using PairState = ContactPair<Collider2D>;
using Phase = PairState::Phase;

}  // namespace

struct PhysicsWorld2D::Impl {
  struct Filter : b2ContactFilter {
    Impl* impl = nullptr;
    // Box2D asks this for a new pair of fixtures whose bounding boxes overlap, and again after
    // Refilter. It reads the layers stored at the last sync, so a changed layer counts once
    // SyncColliderFully has stored it.
    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
      auto* a = reinterpret_cast<NativeCollider2D*>(fa->GetUserData().pointer);
      auto* b = reinterpret_cast<NativeCollider2D*>(fb->GetUserData().pointer);
      if (!a || !b) return false;
      return !impl->owner->GetIgnoreLayerCollision(a->builtLayer, b->builtLayer);
    }
  };

  explicit Impl(PhysicsWorld2D* o) : owner(o), world(ToB2(o->gravity_)) {
    filter.impl = this;
    world.SetContactFilter(&filter);
    // A force has to last through the sub-steps of one Step, which clears forces itself
    // afterwards. With automatic clearing it would act in the first sub-step alone.
    world.SetAutoClearForces(false);
  }
  ~Impl() {
    // Components can outlive the world, so they are told to forget it; a collider's destructor
    // would otherwise call Unregister on a world that is gone.
    for (auto& [c, nc] : colliderNatives) c->DetachFromWorld();
    for (auto& [b, nb] : bodyNatives) b->DetachFromWorld();
  }

  PhysicsWorld2D* owner;
  b2World world;
  Filter filter;
  // These two lists keep registration order and drive the loops that change the native world, so
  // that runs repeat. The maps below own the native parts and serve lookups, as their iteration
  // order is not fixed.
  std::vector<Collider2D*> colliders;
  std::vector<Rigidbody2D*> bodies;
  std::unordered_map<Collider2D*, std::unique_ptr<NativeCollider2D>> colliderNatives;
  std::unordered_map<Rigidbody2D*, std::unique_ptr<NativeBody2D>> bodyNatives;
  std::unordered_map<uint64_t, Collider2D*> liveById;
  std::vector<PairState> pairs;  // touching after the last step, by key
  uint64_t bodyEpoch = 1;        // bumped whenever a body joins or leaves the world
  uint64_t edits = 1;            // bumped by every change to the world's parts or settings
  QueryStamp synced;
  void SyncForQuery() {
    if (synced == QueryStamp::Now(edits)) return;
    SyncAll();
    // Taken again after SyncAll, because creating or destroying a body raises edits; a stamp from
    // before would already be out of date and the next query would sync once more for nothing.
    synced = QueryStamp::Now(edits);
  }
  // matrixVersion counts changes to the ignored layer pairs, and appliedMatrixVersion is the count
  // the fixtures were last filtered by. SyncAll levels the two after its pass over the colliders.
  uint64_t matrixVersion = 1;
  uint64_t appliedMatrixVersion = 1;
  bool warnedBadPolygon = false;

  static b2BodyType TypeOf(RigidbodyType2D t) {
    switch (t) {
      case RigidbodyType2D::Dynamic:
        return b2_dynamicBody;
      case RigidbodyType2D::Kinematic:
        return b2_kinematicBody;
      case RigidbodyType2D::Static:
        return b2_staticBody;
    }
    return b2_dynamicBody;
  }

  // -- bodies --
  NativeBody2D* CreateBody(Rigidbody2D* rb) {
    auto nb = std::make_unique<NativeBody2D>();
    nb->owner = rb;
    b2BodyDef def;
    // An unusable transform starts the body at the origin. Its version is still recorded below, so
    // the body waits there until the transform changes.
    b2Transform pose = Usable(rb->transform()) ? PoseOf(rb->transform()) : b2Transform(b2Vec2(0, 0), b2Rot(0));
    def.type = TypeOf(rb->bodyType());
    def.position = pose.p;
    def.angle = pose.q.GetAngle();
    def.linearVelocity = ToB2(rb->pendingVelocity);
    def.angularVelocity = rb->pendingAngularVelocity;
    // The pointer stays valid when the map grows, since the map stores a unique_ptr and the native
    // part itself does not move.
    def.userData.pointer = reinterpret_cast<uintptr_t>(nb.get());
    nb->body = world.CreateBody(&def);
    nb->writtenVersion = rb->transform()->version();
    NativeBody2D* raw = nb.get();
    bodyNatives[rb] = std::move(nb);
    rb->SetNative(raw);
    ApplySettings(*raw);
    ++bodyEpoch;
    ++edits;
    return raw;
  }

  void DestroyBody(Rigidbody2D* rb) {
    auto it = bodyNatives.find(rb);
    if (it == bodyNatives.end()) return;
    NativeBody2D& nb = *it->second;
    // The velocities go back to the component, and CreateBody starts from them, so a body that is
    // switched off and on again keeps its motion.
    rb->pendingVelocity = FromB2(nb.body->GetLinearVelocity());
    rb->pendingAngularVelocity = nb.body->GetAngularVelocity();
    // Colliders come off first, because destroying the body frees the fixtures they still point
    // to. The next sync decides where they go.
    for (Collider2D* c : colliders)  // registration order, so the native worlds change the same way every run
      if (c->native()->body == &nb) RemoveNative(*c->native());
    world.DestroyBody(nb.body);
    rb->SetNative(nullptr);
    bodyNatives.erase(it);
    ++bodyEpoch;
    ++edits;
  }

  void ApplySettings(NativeBody2D& nb) {
    Rigidbody2D* rb = nb.owner;
    b2Body* body = nb.body;
    b2BodyType type = TypeOf(rb->bodyType());
    if (body->GetType() != type) {
      body->SetType(type);
      nb.massDirty = true;
    }
    body->SetGravityScale(rb->gravityScale());
    body->SetLinearDamping(rb->drag());
    body->SetAngularDamping(rb->angularDrag());
    // Box2D recomputes the mass from the fixtures when the type or the fixed rotation changes, so
    // both are set before ApplyMass puts the component's mass back.
    body->SetFixedRotation(rb->freezeRotation());
    if (nb.settingsVersion != rb->settingsVersion()) nb.massDirty = true;
    if (nb.massDirty) ApplyMass(nb);
    nb.settingsVersion = rb->settingsVersion();
  }

  void ApplyMass(NativeBody2D& nb) {
    b2Body* body = nb.body;
    // Cleared before the type check: a body that is not dynamic has no mass to set, and
    // ApplySettings marks it dirty again when its type changes.
    nb.massDirty = false;
    if (body->GetType() != b2_dynamicBody) return;
    body->ResetMassData();  // from the fixtures at density 1
    b2MassData md;
    body->GetMassData(&md);
    float mass = nb.owner->mass();
    if (md.mass > 0) {
      // Box2D gives the inertia about the body's origin. It is moved to the centre of mass, scaled
      // by the ratio of the masses and moved back with the new mass. With a computed mass of 2, an
      // inertia of 10, a centre 1 away and a wanted mass of 6, iCenter is 8 and the result is 8 *
      // 3 + 6 * 1 = 30.
      float c2 = b2Dot(md.center, md.center);
      float iCenter = md.I - md.mass * c2;
      md.I = iCenter * (mass / md.mass) + mass * c2;
    } else {
      // With no mass from fixtures there is no shape to derive an inertia from. A share of the
      // mass stands in, 0.2 for a mass of 2, because an inertia of 0 would leave torques without
      // effect.
      md.center.SetZero();
      md.I = mass * 0.1f;
    }
    md.mass = mass;
    body->SetMassData(&md);
  }

  SyncStamp CurrentSyncStamp() const {
    // Gathers the counters whose change can alter what a body or collider should be. While they
    // all stand still, a look at the object's own transform version is enough.
    return {edits, GameObject::LayerChanges(), Transform::HierarchyVersion(), bodyEpoch, matrixVersion, 0};
  }

  void SyncBody(Rigidbody2D* rb, const SyncStamp& stamp) {
    NativeBody2D* nb = rb->native();
    if (nb && nb->syncedAt == stamp && rb->transform()->version() == nb->writtenVersion) return;  // as it was
    // A destroyed, unsimulated or inactive body has no native part at all, so switching one off
    // removes it and switching it on creates a new one.
    bool want = !rb->IsDestroyed() && rb->simulated() && rb->gameObject()->activeInHierarchy();
    if (!want) {
      if (nb) DestroyBody(rb);
      return;
    }
    if (!nb) nb = CreateBody(rb);
    if (nb->settingsVersion != rb->settingsVersion() || nb->massDirty) ApplySettings(*nb);
    Transform* t = rb->transform();
    if (t->version() != nb->writtenVersion && !Usable(t)) {
      Log::Error("Rigidbody2D '" + rb->gameObject()->name() +
                 "': position or rotation is not finite; kept where it was");
      // Counted as written although it was not, so that the error is logged once per bad change
      // and not at every sync.
      nb->writtenVersion = t->version();
    }
    if (t->version() != nb->writtenVersion) {
      b2Transform pose = PoseOf(t);
      nb->body->SetTransform(pose.p, pose.q.GetAngle());
      // A sleeping body is not simulated, so without waking, one moved into the air would hang
      // there.
      nb->body->SetAwake(true);
      nb->writtenVersion = t->version();
    }
    // If a body joined during this pass, the counters are already ahead of this stamp, and the
    // next sync checks the body once more. That costs a few comparisons, not a rebuild.
    nb->syncedAt = stamp;
  }

  // -- colliders --
  void RemoveNative(NativeCollider2D& nc) {
    // A static collider owns its body, which can go as a whole. An attached one takes its own
    // fixtures off a body that may carry other colliders.
    if (nc.ownBody) {
      world.DestroyBody(nc.ownBody);  // destroys its fixtures
    } else if (nc.body) {
      for (b2Fixture* f : nc.fixtures) nc.body->body->DestroyFixture(f);
      auto& list = nc.body->colliders;
      list.erase(std::remove(list.begin(), list.end(), nc.owner), list.end());
      // The body's mass data still includes the lost shapes, so SyncAll or ApplySettings has to
      // work it out again.
      nc.body->massDirty = true;
    }
    nc.fixtures.clear();
    nc.ownBody = nullptr;
    nc.body = nullptr;
    nc.inWorld = false;
  }

  // Pose of the collider's object in the frame of the body it is built on.
  static b2Transform LocalPose(const Collider2D* c, const NativeBody2D* nb) {
    // A static collider's own body sits at the collider's pose already, so its fixtures need no
    // further placing.
    if (!nb) return b2Transform(b2Vec2(0, 0), b2Rot(0));
    Vector3 pos;
    Quaternion rot;
    RelativePose(c->transform(), nb->owner->transform(), pos, rot);
    Vector3 x = rot * Vector3(1, 0, 0);
    return b2Transform(b2Vec2(pos.x, pos.y), b2Rot(std::atan2(x.y, x.x)));
  }

  void AddPolygon(NativeCollider2D& nc, b2Body* body, b2FixtureDef& def, const std::vector<b2Vec2>& corners) {
    if (!SafePolygon(corners)) {
      // The flag allows one warning in the life of the world. The other pieces of the same polygon
      // are still built.
      if (!warnedBadPolygon) Log::Warning("PolygonCollider2D: a piece too small or thin to simulate was left out");
      warnedBadPolygon = true;
      return;
    }
    b2PolygonShape shape;
    shape.Set(corners.data(), static_cast<int32>(corners.size()));
    // CreateFixture clones the shape, so pointing at a local one is enough.
    def.shape = &shape;
    nc.fixtures.push_back(body->CreateFixture(&def));
  }

  void BuildFixtures(NativeCollider2D& nc, b2Body* body, const Vector2& scale) {
    Collider2D* c = nc.owner;
    b2FixtureDef def;
    // Any positive density would do for a dynamic body, as ApplyMass rescales the total; equal
    // densities make each shape weigh in by its area.
    def.density = 1;
    def.friction = c->friction();
    def.restitution = c->bounciness();
    def.isSensor = c->isTrigger();
    def.userData.pointer = reinterpret_cast<uintptr_t>(&nc);
    const b2Transform& local = nc.localToBody;
    // The offset is added before scaling, and the pose in the body's frame comes last: offset (1,
    // 0), scale (2, 2) and a local position of (5, 0) without rotation give (7, 0).
    auto place = [&](const Vector2& v) { return b2Mul(local, ToB2((c->offset() + v) * scale)); };
    switch (c->kind()) {
      case Collider2D::Kind::Box: {
        Vector2 size = static_cast<BoxCollider2D*>(c)->size();
        // SetAsBox takes half sizes: a width of 2 at scale 3 gives hx = 3.
        float hx = std::max(std::fabs(size.x * scale.x) * 0.5f, kMinHalf);
        float hy = std::max(std::fabs(size.y * scale.y) * 0.5f, kMinHalf);
        b2PolygonShape shape;
        shape.SetAsBox(hx, hy, place(Vector2(0)), local.q.GetAngle());
        def.shape = &shape;
        nc.fixtures.push_back(body->CreateFixture(&def));
        break;
      }
      case Collider2D::Kind::Circle: {
        b2CircleShape shape;
        shape.m_p = place(Vector2(0));
        // A circle cannot become an ellipse, so the larger axis scale wins: radius 0.5 at scale
        // (1, 3) gives 1.5.
        shape.m_radius =
            std::max(std::fabs(static_cast<CircleCollider2D*>(c)->radius()) * std::max(scale.x, scale.y), kMinHalf);
        def.shape = &shape;
        nc.fixtures.push_back(body->CreateFixture(&def));
        break;
      }
      case Collider2D::Kind::Polygon: {
        // Native polygons are convex and limited in corners, so the outline is placed first and
        // then split, each usable piece becoming a fixture of the same collider. ReadContacts and
        // the queries later fold those pieces into one collider again.
        std::vector<Vector2> placed;
        for (const Vector2& p : static_cast<PolygonCollider2D*>(c)->points()) placed.push_back(FromB2(place(p)));
        for (const auto& piece : PolygonCollider2D::ConvexPieces(placed, b2_maxPolygonVertices)) {
          std::vector<b2Vec2> corners;
          for (const Vector2& p : piece) corners.push_back(ToB2(p));
          AddPolygon(nc, body, def, corners);
        }
        break;
      }
    }
  }

  void Attach(NativeCollider2D& nc, NativeBody2D* nb, const Vector2& scale) {
    Collider2D* c = nc.owner;
    // What is recorded here is what later syncs compare against to decide on a rebuild.
    // localToBody has to be set before BuildFixtures, which places the shapes by it.
    nc.builtScale = scale;
    nc.builtShapeVersion = c->shapeVersion();
    nc.builtTrigger = c->isTrigger();
    nc.builtLayer = c->gameObject()->layer();
    nc.poseVersion = c->transform()->version();
    nc.body = nb;
    nc.inWorld = true;
    if (nb) {
      nc.localToBody = LocalPose(c, nb);
      BuildFixtures(nc, nb->body, scale);
      nb->colliders.push_back(c);
      nb->massDirty = true;
    } else {
      b2BodyDef def;
      b2Transform pose = Usable(c->transform()) ? PoseOf(c->transform()) : b2Transform(b2Vec2(0, 0), b2Rot(0));
      def.type = b2_staticBody;
      def.position = pose.p;
      def.angle = pose.q.GetAngle();
      nc.ownBody = world.CreateBody(&def);
      nc.localToBody = b2Transform(b2Vec2(0, 0), b2Rot(0));
      BuildFixtures(nc, nc.ownBody, scale);
    }
  }

  void SyncCollider(Collider2D* c, const SyncStamp& stamp) {
    NativeCollider2D& nc = *c->native();
    if (nc.syncedAt == stamp) {
      const Transform* t = c->transform();
      if (t->version() == nc.poseVersion) return;  // as it was
      // Only its transform changed: the same fixtures move, unless its size or its place on its
      // body changed too. On the body's own object that place cannot change.
      if (nc.inWorld) {
        const Vector3 s = t->lossyScale();
        const Vector2 scale(std::fabs(s.x), std::fabs(s.y));
        // For a child of the body, a new transform version can mean a move with the body or a move
        // on it. This quick path cannot tell them apart, so the child goes on to the full check.
        const bool placeKept =
            !nc.body || (t == nc.body->owner->transform() && std::isfinite(scale.x) && std::isfinite(scale.y));
        if (scale == nc.builtScale && placeKept) {
          Move(c);
          return;
        }
      }
    }
    SyncColliderFully(c);
    nc.syncedAt = stamp;
  }

  void SyncColliderFully(Collider2D* c) {
    NativeCollider2D& nc = *c->native();
    GameObject* go = c->gameObject();
    bool want = !c->IsDestroyed() && c->enabled() && go->activeInHierarchy();
    NativeBody2D* nb = nullptr;
    if (want) {
      const uint64_t hierarchy = Transform::HierarchyVersion();
      if (nc.foundAtHierarchy != hierarchy || nc.foundAtEpoch != bodyEpoch) {
        nc.foundBody = go->GetComponentInParent<Rigidbody2D>();
        nc.foundAtHierarchy = hierarchy;
        nc.foundAtEpoch = bodyEpoch;
      }
      if (Rigidbody2D* rb = nc.foundBody) {
        // Below a body that is not simulated the collider leaves the world; it does not turn
        // static. Static is for a collider that finds no body, or one without a native part.
        if (!rb->simulated()) want = false;
        nb = rb->native();
      }
    }
    if (!want) {
      if (nc.inWorld) RemoveNative(nc);
      return;
    }
    Transform* t = c->transform();
    bool moved = t->version() != nc.poseVersion;
    Vector2 scale = nc.builtScale;
    if (moved || !nc.inWorld) {
      Vector3 s = t->lossyScale();
      scale = Vector2(std::fabs(s.x), std::fabs(s.y));
    }
    bool rebuild = !nc.inWorld || nb != nc.body || nc.builtShapeVersion != c->shapeVersion() ||
                   scale != nc.builtScale || c->isTrigger() != nc.builtTrigger;
    // Moving along with the body keeps the local pose and the fixtures. Moving on the body changes
    // where the shapes sit in its frame, and that takes new fixtures.
    if (!rebuild && moved && nb && !SamePose(LocalPose(c, nb), nc.localToBody)) rebuild = true;
    if (rebuild) {
      if (nc.inWorld) RemoveNative(nc);
      Attach(nc, nb, scale);
      return;
    }
    // Existing contacts were admitted under the old layers or matrix, so the fixtures are put up
    // for filtering again. Neither change needs a rebuild.
    if (go->layer() != nc.builtLayer || appliedMatrixVersion != matrixVersion) {
      nc.builtLayer = go->layer();
      for (b2Fixture* f : nc.fixtures) f->Refilter();
    }
    if (moved) Move(c);
  }

  // A collider in the world, its fixtures as built, to its transform's new pose.
  void Move(Collider2D* c) {
    NativeCollider2D& nc = *c->native();
    Transform* t = c->transform();
    nc.poseVersion = t->version();
    // An attached collider is carried by its body, so noting the version is enough. A static one
    // with an unusable pose stays where it was until its transform changes again.
    if (nc.ownBody && Usable(t)) {
      b2Transform pose = PoseOf(t);
      nc.ownBody->SetTransform(pose.p, pose.q.GetAngle());
    }
  }

  void SyncAll() {
    const SyncStamp before = CurrentSyncStamp();
    for (Rigidbody2D* rb : bodies) SyncBody(rb, before);
    const SyncStamp stamp = CurrentSyncStamp();  // bodies may have joined or left meanwhile
    for (Collider2D* c : colliders) SyncCollider(c, stamp);
    appliedMatrixVersion = matrixVersion;
    // Comes last because attaching and removing colliders marks bodies dirty; each body's mass is
    // then settled once, however many of its colliders changed.
    for (Rigidbody2D* rb : bodies)
      if (NativeBody2D* nb = rb->native(); nb && nb->massDirty) ApplyMass(*nb);
  }

  // -- contacts --
  static Collider2D* ColliderOf(b2Fixture* f) {
    auto* nc = reinterpret_cast<NativeCollider2D*>(f->GetUserData().pointer);
    return nc ? nc->owner : nullptr;
  }

  // The pairs touching after a (sub)step, by key, with their points (seen from the lower id)
  // appended to `points` in the library's order.
  void ReadContacts(std::vector<PairState>& out, std::vector<ContactPoint2D>& points) {
    struct Found {
      PairState pair;  // a, b, ids and trigger
      b2Contact* contact;
      bool swap;
    };
    std::vector<Found> found;
    for (b2Contact* ct = world.GetContactList(); ct; ct = ct->GetNext()) {
      // Box2D lists a contact as soon as two bounding boxes overlap, so being in the list does not
      // mean touching.
      if (!ct->IsTouching() || !ct->IsEnabled()) continue;
      Collider2D* c0 = ColliderOf(ct->GetFixtureA());
      Collider2D* c1 = ColliderOf(ct->GetFixtureB());
      if (!c0 || !c1 || c0 == c1) continue;
      Found f;
      // The lower id becomes side a, which gives a pair the same key whichever way round Box2D
      // names its fixtures: ids 7 and 3 become a = 3 and b = 7.
      f.swap = c1->id() < c0->id();
      f.pair.a = f.swap ? c1 : c0;
      f.pair.b = f.swap ? c0 : c1;
      f.pair.idA = f.pair.a->id();
      f.pair.idB = f.pair.b->id();
      f.pair.trigger = ct->GetFixtureA()->IsSensor() || ct->GetFixtureB()->IsSensor();
      f.contact = ct;
      found.push_back(f);
    }
    // Two colliders can touch in several contacts, as when a polygon was split into pieces. Taken
    // by key these follow one another and fold into one pair, whose points lie side by side from
    // firstPoint on.
    for (const Found& f : PairState::ByKey(found, &Found::pair)) {
      if (out.empty() || !out.back().SameKey(f.pair)) {
        out.push_back(f.pair);
        out.back().firstPoint = points.size();
      }
      PairState& s = out.back();
      s.trigger = f.pair.trigger;  // as the last of the pair's contacts has it
      if (s.trigger) continue;
      int n = f.contact->GetManifold()->pointCount;
      if (n == 0) continue;
      b2WorldManifold wm;
      f.contact->GetWorldManifold(&wm);
      // The native normal points from fixture A to fixture B; ours points towards `a`.
      b2Vec2 towardsA = f.swap ? wm.normal : -wm.normal;
      for (int i = 0; i < n; ++i) {
        ContactPoint2D cp;
        cp.point = FromB2(wm.points[i]);
        cp.normal = FromB2(towardsA);
        cp.separation = wm.separations[i];
        cp.collider = s.a;
        cp.otherCollider = s.b;
        points.push_back(cp);
        ++s.pointCount;
      }
    }
  }

  // The collider registered under `id` is still `c` (never reads through a stale pointer).
  bool Alive(const Collider2D* c, uint64_t id) const {
    auto it = liveById.find(id);
    return it != liveById.end() && it->second == c;
  }

  static Vector2 VelocityOf(const Collider2D* c) {
    const NativeCollider2D* nc = c->native();
    // A collider without a body counts as at rest.
    return nc && nc->body ? FromB2(nc->body->preStepVelocity) : Vector2(0);
  }

  void Send(Collider2D* self, uint64_t selfId, Collider2D* other, uint64_t otherId, Phase phase, const PairState& s,
            const std::vector<ContactPoint2D>& points) {
    // A callback earlier in the same dispatch may have destroyed either collider, and an ending
    // pair may name one that went since the last step. In both cases nothing is sent, so
    // destroying a collider gives the other side no exit callback.
    if (!Alive(self, selfId) || !Alive(other, otherId)) return;
    NativeCollider2D* nc = self->native();
    ContactListeners<ICollisionHandler2D> listeners(self->gameObject(), nc->handlers,
                                                    nc->body ? nc->body->owner->gameObject() : nullptr,
                                                    nc->body ? &nc->body->handlers : nullptr);
    if (!listeners.Any()) return;
    Collision2D collision;
    if (!s.trigger) {
      collision.collider = other;
      collision.otherCollider = self;
      const NativeCollider2D* onc = other->native();
      collision.rigidbody = onc && onc->body ? onc->body->owner : nullptr;
      collision.otherRigidbody = nc->body ? nc->body->owner : nullptr;
      // An exit carries no points and a relative velocity of zero, as the pair no longer touches
      // and has no points in this step.
      if (phase != Phase::Exit) {
        bool flip = self != s.a;
        for (size_t i = 0; i < s.pointCount; ++i) {
          // Stored points take the view of side a. For side b the copy is turned round: a normal
          // of (0, 1) becomes (0, -1) and the two colliders trade places.
          ContactPoint2D cp = points[s.firstPoint + i];
          if (flip) {
            cp.normal = -cp.normal;
            std::swap(cp.collider, cp.otherCollider);
          }
          collision.contacts.push_back(cp);
        }
        collision.relativeVelocity = VelocityOf(other) - VelocityOf(self);
      }
    }
    listeners.Each([&] { return Alive(self, selfId) && Alive(other, otherId); },
                   [&](ICollisionHandler2D* h) {
                     if (s.trigger) {
                       if (phase == Phase::Enter)
                         h->OnTriggerEnter2D(other);
                       else if (phase == Phase::Stay)
                         h->OnTriggerStay2D(other);
                       else
                         h->OnTriggerExit2D(other);
                     } else {
                       if (phase == Phase::Enter)
                         h->OnCollisionEnter2D(collision);
                       else if (phase == Phase::Stay)
                         h->OnCollisionStay2D(collision);
                       else
                         h->OnCollisionExit2D(collision);
                     }
                   });
  }

  void Dispatch(const std::vector<PairState>& now, const std::vector<ContactPoint2D>& points) {
    PairState::Dispatch(pairs, now, [&](const PairState& st, Phase phase) {
      // Both sides hear of the same phase, the lower id first, each with itself as the receiver.
      Send(st.a, st.idA, st.b, st.idB, phase, st, points);
      Send(st.b, st.idB, st.a, st.idA, phase, st, points);
    });
  }

  // -- queries --
  bool Passes(const Collider2D* c, int mask) const {
    return LayerMask::Contains(mask, c->gameObject()->layer()) && (!c->isTrigger() || owner->queriesHitTriggers_);
  }

  struct Hit {
    Collider2D* collider;
    b2Vec2 point;
    b2Vec2 normal;
    float fraction;
  };

  struct RayCallback : b2RayCastCallback {
    std::vector<Hit> hits;
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
      if (Collider2D* c = ColliderOf(f)) hits.push_back({c, point, normal, fraction});
      return 1;  // keep going: all hits are gathered, then filtered and ordered
    }
  };

  struct PointQuery : b2QueryCallback {
    b2Vec2 point;
    std::vector<Collider2D*> found;
    bool ReportFixture(b2Fixture* f) override {
      // QueryAABB goes by enlarged bounding boxes, so a reported fixture need not contain the
      // point.
      if (f->TestPoint(point))
        if (Collider2D* c = ColliderOf(f)) found.push_back(c);
      return true;
    }
  };

  // Colliders containing the point, each once, lowest id first.
  std::vector<Collider2D*> At(const b2Vec2& p, int mask) {
    PointQuery q;
    q.point = p;
    b2AABB box;
    box.lowerBound = p - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = p + b2Vec2(1e-4f, 1e-4f);
    world.QueryAABB(&q, box);
    std::vector<Collider2D*> out;
    for (Collider2D* c : q.found)
      if (Passes(c, mask) && std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    std::sort(out.begin(), out.end(), [](const Collider2D* x, const Collider2D* y) { return x->id() < y->id(); });
    return out;
  }

  // The first hit alone, as Cast(..., all = false) gives it, without gathering every hit: the
  // collider of lowest id that contains the start, else the nearest hit along the ray (the lower
  // id where two are as near, the first reported piece of a polygon).
  RaycastHit2D CastFirst(const Vector2& origin, const Vector2& direction, float distance, int mask) {
    RaycastHit2D out;
    const float len = glm::length(direction);
    // The negated comparisons catch NaN as well: !(len > 0) holds for NaN, while len <= 0 would
    // not. An infinite distance passes and is capped below.
    if (!(len > 0) || !std::isfinite(len) || !(distance >= 0) || !std::isfinite(origin.x) || !std::isfinite(origin.y))
      return out;
    SyncForQuery();
    const Vector2 dir = direction / len;
    const float reach = std::min(distance, kMaxRayDistance);
    const b2Vec2 p1 = ToB2(origin);
    // The native ray cast does not report a shape that the ray starts inside, so the start needs a
    // point query of its own.
    struct FirstInside : b2QueryCallback {
      const Impl* impl;
      b2Vec2 point;
      int mask;
      Collider2D* best = nullptr;
      bool ReportFixture(b2Fixture* f) override {
        if (f->TestPoint(point))
          if (Collider2D* c = ColliderOf(f); c && impl->Passes(c, mask) && (!best || c->id() < best->id())) best = c;
        return true;
      }
    } inside;
    inside.impl = this;
    inside.point = p1;
    inside.mask = mask;
    b2AABB box;
    box.lowerBound = p1 - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = p1 + b2Vec2(1e-4f, 1e-4f);
    world.QueryAABB(&inside, box);
    if (inside.best) {
      out.collider = inside.best;
      out.point = origin;
      out.normal = -dir;
      return out;
    }
    // A distance of 0 is a test of the start alone. Box2D needs a ray of some length, so it must
    // not get this one.
    if (reach <= 0) return out;
    struct Nearest : b2RayCastCallback {
      const Impl* impl;
      int mask;
      Hit best{nullptr, {0, 0}, {0, 0}, 0};
      float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        Collider2D* c = ColliderOf(f);
        if (!c || !impl->Passes(c, mask)) return -1;  // passed over, the ray kept whole
        if (!best.collider || fraction < best.fraction || (fraction == best.fraction && c->id() < best.collider->id()))
          best = {c, point, normal, fraction};
        // The ray is cut here: what lies beyond cannot be nearer, and a hit just as near is
        // still reported, for the lower id to win (a cut at 0 would end the cast at once).
        return best.fraction > 0 ? best.fraction : 1.0f;
      }
    } nearest;
    nearest.impl = this;
    nearest.mask = mask;
    world.RayCast(&nearest, p1, ToB2(origin + dir * reach));
    if (!nearest.best.collider) return out;
    out.collider = nearest.best.collider;
    out.point = FromB2(nearest.best.point);
    out.normal = FromB2(nearest.best.normal);
    out.fraction = nearest.best.fraction;
    // The fraction counts along the capped reach: 0.25 of a reach of 20 is a distance of 5.
    out.distance = nearest.best.fraction * reach;
    return out;
  }

  std::vector<RaycastHit2D> Cast(const Vector2& origin, const Vector2& direction, float distance, int mask, bool all) {
    std::vector<RaycastHit2D> out;
    float len = glm::length(direction);
    if (!(len > 0) || !std::isfinite(len) || !(distance >= 0) || !std::isfinite(origin.x) || !std::isfinite(origin.y))
      return out;
    SyncForQuery();
    Vector2 dir = direction / len;
    float reach = std::min(distance, kMaxRayDistance);
    b2Vec2 p1 = ToB2(origin);
    // Colliders that contain the start lead the result in order of id, and those the ray meets
    // follow by distance.
    std::vector<Collider2D*> inside = At(p1, mask);
    for (Collider2D* c : inside) {
      RaycastHit2D h;
      h.collider = c;
      h.point = origin;
      h.normal = -dir;
      out.push_back(h);
      if (!all) return out;
    }
    if (reach <= 0) return out;
    b2Vec2 p2 = ToB2(origin + dir * reach);
    RayCallback cb;
    world.RayCast(&cb, p1, p2);
    std::vector<Hit> hits;
    for (const Hit& h : cb.hits)
      if (Passes(h.collider, mask) && std::find(inside.begin(), inside.end(), h.collider) == inside.end())
        hits.push_back(h);
    // A stable sort keeps pieces of one collider hit at the same fraction in reported order, so
    // the loop below takes the first reported one, as CastFirst does.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& x, const Hit& y) {
      return x.fraction != y.fraction ? x.fraction < y.fraction : x.collider->id() < y.collider->id();
    });
    std::vector<Collider2D*> seen;
    for (const Hit& h : hits) {
      if (std::find(seen.begin(), seen.end(), h.collider) != seen.end()) continue;  // pieces of one polygon
      seen.push_back(h.collider);
      RaycastHit2D r;
      r.collider = h.collider;
      r.point = FromB2(h.point);
      r.normal = FromB2(h.normal);
      r.fraction = h.fraction;
      r.distance = h.fraction * reach;
      out.push_back(r);
      if (!all) break;
    }
    return out;
  }
};

// Impl's constructor reads gravity_ through the pointer it gets, so gravity_ has to be initialised
// before impl_.
PhysicsWorld2D::PhysicsWorld2D() : impl_(std::make_unique<Impl>(this)) {}

void PhysicsWorld2D::AttachTo(Engine* engine) {
  // Every registering collider calls this, so the first engine is kept and later calls do nothing.
  // Adding the system again would step the world more than once per fixed update.
  if (engine_ || !engine) return;
  engine_ = engine;
  engine->AddSystem(FramePhase::FixedUpdate, 10, [this, engine] {
    if (!paused_) Step(static_cast<float>(engine->time().fixedDeltaTime));
  });
}

namespace {
// The world of the engine last asked for, kept so that each query need not look the service up
// (a query may take only a few hundred nanoseconds); a world that goes forgets itself here.
struct LastWorld {
  Engine* engine = nullptr;
  PhysicsWorld2D* world = nullptr;
};
LastWorld sLastPhysicsWorld2D;
}  // namespace

PhysicsWorld2D::~PhysicsWorld2D() {
  impl_.reset();  // what goes with it may still ask for the world
  if (sLastPhysicsWorld2D.world == this) sLastPhysicsWorld2D = {};
}

PhysicsWorld2D& PhysicsWorld2D::Get() {
  Engine& engine = Engine::Get();
  // The engine's address is the key, so a switch to another engine looks its service up again, and
  // so does a world that has reset the entry.
  if (sLastPhysicsWorld2D.engine != &engine || sLastPhysicsWorld2D.world == nullptr)
    sLastPhysicsWorld2D = {&engine, &engine.Service<PhysicsWorld2D>()};
  return *sLastPhysicsWorld2D.world;
}

void PhysicsWorld2D::SetGravity(const Vector2& g) {
  gravity_ = g;
  impl_->world.SetGravity(ToB2(g));
  NoteChange();
}

void PhysicsWorld2D::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a >= 32 || b < 0 || b >= 32) return;
  if (ignore) {
    // Both halves of the matrix are written so that a lookup in either order agrees: ignoring 2
    // and 5 sets bit 5 of row 2 and bit 2 of row 5.
    ignoreMatrix_[a] |= 1u << b;
    ignoreMatrix_[b] |= 1u << a;
  } else {
    ignoreMatrix_[a] &= ~(1u << b);
    ignoreMatrix_[b] &= ~(1u << a);
  }
  // Pairs already in contact are filtered again at the next sync, which sees that this count has
  // moved.
  ++impl_->matrixVersion;
  NoteChange();
}

bool PhysicsWorld2D::GetIgnoreLayerCollision(int a, int b) const {
  if (a < 0 || a >= 32 || b < 0 || b >= 32) return false;
  return (ignoreMatrix_[a] >> b) & 1u;
}

RaycastHit2D PhysicsWorld2D::Raycast(const Vector2& origin, const Vector2& direction, float distance, int layerMask) {
  return impl_->CastFirst(origin, direction, distance, layerMask);
}

std::vector<RaycastHit2D> PhysicsWorld2D::RaycastAll(const Vector2& origin, const Vector2& direction, float distance,
                                                     int layerMask) {
  return impl_->Cast(origin, direction, distance, layerMask, true);
}

Collider2D* PhysicsWorld2D::OverlapPoint(const Vector2& point, int layerMask) {
  if (!std::isfinite(point.x) || !std::isfinite(point.y)) return nullptr;
  impl_->SyncForQuery();
  auto found = impl_->At(ToB2(point), layerMask);
  // Where several colliders overlap at the point, the lowest id wins, since At sorts by it.
  return found.empty() ? nullptr : found.front();
}

bool PhysicsWorld2D::TestPoint(const Collider2D* c, const Vector2& point) const {
  // The caller has to sync first, as Collider2D::OverlapPoint does. Layers and the trigger setting
  // play no part here.
  const NativeCollider2D* nc = c->native();
  if (!nc || !nc->inWorld) return false;
  for (b2Fixture* f : nc->fixtures)
    if (f->TestPoint(ToB2(point))) return true;
  return false;
}

void PhysicsWorld2D::Sync() { impl_->SyncAll(); }

void PhysicsWorld2D::SyncForQuery() { impl_->SyncForQuery(); }

void PhysicsWorld2D::NoteChange() { ++impl_->edits; }

void PhysicsWorld2D::Step(float dt) {
  if (!(dt > 0) || !std::isfinite(dt)) return;
  Impl& m = *impl_;
  m.SyncAll();
  float fastest = 0;
  for (Rigidbody2D* rb : m.bodies) {
    NativeBody2D* nb = rb->native();
    if (!nb) continue;
    b2Body* body = nb->body;
    // Kept for relativeVelocity, since the solver has changed the velocities by the time the
    // callbacks run.
    nb->preStepVelocity = body->GetLinearVelocity();
    if (body->GetType() == b2_kinematicBody && (nb->hasMoveTarget || nb->hasRotationTarget)) {
      // Move there over the step with a matching velocity, so contacts see the motion.
      nb->savedVelocity = body->GetLinearVelocity();
      nb->savedAngularVelocity = body->GetAngularVelocity();
      // The velocity covers the whole gap within the step: a target 0.1 ahead at a dt of 0.02
      // gives 5 units per second.
      if (nb->hasMoveTarget) body->SetLinearVelocity((1.0f / dt) * (nb->moveTarget - body->GetPosition()));
      if (nb->hasRotationTarget) body->SetAngularVelocity((nb->rotationTarget - body->GetAngle()) / dt);
    }
    int c = rb->constraints();
    // Zeroing a frozen axis here keeps it out of the speed estimate and out of the solver's
    // starting motion. Contacts can still push the body, so its position is put back after the
    // sub-steps.
    if (c & (FreezePositionX2D | FreezePositionY2D)) {
      b2Vec2 v = body->GetLinearVelocity();
      if (c & FreezePositionX2D) v.x = 0;
      if (c & FreezePositionY2D) v.y = 0;
      body->SetLinearVelocity(v);
    }
    if (body->GetType() != b2_staticBody) fastest = std::max(fastest, body->GetLinearVelocity().Length());
  }
  fastest += glm::length(gravity_) * dt;  // what gravity adds within the step
  // A speed of 200 at a dt of 0.02 travels 4 units, and 4 / 1.5 rounds up to 3 sub-steps. A world
  // at rest without gravity gives 0, which is raised to 1.
  int subSteps = std::clamp(static_cast<int>(std::ceil(fastest * dt / kMaxTravelPerStep)), 1, kMaxSubSteps);
  lastSubSteps_ = subSteps;
  std::vector<b2Vec2> frozenAt;
  frozenAt.reserve(m.bodies.size());
  for (Rigidbody2D* rb : m.bodies) {
    NativeBody2D* nb = rb->native();
    // Bodies without a native part still take a slot, because the loop after the sub-steps finds
    // its entry by the same index. m.bodies must not change in between.
    frozenAt.push_back(nb ? nb->body->GetPosition() : b2Vec2(0, 0));
  }
  std::vector<PairState> touched;  // by key, over the sub-steps: the latest points win
  std::vector<ContactPoint2D> points;
  float h = dt / static_cast<float>(subSteps);
  for (int i = 0; i < subSteps; ++i) {
    m.world.Step(h, 8, 3);
    std::vector<PairState> now;
    m.ReadContacts(now, points);
    if (i == 0) {
      touched = std::move(now);
      continue;
    }
    std::vector<PairState> merged;
    // For equal keys set_union takes the entry of the first range, here the newer one. A pair that
    // touched in an earlier sub-step alone is kept, so a brief contact still gets its callbacks.
    // Both ranges have to be sorted by key.
    std::set_union(now.begin(), now.end(), touched.begin(), touched.end(), std::back_inserter(merged),
                   PairState::KeyBefore);
    touched = std::move(merged);
  }
  m.world.ClearForces();
  for (size_t i = 0; i < m.bodies.size(); ++i) {
    Rigidbody2D* rb = m.bodies[i];
    NativeBody2D* nb = rb->native();
    if (!nb) continue;
    b2Body* body = nb->body;
    Transform* t = rb->transform();
    bool targeted = nb->hasMoveTarget || nb->hasRotationTarget;
    if (body->GetType() == b2_kinematicBody && targeted) {
      b2Vec2 p = nb->hasMoveTarget ? nb->moveTarget : body->GetPosition();
      float a = nb->hasRotationTarget ? nb->rotationTarget : body->GetAngle();
      // Placing the body exactly on its target removes the rounding of velocity times time. The
      // saved velocities return so that it does not coast on with the ones made up for the move.
      body->SetTransform(p, a);
      body->SetLinearVelocity(nb->savedVelocity);
      body->SetAngularVelocity(nb->savedAngularVelocity);
    }
    int c = rb->constraints();
    if (c & (FreezePositionX2D | FreezePositionY2D)) {
      b2Vec2 p = body->GetPosition();
      b2Vec2 v = body->GetLinearVelocity();
      if (c & FreezePositionX2D) p.x = frozenAt[i].x, v.x = 0;
      if (c & FreezePositionY2D) p.y = frozenAt[i].y, v.y = 0;
      body->SetTransform(p, body->GetAngle());
      body->SetLinearVelocity(v);
    }
    // A sleeping dynamic body is left alone, which keeps its transform's version and with it the
    // quick exit in SyncBody.
    bool write = body->GetType() == b2_dynamicBody ? body->IsAwake() : targeted;
    if (write) {
      b2Vec2 p = body->GetPosition();
      // Only the turn about Z is the body's; a flip about X or Y on the object is kept.
      // For a root turned about Z alone that comes out as none (within rounding of one).
      const Quaternion q = t->rotation();
      Quaternion residual(1, 0, 0, 0);
      if (t->parent() || q.x != 0 || q.y != 0) {
        // Taking the Z turn off the object's rotation leaves the tilt or flip, which is then put
        // back onto the body's new angle.
        residual = glm::inverse(ZRotation(AngleOf(t))) * q;
        // The absolute value is used because q and -q are the same rotation. Snapping to the
        // identity keeps rounding from building up over many steps.
        if (std::fabs(std::fabs(residual.w) - 1.0f) < 1e-6f) residual = Quaternion(1, 0, 0, 0);
      }
      t->SetPositionAndRotation(Vector3(p.x, p.y, t->position().z), ZRotation(body->GetAngle()) * residual);
      // Without this the next sync would take the body's own motion for an edit of the transform,
      // place the body again and wake it, so it could not come to rest.
      nb->writtenVersion = t->version();
    }
    // A target holds for one step and has to be set again for the next.
    nb->hasMoveTarget = nb->hasRotationTarget = false;
  }
  m.synced = {};  // the next query syncs in full, as the step moved things on
  // Callbacks may create or destroy bodies and colliders, so they run after the loops over
  // m.bodies, on pairs and points that are local to this call.
  m.Dispatch(touched, points);
}

void PhysicsWorld2D::Register(Collider2D* c) {
  Impl& m = *impl_;
  if (m.colliderNatives.count(c)) return;
  // The native part starts empty; the next sync gives it fixtures if the collider is enabled and
  // active.
  auto nc = std::make_unique<NativeCollider2D>();
  nc->owner = c;
  c->SetNative(nc.get());
  m.colliderNatives[c] = std::move(nc);
  m.colliders.push_back(c);
  m.liveById[c->id()] = c;
  ++m.edits;
}

void PhysicsWorld2D::Unregister(Collider2D* c) {
  Impl& m = *impl_;
  auto it = m.colliderNatives.find(c);
  if (it == m.colliderNatives.end()) return;
  if (it->second->inWorld) m.RemoveNative(*it->second);
  m.colliderNatives.erase(it);
  m.colliders.erase(std::remove(m.colliders.begin(), m.colliders.end(), c), m.colliders.end());
  // From here on Alive fails for this id, so pairs remembered from the last step are skipped
  // without reading the collider.
  m.liveById.erase(c->id());
  c->SetNative(nullptr);
  ++m.edits;
}

void PhysicsWorld2D::Register(Rigidbody2D* b) {
  Impl& m = *impl_;
  // A new body may sit between a collider and the body it was attached to, so colliders have to
  // search their parents again.
  ++m.bodyEpoch;
  ++m.edits;
  if (std::find(m.bodies.begin(), m.bodies.end(), b) == m.bodies.end()) m.bodies.push_back(b);
}

void PhysicsWorld2D::Unregister(Rigidbody2D* b) {
  Impl& m = *impl_;
  ++m.bodyEpoch;  // colliders drop a cached pointer to it
  ++m.edits;
  m.DestroyBody(b);
  m.bodies.erase(std::remove(m.bodies.begin(), m.bodies.end(), b), m.bodies.end());
}

NativeBody2D* PhysicsWorld2D::Ensure(Rigidbody2D* b) {
  Impl& m = *impl_;
  // Serves callers that cannot wait for the next sync. A body that does not belong in the world is
  // not created here; it gets back what it has, which may be null.
  if (b->IsDestroyed() || !b->simulated() || !b->gameObject() || !b->gameObject()->activeInHierarchy())
    return b->native();
  // A native part for an unregistered body would be out of reach of SyncAll, which goes through
  // this list.
  if (std::find(m.bodies.begin(), m.bodies.end(), b) == m.bodies.end()) return nullptr;
  if (!b->native()) {
    m.CreateBody(b);
  } else if (b->native()->settingsVersion != b->settingsVersion() || b->native()->massDirty) {
    m.ApplySettings(*b->native());  // a force right after a change of type or mass acts on the new one
  }
  return b->native();
}

}  // namespace engine

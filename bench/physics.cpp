// Cost of physics through the engine's worlds beside the same scenes built on the raw libraries
// (the anchors): one step of a 3D table of sixteen rolling balls, of an arena of two hundred
// moving trigger bodies and of a 2D box of sixty bouncing discs, and a ten-ray aiming preview
// among two hundred colliders in 3D and in 2D. An anchor does what a game on the raw library
// needs for the same result: it moves what the game moves, steps, reads the poses back and tells
// contacts that begin from those that go on.
#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/SideBySide.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PhysicsWorld2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/ICollisionHandler.h"
#include "engine/physics3d/Physics.h"
#include "engine/physics3d/PhysicsWorld.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"

using namespace engine;

namespace {

// Both sides of each scene advance by this one length, so a step on one stands for the same
// simulated time as a step on the other.
constexpr float kStep = 1.0f / 60;
constexpr int kPreviewsPerRound = 20;  // a preview takes a few microseconds: timed twenty at a time

btVector3 Bt(const Vector3& v) { return {v.x, v.y, v.z}; }
Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

// An aiming preview: ten short rays, each from where the last one hit (or ended). `cast(from,
// to, hitPoint)` tells whether the ray hits and where; returns the hits.
template <class V, class Cast> int Preview(V from, const V& reach, Cast&& cast) {
  int hits = 0;
  for (int i = 0; i < 10; ++i) {
    // The end of the ray is the default, so a cast that misses can leave `at` alone and the next
    // ray starts where this one ended. Ten misses with a reach of 0.6 thus walk 6 units in a line.
    V at = from + reach;
    if (cast(from, from + reach, at)) ++hits;
    from = at;
  }
  return hits;
}

// Turns the totals over all iterations into hits per preview, from 0 to 10. The same constant goes
// to Run as its last argument; if the two differed, the division would be wrong by their ratio.
void ReportHits(benchmark::State& state, int oursHits, int rawHits) {
  const double previews = static_cast<double>(state.iterations()) * kPreviewsPerRound;
  state.counters["hits_per_preview"] = oursHits / previews;
  state.counters["raw_hits_per_preview"] = rawHits / previews;
}

// Which pairs of a step's touching pairs are new since the last step; the pairs are kept sorted.
template <class Pair> int CountNewPairs(std::vector<Pair>& now, std::vector<Pair>& before) {
  // std::unique drops only neighbours that are equal, and the binary search needs `before` in
  // order, so the sort comes first. With `before` {A, B} and `now` {C, B, B}, `now` becomes {B, C}
  // and one pair, C, is counted.
  std::sort(now.begin(), now.end());
  now.erase(std::unique(now.begin(), now.end()), now.end());
  int added = 0;
  for (const Pair& p : now)
    if (!std::binary_search(before.begin(), before.end(), p)) ++added;
  // This step's sorted pairs become the ones to compare with next time, and the older vector comes
  // back emptied with its capacity kept. The caller can refill `now` without allocating again, but
  // must not expect to find its pairs there afterwards.
  std::swap(now, before);
  now.clear();
  return added;
}

// ---- the raw 3D library ----

class RawWorld3D {
 public:
  using Pair = std::pair<const btCollisionObject*, const btCollisionObject*>;
  // One touching point of a pair. `separation` is negative where the shapes overlap. `pair` is
  // ordered by address while `normal` keeps the manifold's own order of bodies, so the normal's
  // direction can't be told from which object comes first.
  struct Contact {
    Pair pair;
    btVector3 point, normal;
    float separation;
  };

  RawWorld3D() {
    // Leaves the search for overlapping pairs to one pass in the step, instead of one at each
    // insertion and each move of an object. It changes the cost being measured, so it must agree
    // with the engine's setting for the comparison to hold.
    broadphase_.m_deferedcollide = true;  // as the engine's world sets it
    world_.setGravity(btVector3(0, -9.81f, 0));
  }
  // The object vectors are declared after the world and so are freed before it, while the world's
  // own destructor still visits whatever is registered. Taking the objects out here keeps it from
  // touching freed memory.
  ~RawWorld3D() {
    for (auto& o : objects_) {
      if (auto* body = btRigidBody::upcast(o.get()))
        world_.removeRigidBody(body);
      else
        world_.removeCollisionObject(o.get());
    }
  }

  btDiscreteDynamicsWorld& world() { return world_; }

  btCollisionObject* StaticBox(const Vector3& pos, const Vector3& size) {
    // Bullet takes half extents, so a size of (4, 1, 2) becomes (2, 0.5, 1).
    auto shape = std::make_unique<btBoxShape>(Bt(size * 0.5f));
    // Caps the collision margin at a tenth of the smallest half extent. A cushion 0.1 thick has a
    // half extent of 0.05 and gets a margin of 0.005, where the library's usual 0.04 would fill
    // most of it.
    shape->setSafeMargin(Bt(size * 0.5f));
    auto obj = std::make_unique<btCollisionObject>();
    obj->setCollisionShape(shape.get());
    obj->setWorldTransform(btTransform(btQuaternion::getIdentity(), Bt(pos)));
    obj->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    obj->setFriction(0.6f);
    // The mask leaves out the static group, so two static boxes never form a pair. The cushions
    // overlap one another at the corners, and those pairs would otherwise be tested for nothing.
    world_.addCollisionObject(obj.get(), btBroadphaseProxy::StaticFilter,
                              btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    return Keep(std::move(shape), std::move(obj));
  }

  btRigidBody* Ball(const Vector3& pos, float radius, float mass, float angularDrag) {
    auto shape = std::make_unique<btSphereShape>(radius);
    btVector3 inertia;
    // Without an inertia the body could not be turned by friction and the balls would slide
    // instead of roll. For a solid sphere it is 0.4 * mass * radius², here 0.4 * 0.17 * 0.0025 =
    // 0.00017.
    shape->calculateLocalInertia(mass, inertia);
    // No motion state is given, so the start pose goes in through the info and the current one is
    // read back from the body's world transform.
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape.get(), inertia);
    info.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), Bt(pos));
    info.m_angularDamping = DampingFor(angularDrag, kStep);
    info.m_friction = 0.6f;
    auto body = std::make_unique<btRigidBody>(info);
    // A ball slower than both limits, linear first and angular second, for long enough falls
    // asleep and then costs the solver next to nothing, so these values affect the timing.
    body->setSleepingThresholds(0.05f, 0.1f);
    world_.addRigidBody(body.get());
    return static_cast<btRigidBody*>(Keep(std::move(shape), std::move(body)));
  }

  // Sphere-box pairs through the library's own direct test instead of its general convex one (the
  // engine's world tests them directly too), both ways round. Before any object is added.
  void UseSphereBoxAlgorithm() {
    // The flag tells the algorithm which of the two bodies is the sphere. The dispatcher looks its
    // function up by the ordered pair of shape types, so with one registration alone, pairs
    // arriving the other way round would still take the general route.
    sphereBox_.m_swapped = false;
    boxSphere_.m_swapped = true;
    dispatcher_.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphereBox_);
    dispatcher_.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &boxSphere_);
  }

  // A trigger that the game moves: it pushes nothing and reports overlaps.
  btCollisionObject* MovingTrigger(float radius) {
    auto shape = std::make_unique<btSphereShape>(radius);
    auto obj = std::make_unique<btCollisionObject>();
    obj->setCollisionShape(shape.get());
    obj->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    // The dispatcher skips a pair when neither object is active. The triggers are moved by setting
    // their transforms, which does not wake them, so two that had gone to sleep would pass through
    // each other unreported.
    obj->forceActivationState(DISABLE_DEACTIVATION);
    world_.addCollisionObject(obj.get(), btBroadphaseProxy::KinematicFilter, btBroadphaseProxy::AllFilter);
    return Keep(std::move(shape), std::move(obj));
  }

  // A step with what the engine's world does around it: fresh trigger points, then the pairs
  // touching within the contact offset with their points.
  void Step() {
    // Manifolds persist between steps and may carry old points along. Emptying those of pairs
    // without contact response before the step means that what is read afterwards was found in
    // this step; the other pairs keep theirs, which the solver uses to start from its last result.
    for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
      btPersistentManifold* m = dispatcher_.getManifoldByIndexInternal(i);
      if (!m->getBody0()->hasContactResponse() || !m->getBody1()->hasContactResponse()) m->clearManifold();
    }
    // With zero as the maximum of substeps Bullet advances exactly once by the time given, with no
    // accumulator and no interpolated poses, so each call costs one whole step.
    world_.stepSimulation(kStep, 0, kStep);
    contacts_.clear();
    for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
      const btPersistentManifold* m = dispatcher_.getManifoldByIndexInternal(i);
      for (int p = 0; p < m->getNumContacts(); ++p) {
        const btManifoldPoint& pt = m->getContactPoint(p);
        // A manifold also holds points of shapes that are near but still apart. A positive
        // distance is a gap and a negative one an overlap, so 0.005 counts as touching and 0.015
        // does not.
        if (pt.getDistance() > 0.01f) continue;
        // Ordering the two addresses makes (a, b) and (b, a) the same key, whichever way round the
        // library holds the pair this step.
        contacts_.push_back({{std::min(m->getBody0(), m->getBody1()), std::max(m->getBody0(), m->getBody1())},
                             (pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f,
                             pt.m_normalWorldOnB,
                             pt.getDistance()});
      }
    }
  }
  const std::vector<Contact>& contacts() const { return contacts_; }

  // Touching pairs of the last step that did not touch the step before.
  std::vector<Pair> NewPairs() {
    // Several points of one pair collapse into a single entry here. The call also replaces the
    // remembered set, so it belongs once after each Step: a second call on the same contacts
    // returns nothing, and a skipped one makes the next compare with an older step.
    std::vector<Pair> now;
    for (const Contact& c : contacts_) now.push_back(c.pair);
    std::sort(now.begin(), now.end());
    now.erase(std::unique(now.begin(), now.end()), now.end());
    std::vector<Pair> added;
    for (const Pair& p : now)
      if (!std::binary_search(touching_.begin(), touching_.end(), p)) added.push_back(p);
    touching_ = std::move(now);
    return added;
  }

  // The per-step velocity factor of a drag, in the form the library's damping takes (as the
  // engine's world sets it).
  static float DampingFor(float drag, float dt) {
    // Bullet multiplies the velocity by (1 - damping)^dt each step. Solving that for a factor of 1
    // / (1 + drag * dt) gives the formula below: a drag of 0.05 at 1/60 s yields a damping of
    // about 0.0488 and a factor of about 0.99917 per step. No drag means no damping, and a zero dt
    // would divide by zero.
    if (drag <= 0 || dt <= 0) return 0;
    return std::clamp(1.0f - std::pow(1.0f + drag * dt, -1.0f / dt), 0.0f, 1.0f);
  }

 private:
  // Bullet owns neither shapes nor objects and an object merely points to its shape, so both are
  // held here for the life of the world. The returned pointer stays valid when the vectors grow,
  // since what moves is the unique_ptr and not the object.
  btCollisionObject* Keep(std::unique_ptr<btCollisionShape> shape, std::unique_ptr<btCollisionObject> obj) {
    shapes_.push_back(std::move(shape));
    objects_.push_back(std::move(obj));
    return objects_.back().get();
  }

  // The order of these members matters. Each is built from the addresses of earlier ones, and
  // destruction runs backwards, so the world goes before its solver, broadphase and dispatcher,
  // and the dispatcher before the create functions it points to.
  btDefaultCollisionConfiguration config_;
  btSphereBoxCollisionAlgorithm::CreateFunc sphereBox_, boxSphere_;
  btCollisionDispatcher dispatcher_{&config_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &config_};
  std::vector<std::unique_ptr<btCollisionShape>> shapes_;
  std::vector<std::unique_ptr<btCollisionObject>> objects_;
  std::vector<Contact> contacts_;
  // The sorted pairs as of the last NewPairs call, not of the last Step.
  std::vector<Pair> touching_;
};

// ---- 3D scenes ----

struct TableLayout {
  // `pos` is the centre and `size` the full extent, for the engine's colliders and StaticBox
  // alike.
  struct Box {
    Vector3 pos, size;
  };
  // The bed's top lies at -0.5 + 0.5 = 0. The long cushions' inner faces are at z = ±1 and the
  // short ones' at x = ±2, flush with the bed's edges, and all four rise to y = 0.2.
  std::vector<Box> boxes{{{0, -0.5f, 0}, {4, 1, 2}},
                         {{0, 0.1f, 1.05f}, {4.2f, 0.2f, 0.1f}},
                         {{0, 0.1f, -1.05f}, {4.2f, 0.2f, 0.1f}},
                         {{2.05f, 0.1f, 0}, {0.1f, 0.2f, 2.2f}},
                         {{-2.05f, 0.1f, 0}, {0.1f, 0.2f, 2.2f}}};
  // The balls start resting on the bed, their centres one radius above it. x runs from -1.5 to 1.5
  // in steps of 0.2, twice a ball's diameter, so no two overlap at the start; z cycles through
  // -0.45, -0.15, 0.15 and 0.45.
  static Vector3 Ball(int i) { return {-1.5f + 0.2f * i, 0.05f, (i % 4) * 0.3f - 0.45f}; }
  static constexpr int kBalls = 16;
  static constexpr float kRadius = 0.05f, kMass = 0.17f;
  static constexpr int kStepsPerShot = 120;  // a new shot every two seconds keeps the balls rolling
};

// Builds the table twice from one layout and times a step of each. The raw side's time includes
// copying the poses out and finding the new pairs, as well as the library's own step.
void BM_TableOfSixteenBalls(benchmark::State& state) {
  const TableLayout table;
  Engine eng;
  for (const auto& b : table.boxes) {
    GameObject* g = GameObject::Create("Cushion");
    g->transform()->SetPosition(b.pos);
    g->AddComponent<BoxCollider>()->SetSize(b.size);
  }
  std::vector<Rigidbody*> balls;
  for (int i = 0; i < TableLayout::kBalls; ++i) {
    GameObject* b = GameObject::Create("Ball" + std::to_string(i));
    b->transform()->SetPosition(TableLayout::Ball(i));
    b->AddComponent<SphereCollider>()->SetRadius(TableLayout::kRadius);
    auto* rb = b->AddComponent<Rigidbody>();
    rb->SetMass(TableLayout::kMass);
    balls.push_back(rb);
  }
  // The physics world is stepped directly, so the timing leaves out the rest of the engine's
  // frame.
  PhysicsWorld& world = eng.Service<PhysicsWorld>();

  RawWorld3D raw;
  for (const auto& b : table.boxes) raw.StaticBox(b.pos, b.size);
  std::vector<btRigidBody*> rawBalls;
  for (int i = 0; i < TableLayout::kBalls; ++i)
    rawBalls.push_back(raw.Ball(TableLayout::Ball(i), TableLayout::kRadius, TableLayout::kMass, 0.05f));
  std::vector<Vector3> rawPositions(rawBalls.size());
  std::vector<Quaternion> rawRotations(rawBalls.size());

  // Each side has its own generator and step counter, seeded alike, so both draw from the same
  // sequence of numbers and neither disturbs the other, in whatever order Run calls them.
  RandomGenerator oursShots(7), rawShots(7);
  int oursStep = 0, rawStep = 0;
  size_t rawContacts = 0;
  bench::SideBySide::Run(
      state,
      [&] {
        // The counter is tested before it grows, so the very first step takes a shot, then steps
        // 120, 240 and so on.
        if (rawStep++ % TableLayout::kStepsPerShot == 0)
          for (btRigidBody* b : rawBalls) {
            b->setLinearVelocity(btVector3(rawShots.Range(-3.0f, 3.0f), 0, rawShots.Range(-3.0f, 3.0f)));
            // Setting a velocity does not wake a Bullet body; one that had fallen asleep would
            // keep the new velocity without moving.
            b->activate(true);
          }
        raw.Step();
        for (size_t i = 0; i < rawBalls.size(); ++i) {
          const btTransform& pose = rawBalls[i]->getWorldTransform();
          rawPositions[i] = FromBt(pose.getOrigin());
          // The component order differs: Bullet stores w last, while Quaternion is built with w
          // first.
          const btQuaternion q = pose.getRotation();
          rawRotations[i] = Quaternion(q.w(), q.x(), q.y(), q.z());
        }
        // The result is dropped, but the call has to stay: it is part of the work being timed and
        // it updates the remembered pairs for the next step.
        raw.NewPairs();
        rawContacts += raw.contacts().size();
      },
      [&] {
        if (oursStep++ % TableLayout::kStepsPerShot == 0)
          for (Rigidbody* rb : balls) rb->SetVelocity({oursShots.Range(-3.0f, 3.0f), 0, oursShots.Range(-3.0f, 3.0f)});
        world.Step(kStep);
      });
  benchmark::DoNotOptimize(rawPositions.data());
  // The lower bound of one avoids dividing by zero when no step was run.
  state.counters["raw_contacts_per_step"] = static_cast<double>(rawContacts) / std::max(1, rawStep);
  eng.DestroyAllObjects();
}
BENCHMARK(BM_TableOfSixteenBalls)->Unit(benchmark::kMicrosecond);

struct EnterCounter : Behaviour, ICollisionHandler {
  int enters = 0;
  void OnTriggerEnter(Collider*) override { ++enters; }
};

// A body going round a circle about the origin at constant speed. The position is worked out from
// the time alone, so errors don't build up from step to step and both sides get the same path for
// the same time.
struct Mover {
  float angle, radius, speed;
  Vector3 At(float time) const {
    // Dividing the speed by the radius turns it into an angular rate: 0.5 units a second on a
    // radius of 2 is 0.25 radians a second.
    const float a = angle + time * speed / radius;
    return {std::cos(a) * radius, 0.5f, std::sin(a) * radius};
  }
};

void BM_ArenaOfTwoHundredTriggerBodies(benchmark::State& state) {
  constexpr int kBodies = 200;
  std::vector<Mover> movers;
  // Radii run from 2 to 18, inside the plane's half width of 20, and speeds from 0.5 to 1.3.
  // Neighbouring rings turn at different rates, so bodies keep catching up with one another and
  // overlaps keep beginning. At a height of 0.5 with a radius of 0.4 they hover 0.1 above the
  // plane.
  for (int i = 0; i < kBodies; ++i) movers.push_back({i * 0.7f, 2.0f + (i % 17), 0.5f + (i % 5) * 0.2f});

  Engine eng;
  GameObject* plane = GameObject::Create("Plane");
  plane->transform()->SetPosition({0, -0.5f, 0});
  plane->AddComponent<BoxCollider>()->SetSize({40, 1, 40});
  std::vector<Transform*> bodies;
  std::vector<EnterCounter*> counters;
  for (int i = 0; i < kBodies; ++i) {
    GameObject* g = GameObject::Create("Zombie" + std::to_string(i));
    g->transform()->SetPosition(movers[static_cast<size_t>(i)].At(0));
    auto* c = g->AddComponent<SphereCollider>();
    c->SetRadius(0.4f);
    c->SetIsTrigger(true);
    g->AddComponent<Rigidbody>()->SetIsKinematic(true);
    counters.push_back(g->AddComponent<EnterCounter>());
    bodies.push_back(g->transform());
  }
  PhysicsWorld& world = eng.Service<PhysicsWorld>();

  RawWorld3D raw;
  raw.UseSphereBoxAlgorithm();
  raw.StaticBox({0, -0.5f, 0}, {40, 1, 40});
  std::vector<btCollisionObject*> rawBodies;
  for (int i = 0; i < kBodies; ++i) {
    btCollisionObject* o = raw.MovingTrigger(0.4f);
    // The index leads from a pair back to its counter. The plane keeps Bullet's default of -1,
    // which the range test in the timed part rejects.
    o->setUserIndex(i);
    o->setWorldTransform(btTransform(btQuaternion::getIdentity(), Bt(movers[static_cast<size_t>(i)].At(0))));
    rawBodies.push_back(o);
  }
  std::vector<int> rawEnters(kBodies, 0);

  // A clock for each side, advanced by the same step, so both follow the same paths however their
  // calls are interleaved.
  float oursTime = 0, rawTime = 0;
  bench::SideBySide::Run(
      state,
      [&] {
        rawTime += kStep;
        for (size_t i = 0; i < rawBodies.size(); ++i)
          rawBodies[i]->setWorldTransform(btTransform(btQuaternion::getIdentity(), Bt(movers[i].At(rawTime))));
        raw.Step();
        // A new overlap counts once for each body in it, so two triggers that meet add two to the
        // total.
        for (const auto& [a, b] : raw.NewPairs())
          for (const btCollisionObject* o : {a, b})
            if (o->getUserIndex() >= 0 && o->getUserIndex() < kBodies)
              ++rawEnters[static_cast<size_t>(o->getUserIndex())];
      },
      [&] {
        oursTime += kStep;
        for (size_t i = 0; i < bodies.size(); ++i) bodies[i]->SetPosition(movers[i].At(oursTime));
        world.Step(kStep);
      });
  int enters = 0, rawEnterTotal = 0;
  for (EnterCounter* c : counters) enters += c->enters;
  for (int n : rawEnters) rawEnterTotal += n;
  const double steps = static_cast<double>(state.iterations());
  state.counters["enters_per_step"] = enters / steps;
  state.counters["raw_enters_per_step"] = rawEnterTotal / steps;
  eng.DestroyAllObjects();
}
BENCHMARK(BM_ArenaOfTwoHundredTriggerBodies)->Unit(benchmark::kMicrosecond);

// A preview of ten short rays in a scene of two hundred colliders, as an aiming line casts.
Vector3 CratePosition(int i) { return {static_cast<float>(i % 20) * 2, 0, static_cast<float>(i / 20) * 2 + 3}; }

// The crates stand in ten rows of twenty, 2 apart. The line starts midway between the first two
// columns and drifts right by a tenth of its advance. Each ray gains about 0.597 in z, so the
// first eight miss, ending near z = 4.78, and the ninth meets the left face of the unit crate
// centred at (2, 0, 5), near (1.5, 0, 5).
void BM_TenRaysAmongTwoHundredColliders(benchmark::State& state) {
  Engine eng;
  for (int i = 0; i < 200; ++i) {
    GameObject* g = GameObject::Create("Crate" + std::to_string(i));
    g->transform()->SetPosition(CratePosition(i));
    g->AddComponent<BoxCollider>();
  }
  eng.Step();

  RawWorld3D raw;
  for (int i = 0; i < 200; ++i) raw.StaticBox(CratePosition(i), Vector3(1));
  // This world is never stepped, and a ray picks its candidates by the bounding boxes in the
  // broadphase, so those are brought up to date once by hand.
  raw.world().updateAabbs();

  const Vector3 start(1.0f, 0, 0), dir(0.1f, 0, 1);
  // The length must equal the distance given to Physics::Raycast below. Otherwise a missed engine
  // ray would continue from a point other than its own end, and the two sides would cast different
  // lines.
  const Vector3 reach = glm::normalize(dir) * 0.6f;
  int rawHits = 0, oursHits = 0;
  bench::SideBySide::Run(
      state,
      [&] {
        rawHits += Preview(start, reach, [&](const Vector3& from, const Vector3& to, Vector3& at) {
          // Made anew for each ray, because the callback remembers the closest fraction so far and
          // a used one would reject farther hits of the next ray.
          btCollisionWorld::ClosestRayResultCallback hit(Bt(from), Bt(to));
          raw.world().rayTest(Bt(from), Bt(to), hit);
          benchmark::DoNotOptimize(hit.m_hitNormalWorld);
          if (hit.hasHit()) at = FromBt(hit.m_hitPointWorld);
          return hit.hasHit();
        });
      },
      [&] {
        // The engine takes a direction and a distance, so the end point that Preview passes goes
        // unnamed here.
        oursHits += Preview(start, reach, [&](const Vector3& from, const Vector3&, Vector3& at) {
          RaycastHit hit;
          const bool found = Physics::Raycast(from, dir, hit, 0.6f);
          benchmark::DoNotOptimize(hit);
          if (found) at = hit.point;
          return found;
        });
      },
      kPreviewsPerRound);
  ReportHits(state, oursHits, rawHits);
  eng.DestroyAllObjects();
}
BENCHMARK(BM_TenRaysAmongTwoHundredColliders)->Unit(benchmark::kMicrosecond);

// ---- 2D scenes ----

struct DiscBoxLayout {
  static constexpr int kDiscs = 60;
  static constexpr float kRadius = 0.25f, kBounce = 0.8f;
  static constexpr int kStepsPerKick = 120;
  struct Wall {
    Vector2 pos, size;
  };
  // The inner faces enclose x from -6 to 6 and y from 0 to 8; the floor's top, for one, is at -0.5
  // + 0.5 = 0.
  std::vector<Wall> walls{{{0, -0.5f}, {12, 1}}, {{0, 8.5f}, {12, 1}}, {{-6.5f, 4}, {1, 10}}, {{6.5f, 4}, {1, 10}}};
  // Ten to a row in six rows, 1.1 apart both ways against a diameter of 0.5, so the discs start
  // clear of one another and of the walls. The last one, i = 59, is at (4.9, 6).
  static Vector2 Disc(int i) { return {-5.0f + (i % 10) * 1.1f, 0.5f + (i / 10) * 1.1f}; }
};

void BM_BoxOfSixtyBouncingDiscs(benchmark::State& state) {
  const DiscBoxLayout box;
  Engine eng;
  for (const auto& w : box.walls) {
    GameObject* g = GameObject::Create("Wall");
    g->transform()->SetPosition({w.pos.x, w.pos.y, 0});
    g->AddComponent<BoxCollider2D>()->SetSize(w.size);
  }
  std::vector<Rigidbody2D*> discs;
  for (int i = 0; i < DiscBoxLayout::kDiscs; ++i) {
    GameObject* g = GameObject::Create("Disc" + std::to_string(i));
    const Vector2 p = DiscBoxLayout::Disc(i);
    g->transform()->SetPosition({p.x, p.y, 0});
    auto* c = g->AddComponent<CircleCollider2D>();
    c->SetRadius(DiscBoxLayout::kRadius);
    c->SetBounciness(DiscBoxLayout::kBounce);
    discs.push_back(g->AddComponent<Rigidbody2D>());
  }
  PhysicsWorld2D& world = eng.Service<PhysicsWorld2D>();

  // The same scene on the raw library: a static body per wall, a disc of mass 1 (the engine's
  // default) with the inertia its shape gives at that mass.
  b2World raw(b2Vec2(0, -9.81f));
  for (const auto& w : box.walls) {
    b2BodyDef def;
    def.position.Set(w.pos.x, w.pos.y);
    b2PolygonShape shape;
    // Box2D also wants half extents: the floor of 12 by 1 is passed as 6 and 0.5.
    shape.SetAsBox(w.size.x / 2, w.size.y / 2);
    b2FixtureDef fix;
    fix.shape = &shape;
    fix.density = 1;
    fix.friction = 0.4f;
    // The shape can be a local of the loop because Box2D clones it into the fixture.
    raw.CreateBody(&def)->CreateFixture(&fix);
  }
  std::vector<b2Body*> rawDiscs;
  for (int i = 0; i < DiscBoxLayout::kDiscs; ++i) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    const Vector2 p = DiscBoxLayout::Disc(i);
    def.position.Set(p.x, p.y);
    def.angularDamping = 0.05f;
    b2Body* body = raw.CreateBody(&def);
    b2CircleShape shape;
    shape.m_radius = DiscBoxLayout::kRadius;
    b2FixtureDef fix;
    fix.shape = &shape;
    fix.density = 1;
    fix.friction = 0.4f;
    fix.restitution = DiscBoxLayout::kBounce;
    body->CreateFixture(&fix);
    // This has to follow CreateFixture, which works the mass out from the density and would
    // overwrite it. The area of about 0.196 at density 1 gives an inertia of about 0.00614;
    // dividing by that mass before setting it to 1 leaves 0.03125, half the radius squared.
    b2MassData md;
    body->GetMassData(&md);
    md.I *= 1.0f / md.mass;
    md.mass = 1;
    body->SetMassData(&md);
    rawDiscs.push_back(body);
  }
  std::vector<Vector3> rawPoses(rawDiscs.size());
  using RawPair = std::pair<const b2Fixture*, const b2Fixture*>;
  // CountNewPairs swaps these two after each step, so `rawBefore` is always sorted and `rawNow`
  // comes back empty, ready for the next step.
  std::vector<RawPair> rawNow, rawBefore;
  struct RawPoint {
    RawPair pair;
    b2Vec2 point, normal;
  };
  std::vector<RawPoint> rawPoints;

  // Seeded alike and kept apart, as for the table, so each side draws its kicks from the same
  // numbers.
  RandomGenerator oursKicks(11), rawKicks(11);
  int oursStep = 0, rawStep = 0, rawBegun = 0;
  bench::SideBySide::Run(
      state,
      [&] {
        if (rawStep++ % DiscBoxLayout::kStepsPerKick == 0)
          for (b2Body* b : rawDiscs) {
            b->SetLinearVelocity(b2Vec2(rawKicks.Range(-6.0f, 6.0f), rawKicks.Range(-6.0f, 6.0f)));
            b->SetAwake(true);
          }
        // Eight velocity and three position iterations. They set both the cost and the accuracy of
        // the anchor's step, so changing them changes what the engine is compared with.
        raw.Step(kStep, 8, 3);
        for (size_t i = 0; i < rawDiscs.size(); ++i) {
          const b2Vec2 p = rawDiscs[i]->GetPosition();
          rawPoses[i] = Vector3(p.x, p.y, rawDiscs[i]->GetAngle());
        }
        rawPoints.clear();
        for (b2Contact* c = raw.GetContactList(); c; c = c->GetNext()) {
          // The list also holds pairs whose bounding boxes overlap while the shapes themselves
          // don't touch.
          if (!c->IsTouching() || !c->IsEnabled()) continue;
          const RawPair pair{std::min(c->GetFixtureA(), c->GetFixtureB()),
                             std::max(c->GetFixtureA(), c->GetFixtureB())};
          rawNow.push_back(pair);
          b2WorldManifold m;
          c->GetWorldManifold(&m);
          // The bound is the manifold's own count, since the entries of `points` beyond it are not
          // filled in. All points of one contact share a single normal.
          for (int p = 0; p < c->GetManifold()->pointCount; ++p) rawPoints.push_back({pair, m.points[p], m.normal});
        }
        rawBegun += CountNewPairs(rawNow, rawBefore);
      },
      [&] {
        if (oursStep++ % DiscBoxLayout::kStepsPerKick == 0)
          for (Rigidbody2D* rb : discs) rb->SetVelocity({oursKicks.Range(-6.0f, 6.0f), oursKicks.Range(-6.0f, 6.0f)});
        world.Step(kStep);
      });
  benchmark::DoNotOptimize(rawPoses.data());
  state.counters["raw_contacts_begun_per_step"] = static_cast<double>(rawBegun) / std::max(1, rawStep);
  eng.DestroyAllObjects();
}
BENCHMARK(BM_BoxOfSixtyBouncingDiscs)->Unit(benchmark::kMicrosecond);

Vector2 TilePosition(int i) { return {static_cast<float>(i % 20) * 2, static_cast<float>(i / 20) * 2 + 3}; }

// The same layout as the 3D preview with y in place of z, so here too the first eight rays miss
// and the ninth meets the tile centred at (2, 5) near (1.5, 5).
void BM_TenRays2DAmongTwoHundredColliders(benchmark::State& state) {
  Engine eng;
  for (int i = 0; i < 200; ++i) {
    GameObject* g = GameObject::Create("Tile" + std::to_string(i));
    const Vector2 p = TilePosition(i);
    g->transform()->SetPosition({p.x, p.y, 0});
    g->AddComponent<BoxCollider2D>();
  }
  eng.Step();

  b2World raw(b2Vec2(0, -9.81f));
  for (int i = 0; i < 200; ++i) {
    b2BodyDef def;
    const Vector2 p = TilePosition(i);
    def.position.Set(p.x, p.y);
    b2PolygonShape shape;
    shape.SetAsBox(0.5f, 0.5f);
    raw.CreateBody(&def)->CreateFixture(&shape, 1);
  }
  // The closest hit along a ray, and what contains its start (a ray that starts inside a shape
  // hits it there, as the engine's ray does).
  struct Closest : b2RayCastCallback {
    // Stays null when nothing is hit, which is how the caller tells a miss.
    b2Fixture* fixture = nullptr;
    b2Vec2 point, normal;
    float fraction = 1;
    float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fr) override {
      fixture = f;
      point = p;
      normal = n;
      fraction = fr;
      // Returning the fraction cuts the ray off at this hit, so anything reported later is nearer
      // and the last report is the closest. Box2D gives fixtures in no particular order; returning
      // 1 would let a farther one overwrite a nearer.
      return fr;
    }
  };
  struct Inside : b2QueryCallback {
    b2Vec2 point;
    b2Fixture* found = nullptr;
    bool ReportFixture(b2Fixture* f) override {
      // The query reports fixtures by their enlarged bounding boxes, so the point is tested
      // against the real shape. Returning true carries on with the search and false ends it at the
      // first match.
      if (!f->TestPoint(point)) return true;
      found = f;
      return false;
    }
  };

  const Vector2 start(1.0f, 0), dir(0.1f, 1);
  const Vector2 reach = glm::normalize(dir) * 0.6f;
  int rawHits = 0, oursHits = 0;
  bench::SideBySide::Run(
      state,
      [&] {
        rawHits += Preview(start, reach, [&](const Vector2& from, const Vector2& to, Vector2& at) {
          Inside inside;
          inside.point = b2Vec2(from.x, from.y);
          b2AABB box;
          // A box 0.0002 wide around the start is enough to find the candidates, as the exact test
          // follows in the callback.
          box.lowerBound = inside.point - b2Vec2(1e-4f, 1e-4f);
          box.upperBound = inside.point + b2Vec2(1e-4f, 1e-4f);
          raw.QueryAABB(&inside, box);
          // Box2D's own ray cast does not report a polygon that the ray starts inside, hence this
          // check first. `at` stays at the start, so the next ray begins at the same spot and hits
          // again: once a preview is inside a tile, its remaining rays all count as hits.
          if (inside.found) {
            at = from;
            return true;
          }
          Closest hit;
          raw.RayCast(&hit, b2Vec2(from.x, from.y), b2Vec2(to.x, to.y));
          benchmark::DoNotOptimize(hit.normal);
          if (hit.fixture) at = Vector2(hit.point.x, hit.point.y);
          return hit.fixture != nullptr;
        });
      },
      [&] {
        oursHits += Preview(start, reach, [&](const Vector2& from, const Vector2&, Vector2& at) {
          // The distance repeats the length of `reach`, for the same reason as in 3D: a missed ray
          // must end where Preview starts the next.
          const RaycastHit2D hit = Physics2D::Raycast(from, dir, 0.6f);
          benchmark::DoNotOptimize(hit);
          if (hit) at = hit.point;
          return static_cast<bool>(hit);
        });
      },
      kPreviewsPerRound);
  ReportHits(state, oursHits, rawHits);
  eng.DestroyAllObjects();
}
BENCHMARK(BM_TenRays2DAmongTwoHundredColliders)->Unit(benchmark::kMicrosecond);

}  // namespace

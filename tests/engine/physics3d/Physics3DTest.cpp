/*
 * Steps small 3D scenes and checks resting heights, contact callbacks, ray hits, forces and
 * repeatability against values worked out from the shapes. Helpers build static boxes and balls
 * with bodies, and recorder components keep the callbacks so that tests can count them after
 * stepping. An Engine must exist before objects are created or the static physics calls are made;
 * the fixture supplies one, and the table-driven and determinism tests create their own. Many
 * queries follow a change with no step between, so colliders, bodies and transforms have to reach
 * the world when the query asks, not at the next step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/CapsuleCollider.h"
#include "engine/physics3d/Collision.h"
#include "engine/physics3d/ICollisionHandler.h"
#include "engine/physics3d/LayerMask.h"
#include "engine/physics3d/LayerTable.h"
#include "engine/physics3d/MeshCollider.h"
#include "engine/physics3d/Physics.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"

using namespace engine;

namespace {

// Records every contact callback as "<kind>:<other object>".
struct Recorder : Behaviour, ICollisionHandler {
  std::vector<std::string> events;
  // Copies made in the callback, so contacts can be inspected after the step has ended. Grows
  // together with the CollisionEnter events; triggers do not add to it.
  std::vector<Collision> enters;
  void OnCollisionEnter(const Collision& c) override {
    events.push_back("CollisionEnter:" + c.gameObject()->name());
    enters.push_back(c);
  }
  void OnCollisionStay(const Collision& c) override { events.push_back("CollisionStay:" + c.gameObject()->name()); }
  void OnCollisionExit(const Collision& c) override { events.push_back("CollisionExit:" + c.gameObject()->name()); }
  void OnTriggerEnter(Collider* o) override { events.push_back("TriggerEnter:" + o->gameObject()->name()); }
  void OnTriggerStay(Collider* o) override { events.push_back("TriggerStay:" + o->gameObject()->name()); }
  void OnTriggerExit(Collider* o) override { events.push_back("TriggerExit:" + o->gameObject()->name()); }
  // Matches the whole "<kind>:<name>" string, so a misspelt name counts 0 instead of failing
  // loudly.
  int Count(const std::string& e) const {
    int n = 0;
    for (const auto& x : events) n += x == e;
    return n;
  }
};

// The size is the full extent around the given centre: height 1 at y = 0 puts the top at 0.5, a
// figure many expected heights below build on. With no Rigidbody the box is static.
GameObject* Box(const std::string& name, Vector3 pos, Vector3 size, bool trigger = false) {
  GameObject* g = GameObject::Create(name);
  g->transform()->SetPosition(pos);
  auto* c = g->AddComponent<BoxCollider>();
  c->SetSize(size);
  c->SetIsTrigger(trigger);
  return g;
}

// With kinematic left false the ball is dynamic and falls under gravity. With true it stays under
// the test's control and is moved through its transform.
GameObject* Ball(const std::string& name, Vector3 pos, float radius, bool kinematic = false) {
  GameObject* g = GameObject::Create(name);
  g->transform()->SetPosition(pos);
  g->AddComponent<SphereCollider>()->SetRadius(radius);
  g->AddComponent<Rigidbody>()->SetIsKinematic(kinematic);
  return g;
}

class Physics3D : public ::testing::Test {
 protected:
  // Clears the scene while eng still exists; members are destroyed only after TearDown has
  // returned.
  void TearDown() override { eng.DestroyAllObjects(); }
  Engine eng;
};

TEST_F(Physics3D, BallDroppedOnBoxComesToRestOnItsTop) {
  Box("Table", {0, 0, 0}, {4, 1, 4});
  GameObject* ball = Ball("Ball", {0.3f, 3, -0.2f}, 0.5f);
  auto* rec = ball->AddComponent<Recorder>();
  eng.StepSeconds(4);

  Vector3 p = ball->transform()->position();
  EXPECT_NEAR(p.y, 1.0f, 0.02f);  // table top 0.5 + radius 0.5
  EXPECT_NEAR(p.x, 0.3f, 1e-3f);
  EXPECT_LT(glm::length(ball->GetComponent<Rigidbody>()->velocity()), 0.05f);
  ASSERT_EQ(rec->Count("CollisionEnter:Table"), 1);
  EXPECT_EQ(rec->Count("CollisionExit:Table"), 0);
  EXPECT_GT(rec->Count("CollisionStay:Table"), 10);
  // Valid because the assertion above found one enter event, and each of those stores one
  // collision.
  const Collision& hit = rec->enters[0];
  ASSERT_GT(hit.contactCount(), 0);
  EXPECT_NEAR(hit.GetContact(0).normal.y, 1.0f, 1e-3f);  // pushes the ball up
  EXPECT_NEAR(hit.GetContact(0).point.y, 0.5f, 0.05f);
  // The ball drops 2 units before it touches, which gives sqrt(2 * 9.81 * 2), about 6.3 units per
  // second. The sign is positive because the velocity is that of the table relative to the ball.
  EXPECT_GT(hit.relativeVelocity.y, 5.0f);  // seen from the falling ball, the table comes up
  // Refers to the other side's body, and the table has none.
  EXPECT_EQ(hit.rigidbody, nullptr);
}

TEST_F(Physics3D, TriggerReportsEnterOnceStayWhileInsideAndExitOnce) {
  GameObject* zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
  auto* zoneRec = zone->AddComponent<Recorder>();
  GameObject* mover = Ball("Mover", {-3, 0, 0}, 0.25f, true);
  auto* rec = mover->AddComponent<Recorder>();

  int insideFrames = 0;
  for (int i = 0; i < 120; ++i) {  // 6 units at 3 units per second
    // The mover is kinematic and is carried by its transform, so overlaps must be found from
    // positions set outside the simulation.
    mover->transform()->SetPosition({-3 + 0.05f * (i + 1), 0, 0});
    eng.Step();
    // Zone half width 1 plus radius 0.25 gives the limit 1.25. The count may differ by a frame or
    // two at either edge, where the distance equals the limit up to rounding, hence the tolerance
    // of 2 below.
    if (std::fabs(mover->transform()->position().x) < 1.25f) ++insideFrames;  // the sphere overlaps
  }
  EXPECT_EQ(rec->Count("TriggerEnter:Zone"), 1);
  EXPECT_EQ(rec->Count("TriggerExit:Zone"), 1);
  EXPECT_NEAR(rec->Count("TriggerStay:Zone"), insideFrames - 1, 2);  // the first overlap is the enter
  EXPECT_EQ(rec->events.front(), "TriggerEnter:Zone");
  EXPECT_EQ(rec->events.back(), "TriggerExit:Zone");
  EXPECT_EQ(zoneRec->Count("TriggerEnter:Mover"), 1);
  EXPECT_EQ(zoneRec->Count("TriggerExit:Mover"), 1);
  EXPECT_EQ(rec->Count("CollisionEnter:Zone"), 0);
}

TEST_F(Physics3D, HandlersAddedOrRemovedDuringAContactHearOfItOnlyWhileThere) {
  // Overrides just the stay callback and writes to a counter outside itself, so the count can
  // still be read after the component is destroyed. The pointer must be set before the next step,
  // or the callback would write through null.
  struct StayCounter : Behaviour, ICollisionHandler {
    int* stays = nullptr;
    void OnTriggerStay(Collider*) override { ++*stays; }
  };
  Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
  GameObject* mover = Ball("Mover", {0, 0, 0}, 0.25f, true);
  eng.StepFrames(3);  // inside, with no handler yet
  int firstStays = 0, secondStays = 0;
  auto* first = mover->AddComponent<StayCounter>();
  first->stays = &firstStays;
  eng.StepFrames(3);
  // The contact began before this handler existed, so it hears three stays and needs no enter of
  // its own first.
  EXPECT_EQ(firstStays, 3);
  mover->AddComponent<StayCounter>()->stays = &secondStays;
  // Destroy is deferred: the component stays until the end of the next step. That gives the first
  // counter 3 + 1 = 4 and the second, present for all three remaining steps, 3.
  GameObject::Destroy(first);
  eng.Step();  // both still there in this step; the first goes at its end
  eng.StepFrames(2);
  EXPECT_EQ(firstStays, 4);
  EXPECT_EQ(secondStays, 3);
}

// The collider sits on a child while the body sits on the parent. Handlers on both objects must
// hear of the same floor contact.
TEST_F(Physics3D, ChildColliderReportsToItsOwnObjectAndToTheBody) {
  Box("Floor", {0, 0, 0}, {10, 1, 10});
  GameObject* car = GameObject::Create("Car");
  car->transform()->SetPosition({0, 2, 0});
  auto* body = car->AddComponent<Rigidbody>();
  GameObject* part = GameObject::Create("Body", car->transform());
  part->transform()->SetLocalPosition({0, -0.5f, 0});
  part->AddComponent<BoxCollider>()->SetSize({1, 0.5f, 1});
  auto* carRec = car->AddComponent<Recorder>();
  auto* partRec = part->AddComponent<Recorder>();
  eng.StepSeconds(2);

  EXPECT_EQ(carRec->Count("CollisionEnter:Floor"), 1);
  EXPECT_EQ(partRec->Count("CollisionEnter:Floor"), 1);
  // The child box rests on the floor: its bottom (body y - 0.75) at the floor top 0.5.
  EXPECT_NEAR(car->transform()->position().y, 1.25f, 0.03f);
  EXPECT_EQ(part->GetComponent<BoxCollider>()->attachedRigidbody(), body);
  ASSERT_FALSE(carRec->enters.empty());
  // The contact names the collider that really touched, so a handler on the body can tell which
  // part was hit.
  EXPECT_EQ(carRec->enters[0].GetContact(0).thisCollider, part->GetComponent<BoxCollider>());
}

TEST_F(Physics3D, RayCastSkipsMaskedLayers) {
  LayerTable& layers = eng.Service<LayerTable>();
  layers.SetLayerName(8, "Wall");
  layers.SetLayerName(9, "Target");
  // Names and indices convert both ways; an unknown name gives -1, and GetMask leaves it out
  // instead of shifting by a negative number.
  EXPECT_EQ(LayerMask::NameToLayer("Wall"), 8);
  EXPECT_EQ(LayerMask::LayerToName(9), "Target");
  EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
  EXPECT_EQ(LayerMask::GetMask({"Wall", "Nope"}), 1 << 8);
  // A template's layer is named once, at the first free index, and found again after.
  EXPECT_EQ(layers.AddLayer("Paint"), 10);
  EXPECT_EQ(layers.AddLayer("Paint"), 10);
  EXPECT_EQ(layers.AddLayer("Wall"), 8);
  EXPECT_EQ(layers.AddLayer(""), -1);

  Box("Wall", {0, 0, 2}, {4, 4, 0.5f})->SetLayer(8);
  Box("Target", {0, 0, 6}, {4, 4, 0.5f})->SetLayer(9);
  // Stands between Wall and Target, so the result shows whether a query saw triggers.
  Box("Zone", {0, 0, 4}, {4, 4, 0.5f}, true);  // a trigger on Default

  struct Case {
    int mask;
    QueryTriggerInteraction query;
    const char* expected;  // nullptr: no hit
    float distance;
  };
  // Near faces lie 0.25 before the centres: 1.75 for Wall, 3.75 for Zone and 5.75 for Target.
  // Clearing bit 8 removes Wall, after which the query mode decides between the trigger and the
  // solid box. The last row shows that an empty mask hits nothing even when triggers are asked
  // for.
  const Case cases[] = {
      {LayerMask::kEverything, QueryTriggerInteraction::UseGlobal, "Wall", 1.75f},
      {~(1 << 8), QueryTriggerInteraction::UseGlobal, "Zone", 3.75f},
      {~(1 << 8), QueryTriggerInteraction::Ignore, "Target", 5.75f},
      {LayerMask::GetMask({"Target"}), QueryTriggerInteraction::UseGlobal, "Target", 5.75f},
      {0, QueryTriggerInteraction::Collide, nullptr, 0},
  };
  for (const Case& c : cases) {
    RaycastHit hit;
    bool any = Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, c.mask, c.query);
    if (!c.expected) {
      EXPECT_FALSE(any) << "mask " << c.mask;
      // There is no collider to read after a miss, so the checks below are skipped.
      continue;
    }
    ASSERT_TRUE(any) << c.expected;
    EXPECT_EQ(hit.collider->gameObject()->name(), c.expected);
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.expected;
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
  }
  // Out of reach, and a zero direction, hit nothing.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 1.5f));
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}));

  // The direction has length 2 and both remaining boxes are still found. They come back in order
  // of distance, with the trigger included.
  auto all = Physics::RaycastAll(Ray({0, 0, 0}, {0, 0, 2}), 100, ~(1 << 8));
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].collider->gameObject()->name(), "Zone");
  EXPECT_EQ(all[1].collider->gameObject()->name(), "Target");
}

TEST_F(Physics3D, RayHitOnQuadMeshGivesTheTextureCoordinate) {
  GameObject* quad = GameObject::Create("Quad");
  quad->transform()->SetPosition({10, 0, 5});
  quad->transform()->SetLocalScale({2, 2, 1});
  // Two triangles share the diagonal from vertex 0 to vertex 2. Texture coordinates are given per
  // vertex, so a hit must blend those of its triangle's three corners.
  quad->AddComponent<MeshCollider>()->SetMesh({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}}, {0, 1, 2, 0, 2, 3},
                                              {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  struct Case {
    float x, y, u, v;
  };
  // The quad spans x 8..12 and y -2..2 in the world.
  const Case cases[] = {{10, 0, 0.5f, 0.5f},
                        {11, 1, 0.75f, 0.75f},
                        {8.4f, -1.6f, 0.1f, 0.1f},
                        {11.8f, -1, 0.95f, 0.25f},
                        {9, 1.5f, 0.25f, 0.875f}};
  for (const Case& c : cases) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({c.x, c.y, 0}, {0, 0, 1}, hit)) << c.x << "," << c.y;
    EXPECT_NEAR(hit.textureCoord.x, c.u, 1e-4f) << c.x << "," << c.y;
    EXPECT_NEAR(hit.textureCoord.y, c.v, 1e-4f) << c.x << "," << c.y;
    EXPECT_NEAR(hit.distance, 5.0f, 1e-4f);
    // Either index is accepted because the first three points lie on the shared diagonal, where
    // both triangles are hit.
    EXPECT_TRUE(hit.triangleIndex == 0 || hit.triangleIndex == 1);
  }
  EXPECT_FALSE(Physics::Raycast({12.5f, 0, 0}, {0, 0, 1}));  // beside the quad

  // A mesh naming vertices that do not exist keeps only its valid triangles.
  auto* bad = GameObject::Create("Bad")->AddComponent<MeshCollider>();
  // The counter is cumulative, so it is read before the call and compared by difference.
  int errors = Log::ErrorCount();
  // With three vertices, 0, 1, 2 is valid, 0, 2, 7 names a vertex that is not there, and the final
  // 1 is left over without a triangle. The whole call logs one error, not one per fault.
  bad->SetMesh({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}}, {0, 1, 2, 0, 2, 7, 1});
  EXPECT_EQ(Log::ErrorCount(), errors + 1);
  ASSERT_NE(bad->sharedMesh(), nullptr);
  EXPECT_EQ(bad->sharedMesh()->triangles, (std::vector<int>{0, 1, 2}));
}

// No step runs anywhere here, so each query must itself pick up the change made just before it.
TEST_F(Physics3D, DisabledAndResizedCollidersAreSeenByTheNextQuery) {
  GameObject* ball = GameObject::Create("Ball");
  ball->transform()->SetPosition({0, 0, 5});
  auto* sphere = ball->AddComponent<SphereCollider>();
  sphere->SetRadius(1);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 4, 1e-3f);

  sphere->SetRadius(2);
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 3, 1e-3f);

  ball->transform()->SetLocalScale({2, 2, 2});  // the world scale enlarges the sphere too
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  // The radius of 2 is doubled by the scale to 4, so the surface is at 5 - 4 = 1.
  EXPECT_NEAR(hit.distance, 1, 1e-3f);

  sphere->SetEnabled(false);
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
  sphere->SetEnabled(true);
  ball->SetActive(false);
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
  ball->SetActive(true);
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
  // Immediate destruction is needed: a deferred one would leave the ball in place for the query
  // that follows.
  GameObject::DestroyImmediate(ball);
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
}

// A query made just before a change must not leave the next one seeing the scene as it was.
TEST(Physics3DQueries, EachKindOfChangeIsSeenByTheQueryRightAfterIt) {
  // Takes the box and its parent so that a case can reach the collider from either. The distance
  // is from the origin along +X to the first face met after the change.
  struct Case {
    const char* name;
    std::function<void(GameObject* box, GameObject* holder)> change;
    float distance;  // < 0: no hit
  };
  // The box is centred at world x = 5 with half width 0.5, hence 4.5 when nothing changes. "moved"
  // sets the world position 7, giving 6.5; "reparented" keeps the local x of 3, giving 2.5;
  // "another added" puts a nearer face at 2 - 0.5 = 1.5.
  const std::vector<Case> cases = {
      {"unchanged", [](GameObject*, GameObject*) {}, 4.5f},
      {"moved",
       [](GameObject* b, GameObject*) {
         b->transform()->SetPosition({7, 0, 0});
       },
       6.5f},
      {"parent moved",
       [](GameObject*, GameObject* h) {
         h->transform()->SetPosition({4, 0, 0});
       },
       6.5f},
      {"reparented", [](GameObject* b, GameObject*) { b->transform()->SetParent(nullptr, false); }, 2.5f},
      {"resized",
       [](GameObject* b, GameObject*) {
         b->GetComponent<BoxCollider>()->SetSize({3, 1, 1});
       },
       3.5f},
      {"disabled", [](GameObject* b, GameObject*) { b->GetComponent<BoxCollider>()->SetEnabled(false); }, -1},
      {"parent inactive", [](GameObject*, GameObject* h) { h->SetActive(false); }, -1},
      {"made a trigger",
       [](GameObject* b, GameObject*) {
         // Turning the collider into a trigger is not enough to hide it, as queries hit triggers
         // by default; the setting has to be off too.
         Physics::SetQueriesHitTriggers(false);
         b->GetComponent<BoxCollider>()->SetIsTrigger(true);
       },
       -1},
      {"another added",
       [](GameObject*, GameObject*) {
         Box("near", {2, 0, 0}, {1, 1, 1});
       },
       1.5f},
      {"given a body", [](GameObject* b, GameObject*) { b->AddComponent<Rigidbody>()->SetIsKinematic(true); }, 4.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine eng;
    GameObject* holder = GameObject::Create("holder");
    holder->transform()->SetPosition({2, 0, 0});
    GameObject* box = Box("box", {3, 0, 0}, {1, 1, 1});  // at x = 5 in the world, under the holder
    // Passing false keeps the local position, so the box goes from x = 3 to 2 + 3 = 5.
    box->transform()->SetParent(holder->transform(), false);
    // Brings the world up to date with the scene first. Without it the second query would build
    // everything anew and could not reveal a missed change.
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 20));
    c.change(box, holder);
    RaycastHit hit;
    const bool found = Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 20);
    EXPECT_EQ(found, c.distance >= 0);
    if (found && c.distance >= 0) {
      EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
    }
  }
}

// Each collider and body syncs on its own changes only: these are the ones that come from
// elsewhere (a body added above it, its body leaving and coming back, a body turned dynamic).
TEST_F(Physics3D, AColliderFollowsTheChangesOfTheBodyItMovesWith) {
  // The zone has no body either, so no contact can be reported until the part belongs to one.
  GameObject* zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
  auto* rec = zone->AddComponent<Recorder>();
  GameObject* holder = GameObject::Create("Holder");
  GameObject* part = Box("Part", {0, 0, 0}, {0.5f, 0.5f, 0.5f});
  part->transform()->SetParent(holder->transform(), false);
  Box("Elsewhere", {20, 0, 0}, {1, 1, 1});
  eng.StepFrames(3);
  EXPECT_EQ(rec->Count("TriggerEnter:Part"), 0);  // static with static never touches
  // Nothing on the part itself changes here. Its collider must learn from the parent that it now
  // moves with a body, and only then meet the zone it has overlapped from the start.
  holder->AddComponent<Rigidbody>()->SetIsKinematic(true);
  eng.StepFrames(3);
  EXPECT_EQ(rec->Count("TriggerEnter:Part"), 1);  // it moves with the holder's body now
  holder->SetActive(false);
  eng.Step();
  // While inactive the body gets no updates from its transform, so it must read the new position
  // on its return. Coming back at the old one would count as a second enter.
  holder->transform()->SetPosition({10, 0, 0});  // moved while out of the world
  eng.Step();
  holder->SetActive(true);
  eng.StepFrames(3);
  EXPECT_EQ(rec->Count("TriggerExit:Part"), 1);
  EXPECT_EQ(rec->Count("TriggerEnter:Part"), 1);  // back where it was moved, away from the zone
  holder->transform()->SetPosition({0.5f, 0, 0});
  eng.StepFrames(2);
  EXPECT_EQ(rec->Count("TriggerEnter:Part"), 2);

  // A solid mesh stays in the world only on a kinematic body.
  GameObject* quad = GameObject::Create("Quad");
  quad->transform()->SetPosition({0, 10, 5});
  quad->AddComponent<MeshCollider>()->SetMesh({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}}, {0, 1, 2, 0, 2, 3});
  auto* body = quad->AddComponent<Rigidbody>();
  body->SetIsKinematic(true);
  body->SetUseGravity(false);
  EXPECT_TRUE(Physics::Raycast({0, 10, 0}, {0, 0, 1}));
  // Each switch is followed straight by a query, so the mesh has to leave or rejoin the world
  // without a step. That also keeps the dynamic phase from moving the quad.
  body->SetIsKinematic(false);
  EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, 0, 1}));
  body->SetIsKinematic(true);
  EXPECT_TRUE(Physics::Raycast({0, 10, 0}, {0, 0, 1}));
}

// Height 4 is measured from tip to tip, so the tips lie 2 from the centre and a ray starting 5
// away travels 3. Were the caps added on top of the height, it would travel 2.5. Across the axis
// only the radius counts: 5 - 0.5 = 4.5.
TEST_F(Physics3D, CapsuleHeightIncludesItsCapsOnEachAxis) {
  GameObject* g = GameObject::Create("Capsule");
  auto* cap = g->AddComponent<CapsuleCollider>();
  cap->SetRadius(0.5f);
  cap->SetHeight(4);
  const struct {
    int axis;
    Vector3 from, dir;
    float distance;
  } cases[] = {
      {1, {0, 5, 0}, {0, -1, 0}, 3},  // tip of the upright capsule at y = 2
      {1, {5, 0, 0}, {-1, 0, 0}, 4.5f}, {0, {5, 0, 0}, {-1, 0, 0}, 3},
      {2, {0, 0, -5}, {0, 0, 1}, 3},    {2, {0, 5, 0}, {0, -1, 0}, 4.5f},
  };
  for (const auto& c : cases) {
    // Axis 0 is X, 1 is Y and 2 is Z. The same collider is turned from case to case, so the shape
    // must be rebuilt for the next ray.
    cap->SetDirection(c.axis);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(c.from, c.dir, hit)) << c.axis;
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.axis;
  }
}

TEST_F(Physics3D, ForcesImpulsesAndKinematicSwitch) {
  // With gravity and angular drag off, the velocity changes below come from the forces alone.
  Physics::SetGravity({0, 0, 0});
  GameObject* g = Ball("Puck", {0, 0, 0}, 0.5f);
  auto* rb = g->GetComponent<Rigidbody>();
  rb->SetMass(2);
  rb->SetAngularDrag(0);

  // An impulse is divided by the mass, 4 / 2 = 2, whereas the velocity change after it is added as
  // it stands, giving 3. Both can be read back before a step.
  rb->AddForce({4, 0, 0}, ForceMode::Impulse);
  EXPECT_NEAR(rb->velocity().x, 2, 1e-5f);
  rb->AddForce({1, 0, 0}, ForceMode::VelocityChange);
  EXPECT_NEAR(rb->velocity().x, 3, 1e-5f);
  rb->AddForce({0, 120, 0}, ForceMode::Force);  // over one step of 1/60 s: +1 m/s for mass 2
  eng.Step();
  EXPECT_NEAR(rb->velocity().y, 1, 1e-4f);
  eng.Step();
  EXPECT_NEAR(rb->velocity().y, 1, 1e-4f);  // forces last one step only
  // Two steps at speed 3 cover 3 * 2 / 60 = 0.1 units.
  EXPECT_NEAR(g->transform()->position().x, 3.0f * 2 / 60, 1e-4f);

  // Made kinematic it stops and follows its transform; made dynamic again it obeys forces.
  rb->SetIsKinematic(true);
  eng.Step();
  Vector3 held = g->transform()->position();
  eng.StepFrames(10);
  EXPECT_EQ(g->transform()->position(), held);
  rb->SetIsKinematic(false);
  // Set after the switch back to dynamic; ten steps at 6 units per second then cover 10 / 60 * 6 =
  // 1 unit.
  rb->SetVelocity({0, 0, 6});
  eng.StepFrames(10);
  EXPECT_NEAR(g->transform()->position().z - held.z, 1.0f, 1e-3f);

  rb->Sleep();
  // Sleep and WakeUp show in the state at once, without a step.
  EXPECT_TRUE(rb->IsSleeping());
  rb->WakeUp();
  EXPECT_FALSE(rb->IsSleeping());
}

TEST_F(Physics3D, FrozenAxesNeitherMoveNorTurn) {
  const struct {
    int constraints;
    bool falls, spins;
  } cases[] = {{RigidbodyConstraintsNone, true, true},
               {FreezeRotation, true, false},
               {FreezePositionY, false, true},
               {FreezeAll, false, false}};
  float x = 0;
  for (const auto& c : cases) {
    GameObject* g = Box("Crate", {x, 0, 0}, {1, 1, 1});
    x += 5;
    auto* rb = g->AddComponent<Rigidbody>();
    rb->SetConstraints(c.constraints);
    // The push along Z at the middle of the +X face has a lever arm of 0.5, so a crate that may
    // turn spins about Y. It also carries the crate along Z, away from the row of crates spaced
    // along X.
    rb->AddForceAtPosition({0, 0, 5}, g->transform()->position() + Vector3(0.5f, 0, 0), ForceMode::Impulse);
    eng.StepFrames(10);
    // In ten steps free fall covers roughly 0.14 units, which passes the limit of 0.1; a frozen
    // crate stays at 0.
    EXPECT_EQ(g->transform()->position().y < -0.1f, c.falls) << c.constraints;
    EXPECT_EQ(glm::length(rb->angularVelocity()) > 0.5f, c.spins) << c.constraints;
  }
}

TEST_F(Physics3D, AForceAtAPointSpinsAboutTheLeverArmCrossTheForce) {
  // The lever arm runs from the body's centre to the point; the spin follows arm x force.
  const struct {
    Vector3 arm, force;
  } cases[] = {{{0.5f, 0, 0}, {0, 0, 5}},    // about -y
               {{0.5f, 0, 0}, {0, 5, 0}},    // about +z
               {{0, 0.5f, 0}, {5, 0, 0}},    // about -z
               {{0, 0, -0.5f}, {0, 5, 0}}};  // about +x
  float x = 3;
  for (const auto& c : cases) {
    GameObject* g = Box("Crate", {x, 2, 0}, {1, 1, 1});
    x += 5;
    auto* rb = g->AddComponent<Rigidbody>();
    rb->AddForceAtPosition(c.force, g->transform()->position() + c.arm, ForceMode::Impulse);
    eng.Step();
    // For arm (0.5, 0, 0) and force (0, 0, 5) the cross product is (0, -2.5, 0), a turn about -Y.
    // A uniform cube resists turning equally about every axis, so the spin runs along the torque
    // itself.
    Vector3 expected = glm::normalize(glm::cross(c.arm, c.force));
    // Must hold before the vector is normalized, which would divide by zero for a body at rest.
    // The dot product of 0.99 then allows about 8 degrees between the two axes.
    ASSERT_GT(glm::length(rb->angularVelocity()), 0.5f);
    EXPECT_GT(glm::dot(glm::normalize(rb->angularVelocity()), expected), 0.99f)
        << "arm " << c.arm.x << "," << c.arm.y << "," << c.arm.z;
  }
}

TEST_F(Physics3D, IgnoredLayerPairsPassThroughEachOther) {
  Physics::IgnoreLayerCollision(3, 4);
  // Asked with the layers swapped, as the rule holds for the pair and not for an order.
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(4, 3));
  Box("Floor", {0, 0, 0}, {4, 1, 4})->SetLayer(3);
  GameObject* ghost = Ball("Ghost", {0, 2, 0}, 0.5f);
  ghost->SetLayer(4);
  // Keeps its layer and lands on a floor of layer 3, which shows that the rule spares other pairs.
  GameObject* solid = Ball("Solid", {3, 2, 0}, 0.5f);
  Box("Floor2", {3, 0, 0}, {1, 1, 1})->SetLayer(3);
  // Starts as a ghost sinking into its floor, and turns solid while the two overlap.
  GameObject* switcher = Ball("Switcher", {6, 1, 0}, 0.5f);
  switcher->SetLayer(4);
  Box("Floor3", {6, 0, 0}, {1, 1, 1})->SetLayer(3);
  eng.StepFrames(3);
  ASSERT_LT(switcher->transform()->position().y, 1.0f);
  // The ball starts exactly at its resting height, so it has sunk a little in three steps. Its
  // existing overlap with the floor must be judged again by the new layer, and the ball lifted
  // back to 1.0.
  switcher->SetLayer(0);
  eng.StepSeconds(2);
  EXPECT_LT(ghost->transform()->position().y, -5);
  EXPECT_NEAR(solid->transform()->position().y, 1.0f, 0.03f);
  EXPECT_NEAR(switcher->transform()->position().y, 1.0f, 0.03f);
}

TEST_F(Physics3D, DefaultContactOffsetDecidesWhenNearShapesTouch) {
  Physics::SetGravity({0, 0, 0});
  Box("Cushion", {0, 0, 0}, {1, 1, 1});
  // The ball's lowest point is 1.005 - 0.5 = 0.505 and the cushion's top 0.5. The gap of 0.005
  // lies between the two offsets tried.
  GameObject* ball = Ball("Ball", {0, 1.005f, 0}, 0.5f);  // 0.005 above the cushion
  auto* rec = ball->AddComponent<Recorder>();
  const struct {
    float offset;
    bool touching;
  } cases[] = {{0.01f, true}, {0.0001f, false}};
  for (const auto& c : cases) {
    // Both shapes already exist when the offset changes, so the new value must reach them too. The
    // second case follows a real contact, and has to end it.
    Physics::SetDefaultContactOffset(c.offset);
    // Cleared so that a touch from the first case is not counted in the second.
    rec->events.clear();
    eng.StepFrames(2);
    EXPECT_EQ(rec->Count("CollisionStay:Cushion") + rec->Count("CollisionEnter:Cushion") > 0, c.touching) << c.offset;
  }
  EXPECT_FLOAT_EQ(Physics::defaultContactOffset(), 0.0001f);
}

// A sphere and a box with a trigger between them touch where their shapes meet, not their bounds:
// on a face, deep inside, beside an edge of a turned box, with either one the trigger.
TEST(Physics3DTriggers, ASphereAndABoxTouchWhereTheirShapesMeet) {
  // The distance from the ball's centre to the box is compared with its radius of 0.25. At (1.2,
  // 1.2) the box's edge is sqrt(0.04 + 0.04) = 0.28 away, so they are apart although their bounds
  // overlap; at (1.1, 1.1) it is 0.14. Turned by 45 degrees the box reaches out to 1.41, only 0.14
  // from a ball at 1.55.
  const struct {
    const char* name;
    Vector3 ball;
    float boxYaw;
    bool ballIsTrigger;
    bool touching;
  } cases[] = {
      {"face, overlapping", {1.2f, 0, 0}, 0, false, true},
      {"face, apart", {1.3f, 0, 0}, 0, false, false},
      {"centre inside", {0.1f, 0.2f, -0.3f}, 0, false, true},
      {"beside a corner, bounds overlapping", {1.2f, 1.2f, 0}, 0, false, false},
      {"on a corner", {1.1f, 1.1f, 0}, 0, false, true},
      {"turned box, its edge reaching out", {1.55f, 0, 0}, 45, false, true},
      {"turned box, beside its edge", {1.55f, 0, 0.5f}, 45, false, false},
      {"the ball the trigger", {1.2f, 0, 0}, 0, true, true},
      {"the ball the trigger, apart", {-1.3f, 0, 0}, 0, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Engine eng;
    // The flag is inverted here and passed on to the ball below, so exactly one of the two is a
    // trigger in every case.
    GameObject* box = Box("Box", {0, 0, 0}, {2, 2, 2}, !c.ballIsTrigger);
    box->transform()->SetEulerAngles({0, c.boxYaw, 0});
    auto* rec = box->AddComponent<Recorder>();
    GameObject* ball = Ball("Ball", c.ball, 0.25f, true);
    ball->GetComponent<SphereCollider>()->SetIsTrigger(c.ballIsTrigger);
    // Two steps give a touching pair one enter and then one stay.
    eng.StepFrames(2);
    EXPECT_EQ(rec->Count("TriggerEnter:Ball"), c.touching ? 1 : 0);
    EXPECT_EQ(rec->Count("TriggerStay:Ball"), c.touching ? 1 : 0);
  }
}

// Three colliders share one body, so a hit must be traced from the part of the compound shape back
// to the right component. Probing from above by x position shows any mix-up as a wrong name.
TEST_F(Physics3D, CompoundPartsStayMatchedToTheirCollidersAsPartsComeAndGo) {
  GameObject* rack = GameObject::Create("Rack");
  rack->AddComponent<Rigidbody>()->SetIsKinematic(true);
  std::vector<BoxCollider*> parts;
  for (int i = 0; i < 3; ++i) {
    GameObject* p = GameObject::Create("Part" + std::to_string(i), rack->transform());
    p->transform()->SetLocalPosition({i * 2.0f, 0, 0});
    parts.push_back(p->AddComponent<BoxCollider>());
  }
  // Casts straight down from y = 5 at z = 0, so it finds a part only while the rack stays at that
  // depth.
  auto nameBelow = [](float x) -> std::string {
    RaycastHit hit;
    if (!Physics::Raycast({x, 5, 0}, {0, -1, 0}, hit)) return "";
    return hit.collider->gameObject()->name();
  };
  EXPECT_EQ(nameBelow(0), "Part0");
  EXPECT_EQ(nameBelow(2), "Part1");
  EXPECT_EQ(nameBelow(4), "Part2");
  parts[0]->SetEnabled(false);  // the last part takes the removed one's slot
  EXPECT_EQ(nameBelow(0), "");
  EXPECT_EQ(nameBelow(2), "Part1");
  EXPECT_EQ(nameBelow(4), "Part2");
  parts[0]->SetEnabled(true);
  // Moved relative to the rack, while the body itself stays put. The part must turn up at -2 and
  // leave nothing behind at 2.
  parts[1]->gameObject()->transform()->SetLocalPosition({-2, 0, 0});
  EXPECT_EQ(nameBelow(-2), "Part1");
  EXPECT_EQ(nameBelow(0), "Part0");
  EXPECT_EQ(nameBelow(2), "");
  // Moving the body carries every part.
  rack->transform()->SetPosition({0, 0, 10});
  EXPECT_EQ(nameBelow(4), "");
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({4, 5, 10}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.collider, parts[2]);
  // The hit leads to the rack's body, although the collider is on a child.
  EXPECT_EQ(hit.rigidbody(), rack->GetComponent<Rigidbody>());
}

TEST_F(Physics3D, CopiesOfABallSimulateAndDisablingTheColliderEndsTheContact) {
  Box("Table", {0, 0, 0}, {10, 1, 10});
  GameObject* prefab = Ball("Ball", {0, 1, 0}, 0.5f);
  prefab->GetComponent<Rigidbody>()->SetMass(0.2f);
  // Deactivated before copying, so the copy starts out inactive as well and has to be switched on
  // before it takes part.
  prefab->SetActive(false);
  GameObject* copy = GameObject::Instantiate(prefab);
  copy->SetActive(true);
  // Set after activation but before any step, so the fall must start here and not at the position
  // taken over from the original.
  copy->transform()->SetPosition({2, 3, 0});
  auto* rec = copy->AddComponent<Recorder>();
  eng.StepSeconds(2);
  EXPECT_NEAR(copy->transform()->position().y, 1.0f, 0.02f);
  EXPECT_FLOAT_EQ(copy->GetComponent<Rigidbody>()->mass(), 0.2f);
  EXPECT_EQ(prefab->transform()->position().y, 1.0f);  // the inactive original stayed out of the world
  EXPECT_EQ(rec->Count("CollisionEnter:Table"), 1);

  // As a pocket does with a potted ball: stop it, drop its collider, put the body to sleep.
  auto* rb = copy->GetComponent<Rigidbody>();
  rb->SetVelocity({0, 0, 0});
  copy->GetComponent<SphereCollider>()->SetEnabled(false);
  // The body now has no collider and nothing to rest on. If the step that reports the exit were to
  // wake it, gravity would start to pull it down.
  rb->Sleep();
  eng.Step();
  EXPECT_EQ(rec->Count("CollisionExit:Table"), 1);
  EXPECT_TRUE(rb->IsSleeping());
}

TEST_F(Physics3D, KinematicMovePositionPushesDynamicBodies) {
  Physics::SetGravity({0, 0, 0});
  GameObject* pusher = Box("Pusher", {-2, 0, 0}, {1, 1, 1});
  auto* kin = pusher->AddComponent<Rigidbody>();
  kin->SetIsKinematic(true);
  GameObject* puck = Ball("Puck", {0, 0, 0}, 0.5f);
  // Sixty moves of 0.05 take the pusher from -2 to 1. Its face starts 1 unit from the puck and
  // reaches it after about 20 steps; at the end the face is at 1.5.
  for (int i = 1; i <= 60; ++i) {
    kin->MovePosition({-2 + 0.05f * i, 0, 0});
    eng.Step();
  }
  EXPECT_NEAR(pusher->transform()->position().x, 1.0f, 1e-4f);
  EXPECT_GT(puck->transform()->position().x, 1.4f);  // pushed ahead of the box's face
  EXPECT_GT(puck->GetComponent<Rigidbody>()->velocity().x, 0.5f);
}

TEST_F(Physics3D, NonFiniteInputLeavesTheWorldSound) {
  Box("Table", {0, 0, 0}, {10, 1, 10});
  GameObject* good = Ball("Good", {0, 3, 0}, 0.5f);
  GameObject* bad = Ball("Bad", {3, 1, 0}, 0.5f);
  const float nan = std::nanf("");
  // Both balls are already in the simulation when the bad values arrive, so they come as updates
  // to live bodies.
  eng.Step();
  bad->transform()->SetPosition({nan, 1, 0});
  bad->GetComponent<SphereCollider>()->SetRadius(nan);
  // NaN is fed through four separate ways in: transform, radius, velocity and impulse. Any one of
  // them getting into the solver could spread to other bodies through shared calculations.
  bad->GetComponent<Rigidbody>()->SetVelocity({nan, 0, 0});
  bad->GetComponent<Rigidbody>()->AddForce({0, nan, 0}, ForceMode::Impulse);
  eng.StepSeconds(2);
  // The other ball must still land at 0.5 + 0.5, as if nothing had happened.
  EXPECT_NEAR(good->transform()->position().y, 1.0f, 0.02f);
  // The radius setter refuses the value and keeps the last good one.
  EXPECT_EQ(bad->GetComponent<SphereCollider>()->radius(), 0.5f);
  EXPECT_TRUE(std::isfinite(bad->GetComponent<Rigidbody>()->velocity().x));
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.collider->gameObject(), good);
  // A ray with a NaN origin reports a miss.
  EXPECT_FALSE(Physics::Raycast({nan, 5, 0}, {0, -1, 0}));
}

// Destroys the other object at once from inside a trigger callback.
struct Destroyer : Behaviour, ICollisionHandler {
  // Immediate, so the other object and its collider are gone while the engine is still handing out
  // this step's callbacks. Whatever it delivers next must not touch them.
  void OnTriggerEnter(Collider* other) override { GameObject::DestroyImmediate(other->gameObject()); }
};

TEST_F(Physics3D, DestroyingAnObjectInsideACallbackIsSafe) {
  GameObject* zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
  zone->AddComponent<Destroyer>();
  // The balls carry handlers of their own, so callbacks may also be due on the object that has
  // just been destroyed. Both balls overlap the zone in the same step, which makes one destruction
  // happen with the other contact still to be reported.
  Ball("A", {0, 0, 0}, 0.3f, true)->AddComponent<Recorder>();
  Ball("B", {0.5f, 0, 0}, 0.3f, true)->AddComponent<Recorder>();
  eng.StepFrames(3);
  EXPECT_EQ(GameObject::Find("A"), nullptr);
  EXPECT_EQ(GameObject::Find("B"), nullptr);
}

// Sixteen balls on a table with four rails, set rolling and run for ten seconds.
std::vector<float> RunTable() {
  Engine eng;
  // Takes its own Engine as given, since Box creates into the one made above.
  auto rail = [](const char* n, Vector3 p, Vector3 s) {
    auto* c = Box(n, p, s)->GetComponent<BoxCollider>();
    c->SetMaterial({0.2f, 0.0f, 0.8f});
  };
  // The top of the cloth is at y = 0, so balls of radius 0.05 start at y = 0.05, just resting on
  // it. The rails' inner faces stand at its edges, x = 2 and z = 1 either way.
  Box("Cloth", {0, -0.5f, 0}, {4, 1, 2})->GetComponent<BoxCollider>()->SetMaterial({0.2f, 0.01f, 0.0f});
  rail("RailN", {0, 0.1f, 1.05f}, {4.2f, 0.2f, 0.1f});
  rail("RailS", {0, 0.1f, -1.05f}, {4.2f, 0.2f, 0.1f});
  rail("RailE", {2.05f, 0.1f, 0}, {0.1f, 0.2f, 2.2f});
  rail("RailW", {-2.05f, 0.1f, 0}, {0.1f, 0.2f, 2.2f});
  std::vector<Rigidbody*> balls;
  for (int i = 0; i < 16; ++i) {
    // The balls start along X 0.2 apart, in four rows 0.3 apart along Z. Neighbours are at least
    // 0.36 apart against a diameter of 0.1, so none overlap at the start.
    GameObject* b = Ball("Ball" + std::to_string(i), {-1.5f + 0.2f * i, 0.05f, (i % 4) * 0.3f - 0.45f}, 0.05f);
    auto* sc = b->GetComponent<SphereCollider>();
    sc->SetMaterial({0.2f, 0.01f, 0.9f});
    auto* rb = b->GetComponent<Rigidbody>();
    rb->SetMass(0.17f);
    rb->SetDrag(0.3f);
    rb->SetAngularDrag(0.3f);
    // Drawing in two separate statements fixes the order, x before z, so both runs give each ball
    // the same velocity.
    float vx = eng.random().Range(-3.0f, 3.0f);
    float vz = eng.random().Range(-3.0f, 3.0f);
    rb->SetVelocity({vx, 0, vz});
    balls.push_back(rb);
  }
  eng.StepSeconds(10);
  std::vector<float> out;
  for (Rigidbody* rb : balls) {
    Vector3 p = rb->transform()->position();
    Quaternion q = rb->transform()->rotation();
    // Seven floats per ball, position first; the reader steps by 7 and uses offsets 0 to 2 for x,
    // y and z.
    out.insert(out.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z});
  }
  // The results are plain floats copied out beforehand; the pointers in balls are not used after
  // this.
  eng.DestroyAllObjects();
  return out;
}

TEST(Physics3DDeterminism, TwoRunsOfTheTableSceneEndBitIdentical) {
  std::vector<float> a = RunTable();
  std::vector<float> b = RunTable();
  ASSERT_EQ(a.size(), b.size());
  // A byte comparison, so even a difference in the last bit of one float counts as a failure.
  EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(float)), 0);
  int moved = 0;
  for (size_t i = 0; i < a.size(); i += 7) {
    int ball = static_cast<int>(i / 7);
    // Rebuilds the starting place from the ball's index, so it must stay equal to the layout in
    // RunTable. Ball 5, for example, started at x = -0.5, z = -0.15. The comparison adds 1 for a
    // ball more than 0.3 away from there.
    moved += glm::length(Vector2(a[i] - (-1.5f + 0.2f * ball), a[i + 2] - ((ball % 4) * 0.3f - 0.45f))) > 0.3f;
    EXPECT_NEAR(a[i + 1], 0.05f, 0.01f) << "ball " << ball << " left the cloth";
    // The limits are the rails' inner faces. A NaN would fail here too, because it compares false.
    EXPECT_LT(std::fabs(a[i]), 2.0f);
    EXPECT_LT(std::fabs(a[i + 2]), 1.0f);
  }
  // Two scenes in which nothing moves would be identical as well, so at least 12 of the 16 balls
  // must have travelled.
  EXPECT_GE(moved, 12);  // the scene really rolled
}

}  // namespace

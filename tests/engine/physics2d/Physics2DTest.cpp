/*
 * Builds small 2D scenes, steps the engine by hand and compares what bodies, contact callbacks and
 * queries report with values worked out from the scene's numbers. Two helpers create the objects,
 * and a recorder component logs callbacks as strings that a test counts after stepping. Creation
 * and the static physics calls name no engine, so an Engine must be alive before them: the fixture
 * holds one for its test, while the query table and the determinism run make their own. Some tests
 * turn gravity off and later ones need bodies to fall, so they count on a new Engine starting with
 * default settings.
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
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/ICollisionHandler2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PhysicsWorld2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"

using namespace engine;

namespace {

// Logs each callback as "<kind>:<name>", where the name is that of the object on the other side.
// Expected strings in the tests must match this form exactly, since Count compares whole strings.
struct Recorder2D : Behaviour, ICollisionHandler2D {
  std::vector<std::string> events;
  // Holds copies of the collisions, pushed in step with the CollisionEnter events, so contacts can
  // still be read once the step is over. Trigger events add nothing here, so index 0 is the first
  // solid hit.
  std::vector<Collision2D> enters;
  void OnCollisionEnter2D(const Collision2D& c) override {
    events.push_back("CollisionEnter:" + c.gameObject()->name());
    enters.push_back(c);
  }
  void OnCollisionStay2D(const Collision2D& c) override { events.push_back("CollisionStay:" + c.gameObject()->name()); }
  void OnCollisionExit2D(const Collision2D& c) override { events.push_back("CollisionExit:" + c.gameObject()->name()); }
  void OnTriggerEnter2D(Collider2D* o) override { events.push_back("TriggerEnter:" + o->gameObject()->name()); }
  void OnTriggerStay2D(Collider2D* o) override { events.push_back("TriggerStay:" + o->gameObject()->name()); }
  void OnTriggerExit2D(Collider2D* o) override { events.push_back("TriggerExit:" + o->gameObject()->name()); }
  int Count(const std::string& e) const {
    int n = 0;
    // The comparison yields 0 or 1, so the sum is the number of exact matches.
    for (const auto& x : events) n += x == e;
    return n;
  }
};

// The position is the box's centre and the size its full extent: centre y -0.5 with height 1 puts
// the top at y = 0. No Rigidbody2D is added, so the box is static until a caller adds one.
GameObject* Box2D(const std::string& name, Vector2 pos, Vector2 size, bool trigger = false) {
  GameObject* g = GameObject::Create(name);
  g->transform()->SetPosition({pos.x, pos.y, 0});
  auto* c = g->AddComponent<BoxCollider2D>();
  c->SetSize(size);
  c->SetIsTrigger(trigger);
  return g;
}

// Unlike Box2D this adds a body as well, left at its defaults, so a disc falls unless the test
// turns gravity off or changes the body.
GameObject* Disc(const std::string& name, Vector2 pos, float radius) {
  GameObject* g = GameObject::Create(name);
  g->transform()->SetPosition({pos.x, pos.y, 0});
  g->AddComponent<CircleCollider2D>()->SetRadius(radius);
  g->AddComponent<Rigidbody2D>();
  return g;
}

class Physics2DTest : public ::testing::Test {
 protected:
  // Runs while the eng member is still alive, so objects go before the engine they live in.
  void TearDown() override { eng.DestroyAllObjects(); }
  Engine eng;
};

TEST_F(Physics2DTest, GravityScaleScalesAndTurnsGravity) {
  const float scales[] = {1, -1, 0, 0.4f};
  std::vector<Rigidbody2D*> bodies;
  for (int i = 0; i < 4; ++i) {
    // Discs of radius 0.5 stand 3 units apart and never touch, so each one's motion comes from its
    // gravity scale alone.
    auto* rb = Disc("D" + std::to_string(i), {i * 3.0f, 0}, 0.5f)->GetComponent<Rigidbody2D>();
    rb->SetGravityScale(scales[i]);
    bodies.push_back(rb);
  }
  eng.StepSeconds(1);
  for (int i = 0; i < 4; ++i) {
    // After one second the speed is g times the scale: 0.4 gives about -3.92, and -1 gives +9.81,
    // a body that rises. The position has the wider tolerance because summing 60 discrete steps
    // may land near 4.99 where the formula gives 4.905.
    EXPECT_NEAR(bodies[i]->velocity().y, -9.81f * scales[i], 0.01f) << scales[i];
    // Fell (or rose) about g t^2 / 2 and kept its x.
    EXPECT_NEAR(bodies[i]->position().y, -9.81f * scales[i] * 0.5f, 0.1f) << scales[i];
    EXPECT_FLOAT_EQ(bodies[i]->position().x, i * 3.0f);
  }
}

// A body that rebuilt its rotation from the Z angle alone would lose the half turn about Y and
// flip the sprite. The spin has to be combined with the rotation already on the transform.
TEST_F(Physics2DTest, SpinTurnsAboutZAndKeepsAMirroredSprite) {
  Physics2D::SetGravity({0, 0});
  GameObject* g = Disc("Archer", {0, 0}, 0.5f);
  g->transform()->SetRotation(Quaternion(0, 0, 1, 0));  // turned 180 degrees about Y: faces left
  auto* rb = g->GetComponent<Rigidbody2D>();
  // Without drag the rate stays at 90, so one second gives exactly a quarter turn.
  rb->SetAngularDrag(0);
  rb->SetAngularVelocity(90);  // degrees per second
  eng.StepSeconds(1);
  EXPECT_NEAR(rb->angularVelocity(), 90, 1e-3f);
  Vector3 right = g->transform()->rotation() * Vector3(1, 0, 0);
  EXPECT_NEAR(right.y, -1, 1e-3f);  // the X axis turned from -X by 90 degrees counter-clockwise
  Vector3 forward = g->transform()->rotation() * Vector3(0, 0, 1);
  EXPECT_NEAR(forward.z, -1, 1e-3f);  // still mirrored
}

TEST_F(Physics2DTest, ImpulsesActAtOnceAndForcesForOneStep) {
  Physics2D::SetGravity({0, 0});
  auto* rb = Disc("Arrow", {0, 0}, 0.5f)->GetComponent<Rigidbody2D>();
  rb->SetMass(0.5f);
  rb->SetAngularDrag(0);
  // An impulse changes velocity by impulse / mass at the call itself: 2 / 0.5 = 4, read before any
  // step has run.
  rb->AddForce({2, 0}, ForceMode2D::Impulse);
  EXPECT_NEAR(rb->velocity().x, 4, 1e-5f);
  eng.Step();
  EXPECT_NEAR(rb->position().x, 4.0f / 60, 1e-4f);

  rb->SetVelocity({0, 0});
  rb->AddForce({0, 30}, ForceMode2D::Force);  // 30 N on 0.5 kg over 1/60 s: +1 unit/s
  eng.Step();
  EXPECT_NEAR(rb->velocity().y, 1, 1e-4f);
  // Had the force been kept for a second step, the speed would now be 2.
  eng.Step();
  EXPECT_NEAR(rb->velocity().y, 1, 1e-4f);

  // Kinematic bodies ignore forces and stay where they are put.
  rb->SetIsKinematic(true);
  // Cleared first, so a moved body could only come from the impulse being applied. The position is
  // then compared for exact equality, not within a tolerance.
  rb->SetVelocity({0, 0});
  rb->AddForce({100, 100}, ForceMode2D::Impulse);
  Vector2 held = rb->position();
  eng.StepFrames(5);
  EXPECT_EQ(rb->position(), held);

  // Made dynamic again with a new mass, it takes an impulse in the same frame at that mass, as a
  // pooled arrow launched at once does.
  rb->SetIsKinematic(false);
  rb->SetMass(1);
  // At the old mass of 0.5 this would give (6, 2), so the result shows that the new mass counts
  // before a step runs. It also shows that nothing of the impulse given while kinematic was stored
  // up.
  rb->AddForce({3, 1}, ForceMode2D::Impulse);
  EXPECT_NEAR(rb->velocity().x, 3, 1e-5f);
  EXPECT_NEAR(rb->velocity().y, 1, 1e-5f);
}

// The expected sign is that of arm.x * force.y - arm.y * force.x. For arm (0, 0.5) and force (5,
// 0) that is 0 - 2.5, so the disc turns clockwise and its angular velocity is negative.
TEST_F(Physics2DTest, AForceAtAPointSpinsTheWayItsLeverArmTurns) {
  Physics2D::SetGravity({0, 0});
  const struct {
    Vector2 arm, force;
    float sign;  // of the angular velocity: + counter-clockwise
  } cases[] = {{{0.5f, 0}, {0, 5}, 1}, {{0.5f, 0}, {0, -5}, -1}, {{0, 0.5f}, {5, 0}, -1}, {{-0.5f, 0}, {0, 5}, -1}};
  float x = 3;
  for (const auto& c : cases) {
    auto* rb = Disc("Wheel", {x, 1}, 0.5f)->GetComponent<Rigidbody2D>();
    x += 3;
    // The point is given in world space, so the arm is added to the body's position. Multiplying
    // the result by the sign lets one comparison serve both directions.
    rb->AddForceAtPosition(c.force, rb->position() + c.arm, ForceMode2D::Impulse);
    eng.Step();
    EXPECT_GT(rb->angularVelocity() * c.sign, 1.0f) << "arm " << c.arm.x << "," << c.arm.y;
  }
}

TEST_F(Physics2DTest, KinematicMovePositionArrivesAndPushes) {
  Physics2D::SetGravity({0, 0});
  GameObject* paddle = Box2D("Paddle", {-2, 0}, {1, 1});
  auto* kin = paddle->AddComponent<Rigidbody2D>();
  kin->SetBodyType(RigidbodyType2D::Kinematic);
  auto* ball = Disc("Ball", {0, 0}, 0.5f)->GetComponent<Rigidbody2D>();
  // The paddle's right face starts at x = -1.5 and the ball's left side at -0.5, so at 0.05 a step
  // they meet after about 20 of the 40 steps. The target is set anew before each step, and the
  // body must stand on it when the step ends.
  for (int i = 1; i <= 40; ++i) {
    kin->MovePosition({-2 + 0.05f * i, 0});
    kin->MoveRotation(i * 0.5f);
    eng.Step();
    ASSERT_NEAR(kin->position().x, -2 + 0.05f * i, 1e-4f);
  }
  EXPECT_NEAR(kin->rotation(), 20, 1e-2f);
  EXPECT_EQ(kin->velocity(), Vector2(0, 0));  // the move's velocity lasts for its step only
  EXPECT_GT(ball->position().x, 0.05f);
  EXPECT_GT(ball->velocity().x, 0.5f);
}

TEST_F(Physics2DTest, FastBodiesAreNotSlowedByTheStepLimit) {
  Physics2D::SetGravity({0, 0});
  auto* rb = Disc("Shot", {0, 0}, 0.2f)->GetComponent<Rigidbody2D>();
  rb->SetVelocity({600, 0});  // 10 units per step
  eng.Step();
  EXPECT_NEAR(rb->position().x, 10, 1e-3f);
  EXPECT_NEAR(rb->velocity().x, 600, 1e-3f);
  // Covering 10 units in one step is done by splitting it into smaller ones, so more than one must
  // be counted here.
  EXPECT_GT(eng.Service<PhysicsWorld2D>().lastSubSteps(), 1);

  // A thin wall in its path still stops it.
  Box2D("Wall", {30, 0}, {0.5f, 10});
  // The wall is 0.5 thick and the disc 0.4 across, far less than the 10 units covered per step.
  // Unhindered, ten steps would carry it from x = 10 to x = 110.
  eng.StepFrames(10);
  EXPECT_LT(rb->position().x, 30);
}

// The zone spans y 1.5 to 2.5. The disc falls from 5 and rests at 0.5 with its top at 1.0, and the
// sensor's top at 0.85, so both colliders enter the zone and leave it again before the fall ends.
TEST_F(Physics2DTest, TriggerBoxReportsOnceAndSolidBoxStopsTheFall) {
  GameObject* zone = Box2D("ScoreZone", {0, 2}, {4, 1}, true);
  auto* zoneRec = zone->AddComponent<Recorder2D>();
  Box2D("Ground", {0, -0.5f}, {10, 1});
  GameObject* cow = Disc("Cow", {0, 5}, 0.5f);
  auto* rec = cow->AddComponent<Recorder2D>();
  // A trigger on a child of the body (a score sensor): trigger meets trigger.
  GameObject* sensor = GameObject::Create("Sensor", cow->transform());
  sensor->transform()->SetLocalPosition({0, 0.2f, 0});
  auto* sensorBox = sensor->AddComponent<BoxCollider2D>();
  sensorBox->SetSize({0.3f, 0.3f});
  sensorBox->SetIsTrigger(true);
  auto* sensorRec = sensor->AddComponent<Recorder2D>();
  eng.StepSeconds(3);

  EXPECT_EQ(sensorRec->Count("TriggerEnter:ScoreZone"), 1);
  EXPECT_EQ(sensorRec->Count("TriggerExit:ScoreZone"), 1);
  EXPECT_EQ(sensorRec->Count("CollisionEnter:Ground"), 0);  // only the body's own collider hit the ground
  EXPECT_EQ(zoneRec->Count("TriggerEnter:Sensor"), 1);
  // The sensor has no body of its own; the one found is on its parent.
  EXPECT_EQ(sensorBox->attachedRigidbody(), cow->GetComponent<Rigidbody2D>());

  // The body hears each of its colliders: its own circle and the child sensor.
  EXPECT_EQ(rec->Count("TriggerEnter:ScoreZone"), 2);
  EXPECT_EQ(rec->Count("TriggerExit:ScoreZone"), 2);
  EXPECT_GE(rec->Count("TriggerStay:ScoreZone"), 1);
  EXPECT_EQ(zoneRec->Count("TriggerEnter:Cow"), 1);
  EXPECT_EQ(zoneRec->Count("TriggerExit:Cow"), 1);
  // Must hold before enters[0] is read below.
  ASSERT_EQ(rec->Count("CollisionEnter:Ground"), 1);
  EXPECT_EQ(rec->Count("CollisionExit:Ground"), 0);
  EXPECT_NEAR(cow->transform()->position().y, 0.5f, 0.02f);
  const Collision2D& hit = rec->enters[0];
  ASSERT_GT(hit.contactCount(), 0);
  // Seen from the falling body, the normal points up, out of the ground and towards the disc. In
  // this Collision2D, otherCollider is the disc's own circle, not the ground's box.
  EXPECT_NEAR(hit.GetContact(0).normal.y, 1, 1e-3f);
  EXPECT_NEAR(hit.GetContact(0).point.y, 0, 0.05f);
  EXPECT_EQ(hit.otherCollider, cow->GetComponent<CircleCollider2D>());
}

TEST_F(Physics2DTest, IgnoredLayersPassThroughUntilTheLayerChanges) {
  Physics2D::IgnoreLayerCollision(3, 4);
  Box2D("Ground", {0, -0.5f}, {20, 1})->SetLayer(3);
  GameObject* ghost = Disc("Ghost", {0, 2}, 0.5f);
  ghost->SetLayer(4);
  // Starts as a ghost sinking into the ground, and turns solid while the two overlap.
  GameObject* switcher = Disc("Switcher", {3, 0.5f}, 0.5f);
  switcher->SetLayer(4);
  // Three steps of gravity sink the disc by roughly 0.016, since it starts exactly at its resting
  // height of 0.5. The layer change must then be applied to a pair that already overlaps, and push
  // the disc back up.
  eng.StepFrames(3);
  ASSERT_LT(switcher->transform()->position().y, 0.5f);
  switcher->SetLayer(0);
  eng.StepSeconds(2);
  EXPECT_LT(ghost->transform()->position().y, -5);
  EXPECT_NEAR(switcher->transform()->position().y, 0.5f, 0.02f);
}

TEST_F(Physics2DTest, RaycastHonoursMaskAndStartInside) {
  Box2D("Near", {3, 0}, {1, 4})->SetLayer(5);
  Box2D("Far", {8, 0}, {1, 4});
  // Near's left face is at 3 - 0.5 = 2.5, and the normal points back towards the ray's start.
  RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->gameObject()->name(), "Near");
  EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.x, -1, 1e-4f);

  // The direction has length 2, yet the hit still lies on Far's face at x = 7.5. The mask has
  // every bit set but that of layer 5, so Near is skipped.
  hit = Physics2D::Raycast({0, 0}, {2, 0}, 100, ~(1 << 5));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->gameObject()->name(), "Far");
  EXPECT_NEAR(hit.point.x, 7.5f, 1e-3f);
  // Near's face is 2.5 away, beyond the limit of 2. A direction of zero length hits nothing.
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 2));
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}));

  hit = Physics2D::Raycast({3, 0}, {1, 0});  // inside "Near"
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->gameObject()->name(), "Near");
  // A start inside a collider counts as a hit at distance 0, so RaycastAll from here returns both
  // Near and Far.
  EXPECT_EQ(hit.distance, 0);
  EXPECT_EQ(Physics2D::RaycastAll({3, 0}, {1, 0}).size(), 2u);
}

// The first hit alone is the first of all hits, whatever lies around: two boxes in one place (the
// lower id wins the tie), a masked box in front of the hit, a start inside two boxes at once.
TEST_F(Physics2DTest, RaycastGivesTheFirstOfRaycastAll) {
  // Creation order matters: Twin before TwinToo and Wide before Inner decide the ties checked at
  // the end.
  Box2D("Twin", {3, 0}, {1, 1});
  Box2D("TwinToo", {3, 0}, {1, 1});
  Box2D("Masked", {0, 3}, {4, 1})->SetLayer(5);
  Box2D("Behind", {0, 6}, {4, 1});
  Box2D("Wide", {-4, 0}, {3, 3});
  Box2D("Inner", {-4, 0}, {1, 1});
  struct Ray {
    Vector2 from, dir;
    int mask;
  };
  const Ray rays[] = {{{0, 0}, {1, 0}, ~0},    {{0, 0}, {0, 1}, ~(1 << 5)}, {{0, 0}, {0, 1}, ~0},
                      {{-4, 0}, {1, 0}, ~0},   {{0, 0}, {-1, 0}, ~0},       {{0, 0}, {1, 0.05f}, ~0},
                      {{0, -5}, {0.6f, 1}, ~0}};
  for (const Ray& r : rays) {
    SCOPED_TRACE(std::to_string(r.from.x) + "," + std::to_string(r.from.y) + " " + std::to_string(r.dir.x));
    const RaycastHit2D first = Physics2D::Raycast(r.from, r.dir, 100, r.mask);
    const std::vector<RaycastHit2D> all = Physics2D::RaycastAll(r.from, r.dir, 100, r.mask);
    // Both calls must agree on whether there is a hit before all[0] may be read.
    ASSERT_EQ(static_cast<bool>(first), !all.empty());
    if (all.empty()) continue;
    EXPECT_EQ(first.collider, all[0].collider);
    // Compared exactly, so the two queries have to arrive at the same floats, not merely close
    // ones.
    EXPECT_EQ(first.point, all[0].point);
    EXPECT_EQ(first.normal, all[0].normal);
    EXPECT_EQ(first.distance, all[0].distance);
  }
  EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).collider->gameObject()->name(), "Twin");
  // The start lies inside both Wide and Inner, so both are at distance 0 and the tie goes to the
  // one made first.
  EXPECT_EQ(Physics2D::Raycast({-4, 0}, {1, 0}).collider->gameObject()->name(), "Wide");
  EXPECT_EQ(Physics2D::Raycast({0, 0}, {0, 1}, 100, ~(1 << 5)).collider->gameObject()->name(), "Behind");
}

// A query made just before a change must not leave the next one seeing the scene as it was.
TEST(Physics2DQueries, EachKindOfChangeIsSeenByTheQueryRightAfterIt) {
  // The change receives the box and its parent, because some cases alter the box only through the
  // parent. The distance is measured from the origin along +X after the change, to the near face
  // of whatever is hit.
  struct Case {
    const char* name;
    std::function<void(GameObject* box, GameObject* holder)> change;
    float distance;  // < 0: no hit
  };
  // The box's near face starts at 5 - 0.5 = 4.5. Moving the holder to 4 puts the box at 7 and the
  // face at 6.5; reparenting without keeping the world position leaves the local x of 3, hence
  // 2.5; a width of 3 gives 5 - 1.5 = 3.5.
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
         b->GetComponent<BoxCollider2D>()->SetSize({3, 1});
       },
       3.5f},
      {"disabled", [](GameObject* b, GameObject*) { b->GetComponent<BoxCollider2D>()->SetEnabled(false); }, -1},
      {"parent inactive", [](GameObject*, GameObject* h) { h->SetActive(false); }, -1},
      {"made a trigger",
       [](GameObject* b, GameObject*) {
         Physics2D::SetQueriesHitTriggers(false);
         b->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
       },
       -1},
      {"another added",
       [](GameObject*, GameObject*) {
         Box2D("near", {2, 0}, {1, 1});
       },
       1.5f},
      {"given a body", [](GameObject* b, GameObject*) { b->AddComponent<Rigidbody2D>()->SetIsKinematic(true); }, 4.5f},
      {"body not simulated",
       [](GameObject* b, GameObject*) {
         auto* rb = b->AddComponent<Rigidbody2D>();
         rb->SetIsKinematic(true);
         // Queried in between so the new body has been taken up by the world before it is switched
         // off.
         EXPECT_TRUE(Physics2D::Raycast({0, 0}, {1, 0}, 20));
         rb->SetSimulated(false);
       },
       -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new Engine for each case keeps one case's objects away from the next.
    Engine eng;
    GameObject* holder = GameObject::Create("holder");
    holder->transform()->SetPosition({2, 0, 0});
    GameObject* box = Box2D("box", {3, 0}, {1, 1});  // at x = 5 in the world, under the holder
    box->transform()->SetParent(holder->transform(), false);
    // This first query is essential: it makes the world catch up with the scene, so a change that
    // fails to mark it as outdated shows in the second query.
    EXPECT_TRUE(Physics2D::Raycast({0, 0}, {1, 0}, 20));
    c.change(box, holder);
    const RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, 20);
    EXPECT_EQ(static_cast<bool>(hit), c.distance >= 0);
    if (hit && c.distance >= 0) {
      EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
    }
  }
}

TEST_F(Physics2DTest, ConcavePolygonKeepsItsNotch) {
  // An L: the square (0..2, 0..2) without its upper right quarter.
  GameObject* l = GameObject::Create("L");
  l->AddComponent<PolygonCollider2D>()->SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
  struct Case {
    Vector2 p;
    bool inside;
  };
  const Case cases[] = {
      {{0.5f, 0.5f}, true}, {{1.5f, 0.5f}, true}, {{0.5f, 1.5f}, true}, {{1.5f, 1.5f}, false}, {{2.5f, 0.5f}, false}};
  for (const Case& c : cases) EXPECT_EQ(Physics2D::OverlapPoint(c.p) != nullptr, c.inside) << c.p.x << "," << c.p.y;

  // A ray down into the notch lands on the inner edge at y = 1.
  RaycastHit2D hit = Physics2D::Raycast({1.5f, 3}, {0, -1});
  ASSERT_TRUE(hit);
  // The convex hull of the L would close the notch with an edge from (2, 1) to (1, 2) and stop
  // this ray at y = 1.5.
  EXPECT_NEAR(hit.point.y, 1, 1e-3f);

  // Degenerate input yields no shape rather than a stand-in one.
  EXPECT_TRUE(PolygonCollider2D::ConvexPieces({{0, 0}, {1, 1}, {2, 2}}, 8).empty());
  EXPECT_TRUE(PolygonCollider2D::ConvexPieces({{0, 0}, {1, 0}}, 8).empty());
}

// Ten discs and a polygon thrown about a closed box for five seconds.
std::vector<float> RunBox() {
  Engine eng;
  Box2D("Floor", {0, -5}, {12, 1});
  Box2D("Roof", {0, 5}, {12, 1});
  Box2D("WallL", {-6, 0}, {1, 12});
  Box2D("WallR", {6, 0}, {1, 12});
  std::vector<Rigidbody2D*> bodies;
  for (int i = 0; i < 10; ++i) {
    GameObject* d = Disc("D" + std::to_string(i), {-4.0f + i * 0.9f, (i % 3) * 1.5f}, 0.4f);
    d->GetComponent<CircleCollider2D>()->SetBounciness(0.8f);
    auto* rb = d->GetComponent<Rigidbody2D>();
    // Braced arguments are evaluated from left to right, so x is drawn before y in each run. The
    // numbers come from the engine's own generator, which must therefore start alike in each new
    // Engine.
    rb->SetVelocity({eng.random().Range(-8.0f, 8.0f), eng.random().Range(-8.0f, 8.0f)});
    bodies.push_back(rb);
  }
  GameObject* rock = GameObject::Create("Rock");
  rock->AddComponent<PolygonCollider2D>()->SetPoints({{0, 0}, {1, 0}, {1.2f, 0.6f}, {0.4f, 1}, {-0.3f, 0.5f}});
  bodies.push_back(rock->AddComponent<Rigidbody2D>());
  eng.StepSeconds(5);
  std::vector<float> out;
  // Three floats for each of the 11 bodies, 33 in total; the reader below steps through them by 3.
  for (Rigidbody2D* rb : bodies) out.insert(out.end(), {rb->position().x, rb->position().y, rb->rotation()});
  eng.DestroyAllObjects();
  return out;
}

TEST(Physics2DDeterminism, TwoRunsEndBitIdentical) {
  std::vector<float> a = RunBox();
  std::vector<float> b = RunBox();
  ASSERT_EQ(a.size(), b.size());
  // Compares bits, not values, so a difference in the last digit or in the sign of a zero fails
  // too.
  EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(float)), 0);
  for (size_t i = 0; i < a.size(); i += 3) {
    // The walls' inner faces are at 5.5 either way, so a body centre beyond 6 has gone through. A
    // NaN fails as well, since it compares false.
    EXPECT_LT(std::fabs(a[i]), 6) << "body " << i / 3 << " left the box";
    EXPECT_LT(std::fabs(a[i + 1]), 5);
  }
}

}  // namespace

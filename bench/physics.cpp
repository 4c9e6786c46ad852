// Cost of one physics step in two typical scenes: sixteen balls rolling on a table with rails,
// and two hundred trigger bodies moving over a plane.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/ICollisionHandler.h"
#include "engine/physics3d/Physics.h"
#include "engine/physics3d/PhysicsWorld.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"

using namespace engine;

namespace {

GameObject* StaticBox(const char* name, Vector3 pos, Vector3 size) {
  GameObject* g = GameObject::Create(name);
  g->transform()->SetPosition(pos);
  g->AddComponent<BoxCollider>()->SetSize(size);
  return g;
}

void BM_TableOfSixteenBalls(benchmark::State& state) {
  Engine eng;
  StaticBox("Cloth", {0, -0.5f, 0}, {4, 1, 2});
  StaticBox("RailN", {0, 0.1f, 1.05f}, {4.2f, 0.2f, 0.1f});
  StaticBox("RailS", {0, 0.1f, -1.05f}, {4.2f, 0.2f, 0.1f});
  StaticBox("RailE", {2.05f, 0.1f, 0}, {0.1f, 0.2f, 2.2f});
  StaticBox("RailW", {-2.05f, 0.1f, 0}, {0.1f, 0.2f, 2.2f});
  std::vector<Rigidbody*> balls;
  for (int i = 0; i < 16; ++i) {
    GameObject* b = GameObject::Create("Ball" + std::to_string(i));
    b->transform()->SetPosition({-1.5f + 0.2f * i, 0.05f, (i % 4) * 0.3f - 0.45f});
    b->AddComponent<SphereCollider>()->SetRadius(0.05f);
    auto* rb = b->AddComponent<Rigidbody>();
    rb->SetMass(0.17f);
    balls.push_back(rb);
  }
  PhysicsWorld& world = eng.Service<PhysicsWorld>();
  int step = 0;
  for (auto _ : state) {
    if (step++ % 120 == 0)  // a new shot every two seconds keeps the balls rolling
      for (Rigidbody* rb : balls) rb->SetVelocity({eng.random().Range(-3.0f, 3.0f), 0, eng.random().Range(-3.0f, 3.0f)});
    world.Step(1.0f / 60);
  }
  eng.DestroyAllObjects();
}
BENCHMARK(BM_TableOfSixteenBalls)->Unit(benchmark::kMicrosecond);

struct EnterCounter : Behaviour, ICollisionHandler {
  int enters = 0;
  void OnTriggerEnter(Collider*) override { ++enters; }
};

void BM_ArenaOfTwoHundredTriggerBodies(benchmark::State& state) {
  Engine eng;
  StaticBox("plane", {0, -0.5f, 0}, {40, 1, 40});
  struct Mover {
    Transform* t;
    float angle, radius, speed;
  };
  std::vector<Mover> movers;
  std::vector<EnterCounter*> counters;
  for (int i = 0; i < 200; ++i) {
    GameObject* g = GameObject::Create("Zombie" + std::to_string(i));
    auto* c = g->AddComponent<SphereCollider>();
    c->SetRadius(0.4f);
    c->SetIsTrigger(true);
    g->AddComponent<Rigidbody>()->SetIsKinematic(true);
    g->AddComponent<EnterCounter>();
    movers.push_back({g->transform(), i * 0.7f, 2.0f + (i % 17), 0.5f + (i % 5) * 0.2f});
    counters.push_back(g->GetComponent<EnterCounter>());
  }
  PhysicsWorld& world = eng.Service<PhysicsWorld>();
  float time = 0;
  for (auto _ : state) {
    time += 1.0f / 60;
    for (const Mover& m : movers) {
      float a = m.angle + time * m.speed / m.radius;
      m.t->SetPosition({std::cos(a) * m.radius, 0.5f, std::sin(a) * m.radius});
    }
    world.Step(1.0f / 60);
  }
  int enters = 0;
  for (EnterCounter* c : counters) enters += c->enters;
  state.counters["enters_per_step"] = benchmark::Counter(static_cast<double>(enters) / state.iterations());
  eng.DestroyAllObjects();
}
BENCHMARK(BM_ArenaOfTwoHundredTriggerBodies)->Unit(benchmark::kMicrosecond);

// A preview of ten short rays in a scene of two hundred colliders, as an aiming line casts.
void BM_TenRaysAmongTwoHundredColliders(benchmark::State& state) {
  Engine eng;
  for (int i = 0; i < 200; ++i) {
    GameObject* g = GameObject::Create("Crate" + std::to_string(i));
    g->transform()->SetPosition({static_cast<float>(i % 20) * 2, 0, static_cast<float>(i / 20) * 2 + 3});
    g->AddComponent<BoxCollider>();
  }
  eng.Step();
  for (auto _ : state) {
    Vector3 from(0.5f, 0, 0), dir(0.1f, 0, 1);
    for (int i = 0; i < 10; ++i) {
      RaycastHit hit;
      if (Physics::Raycast(from, dir, hit, 0.6f)) from = hit.point;
      else from += glm::normalize(dir) * 0.6f;
      benchmark::DoNotOptimize(hit);
    }
  }
  eng.DestroyAllObjects();
}
BENCHMARK(BM_TenRaysAmongTwoHundredColliders)->Unit(benchmark::kMicrosecond);

}  // namespace

// Cost of one frame of the engine's loop: empty, and with 10,000 or 100,000 objects that each
// carry one updating behaviour and one running tween, beside a hand-written loop doing the same
// work on plain data (the anchor); and the cost of making and destroying that many objects.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/SideBySide.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

constexpr float kTurnSpeed = 90.0f;  // degrees per second
constexpr double kTweenSeconds = 1.0;

struct Spinner : Behaviour {
  float angle = 0;
  void Update() override {
    angle += kTurnSpeed * Time::deltaTime();
    if (angle > 360) angle -= 360;
  }
};

Vector3 EndOf(int i) { return Vector3(static_cast<float>(i % 100), 1, 0); }

// The anchor: each object's turn and its yoyo move with the same ease, on plain data, in one loop.
class HandWrittenScene {
 public:
  explicit HandWrittenScene(int count) {
    items_.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) items_.push_back({0, Vector3(0), Vector3(0), EndOf(i), 0, kTweenSeconds});
  }
  void Frame(double dt) {
    const float fdt = static_cast<float>(dt);
    for (Item& it : items_) {
      it.angle += kTurnSpeed * fdt;
      if (it.angle > 360) it.angle -= 360;
      it.elapsed += dt;
      const double runs = it.elapsed / it.duration;
      const double loops = std::floor(runs);
      float p = static_cast<float>(runs - loops);
      if (static_cast<long>(loops) % 2 == 1) p = 1 - p;  // every second run goes back
      const float e = EvaluateEase(Ease::OutQuad, p);
      it.position = it.start + (it.end - it.start) * e;
    }
    benchmark::DoNotOptimize(items_.data());
  }

 private:
  struct Item {
    float angle;
    Vector3 position, start, end;
    double elapsed, duration;
  };
  std::vector<Item> items_;
};

void BM_EmptyFrame(benchmark::State& state) {
  Engine engine;
  for (auto _ : state) engine.Step();
}
BENCHMARK(BM_EmptyFrame);

void BM_FrameBesideHandWrittenLoop(benchmark::State& state) {
  Engine engine;
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    GameObject* o = GameObject::Create("Item");
    o->AddComponent<Spinner>();
    Tweens::LocalMove(o->transform(), EndOf(i), static_cast<float>(kTweenSeconds))->SetLoops(-1, LoopType::Yoyo);
  }
  engine.Step();  // starts the behaviours and the tweens
  HandWrittenScene anchor(count);
  bench::SideBySide::Run(
      state, [&] { anchor.Frame(Engine::kFrameSeconds); }, [&] { engine.Step(); });
  state.counters["ours_ns_per_object"] = state.counters["ours_us"] * 1000 / count;
  state.counters["anchor_ns_per_object"] = state.counters["anchor_us"] * 1000 / count;
  state.counters["tweens"] = Tweens::PlayingTweenCount();
}
BENCHMARK(BM_FrameBesideHandWrittenLoop)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Objects with a behaviour each: made, started by one frame, destroyed one by one and removed at
// the end of the next frame.
void BM_CreateAndDestroyObjects(benchmark::State& state) {
  Engine engine;
  const int count = static_cast<int>(state.range(0));
  std::vector<GameObject*> made(static_cast<size_t>(count));
  std::vector<double> seconds;
  for (auto _ : state) {
    seconds.push_back(bench::SideBySide::Time([&] {
      for (int i = 0; i < count; ++i) {
        made[static_cast<size_t>(i)] = GameObject::Create("Item");
        made[static_cast<size_t>(i)]->AddComponent<Spinner>();
      }
      engine.Step();
      for (GameObject* o : made) GameObject::Destroy(o);
      engine.Step();
    }));
  }
  state.counters["ns_per_object"] = bench::SideBySide::Median(seconds) * 1e9 / count;
}
BENCHMARK(BM_CreateAndDestroyObjects)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The same objects left to the engine's tear-down, which destroys every root at once.
void BM_CreateAndDestroyAllObjects(benchmark::State& state) {
  Engine engine;
  const int count = static_cast<int>(state.range(0));
  std::vector<double> seconds;
  for (auto _ : state) {
    seconds.push_back(bench::SideBySide::Time([&] {
      for (int i = 0; i < count; ++i) GameObject::Create("Item")->AddComponent<Spinner>();
      engine.Step();
      engine.DestroyAllObjects();
    }));
  }
  state.counters["ns_per_object"] = bench::SideBySide::Median(seconds) * 1e9 / count;
}
BENCHMARK(BM_CreateAndDestroyAllObjects)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

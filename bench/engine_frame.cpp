// Cost of one frame of the engine's loop: empty, and with 10,000 objects that each carry one
// updating behaviour and one running tween.
#include <benchmark/benchmark.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

struct Spinner : Behaviour {
  float angle = 0;
  void Update() override {
    angle += 90.0f * Time::deltaTime();
    if (angle > 360) angle -= 360;
  }
};

void BM_EmptyFrame(benchmark::State& state) {
  Engine engine;
  for (auto _ : state) engine.Step();
}
BENCHMARK(BM_EmptyFrame);

void BM_FrameWithObjectsBehavioursAndTweens(benchmark::State& state) {
  Engine engine;
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    GameObject* o = GameObject::Create("Item");
    o->AddComponent<Spinner>();
    Tweens::LocalMove(o->transform(), Vector3(static_cast<float>(i % 100), 1, 0), 1.0f)
        ->SetLoops(-1, LoopType::Yoyo);
  }
  engine.Step();  // starts the behaviours and the tweens
  for (auto _ : state) engine.Step();
  state.counters["tweens"] = Tweens::PlayingTweenCount();
}
BENCHMARK(BM_FrameWithObjectsBehavioursAndTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

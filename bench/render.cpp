// Cost of one frame with the software renderer at 720 x 1280: 2,000 world sprites seen by a
// top-down orthographic camera, plus 200 UI-like items (100 panels and 100 texts) added by a
// draw contributor. "Frame" builds the draw list and rasterises it; "Rasterise" only fills the
// image from a built list (in row bands on four threads, or on one).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

void BuildScene() {
  Input::Get().SetScreenSize({720, 1280});
  auto* camObj = GameObject::Create("Main Camera");
  camObj->SetTag("MainCamera");
  camObj->transform()->SetPosition({0, 10, 0});
  camObj->transform()->SetEulerAngles({90, 0, 0});
  auto* cam = camObj->AddComponent<Camera>();
  cam->orthographic = true;
  cam->orthographicSize = 6.4f;
  RandomGenerator rng(42);
  for (int i = 0; i < 2000; ++i) {
    auto* go = GameObject::Create("S" + std::to_string(i));
    go->transform()->SetPosition({rng.Range(-3.4f, 3.4f), 0, rng.Range(-6.2f, 6.2f)});
    go->transform()->SetEulerAngles({90, rng.Range(0.0f, 360.0f), 0});
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->SetSprite(std::make_shared<Sprite>("sprite_" + std::to_string(i % 40), "Bench", Rect{0, 0, 60, 60}));
    sr->sortingOrder = i % 7;
  }
  RenderService::Get().AddContributor(0, [](DrawList& list) {
    for (int i = 0; i < 100; ++i) {
      float x = 20 + (i % 10) * 70.0f, y = 40 + (i / 10) * 120.0f;
      Vector2 c[4] = {{x, y}, {x, y + 50}, {x + 64, y + 50}, {x + 64, y}};
      DrawItem& panel = list.AddQuad(c, Color(0.1f, 0.1f, 0.1f, 0.7f), RenderService::kContributorLayer, i * 2,
                                     "panel_" + std::to_string(i % 5));
      panel.panel = true;
      panel.cornerRadius = 10;
      panel.shade = 0.2f;
      DrawItem t;
      t.kind = DrawItem::Kind::Text;
      t.layer = RenderService::kContributorLayer;
      t.order = i * 2 + 1;
      t.text = "Score " + std::to_string(i * 10);
      t.rectMin = {x, y};
      t.rectMax = {x + 64, y + 50};
      t.fontSize = 14;
      list.Add(std::move(t));
    }
  });
}

void BM_Frame(benchmark::State& state) {
  Engine eng;
  BuildScene();
  auto& rs = RenderService::Get();
  for (auto _ : state) {
    eng.Step();
    benchmark::DoNotOptimize(rs.RenderImage().data());
  }
  state.counters["items"] = static_cast<double>(rs.frame().items().size());
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Rasterise(benchmark::State& state) {
  Engine eng;
  BuildScene();
  eng.Step();
  auto& rs = RenderService::Get();
  for (auto _ : state) benchmark::DoNotOptimize(rs.RenderImage().data());
}
BENCHMARK(BM_Rasterise)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RasteriseOneThread(benchmark::State& state) {
  Engine eng;
  BuildScene();
  eng.Step();
  auto& rs = RenderService::Get();
  rs.rasterizer().threads = 1;
  for (auto _ : state) benchmark::DoNotOptimize(rs.RenderImage().data());
}
BENCHMARK(BM_RasteriseOneThread)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

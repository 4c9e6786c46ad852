// Time to lay out and list 200 UI elements (images, texts and buttons on four forms) for one frame.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasManager.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// Both benchmarks build the same scene, each after constructing its Engine. A form gets 10 texts
// and 40 images, 10 of the images with a Button, so the four forms hold 40 texts, 160 images and
// 40 buttons.
void BuildScene() {
  Input::Get().SetScreenSize({720, 1280});
  GameObject* root = GameObject::Create("Canvas", RectTransform::Make());
  root->AddComponent<CanvasScaler>();
  root->AddComponent<Canvas>();
  root->AddComponent<GraphicRaycaster>();
  for (int f = 0; f < 4; ++f) {
    RectTransform* form = RectTransform::CreateObject("Form" + std::to_string(f), root->transform());
    // Anchors at the parent's corners with a zero size delta stretch the form over the whole root,
    // so the four forms overlap.
    form->SetAnchors({0, 0}, {1, 1});
    form->SetSizeDelta({0, 0});
    auto* c = form->gameObject()->AddComponent<Canvas>();
    c->SetOverrideSorting(true);
    c->SetSortingOrder(100 * f);
    form->gameObject()->AddComponent<GraphicRaycaster>();
    for (int i = 0; i < 50; ++i) {
      RectTransform* rt = RectTransform::CreateObject("E" + std::to_string(i), form);
      rt->SetSizeDelta({60, 40});
      // A grid of 10 columns and 5 rows, centred on 0: i = 23 is column 3, row 2, at (-105, 0).
      // The integer division must come before the cast to give whole rows.
      rt->SetAnchoredPosition({float(i % 10) * 70 - 315, float(i / 10) * 50 - 100});
      if (i % 5 == 0) {
        auto* t = rt->gameObject()->AddComponent<Text>();
        t->SetText("Score <color=#FFCC00>" + std::to_string(i) + "</color>");
      } else {
        auto* img = rt->gameObject()->AddComponent<Image>();
        // The name depends on i alone, so the four forms ask for the same 40 sprites.
        img->SetSprite("Atlas/item" + std::to_string(i));
        if (i % 5 == 1) rt->gameObject()->AddComponent<Button>();
      }
    }
  }
}

void BM_EmitUi200(benchmark::State& state) {
  Engine eng;
  BuildScene();
  DrawList list;
  for (auto _ : state) {
    // Emptied for each frame, so the item count read after the loop is that of one frame.
    list.Clear();
    EmitUi(list);
    benchmark::DoNotOptimize(list.items().data());
  }
  state.counters["items"] = static_cast<double>(list.items().size());
}
BENCHMARK(BM_EmitUi200)->Unit(benchmark::kMicrosecond);

void BM_UiRaycast200(benchmark::State& state) {
  Engine eng;
  BuildScene();
  // The middle of the 720 x 1280 screen, where all four forms lie on top of each other.
  for (auto _ : state) benchmark::DoNotOptimize(EventSystem::Get().RaycastTop({360, 640}));
}
BENCHMARK(BM_UiRaycast200)->Unit(benchmark::kMicrosecond);

}  // namespace

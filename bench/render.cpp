// Cost of one frame with the software renderer at 720 x 1280: 2,000 world sprites seen by a
// top-down orthographic camera, plus 200 UI-like items (100 panels and 100 texts) added by a
// draw contributor. "Frame" builds the draw list and rasterises it; "BuildList" only builds the
// list; "Rasterise" only fills the image from a built list (in row bands on four threads, or on
// one). "BesideSdlSoftware" times
// the whole frame beside SDL2's own software renderer drawing the same 2,000 quads (blended,
// rotated copies of 60 x 60 textures) and the 100 panels into a surface of the same size; it
// also reports the frame as a share of the 16.67 ms frame budget. "BesideHandPainter" times the
// whole frame, every thread's CPU counted, beside a hand-written painter of the same items on one
// thread.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "SideBySide.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

constexpr int kWidth = 720, kHeight = 1280;
constexpr int kSprites = 2000, kPictures = 40;
constexpr float kPixelsPerUnit = kHeight / (2 * 6.4f);  // the camera's orthographic size

void BuildScene() {
  Input::Get().SetScreenSize({kWidth, kHeight});
  auto* camObj = GameObject::Create("Main Camera");
  camObj->SetTag("MainCamera");
  camObj->transform()->SetPosition({0, 10, 0});
  camObj->transform()->SetEulerAngles({90, 0, 0});
  auto* cam = camObj->AddComponent<Camera>();
  cam->orthographic = true;
  cam->orthographicSize = 6.4f;
  RandomGenerator rng(42);
  for (int i = 0; i < kSprites; ++i) {
    auto* go = GameObject::Create("S" + std::to_string(i));
    go->transform()->SetPosition({rng.Range(-3.4f, 3.4f), 0, rng.Range(-6.2f, 6.2f)});
    go->transform()->SetEulerAngles({90, rng.Range(0.0f, 360.0f), 0});
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->SetSprite(std::make_shared<Sprite>("sprite_" + std::to_string(i % kPictures), "Bench", Rect{0, 0, 60, 60}));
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

void BM_BuildList(benchmark::State& state) {
  Engine eng;
  BuildScene();
  eng.Step();
  auto& rs = RenderService::Get();
  for (auto _ : state) {
    rs.BuildFrame();
    benchmark::DoNotOptimize(rs.frame().items().data());
  }
  state.counters["items"] = static_cast<double>(rs.frame().items().size());
  state.counters["us_per_item"] =
      benchmark::Counter(static_cast<double>(rs.frame().items().size()),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BuildList)->Unit(benchmark::kMicrosecond)->UseRealTime();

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

// The scene above on SDL2's software renderer: the sprites as blended, rotated copies of one of
// 40 textures (a fill with a 2-pixel rim, as the placeholders are drawn), in the same places,
// angles and sorting order, then the 100 panels as blended rectangles.
class SdlSoftwareScene {
 public:
  SdlSoftwareScene() {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ABGR8888);
    renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (!renderer_) return;
    constexpr int kSide = 60;
    std::vector<Uint32> pixels(kSide * kSide);
    for (int t = 0; t < kPictures; ++t) {
      SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
      const Uint8 r = static_cast<Uint8>(60 + t * 5), g = static_cast<Uint8>(200 - t * 3), b = 140;
      for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
          const bool rim = x < 2 || y < 2 || x >= kSide - 2 || y >= kSide - 2;
          const float k = rim ? 0.6f : 1.0f;
          pixels[y * kSide + x] = 0xFF000000u | static_cast<Uint32>(b * k) << 16 | static_cast<Uint32>(g * k) << 8 |
                                  static_cast<Uint32>(r * k);
        }
      SDL_UpdateTexture(tex, nullptr, pixels.data(), kSide * 4);
      SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
      textures_.push_back(tex);
    }
    RandomGenerator rng(42);  // the same draws as BuildScene, in the same order
    for (int i = 0; i < kSprites; ++i) {
      Quad q;
      const float x = rng.Range(-3.4f, 3.4f), z = rng.Range(-6.2f, 6.2f);
      q.angle = rng.Range(0.0f, 360.0f);
      q.dst = {kWidth / 2 + x * kPixelsPerUnit - kSide / 2, kHeight / 2 - z * kPixelsPerUnit - kSide / 2, kSide, kSide};
      q.texture = textures_[i % kPictures];
      q.order = i % 7;
      quads_.push_back(q);
    }
    std::stable_sort(quads_.begin(), quads_.end(), [](const Quad& a, const Quad& b) { return a.order < b.order; });
  }
  ~SdlSoftwareScene() {
    for (SDL_Texture* t : textures_) SDL_DestroyTexture(t);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
  }
  bool ok() const { return renderer_ != nullptr; }

  void Draw() {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    for (const Quad& q : quads_)
      SDL_RenderCopyExF(renderer_, q.texture, nullptr, &q.dst, q.angle, nullptr, SDL_FLIP_NONE);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 25, 25, 25, 178);
    for (int i = 0; i < 100; ++i) {
      const SDL_FRect panel{20 + (i % 10) * 70.0f, 40 + (i / 10) * 120.0f, 64, 50};
      SDL_RenderFillRectF(renderer_, &panel);
    }
    SDL_RenderFlush(renderer_);
    benchmark::DoNotOptimize(surface_->pixels);
  }

 private:
  struct Quad {
    SDL_FRect dst{};
    double angle = 0;
    SDL_Texture* texture = nullptr;
    int order = 0;
  };
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::vector<SDL_Texture*> textures_;
  std::vector<Quad> quads_;
};

// The scene above painted by a hand-written loop on one thread: the sprites as turned copies of
// one of 40 opaque 60 x 60 pictures (a fill with a 2-pixel rim), nearest texel, row by row over
// the span each row crosses, in the same places, angles and sorting order; then the 100 panels
// blended over it; the picture cleared first. What a game drawing its own frame by hand would do.
class HandPaintedScene {
 public:
  HandPaintedScene() : pixels_(static_cast<size_t>(kWidth) * kHeight) {
    for (int t = 0; t < kPictures; ++t) {
      std::vector<uint32_t> picture(kSide * kSide);
      const int r = 60 + t * 5, g = 200 - t * 3, b = 140;
      for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
          const bool rim = x < 2 || y < 2 || x >= kSide - 2 || y >= kSide - 2;
          const float k = rim ? 0.6f : 1.0f;
          picture[static_cast<size_t>(y) * kSide + x] = 0xFF000000u | static_cast<uint32_t>(b * k) << 16 |
                                                        static_cast<uint32_t>(g * k) << 8 |
                                                        static_cast<uint32_t>(r * k);
        }
      pictures_.push_back(std::move(picture));
    }
    RandomGenerator rng(42);  // the same draws as BuildScene, in the same order
    for (int i = 0; i < kSprites; ++i) {
      const float x = rng.Range(-3.4f, 3.4f), z = rng.Range(-6.2f, 6.2f);
      const float angle = rng.Range(0.0f, 360.0f) * 3.14159265f / 180;
      quads_.push_back({kWidth / 2 + x * kPixelsPerUnit, kHeight / 2 - z * kPixelsPerUnit, std::cos(angle),
                        std::sin(angle), i % kPictures, i % 7});
    }
    std::stable_sort(quads_.begin(), quads_.end(), [](const Quad& a, const Quad& b) { return a.order < b.order; });
  }

  void Draw() {
    std::fill(pixels_.begin(), pixels_.end(), 0xFF000000u);
    for (const Quad& q : quads_) DrawQuad(q);
    for (int i = 0; i < 100; ++i) BlendRect(20 + (i % 10) * 70, 40 + (i / 10) * 120, 64, 50, 25, 25, 25, 178);
    benchmark::DoNotOptimize(pixels_.data());
  }

 private:
  static constexpr int kSide = 60;
  struct Quad {
    float cx, cy, cos, sin;
    int picture, order;
  };

  // Texture coordinates of a pixel centre (px, py): the offset from the centre turned back.
  void DrawQuad(const Quad& q) {
    const uint32_t* tex = pictures_[static_cast<size_t>(q.picture)].data();
    const float half = kSide * 0.7072f;  // the turned square's reach from its centre
    const int y0 = std::max(0, static_cast<int>(q.cy - half)),
              y1 = std::min(kHeight, static_cast<int>(q.cy + half) + 1);
    const int xLo = std::max(0, static_cast<int>(q.cx - half)),
              xHi = std::min(kWidth, static_cast<int>(q.cx + half) + 1);
    for (int y = y0; y < y1; ++y) {
      const float dy = y + 0.5f - q.cy;
      // u = cos * dx + sin * dy + 30, v = -sin * dx + cos * dy + 30, each in [0, 60).
      float a = static_cast<float>(xLo), b = static_cast<float>(xHi);
      if (!Span(q.cos, q.sin * dy + kSide / 2.0f, q.cx, a, b) || !Span(-q.sin, q.cos * dy + kSide / 2.0f, q.cx, a, b))
        continue;
      const int xa = std::max(xLo, static_cast<int>(std::ceil(a - 0.5f)));
      const int xb = std::min(xHi, static_cast<int>(std::ceil(b - 0.5f)));
      uint32_t* row = pixels_.data() + static_cast<size_t>(y) * kWidth;
      // The coordinates stepped in 16.16 fixed point along the row.
      const float dx = xa + 0.5f - q.cx;
      int32_t u = static_cast<int32_t>((q.cos * dx + q.sin * dy + kSide / 2.0f) * 65536);
      int32_t v = static_cast<int32_t>((-q.sin * dx + q.cos * dy + kSide / 2.0f) * 65536);
      const int32_t du = static_cast<int32_t>(q.cos * 65536), dv = static_cast<int32_t>(-q.sin * 65536);
      for (int x = xa; x < xb; ++x, u += du, v += dv) {
        const int tu = std::clamp(u >> 16, 0, kSide - 1), tv = std::clamp(v >> 16, 0, kSide - 1);
        row[x] = tex[tv * kSide + tu];
      }
    }
  }
  // Narrows [a, b) to the x where slope * (x + 0.5 - cx) + offset lies in [0, 60); false when
  // nothing is left.
  static bool Span(float slope, float offset, float cx, float& a, float& b) {
    if (std::abs(slope) < 1e-6f) return offset >= 0 && offset < kSide;
    float e0 = (0 - offset) / slope + cx, e1 = (kSide - offset) / slope + cx;
    if (e0 > e1) std::swap(e0, e1);
    a = std::max(a, e0);
    b = std::min(b, e1);
    return a < b;
  }
  void BlendRect(int x0, int y0, int w, int h, int r, int g, int b, int alpha) {
    for (int y = y0; y < y0 + h; ++y) {
      uint32_t* row = pixels_.data() + static_cast<size_t>(y) * kWidth;
      for (int x = x0; x < x0 + w; ++x) {
        const uint32_t d = row[x];
        const auto mix = [&](int shift, int c) {
          const int under = static_cast<int>((d >> shift) & 0xFF);
          return static_cast<uint32_t>((c * alpha + under * (255 - alpha)) / 255) << shift;
        };
        row[x] = 0xFF000000u | mix(16, b) | mix(8, g) | mix(0, r);
      }
    }
  }

  std::vector<uint32_t> pixels_;
  std::vector<std::vector<uint32_t>> pictures_;
  std::vector<Quad> quads_;
};

// The whole frame (the engine's step, the draw list, rasterising on the render threads) beside
// the hand-written painter, timed by the process's CPU time so the render threads' work counts.
void BM_FrameBesideHandPainter(benchmark::State& state) {
  HandPaintedScene hand;
  Engine eng;
  BuildScene();
  auto& rs = RenderService::Get();
  bench::SideBySide::RunByCpu(
      state, [&] { hand.Draw(); },
      [&] {
        eng.Step();
        benchmark::DoNotOptimize(rs.RenderImage().data());
      });
}
BENCHMARK(BM_FrameBesideHandPainter)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FrameBesideSdlSoftware(benchmark::State& state) {
  SdlSoftwareScene sdl;
  if (!sdl.ok()) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  Engine eng;
  BuildScene();
  auto& rs = RenderService::Get();
  bench::SideBySide::Run(
      state, [&] { sdl.Draw(); },
      [&] {
        eng.Step();
        benchmark::DoNotOptimize(rs.RenderImage().data());
      });
  state.counters["budget_share"] = state.counters["ours_us"] / 16667.0;
}
BENCHMARK(BM_FrameBesideSdlSoftware)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

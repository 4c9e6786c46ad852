#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/app/ReferencePool.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/MeshCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/time/Time.h"
#include "games/floor/Coloring/paint/Brush.h"
#include "games/floor/Coloring/paint/ClearToColorPaintingCommand.h"
#include "games/floor/Coloring/paint/DrawPaintingCommand.h"
#include "games/floor/Coloring/paint/PaintableCanvas.h"
#include "games/floor/Coloring/paint/Texture2DWrapper.h"

namespace Vorn::Main {
namespace {

using engine::Color;

std::shared_ptr<engine::Texture2D> Picture(int width, int height, const Color& colour) {
  auto picture = engine::Texture2D::Create(width, height);
  picture->SetPixels(std::vector<Color>(static_cast<size_t>(width) * height, colour));
  return picture;
}

std::shared_ptr<Brush> WhiteBrush(int size) {
  auto brush = std::make_shared<Brush>();
  brush->BrushTexture = Picture(size, size, Color::White());
  return brush;
}

class PaintKit : public ::testing::Test {
 protected:
  // A canvas of `sideInMetres` at 8 pixels a metre, lying in its x-y plane at the origin, with
  // its collider on layer 9; the brush, weight and scale as given. Awake, not yet started.
  PaintableCanvas* MakeCanvas(float sideInMetres, std::shared_ptr<Brush> brush, float weight = 60, float scale = 1) {
    engine::GameObject* go = engine::GameObject::Create("Canvas");
    go->SetActive(false);
    go->SetLayer(9);
    float h = sideInMetres / 2;
    std::vector<engine::Vector3> vertices{{-h, -h, 0}, {-h, h, 0}, {h, h, 0}, {h, -h, 0}};
    std::vector<engine::Vector2> uv{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    std::vector<int> triangles{0, 1, 2, 0, 2, 3};
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices(vertices);
    mesh->SetTriangles(triangles);
    mesh->SetUVs(uv);
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    go->AddComponent<engine::MeshRenderer>();
    go->AddComponent<engine::MeshCollider>()->SetMesh(vertices, triangles, uv);
    auto* canvas = go->AddComponent<PaintableCanvas>();
    canvas->_pixelsPerMetre = 8;
    canvas->_brushWeight = weight;
    canvas->_paintableCanvasLayerMask = 1 << 9;
    canvas->_activeBrush = std::move(brush);
    canvas->SetBrushScale(scale);
    go->SetActive(true);
    return canvas;
  }
  void Stamp(PaintableCanvas* canvas, engine::Vector2 uv, const Color& colour) {
    auto* command = engine::ReferencePool::Acquire<DrawPaintingCommand>();
    command->AddPoint(uv);
    command->SetDrawColor(colour);
    canvas->ExecuteCommand(command);
    engine::ReferencePool::Release(command);
  }
  // The columns of row `y` that hold `colour`.
  static std::vector<int> Columns(const PaintableCanvas* canvas, int y, const Color& colour) {
    std::vector<int> columns;
    for (int x = 0; x < canvas->canvasWidthInPixels(); ++x)
      if (canvas->paintableTexture()->GetPixel(x, y) == colour) columns.push_back(x);
    return columns;
  }

  engine::Engine eng;
};

TEST(Brush, ApplyMovesTowardsTheColourByTheStrength) {
  Brush tint;
  const Color canvas{0.2f, 0.4f, 0.6f, 0};
  const Color c{1, 0, 0.5f, 1};
  struct Case {
    float red, weight;
    Color expected;
  };
  const Case cases[] = {
      {0, 5, canvas},                           // red 0: no strength
      {1, 0.25f, {0.4f, 0.3f, 0.575f, 0.25f}},  // red 1: weight x frame time
      {0.5f, 0.5f, {0.4f, 0.3f, 0.575f, 0.25f}},
      {1, 1, c},  // full strength: the colour, with its alpha
      {1, 7, c},
  };
  for (const Case& k : cases) {
    Color got = tint.Apply(Brush::EMode::Normal, canvas, {k.red, 0, 0, 1}, c, k.weight);
    EXPECT_NEAR(got.r, k.expected.r, 1e-6f) << k.red << " " << k.weight;
    EXPECT_NEAR(got.g, k.expected.g, 1e-6f);
    EXPECT_NEAR(got.b, k.expected.b, 1e-6f);
    EXPECT_NEAR(got.a, k.expected.a, 1e-6f);
  }
  // Full strength gives the colour exactly, whatever was under it.
  EXPECT_EQ(tint.Apply(Brush::EMode::Normal, {0.1f, 0.7f, 0.3f, 1}, Color::White(), {0.7f, 0.1f, 0.9f, 1}, 1),
            (Color{0.7f, 0.1f, 0.9f, 1}));

  // An untinted brush paints its own colour at full strength; the modes mix r, g and b only.
  Brush plain;
  plain.bIsTintable = false;
  const Color under{0.25f, 0.75f, 0.5f, 1};
  const Color paint{0.5f, 0.5f, 1, 0};
  EXPECT_EQ(plain.Apply(Brush::EMode::Normal, under, paint, Color::Red(), 1), paint);
  EXPECT_EQ(plain.Apply(Brush::EMode::Multiply, under, paint, Color::Red(), 1), (Color{0.125f, 0.375f, 0.5f, 0}));
  EXPECT_EQ(plain.Apply(Brush::EMode::Screen, under, paint, Color::Red(), 1), (Color{0.625f, 0.875f, 1, 0}));
  EXPECT_EQ(plain.Apply(Brush::EMode::Overlay, under, paint, Color::Red(), 1), (Color{0.25f, 0.75f, 1, 0}));
}

TEST(Brush, TheStampIsBuiltOnTheFirstScaleAndOnlyAgainWhenItsSizeChanges) {
  Brush brush;
  brush.BrushTexture = Picture(6, 4, Color::White());
  EXPECT_EQ(brush.Width(), -1);
  brush.SetScale(6, 4);  // the picture's own size: still built, being the first
  EXPECT_EQ(brush.buildCount(), 1);
  brush.SetScale(6, 4);
  EXPECT_EQ(brush.buildCount(), 1);
  brush.SetScale(3, 2);
  EXPECT_EQ(brush.buildCount(), 2);
  EXPECT_EQ(brush.CachedBrushData.size(), 6u);
  EXPECT_EQ(brush.GetPixel(2, 1), Color::White());
  EXPECT_EQ(brush.GetPixel(3, 0), (Color{0, 0, 0, 0}));  // outside the stamp
}

TEST_F(PaintKit, StampsAreCentredByHalvesToEvenAndAnEvenStampCoversCxMinusTwoToCxPlusOne) {
  PaintableCanvas* canvas = MakeCanvas(1, WhiteBrush(4));  // 8 x 8 pixels, a 4 x 4 stamp
  eng.Step();
  ASSERT_EQ(canvas->canvasWidthInPixels(), 8);
  EXPECT_EQ(canvas->BrushSize(), engine::Vector2(4, 4));
  EXPECT_EQ(canvas->BrushSizeInMetre(), engine::Vector2(0.5f, 0.5f));
  const Color c = Color::Green();
  Stamp(canvas, {2.5f / 8, 4.0f / 8}, c);  // cx = 2
  EXPECT_EQ(Columns(canvas, 4, c), (std::vector<int>{0, 1, 2, 3}));
  // Rows cy - 2 to cy + 1 as well.
  EXPECT_EQ(Columns(canvas, 1, c), std::vector<int>{});
  EXPECT_EQ(Columns(canvas, 2, c).size(), 4u);
  EXPECT_EQ(Columns(canvas, 5, c).size(), 4u);
  EXPECT_EQ(Columns(canvas, 6, c), std::vector<int>{});
  const Color d = Color::Blue();
  Stamp(canvas, {3.5f / 8, 4.0f / 8}, d);  // cx = 4
  EXPECT_EQ(Columns(canvas, 4, d), (std::vector<int>{2, 3, 4, 5}));
  // At the border only the part inside is painted.
  Stamp(canvas, {1, 1}, c);
  EXPECT_EQ(Columns(canvas, 7, c), (std::vector<int>{6, 7}));
}

TEST_F(PaintKit, ClearBeforeTheFirstFrameChangesNothingAndTheNewPictureIsTransparent) {
  PaintableCanvas* canvas = MakeCanvas(1, WhiteBrush(4));
  canvas->Clear();  // no texture yet
  Stamp(canvas, {0.5f, 0.5f}, Color::Red());
  EXPECT_EQ(canvas->paintableTexture(), nullptr);
  eng.Step();
  ASSERT_NE(canvas->paintableTexture(), nullptr);
  for (const Color& pixel : canvas->texture()->GetPixels()) EXPECT_EQ(pixel, (Color{0, 0, 0, 0}));
  // The texture is the renderer's main texture.
  EXPECT_EQ(canvas->GetComponent<engine::MeshRenderer>()->material()->mainTexture(), canvas->texture());
  // A clear after painting makes it transparent again.
  Stamp(canvas, {0.5f, 0.5f}, Color::Red());
  canvas->Clear();
  EXPECT_EQ(canvas->paintableTexture()->GetPixel(4, 4), (Color{0, 0, 0, 0}));
}

TEST_F(PaintKit, DrawPaintsWhereTheRayMeetsTheCanvasOnItsLayerOnly) {
  PaintableCanvas* canvas = MakeCanvas(1, WhiteBrush(2));
  eng.Step();
  const Color c = Color::Red();
  // From in front of the canvas's lower-left quarter, straight at it.
  canvas->Draw({-0.25f, -0.25f, -2}, {0, 0, 3}, c);
  EXPECT_EQ(canvas->paintableTexture()->GetPixel(2, 2), c);
  EXPECT_EQ(canvas->paintableTexture()->GetPixel(6, 6), (Color{0, 0, 0, 0}));
  // Out of reach, aimed past it, or with the layer masked out: nothing.
  canvas->Draw({0.25f, 0.25f, -20}, {0, 0, 1}, c);
  canvas->Draw({0.25f, 0.25f, -2}, {1, 0, 0}, c);
  canvas->_paintableCanvasLayerMask = 1 << 3;
  canvas->Draw({0.25f, 0.25f, -2}, {0, 0, 1}, c);
  EXPECT_EQ(canvas->paintableTexture()->GetPixel(6, 6), (Color{0, 0, 0, 0}));
  // Without a brush nothing is painted, and the commands come back to the pool.
  canvas->_paintableCanvasLayerMask = 1 << 9;
  canvas->_activeBrush = nullptr;
  canvas->Draw({0.25f, 0.25f, -2}, {0, 0, 1}, c);
  EXPECT_EQ(canvas->paintableTexture()->GetPixel(6, 6), (Color{0, 0, 0, 0}));
  EXPECT_EQ(engine::ReferencePool::CountsOf<DrawPaintingCommand>().using_, 0u);
}

TEST_F(PaintKit, TheWeightPerFrameMovesAPixelAndOneFrameAtFullWeightPaintsTheColour) {
  PaintableCanvas* canvas = MakeCanvas(1, WhiteBrush(2), 15);  // 15 x 1/60 s = a quarter a frame
  eng.Step();
  ASSERT_FLOAT_EQ(engine::Time::deltaTime(), 1.0f / 60);
  Stamp(canvas, {0.5f, 0.5f}, Color::Red());
  EXPECT_NEAR(canvas->paintableTexture()->GetPixel(4, 4).r, 0.25f, 1e-5f);
  EXPECT_NEAR(canvas->paintableTexture()->GetPixel(4, 4).a, 0.25f, 1e-5f);
  canvas->_brushWeight = 60;
  Stamp(canvas, {0.5f, 0.5f}, Color::Red());
  EXPECT_EQ(canvas->paintableTexture()->GetPixel(4, 4), Color::Red());
}

TEST_F(PaintKit, TheCopyIsUploadedOnceAFrameOnlyWhenItChangedAndOnlyWhereItChanged) {
  PaintableCanvas* canvas = MakeCanvas(4, WhiteBrush(2));  // 32 x 32 pixels
  eng.Step();
  eng.Step();  // the first upload: the whole new picture
  const engine::Texture2D& texture = *canvas->texture();
  int applies = texture.applyCount();
  int64_t pixels = texture.appliedPixelCount();
  eng.Step();
  EXPECT_EQ(texture.applyCount(), applies);  // nothing changed, nothing uploaded

  Stamp(canvas, {0.1f, 0.1f}, Color::Red());
  Stamp(canvas, {0.9f, 0.9f}, Color::Red());
  EXPECT_TRUE(canvas->paintableTexture()->IsDirty());
  EXPECT_EQ(texture.SampleUploaded(0.1f, 0.1f), (engine::Color32{0, 0, 0, 0}));  // not yet handed over
  eng.Step();
  EXPECT_EQ(texture.applyCount(), applies + 1);
  EXPECT_EQ(texture.SampleUploaded(0.1f, 0.1f), Color::Red().ToColor32());
  EXPECT_EQ(texture.SampleUploaded(0.9f, 0.9f), Color::Red().ToColor32());
  // Two stamps far apart hand over their own pixels, not the picture between them.
  EXPECT_EQ(texture.appliedPixelCount() - pixels, 2 * 4);
  EXPECT_FALSE(canvas->paintableTexture()->IsDirty());

  // Painting over the same colour at full strength changes no pixel and uploads nothing.
  Stamp(canvas, {0.1f, 0.1f}, Color::Red());
  EXPECT_FALSE(canvas->paintableTexture()->IsDirty());
  eng.Step();
  EXPECT_EQ(texture.applyCount(), applies + 1);
}

// Headless nothing draws the canvas, so painting it makes no upload copy; a renderer reading it
// later sees every stamp handed over.
TEST_F(PaintKit, APaintedCanvasMakesNoUploadCopyUntilARendererReadsIt) {
  PaintableCanvas* canvas = MakeCanvas(4, WhiteBrush(2));  // 32 x 32 pixels
  eng.Step();
  for (int frame = 0; frame < 200; ++frame) {
    const float t = static_cast<float>(frame) / 200;
    Stamp(canvas, {0.05f + 0.9f * t, 0.5f + 0.4f * (frame % 2 == 0 ? t : -t)},
          frame % 3 == 0 ? Color::Red() : Color::Blue());
    eng.Step();
  }
  const engine::Texture2D& texture = *canvas->texture();
  EXPECT_GT(texture.appliedPixelCount(), 0);
  EXPECT_EQ(texture.uploadedPixelCount(), 0);
  auto fresh = engine::Texture2D::Create(32, 32);
  fresh->SetPixels(texture.GetPixels());
  fresh->Apply();
  texture.Upload();
  EXPECT_EQ(texture.uploaded(), fresh->uploaded());
  EXPECT_EQ(texture.uploadedRunEnds(), fresh->uploadedRunEnds());
}

TEST_F(PaintKit, CommandsClearToTheirFreshStateAndUnknownCommandsAreIgnored) {
  DrawPaintingCommand draw(Color::Blue(), {0.5f, 0.5f});
  draw.AddPoint({0.1f, 0.2f});
  std::vector<engine::Vector2> seen;
  draw.Execute(false, [&seen](engine::Vector2 uv, const Color& colour) {
    EXPECT_EQ(colour, Color::Blue());
    seen.push_back(uv);
  });
  EXPECT_EQ(seen, (std::vector<engine::Vector2>{{0.5f, 0.5f}, {0.1f, 0.2f}}));
  draw.Clear();
  EXPECT_TRUE(draw.points().empty());
  EXPECT_EQ(draw.drawColor(), (Color{1, 0, 0, 1}));
  ClearToColorPaintingCommand clear(Color::Green());
  clear.Clear();
  EXPECT_EQ(clear.colour(), (Color{0, 0, 0, 0}));

  PaintableCanvas* canvas = MakeCanvas(1, WhiteBrush(2));
  eng.Step();
  struct Other : BasePaintingCommand {
    void Clear() override {}
  } other;
  canvas->ExecuteCommand(&other);
  canvas->ExecuteCommand(nullptr);
  ClearToColorPaintingCommand fill(Color::Green());
  canvas->AppendCommand(&fill);
  EXPECT_EQ(canvas->paintableTexture()->GetPixel(7, 0), Color::Green());
}

}  // namespace
}  // namespace Vorn::Main

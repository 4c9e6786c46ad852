// UI effects: the outline's enlarged glyphs and shared materials, the flip's mirrored vertices,
// and the flowing light's run.
#include "framework/ui/UiEffects.h"

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestScene.h"

namespace {

using namespace engine;
using uitest::UiTestScene;

// One glyph quad 20 x 30 whose texture rectangle is (0.1, 0.2) to (0.3, 0.5).
VertexHelper Glyph() {
  VertexHelper vh;
  UIVertex q[4];
  // Corners run bottom left, top left, top right, bottom right; positions and texture coordinates
  // must keep the same order or the glyph would be twisted.
  const Vector2 pos[4] = {{0, 0}, {0, 30}, {20, 30}, {20, 0}};
  const Vector2 uv[4] = {{0.1f, 0.2f}, {0.1f, 0.5f}, {0.3f, 0.5f}, {0.3f, 0.2f}};
  for (int i = 0; i < 4; ++i) {
    q[i].position = {pos[i].x, pos[i].y, 0};
    q[i].uv0 = {uv[i].x, uv[i].y, 0, 0};
  }
  vh.AddUIVertexQuad(q);
  return vh;
}

TEST(UiEffectsTest, AnOutlineEnlargesEachGlyphByItsWidthAndKeepsItsTextureRectangleInChannelsOneAndTwo) {
  UiTestScene scene;
  RectTransform* rt = scene.Rect("Label", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 50});
  rt->gameObject()->AddComponent<Text>();
  auto* outline = rt->gameObject()->AddComponent<Vorn::TextOutline>();
  outline->OutlineWidth = 2;
  VertexHelper vh = Glyph();
  outline->ModifyMesh(vh);
  std::vector<UIVertex> out;
  vh.GetUIVertexStream(out);
  // The stream holds triangles, so the quad's four corners come back as two triangles of three.
  ASSERT_EQ(out.size(), 6u);
  // Bounds start far outside the glyph, so the first vertex replaces them.
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f, minU = 1e9f, maxU = -1e9f, minV = 1e9f, maxV = -1e9f;
  for (const UIVertex& v : out) {
    minX = std::min(minX, v.position.x), maxX = std::max(maxX, v.position.x);
    minY = std::min(minY, v.position.y), maxY = std::max(maxY, v.position.y);
    minU = std::min(minU, v.uv0.x), maxU = std::max(maxU, v.uv0.x);
    minV = std::min(minV, v.uv0.y), maxV = std::max(maxV, v.uv0.y);
    // Every vertex carries the untouched rectangle, lower corner in uv1 and upper in uv2, because
    // the widened uv0 no longer tells where the glyph ends.
    EXPECT_FLOAT_EQ(v.uv1.x, 0.1f);
    EXPECT_FLOAT_EQ(v.uv1.y, 0.2f);
    EXPECT_FLOAT_EQ(v.uv2.x, 0.3f);
    EXPECT_FLOAT_EQ(v.uv2.y, 0.5f);
  }
  // Two units on each side: 20 + 4 and 30 + 4, with the centre unmoved.
  EXPECT_FLOAT_EQ(maxX - minX, 24);
  EXPECT_FLOAT_EQ(maxY - minY, 34);
  EXPECT_FLOAT_EQ((minX + maxX) / 2, 10);
  EXPECT_FLOAT_EQ((minY + maxY) / 2, 15);
  // Texture coordinates grow at the glyph's own scale, so its picture is not stretched: 0.2 / 20 x
  // 2 = 0.02 gives 0.08 to 0.32 across, and 0.3 / 30 x 2 = 0.02 gives 0.18 to 0.52 upwards.
  EXPECT_NEAR(minU, 0.1f - 0.2f * 2 / 20, 1e-6);
  EXPECT_NEAR(maxU, 0.3f + 0.2f * 2 / 20, 1e-6);
  EXPECT_NEAR(minV, 0.2f - 0.3f * 2 / 30, 1e-6);
  EXPECT_NEAR(maxV, 0.5f + 0.3f * 2 / 30, 1e-6);
}

TEST(UiEffectsTest, TextsOfOneColourAndWidthShareOneOutlineMaterial) {
  UiTestScene scene;
  auto shader = std::make_shared<Material>("UI/Outline");
  Vorn::TextOutline* outlines[3];
  for (int i = 0; i < 3; ++i) {
    RectTransform* rt = scene.Rect("Label" + std::to_string(i), nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 50});
    rt->gameObject()->AddComponent<Text>();
    outlines[i] = rt->gameObject()->AddComponent<Vorn::TextOutline>();
    outlines[i]->OutlineMat = shader;
    // Only the width differs for the third, so the colour alone cannot be what chooses the shared
    // material.
    outlines[i]->OutlineWidth = i == 2 ? 3 : 2;
    outlines[i]->OutlineColor = {0.2f, 0.4f, 0.6f, 1};
    // Applies the fields just set; it is called again below after the width changes.
    outlines[i]->SetParams();
  }
  EXPECT_EQ(outlines[0]->mOutlineMat, outlines[1]->mOutlineMat);
  EXPECT_NE(outlines[0]->mOutlineMat, outlines[2]->mOutlineMat);
  EXPECT_FLOAT_EQ(outlines[2]->mOutlineMat->GetFloat("_OutlineWidth"), 3);
  outlines[0]->OutlineWidth = 0;
  outlines[0]->SetParams();
  EXPECT_EQ(outlines[0]->gameObject()->GetComponent<Text>()->material(), nullptr) << "width 0: default material";
}

TEST(UiEffectsTest, AFlipMirrorsPositionsThroughTheRectanglesCentre) {
  UiTestScene scene;
  // Anchors and pivot at the lower left put the rectangle at 0 to 100 by 0 to 50, so its centre is
  // (50, 25) and a mirrored x is 100 - x, a mirrored y 50 - y.
  RectTransform* rt = scene.Rect("Picture", nullptr, {0, 0}, {0, 0}, {100, 50}, {0, 0}, {0, 0});
  auto* flip = rt->gameObject()->AddComponent<Vorn::Flip>();
  const struct {
    Vorn::EFlipType type;
    Vector2 to;
  } cases[] = {{Vorn::EFlipType::Horizontal, {90, 5}},
               {Vorn::EFlipType::Vertical, {10, 45}},
               {Vorn::EFlipType::HorizontalAndVertical, {90, 45}}};
  for (const auto& c : cases) {
    flip->SetFlipType(c.type);
    VertexHelper vh;
    UIVertex v;
    v.position = {10, 5, 0};
    v.uv0 = {0.25f, 0.75f, 0, 0};
    // Three equal vertices make the smallest valid triangle stream, and checking the first is
    // enough.
    vh.AddUIVertexTriangleStream({v, v, v});
    flip->ModifyMesh(vh);
    std::vector<UIVertex> out;
    vh.GetUIVertexStream(out);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_FLOAT_EQ(out[0].position.x, c.to.x);
    EXPECT_FLOAT_EQ(out[0].position.y, c.to.y);
    EXPECT_FLOAT_EQ(out[0].uv0.x, 0.25f) << "texture coordinates stay";
  }
}

TEST(UiEffectsTest, TheFlowingLightRunsForItsMoveTimeAfterEachActivationThenFallsBack) {
  UiTestScene scene;
  RectTransform* rt = scene.Rect("Shine", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100});
  auto* image = rt->gameObject()->AddComponent<Image>();
  SpriteInfo sprite;
  sprite.name = "star";
  image->SetSprite(sprite);
  // Inactive while the component is added, so its first activation happens only after moveTime is
  // set.
  rt->gameObject()->SetActive(false);
  auto* light = rt->gameObject()->AddComponent<Vorn::SetFlowTexMaterial>();
  light->moveTime = 2;
  rt->gameObject()->SetActive(true);
  // Sixty steps are one second, half of the run.
  for (int i = 0; i < 60; ++i) scene.eng.Step();
  EXPECT_NE(image->material(), nullptr) << "the light is on after 1 s";
  EXPECT_EQ(image->material(), light->imageMat.get());
  // 135 steps in all, 2.25 s, which leaves a quarter second of slack after the end.
  for (int i = 0; i < 75; ++i) scene.eng.Step();
  EXPECT_EQ(image->material(), nullptr) << "the default material after about 2 s";
  // Switching off and on starts a new run from the beginning, though the last one had finished.
  rt->gameObject()->SetActive(false);
  rt->gameObject()->SetActive(true);
  scene.eng.Step();
  scene.eng.Step();
  EXPECT_EQ(image->material(), light->imageMat.get()) << "every activation runs it again";
}

}  // namespace

/*
 * Drives the engine through whole frames and checks what comes out, either as pixels of the
 * software-rendered image or as items of the frame's draw list. The fixture sets up a camera and
 * small builders for sprites and quads; a test places objects, steps the engine once per look, and
 * compares colours at hand-computed screen positions. Screen coordinates run from the bottom-left,
 * so world (x, y) lands at pixel (100 + 100x, 100 + 100y). A change to an object shows only after
 * another step. The two plain Texture2D tests need no engine and check which pixels pass from the
 * working copy to the upload copy.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderService.h"
#include "engine/render/ShownFrame.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"

using namespace engine;

namespace {

// A 200 x 200 screen seen by an orthographic camera of half height 1: 100 pixels per unit, the
// world origin at the screen centre.
class SceneRender : public testing::Test {
 protected:
  // The camera sits at z = -10 and sees towards larger z, so a smaller z is nearer to it until -10
  // is passed. The clear colour 0.1, 0.2, 0.3 becomes bytes 26, 51, 77, the value the tests use
  // for "nothing drawn here".
  void SetUp() override {
    Input::Get().SetScreenSize({200, 200});
    auto* go = GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->transform()->SetPosition({0, 0, -10});
    cam = go->AddComponent<Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 1;
    cam->backgroundColor = {0.1f, 0.2f, 0.3f, 1};
  }
  // Advances the engine by one step and then rasterises, so each call is a new frame. The result
  // is a reference to the service's image: read what you need from it before asking for the next
  // frame.
  const RasterImage& Frame() {
    eng.Step();
    return RenderService::Get().RenderImage();
  }
  // Size is in world units, so 0.6 gives a square of 60 px centred on pos. The name matters beyond
  // lookup: the drawn placeholder takes its colour from it, which is how tests tell sprites apart.
  SpriteRenderer* Sprite(const std::string& name, Vector3 pos, float size, int order = 0) {
    auto* go = GameObject::Create(name);
    go->transform()->SetPosition(pos);
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->SetSprite(std::make_shared<engine::Sprite>(name, "Test", Rect{0, 0, 100, 100}));
    sr->SetSize({size, size});
    sr->sortingOrder = order;
    return sr;
  }
  // Corners go bottom-left, top-left, top-right, bottom-right, and both triangles share the
  // diagonal 0-2. The uv list follows the same order, so texel (0, 0) lands at the bottom-left.
  // With half = 0.25 the quad is 50 px wide.
  MeshRenderer* Quad(Vector3 pos, float half, Color color) {
    auto* go = GameObject::Create("Quad");
    go->transform()->SetPosition(pos);
    auto mesh = go->AddComponent<MeshFilter>()->mesh();
    mesh->vertices = {{-half, -half, 0}, {-half, half, 0}, {half, half, 0}, {half, -half, 0}};
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    mesh->colors.assign(4, color);
    mesh->uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    return go->AddComponent<MeshRenderer>();
  }
  // A member, so it exists before SetUp creates the first object, and each test gets a new one.
  Engine eng;
  // Set in SetUp; tests use it to change what the main camera draws.
  Camera* cam = nullptr;
};

TEST_F(SceneRender, SpriteQuadAndTextLandAtTheirPixels) {
  Sprite("hero_1", {-0.5f, 0.5f, 0}, 0.6f);     // screen (50, 150), 60 px wide
  Quad({0.5f, -0.5f, 0}, 0.25f, Color::Red());  // screen (50 .. 75 .. 100)
  auto* label = GameObject::Create("Label");
  label->transform()->SetPosition({0.5f, 0.5f, 0});
  auto* text = label->AddComponent<TextMesh>();
  text->text = "HI";
  text->fontSize = 30;
  text->characterSize = 0.1f;  // 0.3 units = 30 px per line
  text->color = Color::Green();

  const RasterImage& img = Frame();
  ASSERT_EQ(img.width(), 200);
  EXPECT_EQ(img.AtScreen(5, 5), (Color32{26, 51, 77, 255}));    // clear colour
  EXPECT_EQ(img.AtScreen(150, 50), (Color32{255, 0, 0, 255}));  // quad centre
  // The quad is centred on x = 150 and reaches 25 px each way, so its left edge is at 125: 127 is
  // inside, 123 outside.
  EXPECT_EQ(img.AtScreen(127, 50), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(img.AtScreen(123, 50), (Color32{26, 51, 77, 255}));  // just outside it
  // The sprite's body in its name's colour, its rim darker.
  Color32 body = SoftwareRenderer::SpriteColor("hero_1");
  // The sprite covers x 20 to 80 and y 120 to 180; this point is well inside, away from the rim.
  EXPECT_EQ(img.AtScreen(65, 135), body);
  // The leftmost column of the sprite. Only "darker than the body" is required, so the exact rim
  // shade can change without breaking the test.
  Color32 rim = img.AtScreen(20, 150);
  EXPECT_LT(rim.r + rim.g + rim.b, body.r + body.g + body.b);
  EXPECT_EQ(img.AtScreen(18, 150), (Color32{26, 51, 77, 255}));
  // A placeholder never shows its name: no label ink in its upper-left corner.
  int ink = 0;
  // Any pixel here that is neither body nor rim colour would be lettering.
  for (int y = 155; y < 178; ++y)
    for (int x = 22; x < 50; ++x) ink += img.AtScreen(x, y) != body && img.AtScreen(x, y) != rim;
  EXPECT_EQ(ink, 0);
  // Some glyph pixels of the text around (150, 150), none far from it.
  int green = 0, strayGreen = 0;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 200; ++x) {
      Color32 c = img.AtScreen(x, y);
      // A threshold instead of an exact match, since only the presence of text matters. The clear
      // colour has a green of 51 and the red quad 0, so neither counts.
      bool g = c.g > 200 && c.r < 60;
      if (g && std::abs(x - 150) < 30 && std::abs(y - 150) < 20)
        ++green;
      else if (g)
        ++strayGreen;
    }
  EXPECT_GT(green, 30);
  EXPECT_EQ(strayGreen, 0);
}

// The two sprites of a case overlap exactly, each covering pixels 50 to 150, so the colour at (70,
// 70) tells which was drawn last.
TEST_F(SceneRender, SortingLayerThenOrderThenDistanceDecideWhatIsOnTop) {
  RenderService::SetSortingLayers({"Background", "Default", "Foreground"});
  struct Case {
    const char* name;
    std::string layerA, layerB;
    int orderA, orderB;
    float zA, zB;
    bool aOnTop;
  };
  // Later names in the layer list draw on top. In the last case "Background" comes before
  // "Default", so order 100 loses to order 0. In the third the orders tie and z = -1, 9 units from
  // the camera, beats z = 0, 10 units away.
  const Case cases[] = {
      {"higher order wins", "Default", "Default", 5, 1, 0, 0, true},
      {"order beats distance", "Default", "Default", 0, 1, 0, -5, false},
      {"nearer wins at equal order", "Default", "Default", 2, 2, -1, 0, true},
      {"layer beats order", "Background", "Default", 100, 0, 0, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SpriteRenderer* a = Sprite("alpha", {0, 0, c.zA}, 1, c.orderA);
    SpriteRenderer* b = Sprite("bravo", {0, 0, c.zB}, 1, c.orderB);
    a->sortingLayerName = c.layerA;
    b->sortingLayerName = c.layerB;
    Color32 top = Frame().AtScreen(70, 70);
    EXPECT_EQ(top, SoftwareRenderer::SpriteColor(c.aOnTop ? "alpha" : "bravo"));
    // Removed at once, so the next case's frame holds just its own pair.
    GameObject::DestroyImmediate(a->gameObject());
    GameObject::DestroyImmediate(b->gameObject());
  }
  // The layer list is set on the class, not on this test's engine, so it is put back by hand.
  RenderService::SetSortingLayers({"Default"});
}

// Each sprite would cover (70, 70) if drawn and is kept out for a different reason. One clear
// pixel therefore checks four rules, and a failure shows the colour of the one that got through.
TEST_F(SceneRender, HiddenDisabledAndCulledRenderersDrawNothing) {
  SpriteRenderer* off = Sprite("off", {0, 0, 0}, 1);
  off->SetEnabled(false);
  SpriteRenderer* inactive = Sprite("inactive", {0, 0, 0}, 1);
  inactive->gameObject()->SetActive(false);
  SpriteRenderer* culled = Sprite("culled", {0, 0, 0}, 1);
  culled->gameObject()->SetLayer(5);
  // Clears bit 5 and leaves the other layers visible.
  cam->cullingMask = ~(1 << 5);
  // At z = -20 it lies behind the camera at -10.
  SpriteRenderer* behind = Sprite("behind", {0, 0, -20}, 1);
  (void)behind;
  EXPECT_EQ(Frame().AtScreen(70, 70), (Color32{26, 51, 77, 255}));
}

// The first half calls ApplyLook directly, without a frame; the second checks that the renderer
// uses it and that material instances stay separate.
TEST_F(SceneRender, MaterialLooksChangeTheDrawnColour) {
  Material m;
  EXPECT_EQ(m.ApplyLook({0.5f, 0.2f, 0.1f, 1}), (Color{0.5f, 0.2f, 0.1f, 1}));
  // The material colour multiplies its input, alpha included, so white comes out as the colour
  // itself.
  m.SetColor({1, 0.5f, 1, 0.5f});
  EXPECT_EQ(m.ApplyLook(Color::White()), (Color{1, 0.5f, 1, 0.5f}));
  Material fill;
  // The phase blends from the input colour at 0 to the fill colour at 1. No fill colour is set
  // here, and the result is white.
  fill.SetFloat("_FillPhase", 1);
  EXPECT_EQ(fill.ApplyLook(Color::Red()), Color::White());
  fill.SetFloat("_FillPhase", 0);
  EXPECT_EQ(fill.ApplyLook(Color::Red()), Color::Red());
  Material gray = *Material::Create("GrayImage");
  Color g = gray.ApplyLook(Color::Red());
  // Pure red keeps only its luminance weight, 0.299, and all of it goes equally to the channels
  // compared.
  EXPECT_NEAR(g.r, 0.299f, 1e-5f);
  EXPECT_EQ(g.r, g.g);
  Material alpha;
  alpha.SetFloat("_Alpha", 0.25f);
  EXPECT_FLOAT_EQ(alpha.ApplyLook(Color::White()).a, 0.25f);

  // Drawn: a renderer's own material instance flashes it white without touching the shared one.
  auto shared = Material::Create("Skeleton");
  MeshRenderer* a = Quad({-0.5f, 0, 0}, 0.2f, Color::Blue());
  MeshRenderer* b = Quad({0.5f, 0, 0}, 0.2f, Color::Blue());
  a->SetSharedMaterial(shared);
  b->SetSharedMaterial(shared);
  // Asking for material() gives this renderer a private copy, so b, still on the shared one, stays
  // blue. Going through sharedMaterial() here would flash both.
  a->material()->SetFloat("_FillPhase", 1);
  EXPECT_FALSE(shared->HasProperty("_FillPhase"));
  const RasterImage& img = Frame();
  EXPECT_EQ(img.AtScreen(50, 100), (Color32{255, 255, 255, 255}));
  EXPECT_EQ(img.AtScreen(150, 100), (Color32{0, 0, 255, 255}));
}

// No sprite is set: the figure's colour comes from the name of its skin. The tested point is 30 px
// left of and above the centre.
TEST_F(SceneRender, SkeletalFiguresShowTheirSkinAndFlash) {
  auto* go = GameObject::Create("Boss");
  go->transform()->SetLocalScale({0.8f, 0.8f, 1});
  go->AddComponent<SkeletonAnimator>()->SetSkin(SkeletonSkin("boss2"));
  auto* mr = go->AddComponent<MeshRenderer>();
  mr->SetSharedMaterial(Material::Create("Skeleton"));
  EXPECT_EQ(Frame().AtScreen(70, 130), SoftwareRenderer::SpriteColor("boss2"));
  // Writes to the shared material itself, which is enough here because one renderer uses it. The
  // next frame picks it up without setting the material again.
  mr->sharedMaterial()->SetFloat("_FillPhase", 1);  // the hit flash
  EXPECT_EQ(Frame().AtScreen(70, 130), (Color32{255, 255, 255, 255}));
}

TEST_F(SceneRender, AFallingFigureTipsOverAndStaysDown) {
  // A standing figure, 40 px wide and 120 px tall, whose "die" tips it over in 0.5 s.
  SpriteRenderer* sr = Sprite("cowboy1", {0, 0, 0}, 1);
  // Standing, the figure covers x 80 to 120 and y 40 to 160. Turned by 90 degrees about its centre
  // it covers x 40 to 160 and y 80 to 120, so the two probe points swap between figure and
  // background.
  sr->SetSize({0.4f, 1.2f});
  auto data = std::make_shared<SkeletonData>();
  data->AddAnimation("idle", 1);
  data->AddAnimation("die", 0.5f);
  data->SetFall("die", 90);
  auto* anim = sr->gameObject()->AddComponent<SkeletonAnimator>();
  anim->SetData(data);
  anim->SetAnimation(0, "idle", true);
  const Color32 clear{26, 51, 77, 255};
  EXPECT_NE(Frame().AtScreen(100, 150), clear);  // standing: above the centre
  EXPECT_EQ(Frame().AtScreen(150, 100), clear);
  anim->SetAnimation(0, "die", false);
  // Four times the length of "die". The animation does not loop, so the figure must hold its final
  // angle after the end.
  eng.StepSeconds(2);
  const RasterImage& down = Frame();
  EXPECT_EQ(down.AtScreen(100, 150), clear);  // lying: beside the centre
  EXPECT_NE(down.AtScreen(150, 100), clear);
  EXPECT_FLOAT_EQ(anim->FallAngle(), 90);
  anim->SetAnimation(0, "idle", true);  // back up for the next match
  EXPECT_NE(Frame().AtScreen(100, 150), clear);
}

// ShownFrame compares a newly built draw list and screen size with the last remembered ones.
// Calling Remember after each change makes the next mismatch come from that change alone.
TEST_F(SceneRender, TheShownFrameTellsWhenANewFrameWouldDrawTheSame) {
  SpriteRenderer* sr = Sprite("hero_1", {0, 0, 0}, 0.5f);
  MeshRenderer* quad = Quad({0.5f, 0.5f, 0}, 0.2f, Color::White());
  auto tex = Texture2D::Create(2, 2);
  quad->SetSharedMaterial(Material::Create("Painted"));
  quad->sharedMaterial()->SetMainTexture(tex);
  ShownFrame shown;
  // Steps the engine and hands back the new draw list without rasterising it.
  auto build = [&] {
    eng.Step();
    return &RenderService::Get().frame();
  };
  const Vector2Int screen{200, 200};
  EXPECT_FALSE(shown.Matches(*build(), screen)) << "nothing is shown yet";
  shown.Remember(*build(), screen);
  EXPECT_TRUE(shown.Matches(*build(), screen));
  struct Change {
    const char* name;
    std::function<void()> make;
  };
  // The order matters: hiding the quad comes last, because the texture change can only be noticed
  // while the quad that uses it is drawn. The sprite's move of 0.0001 units is 0.01 px, so
  // positions are compared without rounding to pixels.
  const Change changes[] = {
      {"a sprite moved by a hundredth of a pixel",
       [&] {
         sr->transform()->SetPosition({0.0001f, 0, 0});
       }},
      {"a colour", [&] { sr->color = Color::Red(); }},
      {"a texture painted in place",
       [&] {
         tex->SetPixel(0, 0, Color::Red());
         tex->Apply();
       }},
      {"an object hidden", [&] { quad->gameObject()->SetActive(false); }},
  };
  for (const Change& c : changes) {
    c.make();
    EXPECT_FALSE(shown.Matches(*build(), screen)) << c.name;
    shown.Remember(*build(), screen);
    // Building again with nothing changed must match, otherwise the list would differ from step to
    // step by itself.
    EXPECT_TRUE(shown.Matches(*build(), screen)) << c.name;
  }
  EXPECT_FALSE(shown.Matches(*build(), {200, 201})) << "another screen size";
  // After this even an identical frame counts as new.
  shown.Forget();
  EXPECT_FALSE(shown.Matches(*build(), screen)) << "the window lost its picture";
}

TEST_F(SceneRender, ParticlesDrawInTheirStartColourAndSortWithTheirRenderer) {
  auto* go = GameObject::Create("Spark");
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->main.startSpeed = 0;
  ps->main.startSize = 0.5f;  // 50 px across
  ps->main.startColor = {1, 0, 1, 1};
  // One particle at time 0 and none from the rate below. With speed 0 it stays at the centre and
  // covers 75 to 125, leaving the sprite visible at (100, 130).
  ps->emission.bursts = {{0, 1}};
  ps->emission.rateOverTime = 0;
  Sprite("under", {0, 0, 0}, 1, -1);
  EXPECT_EQ(Frame().AtScreen(100, 100), (Color32{255, 0, 255, 255}));
  EXPECT_EQ(Frame().AtScreen(100, 130), SoftwareRenderer::SpriteColor("under"));
  // The renderer comes with the particle system; it was not added separately. The sprite has order
  // -1, so -2 moves the particle beneath it.
  go->GetComponent<ParticleSystemRenderer>()->sortingOrder = -2;  // now below the sprite
  EXPECT_NE(Frame().AtScreen(100, 100), (Color32{255, 0, 255, 255}));
}

TEST_F(SceneRender, TexturePixelsShowAfterApplyOnly) {
  auto tex = Texture2D::Create(4, 4);
  MeshRenderer* quad = Quad({0, 0, 0}, 0.5f, Color::White());
  // The quad covers pixels 50 to 150 with 4 texels a side, so a texel is 25 px wide and (55, 55)
  // shows texel (0, 0), while (140, 140) shows texel (3, 3), left transparent.
  quad->material()->SetMainTexture(tex);
  tex->SetPixel(0, 0, Color::Green());  // bottom-left texel
  // GetPixel reads the working copy, so it sees the write before Apply does anything.
  EXPECT_EQ(tex->GetPixel(0, 0), Color::Green());
  // Not applied: the transparent texture shows the clear colour through.
  EXPECT_EQ(Frame().AtScreen(55, 55), (Color32{26, 51, 77, 255}));
  tex->Apply();
  const RasterImage& img = Frame();
  EXPECT_EQ(img.AtScreen(55, 55), (Color32{0, 255, 0, 255}));
  EXPECT_EQ(img.AtScreen(140, 140), (Color32{26, 51, 77, 255}));
  // Writes outside are ignored; reads outside clamp.
  tex->SetPixel(-1, 9, Color::Red());
  EXPECT_EQ(tex->GetPixel(-3, -3), Color::Green());
  // A texture survives a PNG round trip.
  auto copy = Texture2D::Create(1, 1);
  // Loading replaces the size as well: the 1 x 1 texture becomes 4 x 4. Bytes that are not an
  // image return false and leave the texture as it was.
  ASSERT_TRUE(copy->LoadImage(tex->EncodeToPNG()));
  EXPECT_EQ(copy->width(), 4);
  EXPECT_EQ(copy->GetPixel(0, 0), Color::Green());
  EXPECT_FALSE(copy->LoadImage({1, 2, 3}));
  EXPECT_EQ(copy->width(), 4);
  // Sizes from outside data are bounded.
  auto odd = Texture2D::Create(100000, -5);
  EXPECT_EQ(odd->width(), Texture2D::kMaxSize);
  EXPECT_EQ(odd->height(), 1);
}

TEST(Texture2DTest, ARectangleApplyHandsOverOnlyThatRectangle) {
  Texture2D tex(4, 3);
  tex.SetPixel(0, 0, Color::Green());
  tex.SetPixel(3, 2, Color::Red());
  // The arguments are x, y, width and height. Clipping leaves 2 x 2 = 4 pixels, and index 11 is
  // row 2 x width 4 + column 3, the red texel.
  tex.Apply(2, 1, 5, 5);                                // clipped to columns 2-3, rows 1-2
  EXPECT_EQ(tex.uploaded()[0], (Color32{0, 0, 0, 0}));  // outside: not handed over
  EXPECT_EQ(tex.uploaded()[11], Color::Red().ToColor32());
  EXPECT_EQ(tex.appliedPixelCount(), 4);
  // Covers columns -3 and -2 only. No pixels are added to the count, yet the call itself is
  // counted, which is why applyCount ends at 3.
  tex.Apply(-3, 0, 2, 9);  // wholly outside: nothing
  EXPECT_EQ(tex.appliedPixelCount(), 4);
  tex.Apply();
  EXPECT_EQ(tex.uploaded()[0], Color::Green().ToColor32());
  // The 4 from the rectangle plus the full 4 x 3 = 12.
  EXPECT_EQ(tex.appliedPixelCount(), 16);
  EXPECT_EQ(tex.applyCount(), 3);
}

// The upload copy is made when it is read (a renderer drawing the texture), from what was handed
// over: writes after an Apply and writes never handed over stay out of it.
TEST(Texture2DTest, TheUploadCopyIsMadeWhenReadAndHoldsWhatWasHandedOver) {
  Texture2D tex(8, 4);
  tex.SetPixel(1, 1, Color::Red());
  tex.Apply();
  EXPECT_EQ(tex.uploadedPixelCount(), 0);
  tex.SetPixel(1, 1, Color::Green());  // after the hand-over, before any read
  // Index 9 is row 1 x width 8 + column 1. The read gives red although the working copy already
  // holds green, so the hand-over has to preserve the old value until someone reads.
  EXPECT_EQ(tex.uploaded()[9], Color::Red().ToColor32());
  EXPECT_EQ(tex.uploadedPixelCount(), 32);

  // More rectangles than are kept apart, with a write beside them that was never handed over.
  tex.SetPixel(7, 3, Color::Blue());
  // These touch row 0, columns 0 to 5. However they are merged, the result must not take in the
  // blue at (7, 3) or the green at (1, 1), both still waiting in the working copy.
  for (int i = 0; i < 100; ++i) tex.Apply(i % 6, 0, 1, 1);
  EXPECT_EQ(tex.uploaded()[3 * 8 + 7], (Color32{0, 0, 0, 0}));
  EXPECT_EQ(tex.uploaded()[9], Color::Red().ToColor32());

  // Rectangles copied from a picture and handed over at once, read after more such hand-overs.
  std::vector<Color> picture(32, Color::White());
  // The picture has the texture's full size, and each rectangle takes its pixels from the same
  // place in it. This form writes the working copy and hands over in one call, so white replaces
  // the pending green at (1, 1).
  tex.Apply({{0, 0, 2, 2}}, picture);
  // Clipped to columns 6 and 7, rows 2 and 3. That replaces the pending blue at (7, 3), while (5,
  // 3) just beside it stays transparent.
  tex.Apply({{6, 2, 5, 5}}, picture);                              // clipped
  tex.Apply({{0, 0, 1, 1}}, std::vector<Color>(3, Color::Red()));  // not the texture's size: ignored
  EXPECT_EQ(tex.GetPixel(1, 1), Color::White());
  EXPECT_EQ(tex.uploaded()[9], Color::White().ToColor32());
  EXPECT_EQ(tex.uploaded()[3 * 8 + 7], Color::White().ToColor32());
  EXPECT_EQ(tex.uploaded()[3 * 8 + 5], (Color32{0, 0, 0, 0}));
  auto fresh = Texture2D::Create(8, 4);  // the working copy is now all handed over
  fresh->SetPixels(tex.GetPixels());
  fresh->Apply();
  // The run ends must depend on the uploaded pixels alone: many partial hand-overs and a single
  // full one give the same result for equal content.
  EXPECT_EQ(tex.uploadedRunEnds(), fresh->uploadedRunEnds());
}

TEST_F(SceneRender, LineBandCoversItsWidth) {
  auto* go = GameObject::Create("Rope");
  auto* line = go->AddComponent<LineRenderer>();
  line->SetPositionCount(2);
  line->SetPosition(0, {-0.8f, 0, 0});
  line->SetPosition(1, {0.8f, 0, 0});
  // Width 0.2 is 20 px, so the band covers y 90 to 110, and x runs from 20 to 180. The probes at y
  // = 112 and x = 5 fall just outside.
  line->SetWidth(0.2f, 0.2f);
  line->SetColors(Color::Yellow(), Color::Yellow());
  const RasterImage& img = Frame();
  Color32 yellow = Color::Yellow().ToColor32();
  EXPECT_EQ(img.AtScreen(100, 100), yellow);
  EXPECT_EQ(img.AtScreen(30, 108), yellow);
  EXPECT_EQ(img.AtScreen(100, 112), (Color32{26, 51, 77, 255}));
  EXPECT_EQ(img.AtScreen(5, 100), (Color32{26, 51, 77, 255}));
  // Local space follows the object.
  line->useWorldSpace = false;
  go->transform()->SetPosition({0, 0.5f, 0});
  EXPECT_EQ(Frame().AtScreen(100, 150), yellow);
}

TEST_F(SceneRender, ContributorsDrawAboveTheSceneInKeyOrder) {
  // Half size 1 fills the screen, so a contributor has to draw over it to be seen.
  Quad({0, 0, 0}, 1, Color::Red());
  std::vector<int> calls;
  auto& rs = RenderService::Get();
  // Corners are given in screen pixels, not world units. Both contributors use the same layer and
  // order, so the one called later ends up on top.
  auto full = [](Color c) {
    return [c](DrawList& list) {
      Vector2 corners[4] = {{0, 0}, {0, 200}, {200, 200}, {200, 0}};
      list.AddQuad(corners, c, RenderService::kContributorLayer, 0);
    };
  };
  int late = 5;
  // The key can be a function, asked again for each frame, or a fixed number as in the next call.
  // Keys run in ascending order: 1 draws green first, then 5 covers it in blue.
  rs.AddContributor([&] { return int64_t(late); },
                    [&, f = full(Color::Blue())](DrawList& l) {
                      calls.push_back(5);
                      f(l);
                    });
  auto early = rs.AddContributor(1, [&, f = full(Color::Green())](DrawList& l) {
    calls.push_back(1);
    f(l);
  });
  EXPECT_EQ(Frame().AtScreen(100, 100), (Color32{0, 0, 255, 255}));
  EXPECT_EQ(calls, (std::vector<int>{1, 5}));
  // Now 0 comes before the fixed key 1, so green is drawn last and shows.
  late = 0;  // keys are read every frame
  calls.clear();
  EXPECT_EQ(Frame().AtScreen(100, 100), (Color32{0, 255, 0, 255}));
  EXPECT_EQ(calls, (std::vector<int>{5, 1}));
  rs.RemoveContributor(early);
  calls.clear();
  Frame();
  EXPECT_EQ(calls, (std::vector<int>{5}));
}

TEST_F(SceneRender, CamerasDrawInDepthOrderInsideTheirViewports) {
  auto* go = GameObject::Create("Top Camera");
  go->transform()->SetPosition({0, 0, -10});
  auto* top = go->AddComponent<Camera>();
  top->orthographic = true;
  // Above the main camera's depth, so it draws after it. Its viewport is the upper half, y 100 to
  // 200, and its clear must stay inside that, leaving the lower half in the main camera's colour.
  top->depth = 1;
  top->rect = {0, 0.5f, 1, 0.5f};
  top->backgroundColor = Color::White();
  const RasterImage& img = Frame();
  EXPECT_EQ(img.AtScreen(100, 150), (Color32{255, 255, 255, 255}));
  EXPECT_EQ(img.AtScreen(100, 50), (Color32{26, 51, 77, 255}));
}

// Sprites keep their world corners between frames: every change to what decides them, and every
// change to what is drawn, shows in the next frame's list.
TEST_F(SceneRender, EveryChangeToASpriteShowsInTheNextList) {
  SpriteRenderer* sr = Sprite("mover", {0, 0, 0}, 0.5f);
  // Steps one frame and looks the sprite up under either of the names it has in this test. The
  // pointer leads into that frame's list, so use it before the next call.
  auto item = [&]() -> const DrawItem* {
    eng.Step();
    for (const DrawItem& i : RenderService::Get().frame().items())
      if (i.sprite == "mover" || i.sprite == "pinned") return &i;
    return nullptr;
  };
  // Vertex 0 is the bottom-left corner in screen pixels. (-1, -1) stands for "not drawn" and
  // equals none of the expected corners.
  auto corner = [&]() {
    const DrawItem* i = item();
    return i ? i->vertices[0].position : Vector2(-1, -1);
  };
  // Centre 100 less half of 50 px.
  EXPECT_EQ(corner(), Vector2(75, 75));
  EXPECT_EQ(corner(), Vector2(75, 75));  // unchanged, from the kept corners
  sr->transform()->SetPosition({0.5f, 0, 0});
  EXPECT_EQ(corner(), Vector2(125, 75));
  auto* parent = GameObject::Create("Parent");
  sr->transform()->SetParent(parent->transform(), true);
  EXPECT_EQ(corner(), Vector2(125, 75));
  parent->transform()->SetPosition({0, 0.5f, 0});  // only an ancestor moves
  EXPECT_EQ(corner(), Vector2(125, 125));
  // The local offset (0.5, 0) doubles to (1, 0), and the parent's own (0, 0.5) is added unscaled.
  // The centre is then pixel (200, 150) and the half size 50 px.
  parent->transform()->SetLocalScale({2, 2, 2});
  EXPECT_EQ(corner(), Vector2(150, 100));  // centre (1, 0.5), half size 0.5
  parent->transform()->SetLocalScale({1, 1, 1});
  // The centre is back at pixel (150, 150), and size 1 puts the corner 50 px below and left of it.
  sr->SetSize({1, 1});
  EXPECT_EQ(corner(), Vector2(100, 100));
  sr->SetSprite(std::make_shared<engine::Sprite>("pinned", "Test", Rect{0, 0, 100, 100}, Vector2(0, 0)));
  sr->SetSize({1, 1});
  const DrawItem* pinned = item();
  ASSERT_NE(pinned, nullptr);
  EXPECT_EQ(pinned->sprite, "pinned");
  EXPECT_EQ(pinned->vertices[0].position, Vector2(150, 150));  // the pivot at the bottom-left
  sr->color = Color::Red();
  ASSERT_NE(item(), nullptr);
  EXPECT_EQ(item()->vertices[2].color, Color::Red());
  // Three separate switches hide the sprite: its own object, its parent's and the component's.
  // Each is turned back on before the next, so one cannot hide the effect of another.
  sr->gameObject()->SetActive(false);
  EXPECT_EQ(item(), nullptr);
  sr->gameObject()->SetActive(true);
  EXPECT_NE(item(), nullptr);
  parent->SetActive(false);
  EXPECT_EQ(item(), nullptr);
  parent->SetActive(true);
  sr->SetEnabled(false);
  EXPECT_EQ(item(), nullptr);
  sr->SetEnabled(true);
  EXPECT_NE(item(), nullptr);
  // The sorting layer by name, and the list of layers, as they change.
  Sprite("other", {0, 0, 0}, 1, 5);
  // The list runs from back to front, so true means the mover is drawn beneath the other sprite.
  auto moverFirst = [&]() {
    eng.Step();
    for (const DrawItem& i : RenderService::Get().frame().items()) {
      if (i.sprite == "pinned") return true;
      if (i.sprite == "other") return false;
    }
    ADD_FAILURE() << "neither sprite drawn";
    return false;
  };
  // Both are on "Default", where the mover's order 0 comes before 5.
  EXPECT_TRUE(moverFirst());
  RenderService::SetSortingLayers({"Default", "Foreground"});
  sr->sortingLayerName = "Foreground";
  EXPECT_FALSE(moverFirst());
  // Only the list changes here; the sprite keeps its layer name. Its place must therefore follow
  // from the current list, not from an index worked out when the name was set.
  RenderService::SetSortingLayers({"Foreground", "Default"});
  EXPECT_TRUE(moverFirst());
  RenderService::SetSortingLayers({"Default"});
  GameObject::DestroyImmediate(sr->gameObject());
  EXPECT_EQ(item(), nullptr);
}

}  // namespace

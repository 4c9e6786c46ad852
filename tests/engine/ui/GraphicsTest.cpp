#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/render/DrawList.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasManager.h"
#include "engine/ui/IMeshModifier.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

using namespace engine;
using uitest::UiTestScene;

namespace {

// Stays at zero for a mesh without triangles, which is what the empty fill case expects.
struct AreaCentroid {
  float area = 0;
  Vector2 centroid{0, 0};
};

// Weights each triangle's centre by its area, so the result does not depend on how a shape is cut
// up. Areas 1 and 3 with centres at x = 0 and x = 4 give (0 x 1 + 4 x 3) / 4 = 3. Overlapping
// triangles count twice, so an overlap shows as too large an area.
AreaCentroid Measure(const VertexHelper& vh) {
  AreaCentroid r;
  const auto& v = vh.vertices();
  const auto& ix = vh.indices();
  // The sum stands on the left because size() is unsigned: size() - 2 would wrap round for an
  // empty index list.
  for (size_t i = 0; i + 2 < ix.size(); i += 3) {
    Vector2 a(v[ix[i]].position), b(v[ix[i + 1]].position), c(v[ix[i + 2]].position);
    // Half the cross product of two edges; the absolute value lets either winding count as
    // positive.
    float area = std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    r.area += area;
    r.centroid += (a + b + c) / 3.0f * area;
  }
  // Without the guard an empty mesh would divide 0 by 0, and the NaN would fail the comparisons.
  if (r.area > 0) r.centroid /= r.area;
  return r;
}

// The area tells how much is filled and the centroid tells where. A quarter filled from the left
// and a quarter from the right both measure 2500, and only the centroid's x, -37.5 or 37.5, tells
// them apart. One image serves all cases, so each case has to set all four fill properties.
TEST(ImageFill, FilledRegionByMethodOriginAndDirection) {
  UiTestScene ui;
  RectTransform* rt = ui.Rect("Img", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100});  // -50..50
  auto* img = rt->gameObject()->AddComponent<Image>();
  img->SetType(Image::Type::Filled);
  struct Case {
    const char* name;
    Image::FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    float area;
    Vector2 centroid;
  };
  using M = Image::FillMethod;
  // Radial fills go by angle, not by area, so the almost full case is not 0.999 x 10000 = 9990.
  // The missing 0.36 degrees is a thin triangle from the centre to the bottom edge, 50 x 50 x
  // tan(0.36) / 2 = 7.9, which leaves 9992.1. Half of the radial 90 fill is the triangle (-50,
  // -50), (-50, 50), (50, 50), with its centre at (-50/3, 50/3).
  const Case cases[] = {
      {"horizontal from left", M::Horizontal, 0, true, 0.25f, 2500, {-37.5f, 0}},
      {"horizontal from right", M::Horizontal, 1, true, 0.25f, 2500, {37.5f, 0}},
      {"vertical from top", M::Vertical, 1, true, 0.5f, 5000, {0, 25}},
      {"radial 360 bottom clockwise", M::Radial360, 0, true, 0.25f, 2500, {-25, -25}},
      {"radial 360 bottom counter-clockwise", M::Radial360, 0, false, 0.25f, 2500, {25, -25}},
      {"radial 360 top half", M::Radial360, 2, true, 0.5f, 5000, {25, 0}},
      {"radial 360 almost full", M::Radial360, 0, true, 0.999f, 9992.1f, {0, 0}},  // a 0.36 degree sliver short
      {"radial 180 bottom", M::Radial180, 0, true, 0.5f, 5000, {-25, 0}},
      {"radial 90 bottom-left", M::Radial90, 0, true, 0.5f, 5000, {-50.0f / 3, 50.0f / 3}},
      {"empty", M::Radial360, 0, true, 0, 0, {0, 0}},
  };
  for (const Case& c : cases) {
    img->SetFillMethod(c.method);
    img->SetFillOrigin(c.origin);
    img->SetFillClockwise(c.clockwise);
    img->SetFillAmount(c.amount);
    VertexHelper vh;
    img->BuildMesh(vh);
    AreaCentroid m = Measure(vh);
    EXPECT_NEAR(m.area, c.area, 1.0f) << c.name;
    EXPECT_NEAR(m.centroid.x, c.centroid.x, 0.6f) << c.name;
    EXPECT_NEAR(m.centroid.y, c.centroid.y, 0.6f) << c.name;
    for (const UIVertex& v : vh.vertices()) {  // never outside the rectangle
      EXPECT_LE(std::fabs(v.position.x), 50.001f) << c.name;
      EXPECT_LE(std::fabs(v.position.y), 50.001f) << c.name;
    }
  }
  // An amount above 1 is clamped when it is set, so the getter gives the limit back.
  img->SetFillAmount(1.5f);
  EXPECT_FLOAT_EQ(img->fillAmount(), 1);
}

// At 200 pixels per unit the 64 x 32 sprite comes out at half its pixel size, 32 x 16.
TEST(ImageSize, NativeSizeFollowsPixelsPerUnitAndAspectIsKept) {
  UiTestScene ui;
  RectTransform* rt = ui.Rect("Img", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10});
  auto* img = rt->gameObject()->AddComponent<Image>();
  SpriteInfo s;
  s.name = "Atlas/icon";
  s.size = {64, 32};
  s.pixelsPerUnit = 200;
  img->SetSprite(s);
  img->SetNativeSize();
  EXPECT_FLOAT_EQ(rt->rect().width, 32);
  EXPECT_FLOAT_EQ(rt->rect().height, 16);

  // Stretched over this square the image would measure 10000. At 2:1 it keeps the full width and
  // half the height, with 25 units free above and below.
  rt->SetSizeDelta({100, 100});
  img->SetPreserveAspect(true);
  VertexHelper vh;
  img->BuildMesh(vh);
  AreaCentroid m = Measure(vh);
  EXPECT_NEAR(m.area, 100 * 50, 0.5f);  // 2:1 fitted into the square, centred
  EXPECT_NEAR(m.centroid.y, 0, 0.01f);
}

// The mesh holds four vertices for every character of the raw text, tags included, so a vertex is
// found from the character's place in the raw string and not in the visible text.
TEST(TextLabel, RichTextColoursAndFourVerticesPerCharacter) {
  UiTestScene ui;
  RectTransform* rt = ui.Rect("Label", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 100});
  auto* t = rt->gameObject()->AddComponent<Text>();
  t->SetFontSize(20);
  const std::string raw = "Go <color=#FF0000>red</color>!";
  t->SetText(raw);
  EXPECT_EQ(t->PlainText(), "Go red!");
  VertexHelper vh;
  t->BuildMesh(vh);
  // The text is ASCII, so bytes equal characters: 3 + 15 + 3 + 8 + 1 = 30, or 120 vertices. The
  // check is fatal because the next lines index the vertices.
  ASSERT_EQ(vh.currentVertCount(), static_cast<int>(raw.size()) * 4);  // tags included
  // "Go " takes characters 0 to 2 and the opening tag 3 to 17, which puts the r at 18.
  EXPECT_EQ(vh.vertices()[18 * 4].color, Color(1, 0, 0, 1));           // the 'r' of red
  EXPECT_EQ(vh.vertices()[0].color, Color::White());
  // Tag characters collapse; visible ones advance left to right.
  EXPECT_EQ(vh.vertices()[3 * 4].position, vh.vertices()[3 * 4 + 1].position);
  EXPECT_LT(vh.vertices()[0].position.x, vh.vertices()[18 * 4].position.x);

  // Unknown tags stay as text; broken colour tags too.
  t->SetText("<u>x</u> <color=nope>y</color>");
  // The closing colour tag is still dropped, although its opening tag stays as text.
  EXPECT_EQ(t->PlainText(), "<u>x</u> <color=nope>y");

  t->SetText("a\xff\xc3");  // broken UTF-8: one replacement character per bad byte, no overrun
  // The helper is used again without being cleared; 12 is the count for this text alone, so
  // BuildMesh replaces what was there.
  t->BuildMesh(vh);
  EXPECT_EQ(vh.currentVertCount(), 12);

  t->SetText("你好");
  // Six bytes of UTF-8 but two characters, hence 8 vertices.
  t->BuildMesh(vh);
  EXPECT_EQ(vh.currentVertCount(), 8);
  EXPECT_FLOAT_EQ(t->preferredWidth(), 40);  // two wide characters of 1 em
  t->SetText("abc");
  // A narrow letter advances 11 at font size 20, which is 0.55 of the size.
  EXPECT_NEAR(t->preferredWidth(), 33, 1e-3f);

  rt->SetSizeDelta({50, 100});
  t->SetText("aaa bbb");  // wraps after the blank
  // "aaa" takes 33 of the 50 units and "bbb" needs 33 more, so the second word moves down. A line
  // is 1.2 x 20 = 24 high. The blank keeps its glyph, which makes index 4 the first b.
  EXPECT_NEAR(t->preferredHeight(), 2 * 24, 1e-3f);
  auto glyphs = t->Layout();
  EXPECT_EQ(glyphs[4].line, 1);
  EXPECT_EQ(glyphs[0].line, 0);
}

TEST(EmitUi, CanvasesInSortingOrderWithGroupAlphaClipAndScaledText) {
  UiTestScene ui({1080, 1920});  // scale 1.5
  // The upper form is made first, so creation order alone would draw it first; the sorting orders
  // 200 and 100 have to reverse that.
  Canvas* upper = ui.Form("Upper", 200);
  Canvas* lower = ui.Form("Lower", 100);
  auto* upperImg = ui.Rect("A", upper->transform(), {0, 0}, {0, 0}, {10, 10})->gameObject()->AddComponent<Image>();
  upperImg->SetSprite("Icons/star");
  ui.Rect("B", lower->transform(), {0, 0}, {0, 0}, {10, 10})->gameObject()->AddComponent<Image>();
  upper->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  // The mask spans 200 to 300 UI units on both axes, which is 300 to 450 pixels at scale 1.5. The
  // label fills it, so its right edge is at 450 too.
  RectTransform* view = ui.Rect("View", lower->transform(), {0, 0}, {0, 0}, {100, 100}, {200, 200}, {0, 0});
  view->gameObject()->AddComponent<RectMask2D>();
  auto* label = ui.Rect("Label", view, {0, 0}, {1, 1})->gameObject()->AddComponent<Text>();
  label->SetText("hi");
  label->SetFontSize(20);
  label->SetColor(Color::Red());
  auto* hidden = ui.Rect("Hidden", lower->transform(), {0, 0}, {0, 0}, {10, 10})->gameObject()->AddComponent<Image>();
  hidden->SetEnabled(false);

  DrawList list;
  EmitUi(list);
  // The disabled image adds no item and View has no graphic of its own, which leaves B, the label
  // and A. The references below hold only while the list is unchanged.
  ASSERT_EQ(list.items().size(), 3u);
  const DrawItem& b = list.items()[0];
  const DrawItem& text = list.items()[1];
  const DrawItem& a = list.items()[2];
  EXPECT_EQ(a.sprite, "Icons/star");
  EXPECT_TRUE(a.panel);
  EXPECT_FLOAT_EQ(a.vertices[0].color.a, 0.5f);
  EXPECT_FLOAT_EQ(b.vertices[0].color.a, 1);
  EXPECT_LT(b.order, text.order);
  EXPECT_LT(text.order, a.order);
  EXPECT_EQ(a.layer, CanvasManager::kUiLayer);
  EXPECT_EQ(text.kind, DrawItem::Kind::Text);
  EXPECT_EQ(text.text, "hi");
  EXPECT_FLOAT_EQ(text.fontSize, 30);
  EXPECT_EQ(text.textColor, Color::Red());
  EXPECT_NEAR(text.clipMin.x, 300, 0.01f);
  EXPECT_NEAR(text.clipMax.y, 450, 0.01f);
  EXPECT_NEAR(text.rectMax.x, 450, 0.01f);
}

TEST(EmitUi, TurnedTextKeepsItsOwnBoxAndTurnsWithItsItem) {
  // At this size one UI unit is one pixel, so the badge is 200 x 60 about (360, 640). Turned by
  // -90 degrees it covers 60 x 200 on screen, yet the item must keep the unturned box and carry
  // the turn in its angle.
  UiTestScene ui({720, 1280});
  RectTransform* badge = ui.Rect("Badge", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 60});
  auto* label = ui.Rect("Label", badge, {0, 0}, {1, 1})->gameObject()->AddComponent<Text>();
  label->SetText("Seat 2");
  label->SetFontSize(30);
  const float angles[] = {0, 180, 20, -90};
  for (float angle : angles) {
    badge->SetLocalEulerAngles({0, 0, angle});
    DrawList list;
    EmitUi(list);
    ASSERT_EQ(list.items().size(), 1u) << angle;
    const DrawItem& text = list.items()[0];
    float expected = angle > 180 ? angle - 360 : angle;
    // The remainder compares angles modulo 360, so 270 passes for -90.
    EXPECT_NEAR(std::remainder(text.angle - expected, 360.0f), 0, 0.01f) << angle;
    // The box is the label's own, about the badge's centre, whatever the turn.
    EXPECT_NEAR(text.rectMax.x - text.rectMin.x, 200, 0.01f) << angle;
    EXPECT_NEAR(text.rectMax.y - text.rectMin.y, 60, 0.01f) << angle;
    EXPECT_NEAR((text.rectMin.x + text.rectMax.x) / 2, 360, 0.01f) << angle;
    EXPECT_NEAR((text.rectMin.y + text.rectMax.y) / 2, 640, 0.01f) << angle;
  }
}

// Moves every vertex of the mesh beside it 5 units to the right.
class Nudge : public Behaviour, public IMeshModifier {
 public:
  // Takes each vertex out as a copy, shifts it and writes it back, so two enabled modifiers add up
  // to 10 units.
  void ModifyMesh(VertexHelper& vh) override {
    for (int i = 0; i < vh.currentVertCount(); ++i) {
      UIVertex v;
      vh.PopulateUIVertex(v, i);
      v.position.x += 5;
      vh.SetUIVertex(v, i);
    }
  }
};

// A graphic keeps the list of mesh modifiers beside it until its object's components change.
TEST(EmitUi, MeshModifiersAddedTurnedOffAndRemovedShowInTheNextList) {
  UiTestScene ui;
  auto* image =
      ui.Rect("Image", nullptr, {0, 0}, {0, 0}, {10, 10}, {100, 100}, {0, 0})->gameObject()->AddComponent<Image>();
  DrawList list;
  // Gives -1 when nothing was drawn, so that a missing item fails the comparison instead of
  // indexing an empty list.
  auto left = [&] {
    list.Clear();
    EmitUi(list);
    return list.items().empty() ? -1.0f : list.items()[0].vertices[0].position.x;
  };
  EXPECT_EQ(left(), 100);
  auto* nudge = image->gameObject()->AddComponent<Nudge>();
  EXPECT_EQ(left(), 105);
  // Switching off does not change the object's components, so the enabled state must count even
  // while the list of modifiers is kept.
  nudge->SetEnabled(false);
  EXPECT_EQ(left(), 100);
  nudge->SetEnabled(true);
  image->gameObject()->AddComponent<Nudge>();
  EXPECT_EQ(left(), 110);
  GameObject::Destroy(nudge);
  ui.eng.Step();  // removed at the end of the frame
  EXPECT_EQ(left(), 105);
}

// Labels keep their laid-out runs and graphics their world matrices between frames: every change
// shows in the next list.
TEST(EmitUi, EveryChangeToALabelOrItsCanvasShowsInTheNextList) {
  // Each change below is followed by a new list with no frame in between, so a stale run or matrix
  // would show as an old value.
  UiTestScene ui;  // 720 x 1280: one UI unit per pixel
  Canvas* form = ui.Form("Form", 10);
  RectTransform* panel = ui.Rect("Panel", form->transform(), {0, 0}, {0, 0}, {200, 100}, {100, 50}, {0, 0});
  auto* label = ui.FullRect("Label", panel)->gameObject()->AddComponent<Text>();
  label->SetText("hi");
  label->SetFontSize(20);
  DrawList list;
  // Returns copies, so earlier results can still be compared after the list is rebuilt.
  auto texts = [&] {
    list.Clear();
    EmitUi(list);
    std::vector<DrawItem> out;
    for (const DrawItem& i : list.items())
      if (i.kind == DrawItem::Kind::Text) out.push_back(i);
    return out;
  };
  // Uses EXPECT because a fatal ASSERT cannot stand in a lambda that returns a value; the default
  // item keeps the caller going after a failure.
  auto one = [&] {
    std::vector<DrawItem> t = texts();
    EXPECT_EQ(t.size(), 1u);
    return t.empty() ? DrawItem{} : t[0];
  };
  EXPECT_EQ(one().text, "hi");
  EXPECT_EQ(one().rectMin, Vector2(100, 50));  // again, from the kept runs
  label->SetText("ho");
  EXPECT_EQ(one().text, "ho");
  label->SetColor(Color::Blue());
  EXPECT_EQ(one().textColor, Color::Blue());
  label->SetFontSize(30);
  EXPECT_FLOAT_EQ(one().fontSize, 30);
  label->SetAlignment(TextAnchor::LowerRight);
  EXPECT_EQ(one().alignment, static_cast<int>(TextAnchor::LowerRight));
  panel->SetSizeDelta({300, 100});
  // The pivot is the lower-left corner, so growth moves only the far corner: 100 + 300 and 50 +
  // 100.
  EXPECT_EQ(one().rectMax, Vector2(400, 150));
  panel->SetAnchoredPosition({0, 0});  // the label's own transform stays; its parent moves
  EXPECT_EQ(one().rectMin, Vector2(0, 0));

  // A coloured word makes runs placed by the layout, which moves with the metrics.
  label->SetAlignment(TextAnchor::UpperLeft);
  label->SetText("ab <color=red>cd</color>");
  std::vector<DrawItem> runs = texts();
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[1].text, "cd");
  EXPECT_EQ(runs[1].textColor, Color::Red());
  // Every character now advances a full 30 units, so the three before "cd" push it further right.
  // The line still fits the 300 wide panel; a wrap would send "cd" back to the left edge.
  Text::SetMetrics({[](uint32_t, float size) { return size; }, 1.2f});
  std::vector<DrawItem> wider = texts();
  // The metrics are static and outlive the test, so they are reset before the ASSERT, which would
  // leave the test on failure.
  Text::SetMetrics({});
  ASSERT_EQ(wider.size(), 2u);
  EXPECT_GT(wider[1].rectMin.x, runs[1].rectMin.x);
  label->SetSupportRichText(false);
  EXPECT_EQ(one().text, "ab <color=red>cd</color>");

  // A label on the root canvas goes and comes with its canvas; the form sorts on its own.
  auto* rootLabel = ui.Rect("RootLabel", nullptr, {0, 0}, {0, 0}, {100, 40})->gameObject()->AddComponent<Text>();
  rootLabel->SetText("root");
  EXPECT_EQ(texts().size(), 2u);
  ui.canvas->SetEnabled(false);
  EXPECT_EQ(one().text, "ab <color=red>cd</color>");
  ui.canvas->SetEnabled(true);
  EXPECT_EQ(texts().size(), 2u);
  form->gameObject()->SetActive(false);
  EXPECT_EQ(one().text, "root");
  form->gameObject()->SetActive(true);
  // With the root label off, the form's label is hidden in two ways: by an inactive parent, then
  // by its own enabled flag.
  rootLabel->SetEnabled(false);
  panel->gameObject()->SetActive(false);
  EXPECT_TRUE(texts().empty());
  panel->gameObject()->SetActive(true);
  label->SetEnabled(false);
  EXPECT_TRUE(texts().empty());
}

}  // namespace

namespace {

// A camera stand-in for world-space canvases: screen = world x 2 + (100, 50).
struct FakeCameraBridge {
  // The two functions must stay each other's inverse, or taps would land away from what is drawn.
  // Screen (150, 100) becomes ((150 - 100) / 2, (100 - 50) / 2) = (25, 25), with the ray running
  // from z = -1000 towards positive z.
  FakeCameraBridge() {
    UiCameraBridge::Install(
        [](const Camera*, const Vector2& s, Vector3& origin, Vector3& dir) {
          origin = {(s.x - 100) / 2, (s.y - 50) / 2, -1000};
          dir = {0, 0, 1};
          return true;
        },
        [](const Camera*, const Vector3& w) { return Vector3(w.x * 2 + 100, w.y * 2 + 50, w.z); });
  }
  ~FakeCameraBridge() { UiCameraBridge::Uninstall(); }
};

TEST(WorldSpaceCanvas, DrawnThroughTheCameraBelowOverlaysAndHitThroughIt) {
  // Declared before the scene and so destroyed after it, which keeps the mapping installed for the
  // scene's whole life.
  FakeCameraBridge bridge;
  UiTestScene ui;  // an overlay canvas with one image
  ui.Rect("OverlayImg", nullptr, {0, 0}, {0, 0}, {10, 10})->gameObject()->AddComponent<Image>();
  GameObject* go = GameObject::Create("WorldCanvas", RectTransform::Make());
  auto* wc = go->AddComponent<Canvas>();
  wc->SetRenderMode(RenderMode::WorldSpace);
  wc->SetWorldCamera(reinterpret_cast<Camera*>(&bridge));  // any non-null camera
  go->AddComponent<GraphicRaycaster>();
  RectTransform::Of(go)->SetSizeDelta({100, 100});
  RectTransform::Of(go)->SetLocalScale({1, 1, 1});
  RectTransform::Of(go)->SetAnchoredPosition({0, 0});  // it covered the screen until made world-space
  int clicks = 0;
  ui.AddButton(ui.Rect("Btn", go->transform(), {0, 0}, {1, 1}), &clicks);

  DrawList list;
  EmitUi(list);
  ASSERT_EQ(list.items().size(), 2u);
  const DrawItem& world = list.items()[0];  // world-space first
  // The canvas spans -50 to 50 about the origin. Its lower-left corner maps to -50 x 2 + 100 = 0
  // and -50 x 2 + 50 = -50, the opposite one to (200, 150).
  EXPECT_EQ(world.vertices[0].position, Vector2(0, -50));
  EXPECT_EQ(world.vertices[2].position, Vector2(200, 150));

  ui.Tap({150, 100});  // world (25, 25)
  EXPECT_EQ(clicks, 1);
  ui.Tap({300, 50});  // world (100, 0): outside
  EXPECT_EQ(clicks, 1);
}

}  // namespace

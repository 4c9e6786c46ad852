// The rich-text label: links' output text and vertex ranges, wrapped links' boxes and clicks, and
// the inline images' pool and sprites.
#include "framework/ui/LinkImageText.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiTestScene.h"
#include "engine/ui/VertexHelper.h"

namespace {

using namespace engine;
using uitest::UiTestScene;

// Feeds markup through the rich-text label and checks what building its mesh leaves behind: plain
// text, link ranges and boxes, and pooled images. Label owns the scene, so the component pointers
// live as long as it does. Set must run before a test reads links or images, because it assigns
// the text and then builds the mesh at once instead of waiting for a frame.
struct Label {
  explicit Label(Vector2 size = {400, 100}) {
    rt = scene.Rect("Label", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, size);
    text = rt->gameObject()->AddComponent<Vorn::LinkImageText>();
    text->SetFontSize(20);
    text->SetSupportRichText(true);
  }
  void Set(const std::string& s) {
    text->SetText(s);
    // The vertices are dropped; the tests read only what the label itself recorded while building
    // them.
    VertexHelper vh;
    text->BuildMesh(vh);
  }
  UiTestScene scene;
  RectTransform* rt;
  Vorn::LinkImageText* text;
};

TEST(LinkImageTextTest, AnAnchorLeavesItsTextAndOneLinkWithItsVertexRange) {
  Label l;
  l.Set("Go <a href=shop>here</a>!");
  EXPECT_EQ(l.text->outputText(), "Go here!");
  ASSERT_EQ(l.text->hrefInfos().size(), 1u);
  EXPECT_EQ(l.text->hrefInfos()[0].name, "shop");
  // Four vertices per output character and an inclusive end: "here" is characters 3 to 6, so 3 x 4
  // = 12 and 6 x 4 + 3 = 27. The tag's own characters take no part.
  EXPECT_EQ(l.text->hrefInfos()[0].startIndex, 12);
  EXPECT_EQ(l.text->hrefInfos()[0].endIndex, 27);
  EXPECT_EQ(l.text->hrefInfos()[0].boxes.size(), 1u);
}

TEST(LinkImageTextTest, AWrappedLinkHasTwoBoxesAndAClickOnEitherRaisesItOnce) {
  Label l({120, 200});  // about ten characters a line
  l.Set("See <a href=rules>the whole rules</a> now");
  const auto& link = l.text->hrefInfos().at(0);
  ASSERT_EQ(link.boxes.size(), 2u);
  std::vector<std::string> clicks;
  l.text->onHrefClick().AddListener([&](const std::string& target) { clicks.push_back(target); });
  for (const Rect& box : link.boxes) {
    PointerEventData e;
    // The box's centre, from local space (origin at the centred label) to the screen.
    e.position = Vector2(360, 640) + box.center();
    l.text->OnPointerClick(e);
  }
  EXPECT_EQ(clicks, (std::vector<std::string>{"rules", "rules"}));
  PointerEventData outside;
  outside.position = {10, 10};
  l.text->OnPointerClick(outside);
  EXPECT_EQ(clicks.size(), 2u);
}

TEST(LinkImageTextTest, InlineImagesArePooledAndReloadOnlyWhenTheirSpriteChanges) {
  int loads = 0;
  Vorn::LinkImageText::funLoadSprite = [&](const std::string& name, SpriteInfo& sprite) {
    ++loads;
    sprite.name = name;
    return true;
  };
  Label l;
  const std::string coin = "<quad name=coin size=24 width=1 />";
  l.Set("A" + coin + "B" + coin + "C" + coin);
  // Asserted, not expected, since the lines below index the images.
  ASSERT_EQ(l.text->images().size(), 3u);
  EXPECT_EQ(loads, 3);
  EXPECT_FLOAT_EQ(l.text->images()[0]->rectTransform()->sizeDelta().x, 24);
  const float first = l.text->images()[0]->rectTransform()->anchoredPosition().x;
  const float second = l.text->images()[1]->rectTransform()->anchoredPosition().x;
  EXPECT_GT(second - first, 24) << "each image keeps its width of the line";
  l.Set("A" + coin + "B" + coin + "C" + coin + "!");
  EXPECT_EQ(loads, 3) << "the same sprite names reuse the loaded sprites";
  // Image 0 changes from coin to gem, which costs one load. Images 1 and 2 stay in the pool,
  // disabled, so their indices remain valid.
  l.Set("<quad name=gem size=30 width=1 /> only");
  EXPECT_EQ(loads, 4);
  EXPECT_TRUE(l.text->images()[0]->enabled());
  EXPECT_FALSE(l.text->images()[1]->enabled());
  EXPECT_FALSE(l.text->images()[2]->enabled());
  // The loader is static and captures this test's local counter by reference, so it must not
  // outlive the test.
  Vorn::LinkImageText::funLoadSprite = nullptr;
}

}  // namespace

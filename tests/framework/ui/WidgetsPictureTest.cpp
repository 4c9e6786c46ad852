// One form holding a scroll list, a card view and an outlined rich text, drawn by the software
// renderer: the picture shows them where the layout puts them (build/widgets-form.png).
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/Screenshot.h"
#include "engine/render/Material.h"
#include "engine/render/RenderService.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestScene.h"
#include "framework/ui/CardView.h"
#include "framework/ui/LinkImageText.h"
#include "framework/ui/ScrollList.h"
#include "framework/ui/UiEffects.h"

namespace {

using namespace engine;
using uitest::UiTestScene;

// Whether a pixel shows a colour (panels are shaded, so within a margin).
bool Shows(const Color32& pixel, const Color& c, int margin = 40) {
  return std::abs(pixel.r - c.r * 255) < margin && std::abs(pixel.g - c.g * 255) < margin &&
         std::abs(pixel.b - c.b * 255) < margin;
}

TEST(WidgetsPictureTest, AFormShowsTheListsCellsTheCardsSpreadAndTheOutlinedLink) {
  UiTestScene scene;
  const Color cellColor{0.2f, 0.5f, 0.9f, 1}, cardColor{0.95f, 0.6f, 0.1f, 1};

  // The scroll list: a 600 x 400 view at the top, cells 280 x 100 two to a line.
  RectTransform* listRt = scene.Rect("List", nullptr, {0.5f, 1}, {0.5f, 1}, {600, 400}, {0, -250});
  auto* scroll = listRt->gameObject()->AddComponent<ScrollRect>();
  RectTransform* viewport = scene.FullRect("Viewport", listRt);
  viewport->gameObject()->AddComponent<RectMask2D>();
  RectTransform* content = scene.Rect("Content", viewport, {0, 1}, {0, 1});
  scroll->SetViewport(viewport);
  scroll->SetContent(content);
  RectTransform* cell = scene.Rect("Cell", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {280, 100});
  cell->gameObject()->AddComponent<Image>()->SetColor(cellColor);
  auto* list = listRt->gameObject()->AddComponent<Vorn::UI::ScrollList>();
  list->item = cell->gameObject();
  list->maxPerLine = 2;
  list->rowSpace = 20;
  list->SetChildCountProperty(30);
  scene.eng.Step();
  cell->gameObject()->SetActive(false);

  // The card view in the middle: five cards 140 x 200, 130 apart.
  RectTransform* cardTemplate = scene.Rect("Card", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {140, 200});
  cardTemplate->gameObject()->AddComponent<Image>()->SetColor(cardColor);
  auto* cards = scene.Rect("Cards", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {720, 260}, {0, -150})
                    ->gameObject()
                    ->AddComponent<Vorn::UI::VornCardView>();
  cards->templateObject = cardTemplate->gameObject();
  cards->Awake();
  cards->m_IsScale = true;
  cards->offset = {130, 0};
  scene.eng.Step();
  cards->ClearToCache();
  for (int i = 1; i <= 5; ++i) cards->Spawn(std::to_string(i));
  cards->current = 2;
  cards->Refresh(false, true);

  // The rich text at the bottom, outlined in black on a grey panel.
  scene.Rect("Panel", nullptr, {0.5f, 0}, {0.5f, 0}, {680, 160}, {0, 200})
      ->gameObject()
      ->AddComponent<Image>()
      ->SetColor({0.55f, 0.55f, 0.6f, 1});
  RectTransform* labelRt = scene.Rect("Rules", nullptr, {0.5f, 0}, {0.5f, 0}, {640, 120}, {0, 200});
  auto* label = labelRt->gameObject()->AddComponent<Vorn::LinkImageText>();
  label->SetFontSize(48);
  label->SetSupportRichText(true);
  label->SetColor(Color::White());
  auto* outline = labelRt->gameObject()->AddComponent<Vorn::TextOutline>();
  outline->OutlineMat = std::make_shared<Material>("UI/Outline");
  outline->OutlineColor = {0, 0, 0, 1};
  outline->OutlineWidth = 3;
  outline->SetParams();
  label->SetText("Read the <a href=rules>rules</a>!");
  scene.eng.Step();

  ASSERT_TRUE(Screenshot::Write("widgets-form.png"));
  const RasterImage& picture = RenderService::Get().RenderImage();
  // Two cells side by side on the list's first line (the list's top-left corner at (60, 1230)),
  // and nothing of the list below its view (it ends at y 830).
  EXPECT_TRUE(Shows(picture.AtScreen(60 + 140, 1230 - 50), cellColor));
  EXPECT_TRUE(Shows(picture.AtScreen(60 + 600 - 140, 1230 - 50), cellColor));
  EXPECT_FALSE(Shows(picture.AtScreen(60 + 140, 810), cellColor)) << "the list is clipped to its view";
  // The focus card at the centre, full size and opaque; the far card 260 to the right, faded.
  EXPECT_TRUE(Shows(picture.AtScreen(360, 490 + 90), cardColor));
  EXPECT_TRUE(Shows(picture.AtScreen(360, 490 - 90), cardColor));
  EXPECT_FALSE(Shows(picture.AtScreen(360 + 260, 490), cardColor)) << "faded to half";
  EXPECT_TRUE(Shows(picture.AtScreen(360 + 260, 490),
                    Color{cardColor.r * 0.5f, cardColor.g * 0.5f, cardColor.b * 0.5f, 1}, 60));
  // The outline: black pixels beside white text in the label's band.
  int black = 0, white = 0;
  for (int y = 140; y < 260; ++y)
    for (int x = 40; x < 680; ++x) {
      const Color32 c = picture.AtScreen(x, y);
      black += c.r < 20 && c.g < 20 && c.b < 20;
      white += c.r > 235 && c.g > 235 && c.b > 235;
    }
  EXPECT_GT(white, 200);
  EXPECT_GT(black, white / 2) << "the outline surrounds the letters";
}

}  // namespace

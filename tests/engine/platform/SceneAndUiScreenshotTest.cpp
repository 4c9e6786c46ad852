#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/PngCodec.h"
#include "engine/platform/Screenshot.h"
#include "engine/render/Camera.h"
#include "engine/render/PanelStyle.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// A sprite in the scene, and a form with a button and its caption over it: the screenshot shows
// all three, the UI on top.
TEST(SceneAndUiScreenshot, ShowsSpritesButtonAndText) {
  Engine eng;
  Input::Get().SetScreenSize({360, 640});
  auto* camObj = GameObject::Create("Main Camera");
  camObj->SetTag("MainCamera");
  camObj->transform()->SetPosition({0, 10, 0});
  camObj->transform()->SetEulerAngles({90, 0, 0});
  auto* cam = camObj->AddComponent<Camera>();
  cam->orthographic = true;
  cam->orthographicSize = 3.2f;  // 100 px per unit
  cam->backgroundColor = Color::Black();
  auto* card = GameObject::Create("Card");
  card->transform()->SetEulerAngles({90, 0, 0});
  card->transform()->SetPosition({0, 0, 1.5f});  // screen (180, 470)
  card->AddComponent<SpriteRenderer>()->SetSprite(
      std::make_shared<Sprite>("menorycards_2", "MenoryCards", Rect{0, 0, 120, 120}));

  GameObject* canvasObj = GameObject::Create("Canvas", RectTransform::Make());
  canvasObj->AddComponent<CanvasScaler>();
  canvasObj->AddComponent<Canvas>();
  canvasObj->AddComponent<GraphicRaycaster>();
  RectTransform* btn = RectTransform::CreateObject("StartBtn", canvasObj->transform());
  btn->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  btn->SetSizeDelta({400, 160});  // reference units: half on a 360-wide screen
  btn->SetAnchoredPosition({0, -300});
  auto* img = btn->gameObject()->AddComponent<Image>();
  img->SetSprite("btn_start");
  btn->gameObject()->AddComponent<Button>();
  RectTransform* caption = RectTransform::CreateObject("Caption", btn);
  caption->SetAnchors({0, 0}, {1, 1});
  caption->SetSizeDelta({0, 0});
  auto* text = caption->gameObject()->AddComponent<Text>();
  text->SetText("PLAY");
  text->SetFontSize(60);
  text->SetAlignment(TextAnchor::MiddleCenter);
  text->SetColor(Color::Green());

  eng.StepFrames(2);
  auto path =
      (std::filesystem::temp_directory_path() / ("vorn_scene_ui_" + std::to_string(::getpid()) + ".png")).string();
  ASSERT_TRUE(Screenshot::Write(path));
  auto shot = PngCodec::ReadFile(path);
  std::filesystem::remove(path);
  ASSERT_TRUE(shot);
  ASSERT_EQ(shot->width(), 360);
  EXPECT_EQ(shot->AtScreen(5, 5), (Color32{0, 0, 0, 255}));
  // The card: 120 px around (180, 470).
  EXPECT_EQ(shot->AtScreen(220, 430), SoftwareRenderer::SpriteColor("menorycards_2"));
  // The button: a panel of 200 x 80 px around (180, 320 - 150) in its palette colour beside the
  // caption, lighter at the top than at the bottom, its corners rounded off.
  Color32 base = PanelStyle::ColorOf("btn_start"), mid = shot->AtScreen(260, 170);
  EXPECT_NEAR(mid.r, base.r, 2);
  EXPECT_NEAR(mid.g, base.g, 2);
  EXPECT_NEAR(mid.b, base.b, 2);
  auto sum = [](Color32 c) { return c.r + c.g + c.b; };
  EXPECT_GT(sum(shot->AtScreen(260, 200)), sum(shot->AtScreen(260, 140)));
  EXPECT_EQ(shot->AtScreen(81, 131), (Color32{0, 0, 0, 255}));
  // The caption's green glyphs inside the button only.
  int inside = 0, outside = 0;
  for (int y = 0; y < 640; ++y)
    for (int x = 0; x < 360; ++x) {
      Color32 c = shot->AtScreen(x, y);
      if (c.g > 200 && c.r < 80 && c.b < 80) (std::abs(x - 180) < 100 && std::abs(y - 170) < 40 ? inside : outside)++;
    }
  EXPECT_GT(inside, 50);
  EXPECT_EQ(outside, 0);
}

}  // namespace

/*
 * Checks how emoji and shape descriptions become textures, how an atlas file attaches them to its
 * sprites, and how they reach the screen. The first tests call the parsing and drawing functions
 * directly. The rest share a fixture that writes a small atlas into a temporary data root, loads
 * it through the process-wide registries and steps an engine so that the load completes. Checks on
 * emoji pixels run only where the emoji font can be opened.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/AtlasRegistry.h"
#include "engine/render/PictureMaker.h"
#include "engine/render/RenderService.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

bool EmojiFontThere() { return std::ifstream(PictureMaker::EmojiFontPath()).good(); }

TEST(SpritePicture, CodePointListsAndShapeNames) {
  struct Case {
    const char* text;
    std::optional<std::string> utf8;
  };
  // Lists may be split by spaces or hyphens, with either letter case and an optional U+. Each code
  // point becomes UTF-8: 1F920 splits into the bits 000, 011111, 100100 and 100000, giving F0 9F
  // A4 A0. One bad part rejects the whole text.
  const Case cases[] = {
      {"1F920", "\xF0\x9F\xA4\xA0"},
      {"U+2B50", "\xE2\xAD\x90"},
      {"0034 FE0F 20E3", "4\xEF\xB8\x8F\xE2\x83\xA3"},
      {"1f3c3-200d", "\xF0\x9F\x8F\x83\xE2\x80\x8D"},
      {"", std::nullopt},
      {"cowboy", std::nullopt},
      {"110000", std::nullopt},  // past the last code point
      {"D800", std::nullopt},    // a surrogate
      {"1F920x", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(SpritePicture::EmojiFromCodePoints(c.text), c.utf8) << c.text;
  EXPECT_EQ(SpritePicture::ShapeFromName("star"), SpritePicture::Shape::Star);
  // Shape names are case-sensitive.
  EXPECT_EQ(SpritePicture::ShapeFromName("Star"), std::nullopt);
}

TEST(SpritePicture, ShapesFillTheirOutlineInTheTint) {
  SpritePicture disc;
  disc.shape = SpritePicture::Shape::Disc;
  disc.tint = Color(1, 0, 0, 1);
  auto tex = PictureMaker::Make(disc, 40, 40);
  ASSERT_NE(tex, nullptr);
  EXPECT_EQ(tex->width(), 40);
  // Pixels lie row by row, so (x, y) is at y * 40 + x: the centre is (20, 20), and the rim sample
  // (1, 20) sits just inside the disc's left edge.
  Color32 centre = tex->uploaded()[20 * 40 + 20], corner = tex->uploaded()[0], rim = tex->uploaded()[20 * 40 + 1];
  EXPECT_GT(centre.r, 200);
  EXPECT_LT(centre.g, 20);
  EXPECT_EQ(corner.a, 0);
  EXPECT_LT(rim.r, centre.r);  // the outline is darker
  // A default picture describes nothing to draw, so no texture is made.
  EXPECT_EQ(PictureMaker::Make(SpritePicture{}, 40, 40), nullptr);
}

// The data root belongs to a singleton, so it is swapped for each test and put back afterwards.
// The process id in the directory name keeps test processes running at the same time apart.
class PictureAtlas : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("vorn_pictures_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_ / "Modules/Duel/Atlas");
    // The temporary stream closes at the end of this statement, so the file is complete before
    // anything loads it. "old" uses the bare size form; the other entries use the object form.
    std::ofstream(dir_ / "Modules/Duel/Atlas/Duel.atlas") << R"({"sprites": {
      "old": [30, 20],
      "hat": {"size": [64, 64], "emoji": "1F920"},
      "dot": {"size": [16, 16], "shape": "disc", "tint": "#00FF00"},
      "badEmoji": {"size": [16, 16], "emoji": "hat"},
      "badShape": {"size": [16, 16], "shape": "blob", "tint": "green"}
    }})";
    oldRoot_ = AssetRegistry::Get().dataRoot();
    AssetRegistry::Get().SetDataRoot(dir_.string());
  }
  void TearDown() override {
    AssetRegistry::Get().SetDataRoot(oldRoot_);
    std::filesystem::remove_all(dir_);
    Log::ResetCounts();
  }
  // Returns null if the callback has not delivered the atlas by the end of one step. The asset
  // path's part from "Modules" on matches the file under the temporary root.
  std::shared_ptr<SpriteAtlas> LoadDuel(Engine& eng) {
    std::shared_ptr<SpriteAtlas> atlas;
    AtlasRegistry::Get().Load("Duel", "Assets/GameMain/VResources/Modules/Duel/Atlas/Duel.atlas",
                              [&](std::shared_ptr<SpriteAtlas> a, const std::string&) { atlas = a; });
    eng.Step();
    return atlas;
  }
  std::filesystem::path dir_;
  std::string oldRoot_;
};

TEST_F(PictureAtlas, EntriesOldAndNewReadAndBadPicturesFallBackToPlaceholders) {
  Engine eng;
  Log::ResetCounts();
  std::vector<std::string> warnings;
  // Subscribed before the load to catch its warnings, and unsubscribed before the first assertion
  // that can return early, since the handler refers to a local vector.
  int sub = Log::Subscribe([&](LogLevel level, const std::string& m, const std::string&) {
    if (level == LogLevel::Warning) warnings.push_back(m);
  });
  auto atlas = LoadDuel(eng);
  Log::Unsubscribe(sub);
  ASSERT_NE(atlas, nullptr);
  EXPECT_EQ(atlas->spriteCount(), 5);
  auto old = atlas->GetSprite("old");
  EXPECT_FLOAT_EQ(old->rect().width, 30);
  EXPECT_FALSE(old->hasPicture());
  auto dot = atlas->GetSprite("dot");
  ASSERT_TRUE(dot->hasPicture());
  EXPECT_EQ(dot->texture()->width(), 16);  // the picture covers the sprite's rectangle
  EXPECT_GT(dot->texture()->uploaded()[8 * 16 + 8].g, 200);
  if (EmojiFontThere()) {
    auto hat = atlas->GetSprite("hat");
    ASSERT_TRUE(hat->hasPicture());
    Color32 c = hat->texture()->uploaded()[32 * 64 + 32];
    EXPECT_GT(c.a, 200);
    // Equal channels would mean a grey glyph.
    EXPECT_FALSE(c.r == c.g && c.g == c.b);  // in colour
  }
  // Bad picture members are reported and the sprites stay, as placeholders.
  EXPECT_FALSE(atlas->GetSprite("badEmoji")->hasPicture());
  EXPECT_FALSE(atlas->GetSprite("badShape")->hasPicture());
  // badShape accounts for two of these, as its shape and its tint are reported separately.
  // Stopping here on a mismatch also protects the index below.
  ASSERT_EQ(warnings.size(), 3u);  // the emoji, the shape and the tint
  EXPECT_NE(warnings[0].find("badEmoji"), std::string::npos);
  EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(PictureAtlas, PicturesAreFoundByQualifiedOrBareNameAndAnUnloadedAtlasIsAskedForOnce) {
  Engine eng;
  auto& reg = AtlasRegistry::Get();
  std::vector<std::string> asked;
  // The load started here finishes only in the later Step, which leaves a window for testing a
  // repeated lookup.
  reg.SetRequestHandler([&](const std::string& name, AtlasRegistry::AtlasCallback) {
    asked.push_back(name);
    reg.Load(name, "Assets/GameMain/VResources/Modules/" + name + "/Atlas/" + name + ".atlas", nullptr);
  });
  EXPECT_EQ(reg.FindPicture("Duel/dot"), nullptr);
  EXPECT_EQ(reg.FindPicture("Duel/dot"), nullptr);  // still loading: not asked again
  EXPECT_EQ(asked, std::vector<std::string>{"Duel"});
  eng.Step();
  auto dot = reg.FindPicture("Duel/dot");
  ASSERT_NE(dot, nullptr);
  EXPECT_EQ(reg.FindPicture("dot"), dot);
  // A sprite without a picture gives null, just like a missing one.
  EXPECT_EQ(reg.FindPicture("old"), nullptr);
  EXPECT_EQ(reg.FindPicture("Duel/missing"), nullptr);
  EXPECT_EQ(asked.size(), 1u);
}

TEST_F(PictureAtlas, AnImageNamedByAPicturedSpriteDrawsThePictureInItsProportions) {
  Engine eng;
  Input::Get().SetScreenSize({200, 100});
  RenderService::Get();
  LoadDuel(eng);
  GameObject* canvasObj = GameObject::Create("Canvas", RectTransform::Make());
  canvasObj->AddComponent<Canvas>();
  RectTransform* wide = RectTransform::CreateObject("Wide", canvasObj->transform());
  wide->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  // Centred on a 200 x 100 screen, this covers x 20 to 180 and y 30 to 70. The 16 x 16 picture is
  // limited by the height of 40, so it covers x 80 to 120; the sample at x 40 is inside the
  // rectangle but outside the picture.
  wide->SetSizeDelta({160, 40});
  wide->gameObject()->AddComponent<Image>()->SetSprite("Duel/dot");
  eng.StepFrames(2);
  const RasterImage& img = RenderService::Get().RenderImage();
  // The square picture 40 px wide in the middle; the rest of the wide rectangle shows nothing.
  Color32 centre = img.AtScreen(100, 50), side = img.AtScreen(40, 50);
  EXPECT_GT(centre.g, 200);
  EXPECT_LT(centre.r, 40);
  EXPECT_EQ(side, (Color32{0, 0, 0, 255}));
}

}  // namespace

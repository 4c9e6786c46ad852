/*
 * Drives UIUtils through requests that put atlas sprites on images and sprite renderers, and
 * checks its caches, its shared gray material and the way late atlas requests reach it. A test
 * typically issues a request, steps the engine two frames so that the pending atlas load can
 * answer, and then reads the component. The UIUtils caches and the atlas registry are
 * process-wide, so the fixture empties the UIUtils caches around each test, and load counts are
 * compared as differences from a baseline.
 */
#include "framework/UIUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "LogCapture.h"
#include "TempDir.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/AtlasRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/AssetUtility.h"
#include "framework/GameEntryBase.h"

namespace Vorn {
namespace {

// Provides a canvas and an "Icons" atlas with two sprites, "coin" and "gem", defined in the
// registry but not yet requested through UIUtils. The engine member is constructed before SetUp
// runs and outlives TearDown, so game objects can be created in both the fixture and the test
// bodies.
class UIUtilsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UIUtils::CleanCache();
    canvas = engine::GameObject::Create("Canvas", std::make_unique<engine::RectTransform>());
    canvas->AddComponent<engine::Canvas>();
    auto atlas = std::make_shared<engine::SpriteAtlas>("Icons", false);
    // Only "gem" gets an explicit pixels-per-unit value, 200, so that native-size results can be
    // told apart from plain pixel sizes.
    atlas->Add(std::make_shared<engine::Sprite>("coin", "Icons", engine::Rect{0, 0, 40, 20}));
    atlas->Add(std::make_shared<engine::Sprite>("gem", "Icons", engine::Rect{0, 0, 64, 32}, engine::Vector2(0.5f, 0.5f),
                                                200.0f));
    engine::AtlasRegistry::Get().Define(atlas);
  }
  void TearDown() override { UIUtils::CleanCache(); }
  // The parent is the canvas transform, so SetUp must have created the canvas first.
  engine::Image* NewImage(const std::string& name) {
    auto* go = engine::GameObject::Create(name, std::make_unique<engine::RectTransform>(), canvas->transform());
    return go->AddComponent<engine::Image>();
  }
  engine::Engine engine;
  engine::GameObject* canvas = nullptr;
};

// Two requests for the same atlas, made before it has loaded, must share one load. The requests
// use both spellings, "atlas/sprite" in one string and the two names apart; the latter also asks
// for native size.
TEST_F(UIUtilsTest, OneLoadServesEveryWaitingImageInOrder) {
  engine::Image* a = NewImage("A");
  engine::Image* b = NewImage("B");
  auto& registry = engine::AtlasRegistry::Get();
  int loadsBefore = registry.loadsStarted();
  UIUtils::ReplaceImageAtlasInModules(a, "Icons/coin");
  UIUtils::ReplaceImageAtlasInModules(b, "Icons", "gem", true);
  // An image is switched off while it waits for its atlas, and comes back on once the sprite is
  // set.
  EXPECT_FALSE(a->enabled());
  EXPECT_EQ(registry.loadsStarted() - loadsBefore, 1);
  engine.StepFrames(2);
  EXPECT_TRUE(a->enabled());
  EXPECT_TRUE(b->enabled());
  EXPECT_EQ(a->spriteName(), "coin");
  EXPECT_EQ(b->spriteName(), "gem");
  // Native size of a 200 pixels-per-unit sprite, doubled back to its pixel size.
  EXPECT_EQ(dynamic_cast<engine::RectTransform*>(b->transform())->sizeDelta(), engine::Vector2(64, 32));
  // The sprite cache is keyed by atlas and sprite name joined with a slash.
  EXPECT_TRUE(UIUtils::SpriteDict.count("Icons/coin"));
  // Later requests come from the caches.
  engine::Image* c = NewImage("C");
  // No frame is stepped after this call: a cached sprite is applied before the call returns.
  UIUtils::ReplaceImageAtlasInModules(c, "Icons/coin");
  EXPECT_EQ(c->spriteName(), "coin");
  EXPECT_EQ(registry.loadsStarted() - loadsBefore, 1);
}

// A failed load must not leave the atlas marked as pending or loaded, or the second request would
// start no load and its image would wait for ever.
TEST_F(UIUtilsTest, FailedAtlasLoadIsRetriedByALaterRequest) {
  Testing::TempDir dir;
  auto& assets = engine::AssetRegistry::Get();
  // The data root belongs to the shared registry, so it is kept here and put back at the end,
  // before the temporary folder disappears.
  const std::string oldRoot = assets.dataRoot();
  assets.SetDataRoot(dir.str());
  const std::string file = assets.DataFilePath(AssetUtility::GetAtlasAsset("Broken", "UI"));
  std::filesystem::create_directories(std::filesystem::path(file).parent_path());
  // The stream is a temporary that closes at the end of the statement, so the broken text is on
  // disk before the request.
  std::ofstream(file) << "{not an atlas";
  auto& registry = engine::AtlasRegistry::Get();
  engine::Image* a = NewImage("A");
  {
    Testing::LogCapture log;
    UIUtils::ReplaceImageInAtlas(a, "Broken", "x", false, "UI");
    engine.StepFrames(2);
    EXPECT_TRUE(log.Contains("Can not load Atlas 'Broken' from '" + AssetUtility::GetAtlasAsset("Broken", "UI")));
    // After a failed load the waiting image stays disabled, unlike the case of a loaded atlas that
    // lacks the sprite.
    EXPECT_FALSE(a->enabled());
  }
  // Repaired on disk: the next request loads it again and is served.
  std::ofstream(file, std::ios::trunc) << R"({"open": false, "sprites": {"x": [8, 8]}})";
  // The baseline is taken after the failed attempt, so the difference of 1 counts the retry alone.
  int before = registry.loadsStarted();
  engine::Image* b = NewImage("B");
  UIUtils::ReplaceImageInAtlas(b, "Broken", "x", false, "UI");
  EXPECT_EQ(registry.loadsStarted() - before, 1);
  engine.StepFrames(2);
  EXPECT_TRUE(b->enabled());
  EXPECT_EQ(b->spriteName(), "x");
  assets.SetDataRoot(oldRoot);
}

// The destroyed image is first in the waiting list, so serving the list has to pass over it and
// still reach the second one.
TEST_F(UIUtilsTest, DestroyedImagesAreSkipped) {
  engine::Image* a = NewImage("A");
  engine::Image* b = NewImage("B");
  UIUtils::ReplaceImageAtlasInModules(a, "Icons/coin");
  UIUtils::ReplaceImageAtlasInModules(b, "Icons/gem");
  engine::GameObject::Destroy(a->gameObject());
  engine.StepFrames(2);
  EXPECT_EQ(b->spriteName(), "gem");
}

// The renderer is given a size of 3 by 3, which matches neither sprite, so a change of size would
// show. The last two calls need no frame step because the atlas is already loaded.
TEST_F(UIUtilsTest, RendererKeepsItsSizeUnlessNativeSizeIsAsked) {
  auto* go = engine::GameObject::Create("World");
  auto* r = go->AddComponent<engine::SpriteRenderer>();
  r->SetSize({3, 3});
  UIUtils::ReplaceSpriteRendererInAtlas(r, "Icons", "coin", false, "Modules");
  engine.StepFrames(2);
  EXPECT_EQ(r->sprite()->name(), "coin");
  EXPECT_EQ(r->size(), engine::Vector2(3, 3));
  UIUtils::ReplaceSpriteRendererInAtlas(r, "Icons", "coin", false, "Modules");  // from the sprite cache
  EXPECT_EQ(r->size(), engine::Vector2(3, 3));
  UIUtils::ReplaceSpriteRendererInAtlas(r, "Icons", "gem", true, "Modules");
  // Native size is pixels divided by pixels per unit: 64 / 200 = 0.32 wide and 32 / 200 = 0.16
  // high.
  EXPECT_EQ(r->size(), engine::Vector2(64 / 200.0f, 32 / 200.0f));
}

TEST_F(UIUtilsTest, GrayMaterialIsSharedAndNotReappliedAndAtlasCallbacks) {
  int loads = 0;
  // The loader captures a local counter by reference, so it must be unset before this test's
  // locals go away.
  UIUtils::MaterialLoader = [&](const std::string& path) {
    ++loads;
    EXPECT_EQ(path, "Assets/GameMain/VResources/UI/Material/GrayImage.mat");
    return engine::Material::Create("GrayImage");
  };
  engine::Image* a = NewImage("A");
  UIUtils::SetGray(a, true);
  ASSERT_NE(a->material(), nullptr);
  // A repeated request for gray must not call the loader again; the counter stays at 1.
  UIUtils::SetGray(a, true);
  EXPECT_EQ(loads, 1);
  UIUtils::SetGray(a, false);
  EXPECT_EQ(a->material(), nullptr);
  UIUtils::MaterialLoader = nullptr;

  std::shared_ptr<engine::SpriteAtlas> got;
  UIUtils::ReplaceAtlas2("Icons", [&](std::shared_ptr<engine::SpriteAtlas> at) { got = at; });
  EXPECT_EQ(got, nullptr);  // arrives on a later frame
  engine.StepFrames(2);
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(got->name(), "Icons");
}

// Here the renderer asks for its sprite by name without calling UIUtils. While a GameEntryBase is
// enabled, that request ends up in the UIUtils list of pending loads and fills its atlas cache.
TEST_F(UIUtilsTest, EntryResolvesLateAtlasRequestsWhileEnabled) {
  auto* entry = engine::GameObject::Create("Entry")->AddComponent<GameEntryBase>();
  auto* r = engine::GameObject::Create("World")->AddComponent<engine::SpriteRenderer>();
  r->SetSprite("Icons", "coin");
  EXPECT_EQ(UIUtils::OnLoadTask.count("Icons"), 1u);  // asked through the resolver
  engine.StepFrames(2);
  EXPECT_EQ(r->sprite()->name(), "coin");
  EXPECT_TRUE(UIUtils::AtlasDict.count("Icons"));
  // The entry is disabled and both the UIUtils caches and the registry are emptied, so the second
  // request starts without the loaded atlas. The zero count then shows that it no longer reaches
  // UIUtils.
  entry->SetEnabled(false);
  UIUtils::CleanCache();
  engine::AtlasRegistry::Get().Clear();
  auto* other = engine::GameObject::Create("World2")->AddComponent<engine::SpriteRenderer>();
  other->SetSprite("Icons", "gem");
  EXPECT_EQ(UIUtils::OnLoadTask.count("Icons"), 0u);
}

// A null target is logged with the atlas and sprite names instead of being dereferenced.
TEST_F(UIUtilsTest, MissingTargetIsReported) {
  Testing::LogCapture log;
  UIUtils::ReplaceImageInAtlas(nullptr, "Icons", "coin", false, "UI");
  UIUtils::ReplaceSpriteRendererInAtlas(nullptr, "Icons", "coin", false, "UI");
  EXPECT_TRUE(log.Contains("ReplaceImageInAtlas obj is null,Icons-coin"));
  EXPECT_TRUE(log.Contains("ReplaceSpriteRendererInAtlas obj is null,Icons-coin"));

  // A name the atlas lacks: logged when the atlas answers and when it is already loaded.
  engine::Image* first = NewImage("First");
  engine::Image* second = NewImage("Second");
  UIUtils::ReplaceImageAtlasInModules(first, "Icons", "ruby", false);
  engine.StepFrames(2);
  UIUtils::ReplaceImageAtlasInModules(second, "Icons", "ruby", false);
  int lines = 0;
  // The comparison adds 1 for each matching line. The first image contributes one when the atlas
  // arrives, the second one when it asks for the already loaded atlas, hence 2.
  for (const auto& line : log.lines) lines += line.message == "Atlas 'Icons' has no sprite 'ruby'.";
  EXPECT_EQ(lines, 2);
  // A missing sprite still ends the wait: the image is enabled again, with an empty sprite name.
  EXPECT_TRUE(first->enabled());
  EXPECT_EQ(first->spriteName(), "");
}

}  // namespace
}  // namespace Vorn

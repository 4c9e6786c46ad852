/*
 * Covers VornNotification on top of the engine's event component, and the dictionary loading of
 * VornConfigComponent, which ends in such a notification. Push only queues a record; handlers run
 * in a later engine step, and the record then returns to the reference pool. The dictionary tests
 * use a temporary folder as the data root, start a load, step a few frames and compare the event
 * types a Listener has recorded. Their fixture builds on the simpler one and has to undo its own
 * changes before the base clears the registry.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "LogCapture.h"
#include "TempDir.h"
#include "engine/app/EventComponent.h"
#include "engine/app/LoadDictionarySuccessEventArgs.h"
#include "engine/app/LocalizationComponent.h"
#include "engine/app/ReferencePool.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "framework/CloudRemoteConfigEventArgs.h"
#include "framework/GameEntryBase.h"
#include "framework/VornConfigComponent.h"
#include "framework/VornEventArgs.h"
#include "framework/VornNotification.h"

namespace Vorn {
namespace {

// Copies the type and id out of the event, because the record is cleared for reuse after delivery.
// The cast requires that this handler is subscribed only to ids that carry VornEventArgs.
struct Listener {
  std::vector<std::string> types;
  std::vector<int> ids;
  void OnEvent(void*, const engine::GameEventArgs& e) {
    auto& v = static_cast<const VornEventArgs&>(e);
    types.push_back(v.EventType());
    ids.push_back(v.Id());
  }
  // Same object and signature as OnEvent, to show that a handler is identified by object and
  // method together.
  void Other(void*, const engine::GameEventArgs&) {}
};

class FrameworkEventsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* fw = engine::GameObject::Create("Framework");
    events = fw->AddComponent<engine::EventComponent>();
    GameEntryBase::Event = events;
  }
  void TearDown() override { GameEntryBase::ClearRegistry(); }
  engine::Engine engine;
  engine::EventComponent* events = nullptr;
};

TEST_F(FrameworkEventsTest, SubscribesOnceAndRemovesOnlyWhenPresent) {
  Listener a;
  Testing::LogCapture log;
  // The log is already being captured, so the sum checked at the end also covers this removal
  // without a subscription.
  VornNotification::RemoveNotification(2001, &a, &Listener::OnEvent);  // never subscribed
  VornNotification::AddNotification(2001, &a, &Listener::OnEvent);
  VornNotification::AddNotification(2001, &a, &Listener::OnEvent);
  VornNotification::AddNotification(2001, &a, &Listener::Other);  // another method is another handler
  // One for OnEvent, whose second subscription was ignored, and one for Other.
  EXPECT_EQ(events->Count(2001), 2);
  VornNotification::RemoveNotification(2001, &a, &Listener::OnEvent);
  VornNotification::RemoveNotification(2001, &a, &Listener::Other);
  EXPECT_EQ(events->Count(2001), 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Error) + log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(FrameworkEventsTest, PushIsQueuedAndTheRecordGoesBackCleared) {
  Listener a;
  VornNotification::AddNotification(2001, &a, &Listener::OnEvent);
  VornNotification::Push(this, 2001, "RefreshChallengeForm");
  // An event without subscribers still takes a record from the pool, and that record has to come
  // back too for the in-use count below to be 0.
  VornNotification::Push(this, 4242, "nobody listens", 5);
  EXPECT_TRUE(a.types.empty());  // never inside Push
  engine.Step();
  ASSERT_EQ(a.types.size(), 1u);
  EXPECT_EQ(a.types[0], "RefreshChallengeForm");
  EXPECT_EQ(a.ids[0], 2001);
  EXPECT_EQ(engine::ReferencePool::CountsOf<VornEventArgs>().using_, 0u);
  // The pool may hand back one of the two records just released, so an id, type or user data left
  // from the pushes would show up here.
  auto* reused = engine::ReferencePool::Acquire<VornEventArgs>();
  EXPECT_EQ(reused->Id(), 0);
  EXPECT_EQ(reused->EventType(), "");
  EXPECT_FALSE(reused->UserData().has_value());
  engine::ReferencePool::Release(reused);
  VornNotification::RemoveNotification(2001, &a, &Listener::OnEvent);
}

TEST_F(FrameworkEventsTest, CloudRemoteConfigHasItsOwnId) {
  // 90000 and 2001 are the ids under which these tests push VornEventArgs; sharing one would mix
  // two kinds of event under the same subscription.
  EXPECT_NE(CloudRemoteConfigEventArgs::EventId(), 90000);
  EXPECT_NE(CloudRemoteConfigEventArgs::EventId(), 2001);
  auto* e = CloudRemoteConfigEventArgs::Create();
  EXPECT_EQ(e->Id(), CloudRemoteConfigEventArgs::EventId());
  // The event was never fired, so nothing else gives it back to the pool.
  engine::ReferencePool::Release(e);
}

class LoadDictionaryTest : public FrameworkEventsTest {
 protected:
  void SetUp() override {
    FrameworkEventsTest::SetUp();
    auto* fw = events->gameObject();
    localization = fw->AddComponent<engine::LocalizationComponent>();
    config = fw->AddComponent<VornConfigComponent>();
    GameEntryBase::Localization = localization;
    GameEntryBase::VornConfig = config;
    localization->SetLanguage(engine::Language::English);
    // The asset registry is shared by the whole process, so the old root is kept here and restored
    // in TearDown.
    oldRoot = engine::AssetRegistry::Get().dataRoot();
    engine::AssetRegistry::Get().SetDataRoot(dir.str());
    VornNotification::AddNotification(90000, &listener, &Listener::OnEvent);
  }
  // The removal names no event component, so it has to happen before the base TearDown clears the
  // registry that SetUp filled.
  void TearDown() override {
    VornNotification::RemoveNotification(90000, &listener, &Listener::OnEvent);
    engine::AssetRegistry::Get().SetDataRoot(oldRoot);
    FrameworkEventsTest::TearDown();
  }
  // The data root stands in for the "Assets/GameMain/VResources" part of an asset path, so the
  // file lands in Localization/<language>/Dictionaries below it. The temporary stream closes at
  // the end of its statement, so the file is complete before a load starts.
  void WriteDictionary(const std::string& language, const std::string& text) {
    auto folder = dir.path / "Localization" / language / "Dictionaries";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "Default.json") << text;
  }
  Testing::TempDir dir;
  std::string oldRoot;
  engine::LocalizationComponent* localization = nullptr;
  VornConfigComponent* config = nullptr;
  Listener listener;
};

TEST_F(LoadDictionaryTest, SecondLoadBeforeTheAnswerNeitherSubscribesTwiceNorRaises) {
  WriteDictionary("English", R"({"Title":"Party"})");
  localization->AddRawString("Old", "gone");
  Testing::LogCapture log;
  config->LoadDictionary("Default");
  config->LoadDictionary("Default");
  // The old strings are dropped by LoadDictionary itself, before a frame has run.
  EXPECT_FALSE(localization->HasRawString("Old"));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  engine.StepFrames(4);
  EXPECT_EQ(localization->GetString("Title"), "Party");
  // One language event for the pending load, and the handlers are gone afterwards.
  EXPECT_EQ(listener.types, std::vector<std::string>{"Language"});
  EXPECT_EQ(events->Count(engine::LoadDictionarySuccessEventArgs::EventId()), 0);
}

TEST_F(LoadDictionaryTest, FailureLogsAndFiresNothing) {
  Testing::LogCapture log;
  config->LoadDictionary("Default");  // no file
  engine.StepFrames(4);
  EXPECT_TRUE(listener.types.empty());
  EXPECT_TRUE(log.Contains(
      "Can not load dictionary 'Assets/GameMain/VResources/Localization/English/Dictionaries/Default.json'"));
  // The success handler has to go after a failure as well, or a later load by someone else would
  // reach it.
  EXPECT_EQ(events->Count(engine::LoadDictionarySuccessEventArgs::EventId()), 0);
}

TEST_F(LoadDictionaryTest, LoadsOfOthersAreIgnored) {
  WriteDictionary("English", R"({"Title":"Party"})");
  WriteDictionary("French", R"({"Other":"Fête"})");
  // Another reader's load answers first; the configuration stays subscribed for its own.
  localization->ReadData("Assets/GameMain/VResources/Localization/French/Dictionaries/Default.json", 0,
                         std::string("preload"));
  config->LoadDictionary("Default");
  engine.StepFrames(4);
  // Two successful loads but one "Language" event: the answer marked "preload" was not taken for
  // the component's own.
  EXPECT_EQ(listener.types, std::vector<std::string>{"Language"});
  EXPECT_EQ(events->Count(engine::LoadDictionarySuccessEventArgs::EventId()), 0);
}

TEST_F(LoadDictionaryTest, SetLanguageSwitchesAndReloads) {
  WriteDictionary("French", R"({"Title":"Fête"})");
  // No LoadDictionary call follows, so the switch itself has to start the load. A dictionary
  // exists for French alone, so the text can only come from there.
  GameEntryBase::SetLanguage(engine::Language::French);
  engine.StepFrames(4);
  EXPECT_EQ(localization->GetString("Title"), "Fête");
  EXPECT_EQ(listener.types, std::vector<std::string>{"Language"});
}

}  // namespace
}  // namespace Vorn

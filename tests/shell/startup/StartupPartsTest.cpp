// The start-up dialogs, the loading layer's bar and the version check's address rules.
#include <gtest/gtest.h>

#include "engine/app/EventComponent.h"
#include "engine/app/LocalizationComponent.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameEntryBase.h"
#include "shell/Constant.h"
#include "shell/entry/BuiltinDataComponent.h"
#include "shell/procedure/ProcedureCheckVersion.h"
#include "shell/procedure/UpdateResourceEventArgs.h"
#include "shell/startup/ConfirmForm.h"
#include "shell/startup/LoadWaitForm.h"
#include "shell/startup/LoadingLayer.h"
#include "shell/startup/LoadingView.h"
#include "shell/startup/StartupTemplates.h"

namespace Vorn::Main {
namespace {

TEST(VersionCheckRules, ResourceVersionNameAndUpdatePrefix) {
  // The dots become underscores and the resource number is appended. A version needs exactly three
  // parts: two or four give an empty name.
  EXPECT_EQ(ProcedureCheckVersion::GetResourceVersionName("1.2.3", 45), "1_2_3_45");
  EXPECT_EQ(ProcedureCheckVersion::GetResourceVersionName("1.2", 45), "");
  EXPECT_EQ(ProcedureCheckVersion::GetResourceVersionName("1.2.3.4", 45), "");
  EXPECT_EQ(ProcedureCheckVersion::CombineUri("http://h/res", "1_2_3_45", "Windows64"),
            "http://h/res/1_2_3_45/Windows64");
  // A slash at the end of the base is not doubled, and an empty middle part is left out with its
  // separator.
  EXPECT_EQ(ProcedureCheckVersion::CombineUri("http://h/res/", "", "Windows64"), "http://h/res/Windows64");
  // Backslashes in the base are turned into forward slashes.
  EXPECT_EQ(ProcedureCheckVersion::CombineUri("http://h\\res", "a", "b"), "http://h/res/a/b");
}

TEST(VersionCheckRules, OnlyWebAddressesFromTheServerAreFollowed) {
  struct Case {
    const char* url;
    bool ok;
  };
  for (const Case& c : {Case{"http://store.example/app", true}, Case{"HTTPS://store.example", true},
                        Case{"https://", false}, Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false},
                        Case{"market://details?id=x", false}, Case{"", false}, Case{"/local/path", false}}) {
    EXPECT_EQ(ProcedureCheckVersion::IsWebAddress(c.url), c.ok) << c.url;
  }
}

TEST(ShellConstants, LanguagesAndFreeGold) {
  EXPECT_EQ(Constant::Languages::LanguagesList.size(), 12u);
  // Compares the number and not the enumerator, so reordering the list or renumbering the enum is
  // noticed here.
  EXPECT_EQ(static_cast<int>(Constant::Languages::LanguagesList[3]), 50);  // Vietnamese
  // French is a language the engine knows but the game does not offer, which is why a stored
  // French is replaced by English at launch.
  EXPECT_FALSE(Constant::Languages::Contains(engine::Language::French));
  EXPECT_EQ(Constant::Shop::FreeGoldCount(0), 50);
  EXPECT_EQ(Constant::Shop::FreeGoldCount(3), 150);
  // The amount does not grow in step with the argument: 0 gives 50, 3 gives 150, but 9 gives just
  // 200.
  EXPECT_EQ(Constant::Shop::FreeGoldCount(9), 200);
}

TEST(BuiltinData, UnreadableBuildInformationLeavesBothRecordsUnset) {
  engine::Engine eng;
  auto* builtin = engine::GameObject::Create("Builtin")->AddComponent<BuiltinDataComponent>();
  builtin->m_BuildInfoTextAsset = "{not json";
  builtin->mAndroidBuildInfoTextAsset = R"({"InternalResourceVersion":3})";
  builtin->InitBuildInfo();
  EXPECT_EQ(builtin->BuildInfo(), nullptr);
  // The second text is valid JSON, yet its record stays unset as well: the two are published
  // together or not at all.
  EXPECT_EQ(builtin->VersionInfo(), nullptr);

  builtin->m_BuildInfoTextAsset = R"({"mInternalGameVersion":9})";
  // The call may be repeated after a failure. Only the broken text was replaced, so the 3 below
  // comes from the text set before the first call.
  builtin->InitBuildInfo();
  ASSERT_NE(builtin->BuildInfo(), nullptr);
  EXPECT_EQ(builtin->BuildInfo()->mInternalGameVersion, 9);
  ASSERT_NE(builtin->VersionInfo(), nullptr);
  EXPECT_EQ(builtin->VersionInfo()->InternalResourceVersion, 3);
}

// Supplies just the event and localization components that the dialogs and the loading views work
// with, so each can be built from its template without running the start-up procedures.
class StartupDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::GameObject* fw = engine::GameObject::Create("Framework");
    events = fw->AddComponent<engine::EventComponent>();
    Vorn::GameEntryBase::Event = events;
    // The texts the start-up forms take from the built-in and default dictionaries.
    auto* localization = fw->AddComponent<engine::LocalizationComponent>();
    localization->AddRawString("UI/Loading", "Loading...");
    localization->AddRawString("Splash/UpdateBuildInfo", "获取更新配置");
    Vorn::GameEntryBase::Localization = localization;
  }
  // The registry holds plain pointers to components of this test's engine, so it is emptied while
  // that engine still exists.
  void TearDown() override { Vorn::GameEntryBase::ClearRegistry(); }
  // As a member, the engine is there before `SetUp` creates objects and is destroyed after
  // `TearDown`.
  engine::Engine eng;
  engine::EventComponent* events = nullptr;
};

TEST_F(StartupDialogTest, ConfirmDialogButtonsAndASinglePressCallBack) {
  for (bool single : {false, true}) {
    auto* form = StartupTemplates::BuildConfirmForm(nullptr)->GetComponent<ConfirmForm>();
    int calls = 0;
    bool confirmed = false;
    form->SetText("m", "ok", "no");
    form->InitForm(single, [&](bool c) {
      ++calls;
      confirmed = c;
    });
    // The label's parent is what gets switched off, so the button disappears together with its
    // text.
    EXPECT_EQ(form->CancelText->transform()->parent()->gameObject()->activeSelf(), !single);
    // The first press decides: the later `true` changes neither the count nor `confirmed`.
    // `OnClick` is called directly, so this also holds in single mode, where the cancel button is
    // hidden.
    form->OnClick(false);
    form->OnClick(true);  // a second press before the dialog is gone is ignored
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(confirmed);
    // A frame passes so that the pressed dialog can go before the next round builds another.
    eng.Step();
  }
}

TEST_F(StartupDialogTest, WaitOverlayWithoutTimeOutStaysAndNeverCallsBack) {
  auto* wait = StartupTemplates::BuildLoadWaitForm(nullptr)->GetComponent<LoadWaitForm>();
  int calls = 0;
  // Without a text the overlay shows the dictionary's `UI/Loading`, and a time-out of -1 means
  // that it waits without end.
  wait->OnShow(true, std::nullopt, -1, [&] { ++calls; });
  eng.StepFrames(600);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(wait->mLoadText->text(), "Loading...");

  auto* timed = StartupTemplates::BuildLoadWaitForm(nullptr)->GetComponent<LoadWaitForm>();
  timed->OnShow(true, std::string("wait"), 1.0f, [&] { ++calls; });
  EXPECT_EQ(timed->mLoadText->text(), "wait");
  eng.StepFrames(70);
  // Both overlays share the counter, so 1 shows that the timed one fired once and that the first
  // is still silent after 70 more frames.
  EXPECT_EQ(calls, 1);
}

// Follows the layer through its events in the order the start-up needs: a tip, the bar, the finish
// callback, then closing. Each event gets at least one frame before its effect is checked.
TEST_F(StartupDialogTest, LoadingLayerBarRestsAtNineTenthsThenClosesAndHides) {
  engine::GameObject* go = StartupTemplates::BuildLoadingLayer(nullptr);
  auto* layer = go->GetComponent<LoadingLayer>();
  eng.Step();
  ASSERT_NE(layer->LoadSlider, nullptr);
  EXPECT_FALSE(layer->LoadNode->activeSelf());
  UpdateResourceEventArgs::Fire(nullptr, UpdateResourceEventType::UpdateBuildInfo);
  eng.Step();
  // The text is already set while its node is hidden, so the latest tip is in place when the bar
  // appears.
  EXPECT_EQ(layer->TipText->text(), "获取更新配置");
  EXPECT_FALSE(layer->LoadNode->activeSelf());  // tips before the bar do not show yet

  UpdateResourceEventArgs::Fire(nullptr, UpdateResourceEventType::LoadResource);
  eng.StepFrames(61);
  EXPECT_TRUE(layer->LoadNode->activeSelf());
  EXPECT_NEAR(layer->LoadSlider->fillAmount(), 0.5f, 0.02f);
  // At the pace of the first 61 frames the bar would be full long before these 600 are over. It
  // stops at 0.9 instead and waits there for the finish event.
  eng.StepFrames(600);
  EXPECT_NEAR(layer->LoadSlider->fillAmount(), 0.9f, 0.01f);

  bool done = false;
  // The event carries a callback that the layer runs when the bar is done, which lets the sender
  // continue at that point.
  UpdateResourceEventArgs::Fire(nullptr, UpdateResourceEventType::LoadResourceFinish,
                                std::function<void()>([&] { done = true; }));
  eng.StepFrames(10);
  EXPECT_TRUE(done);
  // Finishing hides just the bar's node; the layer itself stays active until `CloseLoading`
  // arrives.
  EXPECT_FALSE(layer->LoadNode->activeSelf());
  UpdateResourceEventArgs::Fire(nullptr, UpdateResourceEventType::CloseLoading);
  eng.Step();
  EXPECT_FALSE(go->activeSelf());
}

TEST_F(StartupDialogTest, LoadingViewOpensOnlyOnceRegistered) {
  LoadingView::OpenView();  // nothing registered: nothing happens
  engine::GameObject* view = StartupTemplates::BuildLoadingView(nullptr);
  // Building the view from its template is what registers it in the static pointer; the test does
  // not assign it.
  EXPECT_EQ(LoadingView::loadingView, view);
  LoadingView::OpenView();
  EXPECT_TRUE(view->activeSelf());
  // Closing deactivates the object and does not destroy it, so `view` can still be read and opened
  // again.
  LoadingView::CloseView();
  EXPECT_FALSE(view->activeSelf());
}

}  // namespace
}  // namespace Vorn::Main

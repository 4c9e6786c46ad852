/*
 * Tests how UIExtension opens, finds, counts and closes forms by id, and how a UiForm sorts,
 * leaves room for a notch and closes after a delay. An id leads to a row of kRows, the row to an
 * asset path and a group, and the path to a builder that calls BuildForm. UIExtension keeps static
 * state, such as IsShowForm for the "Third" group and the task of an awaited open, so the fixture
 * resets it before and after each test. Delays, awaited opens and timed routines advance only when
 * the test steps the engine.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/app/EventComponent.h"
#include "engine/app/UIComponent.h"
#include "engine/app/UIGroup.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "shell/DataTableRows.h"
#include "shell/UIExtension.h"
#include "shell/UiForm.h"
#include "shell/UiGroupHelper.h"
#include "shell/datatable/VornUIFormInfo.h"
#include "tests/framework/platform/PlatformTestFixture.h"
#include "tests/shell/RowFixture.h"

namespace Vorn::Main {
namespace {

// Id, asset, group, multi-instance. ChallengePopupForm has no template, so opening it fails.
const char* kRows =
    "#\tId\tDesc\tRootName\tModuleName\tAssetName\tUIGroupName\tAllowMultiInstance\tPauseCoveredUIForm\n"
    "\t1001\tHome\t\t\tHomeView\tFirst\tFalse\tFalse\n"
    "\t1003\tPause\t\t\tPauseView\tSecond\tFalse\tTrue\n"
    "\t1006\tOver\t\t\tGameOverView\tFirst\tTrue\tFalse\n"
    "\t1011\tMessage\t\t\tMessageView\tThird\tFalse\tFalse\n"
    "\t1009\tLoading\t\t\tIAPLoadingView\tThird\tFalse\tFalse\n"
    "\t157\tPopup\t\t\tChallengePopupForm\tThird\tFalse\tFalse\n"
    "\t315002\tRevive\tModules\tZombieSurvival\tReviveView\tSecond\tFalse\tFalse\n";

// Names that get a builder under the UI folder. A row added to kRows needs its asset name here too
// if its form is meant to open.
const std::vector<std::string> kAssets = {"HomeView", "PauseView", "GameOverView", "MessageView", "IAPLoadingView"};
// Has to match the path made from row 315002, whose RootName "Modules" and ModuleName
// "ZombieSurvival" lead to the module's own Templates folder.
const char* kModuleAsset = "Assets/GameMain/VResources/Modules/ZombieSurvival/Templates/ReviveView.tpl";

std::string UiAsset(const std::string& name) { return "Assets/GameMain/VResources/UI/" + name + ".tpl"; }

struct TestForm : UiForm {
  // Counts openings of this one instance, which lets a test tell a reused form from a newly built
  // one.
  int opens = 0;
  void OnOpen(const std::any& userData) override {
    UiForm::OnOpen(userData);
    ++opens;
  }
};

// A form template: its own canvas at order 5, a nested canvas sorting on its own at 3, and one that
// inherits its parent's order.
engine::GameObject* BuildForm(const std::string& name, engine::Transform* parent) {
  engine::RectTransform* rect = engine::RectTransform::CreateObject(name, parent);
  engine::GameObject* go = rect->gameObject();
  // The orders 5, 3 and 7 in this template differ on purpose: after a shift, the last digit still
  // tells which of the three an order came from.
  go->AddComponent<engine::Canvas>()->SetSortingOrder(5);
  auto* inner = engine::RectTransform::CreateObject("Inner", rect)->gameObject()->AddComponent<engine::Canvas>();
  // With the override on, this canvas keeps an order of its own. "Flat" below leaves it off and is
  // expected to report the order of the form.
  inner->SetOverrideSorting(true);
  inner->SetSortingOrder(3);
  engine::RectTransform::CreateObject("Flat", rect)->gameObject()->AddComponent<engine::Canvas>();
  auto* spark = engine::RectTransform::CreateObject("Spark", rect)->gameObject();
  spark->AddComponent<engine::SpriteRenderer>()->sortingOrder = 7;
  auto* form = go->AddComponent<TestForm>();
  if (name == "GameOverView") {
    // A form that turns the notch allowance off, with a background under the notch.
    form->IsBangsHeight = false;
    engine::RectTransform* bg = engine::RectTransform::CreateObject("BgImage", rect);
    // Stretched to the parent's edges with no extra size, the background starts with a top offset
    // of 0, so an offset read later comes from the notch handling.
    bg->SetAnchors({0, 0}, {1, 1});
    bg->SetSizeDelta({0, 0});
  }
  return go;
}

class FormTest : public Testing::PlatformFixture {
 protected:
  void SetUp() override {
    PlatformFixture::SetUp();
    UIExtension::Init();
    // A test can end with an awaited open still pending, as the refused one does, so the task is
    // dropped by hand.
    UIExtension::s_UIFormTcs = nullptr;
    engine::GameObject* fw = engine::GameObject::Create("Framework");
    GameEntryBase::Event = fw->AddComponent<engine::EventComponent>();
    GameEntryBase::UI = ui = fw->AddComponent<engine::UIComponent>();
    // Set before the groups are added, so that their roots come from UiGroupHelper. The stacking
    // test looks that component up on the root of "Second".
    ui->SetGroupRootFactory(UiGroupHelper::CreateGroupRoot);
    ui->AddUIGroup("First", 1);
    ui->AddUIGroup("Second", 2);
    ui->AddUIGroup("Third", 3);
    // The fixture owns the rows and the table source hands out plain pointers to them, so rows
    // must stay filled for as long as the source is set.
    rows = ReadRows<VornUIFormInfo>(kRows);
    DataTableRows<VornUIFormInfo>::SetSource([this] { return Pointers(rows); });
    // The builder runs long after this loop, so it captures the name by value.
    for (const auto& name : kAssets)
      engine::AssetRegistry::Get().RegisterBuilder(UiAsset(name),
                                                   [name](engine::Transform* p) { return BuildForm(name, p); });
    engine::AssetRegistry::Get().RegisterBuilder(kModuleAsset,
                                                 [](engine::Transform* p) { return BuildForm("Revive", p); });
  }
  void TearDown() override {
    for (const auto& name : kAssets) engine::AssetRegistry::Get().UnregisterBuilder(UiAsset(name));
    engine::AssetRegistry::Get().UnregisterBuilder(kModuleAsset);
    UIExtension::Init();
    UIExtension::s_UIFormTcs = nullptr;
    // Both sources are static. Left set by the notch test, they would change the layout of forms
    // in later tests.
    UiFormBase::PortraitSource = nullptr;
    UiFormBase::NotchSource = nullptr;
    // The source lambda holds this fixture's address and would outlive it if it stayed registered.
    DataTableRows<VornUIFormInfo>::SetSource(nullptr);
    // The registry must not name components while they are being destroyed.
    GameEntryBase::Event = nullptr;
    GameEntryBase::UI = nullptr;
    PlatformFixture::TearDown();
  }

  // Null when no such form is open or when it is not a TestForm. Tests that use the result without
  // a check rely on the open just before it.
  TestForm* Form(UIFormId id) { return dynamic_cast<TestForm*>(UIExtension::GetUIForm(ui, id)); }
  static int Order(engine::GameObject* go) { return go->GetComponent<engine::Canvas>()->sortingOrder(); }
  // Find is used without a check, so the name must be a child that BuildForm made. "BgImage"
  // exists only in GameOverView.
  static engine::GameObject* Child(UiForm* form, const char* name) {
    return form->transform()->Find(name)->gameObject();
  }

  std::vector<std::unique_ptr<VornUIFormInfo>> rows;
  engine::UIComponent* ui = nullptr;
};

// HomeView's row has AllowMultiInstance False, so a second open returns no serial id and leaves
// one form. GameOverView's row says True, and two opens give two forms. Asking for a form in
// another group, or in one that does not exist, answers no and raises no error.
TEST_F(FormTest, OpensByIdThroughTheRowAndRefusesASecondSingleInstance) {
  auto home = UIExtension::OpenUIForm(ui, UIFormId::HomeView);
  ASSERT_TRUE(home.has_value());
  TestForm* form = Form(UIFormId::HomeView);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->SerialId(), *home);
  EXPECT_EQ(form->uiGroup()->Name(), "First");
  EXPECT_TRUE(UIExtension::HasUIForm(ui, UIFormId::HomeView));
  EXPECT_TRUE(UIExtension::HasUIForm(ui, UIFormId::HomeView, "First"));
  EXPECT_FALSE(UIExtension::HasUIForm(ui, UIFormId::HomeView, "Second"));
  EXPECT_FALSE(UIExtension::HasUIForm(ui, UIFormId::HomeView, "Nowhere"));
  EXPECT_EQ(UIExtension::GetUIForm(ui, UIFormId::HomeView, "Second"), nullptr);

  EXPECT_FALSE(UIExtension::OpenUIForm(ui, UIFormId::HomeView).has_value());
  EXPECT_EQ(UIExtension::GetUIForms(ui, UIFormId::HomeView).size(), 1u);

  // A multi-instance form opens again; a module form is found under its module's templates.
  EXPECT_TRUE(UIExtension::OpenUIForm(ui, UIFormId::GameOverView).has_value());
  EXPECT_TRUE(UIExtension::OpenUIForm(ui, UIFormId::GameOverView).has_value());
  // 1006 is GameOverView's row id, which shows that a plain number reaches the same forms as the
  // enum value.
  EXPECT_EQ(UIExtension::GetUIForms(ui, 1006).size(), 2u);
  EXPECT_TRUE(UIExtension::OpenUIForm(ui, UIFormId::ZombieSurvivalReviveView).has_value());
  EXPECT_TRUE(UIExtension::HasUIForm(ui, UIFormId::ZombieSurvivalReviveView, "Second"));

  // The form's pause flag comes from its row.
  UIExtension::OpenUIForm(ui, UIFormId::PauseView);
  EXPECT_TRUE(Form(UIFormId::PauseView)->PauseCoveredUIForm());
  EXPECT_FALSE(form->PauseCoveredUIForm());
}

// Three ways to miss: 123 has no row and no name, so the log shows the number; ShopView has a name
// but no row here; PauseView has a row but is not open, so closing it warns. The plain queries at
// the end simply answer false or null.
TEST_F(FormTest, MissingRowsAndClosedFormsWarnWithTheIdOrItsName) {
  DebugOn();
  EXPECT_FALSE(UIExtension::OpenUIForm(ui, 123).has_value());
  EXPECT_TRUE(Logged("Can not load UI form '123' from data table."));
  EXPECT_TRUE(UIExtension::GetUIForms(ui, UIFormId::ShopView).empty());
  EXPECT_TRUE(Logged("Can not load UI form 'ShopView' from data table."));
  UIExtension::CloseUIForm(ui, UIFormId::PauseView);
  EXPECT_TRUE(Logged("Can not close UI form 'PauseView'"));
  EXPECT_FALSE(UIExtension::HasUIForm(ui, 123));
  EXPECT_FALSE(UIExtension::IsLoadingUIForm(ui, 123));
  EXPECT_EQ(UIExtension::GetUIForm(ui, 123), nullptr);
}

TEST_F(FormTest, OnlyOneThirdGroupFormShowsUntilItIsClosed) {
  ASSERT_TRUE(UIExtension::OpenUIForm(ui, UIFormId::MessageView).has_value());
  // The flag is raised by an open in "Third" and holds back the next open there until the form
  // closes.
  EXPECT_TRUE(UIExtension::IsShowForm);
  EXPECT_FALSE(UIExtension::OpenUIForm(ui, UIFormId::IAPLoadingView).has_value());
  EXPECT_FALSE(UIExtension::HasUIForm(ui, UIFormId::IAPLoadingView));
  // Other groups are not held back.
  EXPECT_TRUE(UIExtension::OpenUIForm(ui, UIFormId::PauseView).has_value());
  // One form in "Second" and one in "Third": the refused IAPLoadingView is not counted.
  EXPECT_EQ(UIExtension::GetIUIGroup(ui), 2);

  UIExtension::CloseUIForm(ui, UIFormId::MessageView);
  EXPECT_FALSE(UIExtension::IsShowForm);
  EXPECT_TRUE(UIExtension::OpenUIForm(ui, UIFormId::IAPLoadingView).has_value());
  EXPECT_TRUE(UIExtension::HasUIForm(ui, UIFormId::IAPLoadingView, "Third"));
}

TEST_F(FormTest, AFailedOrRefusedThirdGroupOpenDoesNotHoldTheGroup) {
  // No template: the open fails, and the next "Third" form still opens.
  UIExtension::OpenUIForm(ui, UIFormId::ChallengePopupForm);
  EXPECT_FALSE(UIExtension::HasUIForm(ui, UIFormId::ChallengePopupForm));
  EXPECT_FALSE(UIExtension::IsShowForm);
  ASSERT_TRUE(UIExtension::OpenUIForm(ui, UIFormId::MessageView).has_value());
  UIExtension::CloseUIForm(ui, UIFormId::MessageView);

  // Opened past UIExtension, then asked for again: refused as single-instance, nothing opened.
  ui->OpenUIForm(UiAsset("MessageView"), "Third");
  EXPECT_FALSE(UIExtension::OpenUIForm(ui, UIFormId::MessageView).has_value());
  EXPECT_FALSE(UIExtension::IsShowForm);
  EXPECT_TRUE(UIExtension::OpenUIForm(ui, UIFormId::IAPLoadingView).has_value());
}

TEST_F(FormTest, GroupCountsTreatMissingGroupsAsEmpty) {
  UIExtension::OpenUIForm(ui, UIFormId::PauseView);
  UIExtension::OpenUIForm(ui, UIFormId::ZombieSurvivalReviveView);
  UIExtension::OpenUIForm(ui, UIFormId::MessageView);
  // Two forms in "Second" and one in "Third" make 3. With a group name given, the count covers
  // that group alone, and a null name counts as an empty group.
  EXPECT_EQ(UIExtension::GetIUIGroup(ui), 3);
  EXPECT_EQ(UIExtension::GetIUICount(ui, "Second"), 2);
  EXPECT_EQ(UIExtension::GetIUICount(ui, "Nowhere"), 0);
  std::string first = "First";
  EXPECT_EQ(UIExtension::GetIUIGroup(ui, &first), 0);
  EXPECT_EQ(UIExtension::GetIUIGroup(ui, nullptr), 0);
}

TEST_F(FormTest, DepthIsTemplateOrderPlusGroupDepthAndPlaceAndNestedCanvasesFollow) {
  UIExtension::OpenUIForm(ui, UIFormId::GameOverView);
  UiForm* form = Form(UIFormId::GameOverView);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->OriginalDepth, 5);
  struct Case {
    // An order is group * 10000 + place * 100 + the template's own order. For group 1, place 2 the
    // form gets 10000 + 200 + 5 = 10205, the inner canvas 10203 and the sprite 10207.
    int group, place, form, inner, sprite;
  } cases[] = {{1, 2, 10205, 10203, 10207}, {2, 3, 20305, 20303, 20307}, {0, 0, 5, 3, 7}, {1, 1, 10105, 10103, 10107}};
  for (const auto& c : cases) {
    // The same form goes through all the cases, and the third returns it to 0/0. That works only
    // if each order is computed from the template's value, since adding to the last result would
    // pile up.
    form->OnDepthChanged(c.group, c.place);
    EXPECT_EQ(form->Depth(), c.form) << c.group << "/" << c.place;
    EXPECT_EQ(Order(Child(form, "Inner")), c.inner) << c.group << "/" << c.place;
    EXPECT_EQ(Order(Child(form, "Flat")), c.form) << "an inheriting canvas sorts with its form";
    EXPECT_EQ(Child(form, "Spark")->GetComponent<engine::SpriteRenderer>()->sortingOrder, c.sprite);
  }
}

TEST_F(FormTest, TheNotchAllowanceIsAppliedEvenWhenAFormTurnsItOff) {
  // Both sources have to be in place before the form opens, as the allowance is checked without
  // any further step.
  UiFormBase::PortraitSource = [] { return true; };
  UiFormBase::NotchSource = [] { return true; };
  UIExtension::OpenUIForm(ui, UIFormId::GameOverView);
  UiForm* form = Form(UIFormId::GameOverView);
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(form->IsIphoneXDevice);
  EXPECT_FALSE(form->IsBangsHeight) << "the form's own setting is kept";
  // The form's top edge moves down by 44 and the background's moves up by 44 inside it. The two
  // cancel out, so the picture still reaches the top of the screen.
  EXPECT_FLOAT_EQ(engine::RectTransform::Of(form->gameObject())->offsetMax().y, -44.0f);
  EXPECT_FLOAT_EQ(engine::RectTransform::Of(Child(form, "BgImage"))->offsetMax().y, 44.0f);
}

TEST_F(FormTest, FormsStackedInAGroupSortByTheirPlaceAboveTheGroupCanvas) {
  UIExtension::OpenUIForm(ui, UIFormId::PauseView);
  UIExtension::OpenUIForm(ui, UIFormId::ZombieSurvivalReviveView);
  eng->Step();
  UiForm* bottom = Form(UIFormId::PauseView);
  UiForm* top = Form(UIFormId::ZombieSurvivalReviveView);
  // "Second" has depth 2 and its canvas sits at 20000. The first form takes place 1, 20000 + 100 +
  // 5 = 20105, and the next one place 2, 20205, so both lie above the group's canvas.
  EXPECT_EQ(bottom->Depth(), 20105);
  EXPECT_EQ(top->Depth(), 20205);
  EXPECT_EQ(Order(Child(top, "Inner")), 20203);
  auto* helper = ui->GetUIGroup("Second")->root()->GetComponent<UiGroupHelper>();
  ASSERT_NE(helper, nullptr);
  EXPECT_EQ(helper->CachedCanvas()->sortingOrder(), 20000);

  UIExtension::CloseUIForm(ui, UIFormId::PauseView);
  // Closing the lower form moves the upper one from place 2 to place 1 at once, with no engine
  // step in between.
  EXPECT_EQ(top->Depth(), 20105);
}

TEST_F(FormTest, CloseWithFadeWaitsOneSecondAndWaitCloseRunsItsAction) {
  UIExtension::OpenUIForm(ui, UIFormId::MessageView);
  TestForm* form = Form(UIFormId::MessageView);
  form->Close(false);
  EXPECT_TRUE(form->IsLeave);
  // At 0.95 s the form is still open, fully opaque and holding the "Third" group. The next 0.1 s
  // passes the one-second mark, and form and flag go together.
  eng->StepSeconds(0.95);
  EXPECT_TRUE(UIExtension::HasUIForm(ui, UIFormId::MessageView));
  EXPECT_FLOAT_EQ(form->CanvasGroup()->alpha(), 1.0f);
  EXPECT_TRUE(UIExtension::IsShowForm);
  eng->StepSeconds(0.1);
  EXPECT_FALSE(UIExtension::HasUIForm(ui, UIFormId::MessageView));
  EXPECT_FALSE(UIExtension::IsShowForm);

  // Reopened, it is no longer leaving; Close(true) closes at once.
  UIExtension::OpenUIForm(ui, UIFormId::MessageView);
  EXPECT_FALSE(form->IsLeave);
  // The old pointer counts a second opening, so the closed instance was kept and opened again.
  // This is also why IsLeave has to be cleared on opening.
  EXPECT_EQ(form->opens, 2);
  form->Close(true);
  EXPECT_FALSE(UIExtension::HasUIForm(ui, UIFormId::MessageView));

  int ran = 0;
  UIExtension::OpenUIForm(ui, UIFormId::HomeView);
  // With a delay of 0 the action runs and the form closes inside the call. The 0.5 s case below
  // needs engine time: nothing at 0.45 s, done at 0.55 s.
  Form(UIFormId::HomeView)->WaitClose(0, [&] { ++ran; });
  EXPECT_EQ(ran, 1);
  EXPECT_FALSE(UIExtension::HasUIForm(ui, UIFormId::HomeView));

  UIExtension::OpenUIForm(ui, UIFormId::HomeView);
  Form(UIFormId::HomeView)->WaitClose(0.5f, [&] { ++ran; });
  eng->StepSeconds(0.45);
  EXPECT_EQ(ran, 1);
  eng->StepSeconds(0.1);
  EXPECT_EQ(ran, 2);
  EXPECT_FALSE(UIExtension::HasUIForm(ui, UIFormId::HomeView));
}

// The reopened form is the same instance, so a delayed close left over from Close(false) would
// shut it after a second. Stepping 1.5 s goes well past that moment.
TEST_F(FormTest, ACloseLaterIsCancelledByACloseAtOnce) {
  UIExtension::OpenUIForm(ui, UIFormId::MessageView);
  TestForm* form = Form(UIFormId::MessageView);
  form->Close(false);
  form->Close(true);
  UIExtension::OpenUIForm(ui, UIFormId::MessageView);
  eng->StepSeconds(1.5);
  EXPECT_TRUE(UIExtension::HasUIForm(ui, UIFormId::MessageView)) << "the earlier delayed close must not fire";
}

TEST_F(FormTest, AwaitedOpenCompletesOnSuccessFailsOnFailureAndWaitsForeverWhenRefused) {
  UIExtension::InitEvent(ui);
  UIExtension::InitEvent(ui);  // subscribing twice delivers once
  auto ok = UIExtension::AwaitOpenUIForm(ui, UIFormId::HomeView);
  // The form is open already, but the task completes only when the engine step delivers the
  // success event. The static task is then cleared for the next await.
  EXPECT_FALSE(ok->IsCompleted);
  eng->Step();
  ASSERT_TRUE(ok->IsCompleted);
  EXPECT_FALSE(ok->IsFaulted);
  EXPECT_EQ(ok->Result, Form(UIFormId::HomeView));
  EXPECT_EQ(UIExtension::s_UIFormTcs, nullptr);

  auto bad = UIExtension::AwaitOpenUIForm(ui, UIFormId::ChallengePopupForm);
  eng->Step();
  ASSERT_TRUE(bad->IsCompleted);
  EXPECT_TRUE(bad->IsFaulted);
  EXPECT_NE(bad->ErrorMessage.find("ChallengePopupForm"), std::string::npos) << bad->ErrorMessage;

  // HomeView is still open from the first await, so this open is refused. No serial id is stored
  // and no event will come, which leaves the task pending; code that awaits such an open does not
  // resume.
  auto refused = UIExtension::AwaitOpenUIForm(ui, UIFormId::HomeView);
  EXPECT_FALSE(UIExtension::s_UIFormSerialId.has_value());
  eng->StepFrames(3);
  EXPECT_FALSE(refused->IsCompleted);
}

TEST_F(FormTest, TimedRoutinesReachTheirTargetExactly) {
  UIExtension::OpenUIForm(ui, UIFormId::HomeView);
  TestForm* form = Form(UIFormId::HomeView);
  engine::CanvasGroup* group = form->CanvasGroup();

  // A duration of 0 reaches the target inside StartCoroutine, with no engine step needed.
  form->StartCoroutine(UIExtension::SclaeTo(group, 2.0f, 0));
  EXPECT_FLOAT_EQ(form->transform()->localScale().z, 2.0f);
  form->StartCoroutine(UIExtension::FadeToAlpha(group, 0.0f, 0));
  EXPECT_FLOAT_EQ(group->alpha(), 0.0f);

  form->StartCoroutine(UIExtension::FadeToAlpha(group, 1.0f, 0.5f));
  eng->StepSeconds(0.25);
  // Halfway through the 0.5 s fade the alpha should be near 0.5. The wide bounds leave room for
  // the size of a frame, while the end value below must be exact.
  EXPECT_GT(group->alpha(), 0.3f);
  EXPECT_LT(group->alpha(), 0.7f);
  eng->StepSeconds(0.5);
  EXPECT_FLOAT_EQ(group->alpha(), 1.0f);

  auto* slider =
      engine::RectTransform::CreateObject("Slider", form->transform())->gameObject()->AddComponent<engine::Slider>();
  slider->SetValue(0.2f);
  form->StartCoroutine(UIExtension::SmoothValue(slider, 0.8f, 0.3f));
  eng->StepSeconds(0.5);
  EXPECT_FLOAT_EQ(slider->value(), 0.8f);
}

}  // namespace
}  // namespace Vorn::Main

/*
 * Runs UI forms against a real engine: language and orientation events, single-instance opening,
 * the notch offset, button listeners looked up by child path, and the localised label. The fixture
 * registers a builder that assembles a small form in code, and Open() asks for that form, steps
 * the engine once and fetches the live object. Notifications also need a step before their effect
 * can be checked, so expectations come after engine.Step(). The builder and the static hooks of
 * GameEntryBase and UiFormBase outlive a single test, so TearDown takes them back.
 */
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "engine/app/EventComponent.h"
#include "engine/app/LocalizationComponent.h"
#include "engine/app/UIComponent.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/AssetUtility.h"
#include "framework/GameEntryBase.h"
#include "framework/UIExtensionBase.h"
#include "framework/UILocalization.h"
#include "framework/UiFormBase.h"
#include "framework/VornNotification.h"
#include "framework/VornUIFormInfoBase.h"

namespace Vorn {
namespace {

// The language count goes up before the base handler runs, so the base still relabels the form as
// usual. The orientation override only records and does not call the base.
struct TestForm : UiFormBase {
  int languageEvents = 0;
  std::vector<int> orientations;
  void OnEventHandle(void* sender, const engine::GameEventArgs& e) override {
    if (static_cast<const VornEventArgs&>(e).EventType() == "Language") ++languageEvents;
    UiFormBase::OnEventHandle(sender, e);
  }
  void OnOrientationChanged(int orientation) override { orientations.push_back(orientation); }
};

struct FormInfo : VornUIFormInfoBase {
  FormInfo() {
    mAssetName = "FrameworkTestForm";
    mUIGroupName = "Main";
  }
};

// The component pointers belong to the engine objects, not to the fixture. TearDown runs before
// the members are destroyed, so the global pointers are cleared while the engine still exists.
class FormBaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* fw = engine::GameObject::Create("Framework");
    events = fw->AddComponent<engine::EventComponent>();
    localization = fw->AddComponent<engine::LocalizationComponent>();
    ui = fw->AddComponent<engine::UIComponent>();
    ui->AddUIGroup("Main", 1);
    GameEntryBase::Event = events;
    GameEntryBase::Localization = localization;
    localization->SetLanguage(engine::Language::English);
    localization->AddRawString("Title", "Party");
    engine::AssetRegistry::Get().RegisterBuilder(info.AssetPath(), [](engine::Transform* parent) {
      auto* root = engine::GameObject::Create("TestForm", std::make_unique<engine::RectTransform>(), parent);
      // The root stays inactive while the tree is put together. A label added to an active object
      // checks its key at once (see KeylessLabelLogsAndKeepsItsText), and here m_Key is set only
      // after AddComponent.
      root->SetActive(false);
      auto* title = engine::GameObject::Create("Title", std::make_unique<engine::RectTransform>(), root->transform());
      title->AddComponent<engine::Text>();
      title->AddComponent<UILocalization>()->m_Key = "Title";
      engine::GameObject::Create("Panel", std::make_unique<engine::RectTransform>(), root->transform());
      auto* bg = engine::GameObject::Create("BgImage", std::make_unique<engine::RectTransform>(), root->transform());
      (void)bg;
      root->AddComponent<TestForm>();
      root->SetActive(true);
      return root;
    });
  }
  void TearDown() override {
    engine::AssetRegistry::Get().UnregisterBuilder(info.AssetPath());
    UiFormBase::PortraitSource = nullptr;
    UiFormBase::NotchSource = nullptr;
    GameEntryBase::ClearRegistry();
  }
  // The result is null when the form is not open after one step or is not a TestForm, so callers
  // assert on it before use.
  TestForm* Open() {
    auto id = UIExtensionBase::OpenUIForm(ui, info);
    EXPECT_TRUE(id.has_value());
    engine.Step();
    return dynamic_cast<TestForm*>(UIExtensionBase::GetUIForm(ui, info));
  }
  std::string TitleText(TestForm* form) {
    return form->gameObject()->FindChild("Title")->GetComponent<engine::Text>()->text();
  }
  // The order matters: the French text has to be in place before the event is delivered, because
  // the labels fetch their text again while handling it. Push only queues, so the step does the
  // delivery.
  void SwitchToFrench() {
    localization->RemoveAllRawStrings();
    localization->SetLanguage(engine::Language::French);
    localization->AddRawString("Title", "Fête");
    VornNotification::Push(nullptr, 90000, "Language");
    engine.Step();
  }
  engine::Engine engine;
  engine::EventComponent* events = nullptr;
  engine::LocalizationComponent* localization = nullptr;
  engine::UIComponent* ui = nullptr;
  FormInfo info;
};

TEST_F(FormBaseTest, OpenFormRelocalisesOnceAndAClosedOneNot) {
  TestForm* form = Open();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(TitleText(form), "Party");
  // Closed and opened again: still one subscription.
  ui->CloseUIForm(form);
  engine.Step();
  form = Open();
  ASSERT_NE(form, nullptr);
  SwitchToFrench();
  // A subscription left over from the first opening would make this 2.
  EXPECT_EQ(form->languageEvents, 1);
  EXPECT_EQ(TitleText(form), "Fête");

  // A second "Language" event without a change of language leaves the labels alone.
  form->gameObject()->FindChild("Title")->GetComponent<engine::Text>()->SetText("edited");
  VornNotification::Push(nullptr, 90000, "Language");
  engine.Step();
  // The count shows that the event did arrive; the label kept "edited" because the language was
  // still French.
  EXPECT_EQ(form->languageEvents, 2);
  EXPECT_EQ(TitleText(form), "edited");

  // The closed form is read again below, which relies on the UI component keeping the object after
  // the close. Its count has to stay at 2 although the language really changes this time.
  ui->CloseUIForm(form);
  engine.Step();
  localization->SetLanguage(engine::Language::German);
  VornNotification::Push(nullptr, 90000, "Language");
  engine.Step();
  EXPECT_EQ(form->languageEvents, 2);
  EXPECT_EQ(events->Count(90000), 0);
}

TEST_F(FormBaseTest, OrientationEventAndSingleInstanceOpen) {
  TestForm* form = Open();
  ASSERT_NE(form, nullptr);
  // The user data 2 is what OnOrientationChanged receives as its argument.
  VornNotification::Push(nullptr, 90000, "Orientation", 2);
  engine.Step();
  EXPECT_EQ(form->orientations, std::vector<int>{2});
  EXPECT_TRUE(UIExtensionBase::HasUIForm(ui, info));
  EXPECT_TRUE(UIExtensionBase::HasUIForm(ui, info, "Main"));
  EXPECT_FALSE(UIExtensionBase::HasUIForm(ui, info, "NoSuchGroup"));
  // While the form is open, a second request yields no id instead of a second instance.
  EXPECT_FALSE(UIExtensionBase::OpenUIForm(ui, info).has_value());
}

TEST_F(FormBaseTest, UnspecifiedLanguageCollectsNoLabels) {
  // This must come before Open(), since the labels are collected while the form opens; SetUp had
  // chosen English.
  localization->SetLanguage(engine::Language::Unspecified);
  TestForm* form = Open();
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(form->TextsLocalization().empty());
}

TEST_F(FormBaseTest, NotchAllowanceInPortraitOnly) {
  TestForm* form = Open();
  ASSERT_NE(form, nullptr);
  UiFormBase::NotchSource = [] { return true; };
  bool portrait = false;
  // The local is captured by reference, so flipping portrait is enough to change what the next
  // InitForm sees.
  UiFormBase::PortraitSource = [&] { return portrait; };
  auto* bg = dynamic_cast<engine::RectTransform*>(form->gameObject()->FindChild("BgImage")->transform());
  form->InitForm();
  auto* rect = dynamic_cast<engine::RectTransform*>(form->CachedTransform());
  EXPECT_EQ(rect->offsetMax(), engine::Vector2(0, 0));
  EXPECT_FALSE(form->IsIphoneXDevice);
  // Taken after the landscape pass, as the base for the portrait comparison.
  const engine::Vector2 bgBefore = bg->offsetMax();
  portrait = true;
  form->InitForm();
  EXPECT_TRUE(form->IsIphoneXDevice);
  EXPECT_EQ(rect->offsetMax(), engine::Vector2(0, -44));
  // The form's top edge goes down by 44 and the background's offset grows by 44, so the two shifts
  // cancel out: -44 + 44 = 0.
  EXPECT_EQ(bg->offsetMax(), engine::Vector2(bgBefore.x, bgBefore.y + 44));
  EXPECT_NE(form->CachedCanvas(), nullptr);
  EXPECT_NE(form->CanvasGroup(), nullptr);
}

TEST_F(FormBaseTest, ListenersByChildPath) {
  TestForm* form = Open();
  ASSERT_NE(form, nullptr);
  int clicks = 0;
  // Panel is built without a Button. With false as the last argument none is added, so the result
  // is null and the handler is dropped; clicks later reaches 1, not 2.
  EXPECT_EQ(form->AddButtonListener(
                "Panel", [&] { ++clicks; }, false),
            nullptr);
  engine::Button* b = form->AddButtonListener(
      "Panel", [&] { ++clicks; }, true);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->transition(), engine::Selectable::Transition::None);
  b->onClick().Invoke();
  EXPECT_EQ(clicks, 1);
  // Capturing starts here, so the single error counted below belongs to the unknown child path.
  Testing::LogCapture log;
  EXPECT_EQ(form->AddButtonListener(
                "Nope", [] {}, true),
            nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST_F(FormBaseTest, KeylessLabelLogsAndKeepsItsText) {
  auto* go = engine::GameObject::Create("Label", std::make_unique<engine::RectTransform>());
  auto* text = go->AddComponent<engine::Text>();
  text->SetText("keep");
  // The capture has to exist before AddComponent, because the missing key is reported during that
  // call.
  Testing::LogCapture log;
  auto* label = go->AddComponent<UILocalization>();
  EXPECT_TRUE(log.Contains("Key is null or empty!"));
  EXPECT_FALSE(label->enabled());
  EXPECT_EQ(text->text(), "keep");
  // Setting a key later fills in the text from the fixture's English string, even though the label
  // had been disabled.
  label->SetKey("Title");
  EXPECT_EQ(text->text(), "Party");
}

}  // namespace
}  // namespace Vorn

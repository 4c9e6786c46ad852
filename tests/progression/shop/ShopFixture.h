/*
 * Builds a shop on top of the progression fixture, so that a test can open its form, press buttons
 * and play the store's part. SetUp installs a recording native back end, adds the components and
 * connects the hooks; TearDown undoes these global settings, because they are statics that outlive
 * a test. A test first loads rows with UseShopRows or UsePackageRows, then opens the form, acts on
 * it by transform path, and posts the native answer itself. Posted answers wait in the bridge
 * until frames are pumped. Errors logged meanwhile collect in a list that the test can inspect.
 */
#pragma once
// The progression fixture with what the shop reaches: the UI component and its groups, the
// resource component that loads the cell templates, the game's platform component on a recording
// native back end (answers are posted when a test says so), the package component, the shop's
// templates and form rows, and small shop and package tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/BaseComponent.h"
#include "engine/app/ResourceComponent.h"
#include "engine/app/UIComponent.h"
#include "engine/core/Log.h"
#include "engine/native/NativeBridge.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/UIUtils.h"
#include "framework/platform/PlatformEnvironment.h"
#include "framework/platform/VornPayData.h"
#include "match/GamingComponent.h"
#include "progression/IAPManager.h"
#include "progression/shop/ShopTemplates.h"
#include "shell/UIExtension.h"
#include "shell/UiForm.h"
#include "shell/UiGroupHelper.h"
#include "shell/datatable/VornUIFormInfo.h"
#include "shell/entry/PlatformComponent.h"
#include "tests/progression/ProgressionFixture.h"

namespace Vorn::Main::Testing {

// Id, PayId, SKU, Desc, Repeat, Type, Template, Icon, Text, RewardTypes, RewardNums, Price, Unit, Micros.
inline const char* kFreeGoldRow = "\t3\t0\t\tfree\t1\t2\tShopFreeGoldItem\tshop_gold_free\tShop/Desc3\t3\t50\t\t\t0\n";
// Each row begins with a tab, which leaves the first column empty. The last column is the price in
// millionths: $4.99 is 4990000. Rows 4 and 5 share a price but differ in PayId and reward number,
// so a mix-up of the two shows in the reward.
inline const char* kGoldRows =
    "\t4\t3\tg1\tg1\t1\t2\tShopGoldItem\tshop_gold_1\tShop/Desc4\t3\t500\t$4.99\tUSD\t4990000\n"
    "\t5\t4\tg2\tg2\t1\t2\tShopGoldItem\tshop_gold_2\tShop/Desc5\t3\t1200\t$4.99\tUSD\t4990000\n"
    "\t6\t5\tg3\tg3\t1\t2\tShopGoldItem\tshop_gold_3\tShop/Desc6\t3\t3000\t$9.99\tUSD\t9990000\n";
// Both rows have Repeat 0, where the gold rows have 1. The bundle has lists in its reward columns:
// types 1,1,2 stand beside numbers 4,5,0, and the two lists must keep equal length.
inline const char* kOfferRows =
    "\t1\t1\tnoads\tnoads\t0\t1\tShopNoAdsItem\tshop_noads\tShop/Desc1\t2\t0\t$2.99\tUSD\t2990000\n"
    "\t2\t2\tbundle\tbundle\t0\t1\tShopOfferItem\tshop_bundle\tShop/Desc2\t1,1,2\t4,5,0\t$4.99\tUSD\t4990000\n";
// Id, Desc, Game, Package, Index, Default, Price, Equip, Title.
inline const char* kPackageRows =
    "\t301\tv1\t3\t1\t1\tTrue\t0\tE3\tT3\n\t302\tv2\t3\t2\t2\tFalse\t200\tE3\tT3\n"
    "\t801\ts1\t8\t1\t1\tTrue\t0\tE8\tT8\n\t802\ts2\t8\t2\t2\tFalse\t300\tE8\tT8\n\t803\ts3\t8\t3\t3\tFalse\t300\tE8\tT"
    "8\n"
    "\t1501\tz1\t15\t1\t1\tTrue\t0\tE15\tT15\n\t1502\tz2\t15\t2\t2\tTrue\t0\tE15\tT15\n";

class ShopFixture : public ProgressionFixture {
 protected:
  // The order matters: static state is reset before components are added, and the back end is in
  // place before the platform component exists, so calls made while it is being added are recorded
  // too.
  void SetUp() override {
    ProgressionFixture::SetUp();
    PlatformComponentBase::ResetStatics();
    PlatformEnvironment::Reset();
    IAPManager::Reset();
    native = std::make_shared<engine::RecordingNativeBackend>();
    // Messages still queued from an earlier test are thrown away here, or this test's first frame
    // would deliver them.
    engine::NativeBridge::Get().DrainMessages();
    engine::NativeBridge::Get().SetBackend(native);
    ui = AddForms();
    GameEntryBase::Resource = framework->AddComponent<engine::ResourceComponent>();
    GameEntryBase::Platform = platform = framework->AddComponent<PlatformComponent>();
    // The hook passes a reference while the manager takes a pointer; the pointer is valid during
    // the call, as the data belongs to the caller.
    PlatformComponent::RecheckHook = [](const Vorn::VornPayData& data) { IAPManager::RecheckReturnData(&data); };
    UIUtils::MaterialLoader = [](const std::string&) { return ShopTemplates::GrayMaterial(); };
    ShopTemplates::Register();
    AddWallet();
    // The static entry and the fixture's member point to the same component, so tests and game
    // code see the same package state.
    ProgressionEntry::GamePackage = packages = progression->AddComponent<GamePackageComponent>();
    // The lambda captures this fixture, so the subscription must end before the fixture is
    // destroyed; logId is kept for that.
    logId = engine::Log::Subscribe([this](engine::LogLevel level, const std::string& message, const std::string&) {
      if (level == engine::LogLevel::Error || level == engine::LogLevel::Exception) errors.push_back(message);
    });
  }
  void TearDown() override {
    // Unsubscribing comes first, so errors logged during the rest of the teardown are not added to
    // the list.
    engine::Log::Unsubscribe(logId);
    ShopTemplates::Unregister();
    PlatformComponent::RecheckHook = nullptr;
    UIUtils::MaterialLoader = nullptr;
    UIUtils::Init();
    IAPManager::Reset();
    ProgressionFixture::TearDown();
    // The queue is drained after the base teardown, so messages posted while that ran are dropped
    // as well.
    engine::NativeBridge::Get().DrainMessages();
    engine::NativeBridge::Get().SetBackend(nullptr);
    PlatformEnvironment::Reset();
    PlatformComponentBase::ResetStatics();
  }

  // Init has to follow SetRows so that the shop works from the new rows. A test may call this
  // again to replace them.
  void UseShopRows(const std::string& rows) {
    SetRows<VornShop>(rows);
    shop->Init();
  }
  void UsePackageRows(const std::string& rows = kPackageRows) {
    SetRows<VornGamePackageInfo>(rows);
    packages->Init();
  }

  // Opens the shop and lets its shown section fill.
  UiForm* OpenShop() {
    UIExtension::OpenUIForm(ui, UIFormId::ShopView);
    // The form fills over several frames, so its content should be read after this pump and not
    // straight after the open call.
    Pump(5);
    return Form(UIFormId::ShopView);
  }
  UiForm* Form(UIFormId id) const { return UIExtension::GetUIForm(ui, id); }
  bool IsOpen(UIFormId id) const { return Form(id) != nullptr; }

  // A missing form or path fails the expectation and names the path, but the test goes on with a
  // null result. The helpers built on this therefore check for null.
  static engine::Transform* At(UiForm* form, const std::string& path) {
    engine::Transform* t = form ? form->transform()->Find(path) : nullptr;
    EXPECT_NE(t, nullptr) << path;
    return t;
  }
  template <class T> static T* Get(UiForm* form, const std::string& path) {
    engine::Transform* t = At(form, path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
  }
  // Looks at the whole parent chain: an active object under an inactive parent counts as not
  // shown. A wrong path also gives false, but fails the test through At.
  static bool Shown(UiForm* form, const std::string& path) {
    engine::Transform* t = At(form, path);
    return t && t->gameObject()->activeInHierarchy();
  }
  static std::string TextAt(UiForm* form, const std::string& path) {
    auto* text = Get<engine::Text>(form, path);
    return text ? text->text() : std::string("<none>");
  }
  // Presses a button as a tap on it would.
  static bool Press(UiForm* form, const std::string& path) {
    // False means either that no button was found or that the button did not accept the press.
    auto* button = Get<engine::Button>(form, path);
    return button && button->Press();
  }
  static void ChooseTab(UiForm* shop, const std::string& tab) {
    Get<engine::Toggle>(shop, "Tabs/" + tab)->SetIsOn(true);
  }

  // The store's answer to a purchase, delivered the next frame as the native layer would.
  void AnswerPurchase(int payId, CallBackStatus status) {
    // The status travels as the enum's number inside the JSON, so changing the enum's values
    // changes this message.
    engine::NativeBridge::Get().PostMessage(
        "PaymentReturnData",
        "{\"mPayId\":" + std::to_string(payId) + ",\"mStatus\":" + std::to_string(int(status)) + "}");
  }
  void AnswerVideo(CallBackStatus status, int type = 4) {
    engine::NativeBridge::Get().PostMessage("OnVideoAdReward", "{\"mType\":" + std::to_string(type) +
                                                                   ",\"mStatus\":" + std::to_string(int(status)) +
                                                                   ",\"mPlaceId\":\"rv_001\"}");
  }
  // Counts from the start of the test, since SetUp makes a new back end. To count what one action
  // sends, compare the number before and after it.
  size_t NativeCalls(const std::string& method) const { return native->CallsOf(method).size(); }

  std::shared_ptr<engine::RecordingNativeBackend> native;
  engine::UIComponent* ui = nullptr;
  PlatformComponent* platform = nullptr;
  GamePackageComponent* packages = nullptr;
  std::vector<std::string> errors;
  int logId = 0;
};

}  // namespace Vorn::Main::Testing

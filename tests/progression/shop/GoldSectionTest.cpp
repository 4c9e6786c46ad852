// The shop's sections filling from the table's cell templates, and the free-gold cell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "progression/AdComponent.h"
#include "progression/ProgressionTemplates.h"
#include "progression/shop/GoldContainer.h"
#include "progression/shop/ShopGoldItem.h"
#include "progression/shop/ShopTemplates.h"
#include "tests/progression/shop/ShopFixture.h"

namespace Vorn::Main::Testing {
namespace {

// Opens the shop with rows chosen by each test and finds its cells by path. Cell objects are named
// Item plus a number from their row, so a path such as Content/Item4 picks one product whatever
// its position.
class GoldSectionTest : public ShopFixture {
 protected:
  // Names come back in child order, so comparing them with a list checks the order of the cells as
  // well as which ones exist.
  std::vector<std::string> CellNames(UiForm* view, const std::string& section) {
    std::vector<std::string> names;
    for (engine::Transform* t : At(view, "Sections/" + section + "/Content")->children())
      names.push_back(t->gameObject()->name());
    return names;
  }
  static constexpr const char* kFree = "Sections/GoldContainer/Content/Item0";
};

TEST_F(GoldSectionTest, ItemsSharingATemplateLoadItOnceAndGetACellEachInTableOrder) {
  UseShopRows(kGoldRows);
  UiForm* view = OpenShop();
  auto* section = Get<GoldContainer>(view, "Sections/GoldContainer");
  ASSERT_TRUE(section->IsFilled());
  // Three rows name the same template, and the list of loaded templates still has one entry, while
  // the content gets three cells.
  ASSERT_EQ(section->templates.size(), 1u);
  EXPECT_EQ(section->templates[0].name, "ShopGoldItem");
  EXPECT_EQ(CellNames(view, "GoldContainer"), (std::vector<std::string>{"Item3", "Item4", "Item5"}));
  EXPECT_EQ(TextAt(view, "Sections/GoldContainer/Content/Item4/Gold"), "1200");
  EXPECT_EQ(TextAt(view, "Sections/GoldContainer/Content/Item4/Button/PurchaseState/Price"), "$4.99");
  EXPECT_FALSE(Shown(view, "Sections/GoldContainer/Content/Item4/Button/FreeState"));

  // Without offer rows the offer section stays empty, and nothing is an error.
  ChooseTab(view, "OfferTab");
  Pump(5);
  EXPECT_TRUE(CellNames(view, "OfferContainer").empty());
  EXPECT_TRUE(errors.empty());
}

TEST_F(GoldSectionTest, ATemplateThatDoesNotLoadIsNamedAndTheOtherCellsStillShow) {
  // The row with the unknown template sits between the free row and the paid ones, so the cells
  // expected after it prove that one failed load does not stop the rest.
  UseShopRows(std::string(kFreeGoldRow) + "\t7\t6\tx\tx\t1\t2\tShopGhostItem\ti\tt\t3\t10\t$1\tUSD\t1\n" + kGoldRows);
  UiForm* view = OpenShop();
  // A failed load still counts as finished; otherwise the section would never report itself
  // filled.
  EXPECT_TRUE(Get<GoldContainer>(view, "Sections/GoldContainer")->IsFilled());
  EXPECT_EQ(CellNames(view, "GoldContainer"), (std::vector<std::string>{"Item0", "Item3", "Item4", "Item5"}));
  bool named = false;
  // Searches for the quoted template name, so other errors in the list neither help nor harm the
  // check.
  for (const std::string& e : errors) named |= e.find("\"ShopGhostItem\"") != std::string::npos;
  EXPECT_TRUE(named);
}

TEST_F(GoldSectionTest, ASectionSwitchedOffWhileFillingStillFills) {
  UseShopRows(std::string(kFreeGoldRow) + kGoldRows);
  // Opened directly and pumped once, unlike the tests that use OpenShop and find the section
  // already filled. This leaves the filling under way when the tab changes.
  UIExtension::OpenUIForm(ui, UIFormId::ShopView);
  UiForm* view = Form(UIFormId::ShopView);
  Pump();
  ChooseTab(view, "OfferTab");  // the gold section is switched off mid-way
  Pump(5);
  ChooseTab(view, "GoldTab");
  Pump(5);
  EXPECT_EQ(CellNames(view, "GoldContainer"), (std::vector<std::string>{"Item0", "Item3", "Item4", "Item5"}));
}

TEST_F(GoldSectionTest, FiveVideosADayPayRisingAmountsThenTheCellIsSpentUntilTheNextDay) {
  UseShopRows(kFreeGoldRow);
  UiForm* view = OpenShop();
  const std::string button = std::string(kFree) + "/Button";
  EXPECT_EQ(TextAt(view, std::string(kFree) + "/Gold"), "50");
  EXPECT_EQ(TextAt(view, button + "/FreeState/RedDot/Count"), "5");
  int expected = 0;
  // The label shows the amount the next video will pay, so it is read before the press. The
  // running total goes 50, 125, 225, 375, 575.
  for (int amount : {50, 75, 100, 150, 200}) {
    EXPECT_EQ(TextAt(view, std::string(kFree) + "/Gold"), std::to_string(amount));
    ASSERT_TRUE(Press(view, button));
    // Pressing only asks for the video. The gold comes after the native answer has been given and
    // Pump has handled it.
    AnswerVideo(CallBackStatus::CALL_SUCCESS);
    Pump();
    expected += amount;
    EXPECT_EQ(Gold(), expected);
  }
  EXPECT_EQ(Gold(), 575);
  auto* cell = Get<ShopGoldItem>(view, kFree);
  EXPECT_FALSE(cell->_clickBtn->interactable());
  EXPECT_FALSE(Shown(view, button + "/FreeState/RedDot"));
  EXPECT_TRUE(cell->stateImages[0]->material() && cell->stateImages[0]->material()->look().gray) << "greyed";
  const size_t asked = NativeCalls("ShowConfigAd");
  EXPECT_FALSE(Press(view, button));
  // Asking the ad component directly is refused too, so the daily limit does not rest on the
  // disabled button alone. The unchanged count of native calls shows that neither attempt got
  // through.
  EXPECT_FALSE(ProgressionEntry::Ad->ShowRewardVideo(AdVideoScene::ShopFreeGold, "rv_001", nullptr));
  EXPECT_EQ(NativeCalls("ShowConfigAd"), asked) << "no sixth video";

  // The next local day the cell starts again when the shop is filled again.
  clock->Advance(24LL * 3600000);
  // The clock has moved 86,400,000 ms, one full day. Init with the same item info makes the cell
  // work out its state anew, back to the first amount and five videos.
  cell->Init(cell->_itemInfo);
  EXPECT_EQ(TextAt(view, std::string(kFree) + "/Gold"), "50");
  EXPECT_EQ(TextAt(view, button + "/FreeState/RedDot/Count"), "5");
  EXPECT_TRUE(cell->_clickBtn->interactable());
  // The grey look is a material set on the image, so returning to colour means having no material
  // at all.
  EXPECT_EQ(cell->stateImages[0]->material(), nullptr);
}

TEST_F(GoldSectionTest, AVideoThatIsNotRewardedPaysNothing) {
  UseShopRows(kFreeGoldRow);
  UiForm* view = OpenShop();
  struct Case {
    CallBackStatus status;
    int type;
  };
  // The first three cases vary the status. The last has a success status with another type, and it
  // pays nothing either, so success alone is not enough for a reward.
  for (Case c : {Case{CallBackStatus::CALL_FALIED, 4}, Case{CallBackStatus::CALL_CANCEL, 4},
                 Case{CallBackStatus::CALL_SKIPPED, 4}, Case{CallBackStatus::CALL_SUCCESS, 3}}) {
    ASSERT_TRUE(Press(view, std::string(kFree) + "/Button"));
    AnswerVideo(c.status, c.type);
    Pump();
    EXPECT_EQ(Gold(), 0) << int(c.status);
    // An unrewarded video does not use up one of the day's five, so the next case can press the
    // same button again.
    EXPECT_EQ(ProgressionEntry::Ad->GetVideoCountDaily(AdVideoScene::ShopFreeGold), 0);
    EXPECT_EQ(TextAt(view, std::string(kFree) + "/Gold"), "50");
    EXPECT_EQ(TextAt(view, std::string(kFree) + "/Button/FreeState/RedDot/Count"), "5");
  }
}

TEST_F(GoldSectionTest, TheHomeFormsGoldBarFollowsAShopReward) {
  UseShopRows(kFreeGoldRow);
  ProgressionTemplates::Register();
  UIExtension::OpenUIForm(ui, UIFormId::HomeView);
  UiForm* view = OpenShop();
  Press(view, std::string(kFree) + "/Button");
  AnswerVideo(CallBackStatus::CALL_SUCCESS);
  Pump(2);
  // The first check reads the shop's own bar. The home form lies open beneath it, and its bar must
  // show the same 50 once the shop has closed.
  EXPECT_EQ(TextAt(view, "GoldBar/Text"), "50");
  Press(view, "CloseButton");
  EXPECT_FALSE(IsOpen(UIFormId::ShopView));
  EXPECT_EQ(TextAt(Form(UIFormId::HomeView), "GoldBar/Text"), "50");
  ProgressionTemplates::Unregister();
}

}  // namespace
}  // namespace Vorn::Main::Testing

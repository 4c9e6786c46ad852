// The in-game package picker opened by the controller forms' package button, and the shop's
// package section.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "framework/AssetUtility.h"
#include "match/GameControllerViewData.h"
#include "match/GamingData.h"
#include "match/controller/GamingPackageButton.h"
#include "match/menu/MenuForms.h"
#include "progression/GamingPackageItem.h"
#include "progression/GamingPackageSelectedItem.h"
#include "progression/GamingPackageView.h"
#include "progression/shop/PackageContainer.h"
#include "progression/shop/ShopPackageIconItem.h"
#include "tests/progression/shop/ShopFixture.h"

namespace Vorn::Main::Testing {
namespace {

// Stands in for the SpotItDifference detail form, recording the package it shows.
struct DetailForm : UiForm {
  // Static, so a test can read it without holding the form. It outlives each test, which is why
  // SetUp puts it back to 0.
  static inline int shown = 0;
  void OnOpen(const std::any& userData) override {
    UiForm::OnOpen(userData);
    // The cast throws when the form is opened with anything but an int32_t, so the opener has to
    // pass the package id in exactly that type.
    shown = std::any_cast<int32_t>(userData);
  }
};

// Builds the route from a tap to the picker: the package button looks at the current game, and the
// openUIForm callback of the gaming services opens the matching form through the UI. The tests
// then call the cells' and slots' click handlers directly and pump, since the redraw follows from
// events.
class PackageTest : public ShopFixture {
 protected:
  void SetUp() override {
    ShopFixture::SetUp();
    UsePackageRows();
    localization->AddRawString("Shop/warn1", "At most {0}");
    localization->AddRawString("Shop/warn2", "Not enough gold");
    localization->AddRawString("T3", "Tug packs");
    base = framework->AddComponent<engine::BaseComponent>();
    gaming = framework->AddComponent<GamingComponent>();
    gaming->services().wiring.base = base;
    gaming->services().wiring.openUIForm = [this](int id, std::any data) {
      return UIExtension::OpenUIForm(ui, id, std::move(data));
    };
    engine::RectTransform* button = engine::RectTransform::CreateObject("PackageBtn");
    button->gameObject()->AddComponent<engine::Button>();
    packageButton = button->gameObject()->AddComponent<GamingPackageButton>();
    // The path is kept in a member because TearDown needs the same string to remove the builder
    // again.
    detailAsset = AssetUtility::GetUIFormAsset("SpotItDifferencePackageView", "SpotItDifference", "Modules");
    engine::AssetRegistry::Get().RegisterBuilder(detailAsset, [](engine::Transform* parent) {
      auto* rect = engine::RectTransform::CreateObject("SpotItDifferencePackageView", parent);
      rect->gameObject()->AddComponent<DetailForm>();
      return rect->gameObject();
    });
    DetailForm::shown = 0;
  }
  void TearDown() override {
    engine::AssetRegistry::Get().UnregisterBuilder(detailAsset);
    // The time scale is static and would carry over into the next test, and several tests here end
    // with the picker still open.
    engine::Time::SetTimeScale(1);
    ShopFixture::TearDown();
  }

  // Taps the running game's package button; the picker it opened.
  GamingPackageView* OpenPicker(GameID game) {
    auto data = std::make_shared<GamingData>();
    data->gameID = game;
    // The current game has to be set before the press, because the choice of form depends on it.
    gaming->SetCurGamingData(data);
    packageButton->gameObject()->GetComponent<engine::Button>()->Press();
    pickerId = GamingPackageButton::FormIdOf(static_cast<int>(game));
    // Gives null when no form with this id is open or when it is of another class, so callers
    // check the result before using it.
    return dynamic_cast<GamingPackageView*>(UIExtension::GetUIForm(ui, pickerId));
  }
  static int ShownSlots(const PackageRows& rows) {
    int n = 0;
    // Counts active slots instead of taking the list's size: places the game does not use stay in
    // the list and are just switched off.
    for (auto* slot : rows.slots) n += slot->gameObject()->activeSelf();
    return n;
  }
  static bool Greyed(GamingPackageItem* cell) {
    // An image in normal colour may have no material, so that is tested before its look is read.
    return cell->_imgIcon->material() && cell->_imgIcon->material()->look().gray;
  }

  engine::BaseComponent* base = nullptr;
  GamingComponent* gaming = nullptr;
  GamingPackageButton* packageButton = nullptr;
  std::string detailAsset;
  int pickerId = 0;
};

TEST_F(PackageTest, ThePackageButtonOpensThePickerWithTheGamesSlots) {
  struct Case {
    GameID game;
    int form, slots, cells;
  };
  // Two games share form 400001 with different numbers of slots, while ZombieSurvival has form
  // 400002. Slots are the places for selected packages and cells are the packages on offer, so the
  // two counts are independent.
  for (Case c : {Case{GameID::VovOrIdavudor, 400001, 1, 2}, Case{GameID::ZombieSurvival, 400002, 5, 2},
                 Case{GameID::SpotItDifference, 400001, 2, 3}}) {
    GamingPackageView* picker = OpenPicker(c.game);
    ASSERT_NE(picker, nullptr) << int(c.game);
    EXPECT_EQ(pickerId, c.form);
    EXPECT_EQ(ShownSlots(picker->rows), c.slots) << int(c.game);
    EXPECT_EQ(picker->rows.cells.size(), size_t(c.cells));
    EXPECT_EQ(picker->_gameID, int(c.game));
    picker->OnCloseButtonClick();
    Pump();
  }
  // One form serves the other games: opened for a game with fewer places, its extra slots hide.
  GamingPackageView* picker = OpenPicker(GameID::VovOrIdavudor);
  // The same form showed two slots for SpotItDifference just before; the second must be hidden
  // again and not left over from that opening.
  EXPECT_EQ(ShownSlots(picker->rows), 1);
}

TEST_F(PackageTest, TheControllerFormShowsThePackageButtonForGamesWithPackagesAndItOpensThePicker) {
  MenuForms::Register();
  // The controller form asks this callback whether the current game has packages, and the answer
  // decides if the button is shown.
  gaming->services().wiring.hasPackage = [this](int game) { return packages->HasPackage(game); };
  gaming->services().wiring.event = events;
  GameControllerViewData layout;
  layout.countType = PlayerCountType::OnePlayer;
  for (GameID game : {GameID::RevolverDuel, GameID::ZombieSurvival}) {
    auto data = std::make_shared<GamingData>();
    data->gameID = game;
    gaming->SetCurGamingData(data);
    UIExtension::OpenUIForm(ui, UIFormId::JoyStickControllerView, std::any(layout));
    auto forms = UIExtension::GetUIForms(ui, UIFormId::JoyStickControllerView);
    ASSERT_EQ(forms.size(), 1u);
    engine::GameObject* button = forms[0]->gameObject()->FindChild("PackageBtn");
    ASSERT_NE(button, nullptr);
    // The button object exists for both games; what differs is whether it is active. RevolverDuel
    // has no packages, so its button is hidden.
    EXPECT_EQ(button->activeInHierarchy(), game == GameID::ZombieSurvival) << int(game);
    if (game == GameID::ZombieSurvival) {
      ASSERT_TRUE(button->GetComponent<engine::Button>()->Press());
      EXPECT_TRUE(IsOpen(static_cast<UIFormId>(400002)));
    }
    UIExtension::CloseUIForm(ui, UIFormId::JoyStickControllerView);
  }
  MenuForms::Unregister();
}

TEST_F(PackageTest, UnlockingSelectingAndEmptyingSlotsRedrawThePicker) {
  GamingPackageView* picker = OpenPicker(GameID::SpotItDifference);
  ASSERT_NE(picker, nullptr);
  GamingPackageItem* locked = picker->rows.cells[1];
  EXPECT_FALSE(locked->_isUnlock);
  EXPECT_EQ(locked->_txtPrice->text(), "300");
  EXPECT_TRUE(Greyed(locked)) << "the picker greys locked packages";

  // One less than the price of 300, so the tap must be refused with a toast and leave the package
  // locked.
  SetGold(299);
  locked->OnItemClick();
  Pump();
  EXPECT_EQ(Toasts(), std::vector<std::string>{"Not enough gold"});
  EXPECT_FALSE(picker->rows.cells[1]->_isUnlock);

  SetGold(600);
  // The first tap on a locked package buys it, 600 - 300 = 300, without selecting it. Selecting
  // takes another tap.
  picker->rows.cells[1]->OnItemClick();
  Pump();
  EXPECT_EQ(Gold(), 300) << "charged once";
  EXPECT_TRUE(picker->rows.cells[1]->_isUnlock);
  EXPECT_FALSE(picker->rows.cells[1]->_isSelected);
  EXPECT_FALSE(Greyed(picker->rows.cells[1]));
  EXPECT_TRUE(picker->rows.cells[1]->_txtPrice->text().empty());
  EXPECT_EQ(DetailForm::shown, 2) << "a SpotItDifference package shows its pictures";

  // Selecting fills the second slot; a third unlocked package finds the slots full.
  picker->rows.cells[1]->OnItemClick();
  // This package is still locked, so the tap spends the remaining 300 on it. Selecting it is left
  // to the next tap, which meets the limit.
  picker->rows.cells[2]->OnItemClick();
  Pump();
  EXPECT_EQ(Gold(), 0);
  EXPECT_TRUE(picker->rows.slots[1]->_isSelected);
  picker->rows.cells[2]->OnItemClick();
  Pump();
  EXPECT_EQ(Toasts().back(), "At most 2");
  // The refused tap leaves the stored selection as it was, with neither package pushed out to make
  // room.
  EXPECT_EQ(*packages->GetSelectedPackageData(8, false), (std::vector<int32_t>{1, 2}));

  // Tapping the first slot empties it; the other selection moves up and the cell loses its mark.
  picker->rows.slots[0]->OnItemClick();
  Pump();
  // Removing package 1 from {1, 2} leaves {2}. Slots are filled from the front of this list, so
  // package 2 now stands in slot 0 and slot 1 is empty.
  EXPECT_EQ(*packages->GetSelectedPackageData(8, false), (std::vector<int32_t>{2}));
  EXPECT_EQ(picker->rows.slots[0]->_packageID, 2);
  EXPECT_FALSE(picker->rows.slots[1]->_isSelected);
  EXPECT_FALSE(picker->rows.cells[0]->_objSelectd->activeSelf());
  picker->rows.slots[1]->OnItemClick();  // an empty slot does nothing
  Pump();
  EXPECT_EQ(*packages->GetSelectedPackageData(8, false), (std::vector<int32_t>{2}));
}

TEST_F(PackageTest, TheMatchWaitsWhileThePickerIsOpen) {
  bool due = false;
  // Scheduled before the picker opens, so the one-second delay is already pending when the pause
  // begins.
  packageButton->Invoke("Step", 1, [&] { due = true; });
  GamingPackageView* picker = OpenPicker(GameID::ZombieSurvival);
  eng->StepSeconds(2);
  EXPECT_FALSE(due);
  EXPECT_TRUE(base->IsGamePaused());
  picker->OnCloseButtonClick();
  // Had the two seconds under the picker counted, the callback would have run already. The delay
  // goes on after closing, and 1.1 s is enough to cover all of it.
  eng->StepSeconds(1.1f);
  EXPECT_TRUE(due);
  EXPECT_FALSE(base->IsGamePaused());
}

TEST_F(PackageTest, TheShopSectionOpensOnTheFirstGameAndFollowsThePackageEvents) {
  UseShopRows(kGoldRows);
  UiForm* view = OpenShop();
  ChooseTab(view, "PackageTab");
  auto* section = Get<PackageContainer>(view, "Sections/PackageContainer");
  ASSERT_EQ(section->_shopPackageIconItems.size(), 3u);
  ShopPackageIconItem* first = section->_shopPackageIconItems[0];
  ShopPackageIconItem* second = section->_shopPackageIconItems[1];
  EXPECT_EQ(first->gameID, 3);
  EXPECT_EQ(section->selectedIcon, first);
  // One slot shows that the rows were laid out for the first game without any icon being tapped.
  EXPECT_EQ(ShownSlots(section->rows), 1);
  EXPECT_EQ(section->_txtPackage->text(), "Tug packs");
  EXPECT_EQ(section->rows.cells[1]->_txtPrice->text(), "200");
  EXPECT_FALSE(Greyed(section->rows.cells[1])) << "the shop keeps locked pictures in colour";

  // Choosing another icon changes everything that depends on the game: the two icons swap sizes
  // and the rows go from one slot to two, with three cells.
  second->OnItemClick();
  EXPECT_EQ(section->selectedIcon, second);
  EXPECT_EQ(second->iconRect->sizeDelta(), ShopPackageIconItem::_selectSize);
  EXPECT_EQ(first->iconRect->sizeDelta(), ShopPackageIconItem::_unSelectSize);
  EXPECT_EQ(ShownSlots(section->rows), 2);
  EXPECT_EQ(section->rows.cells.size(), 3u);
  second->OnItemClick();  // the chosen icon ignores taps
  EXPECT_EQ(section->selectedIcon, second);

  // Unlocking in the shop redraws the section when the event arrives.
  SetGold(300);
  section->rows.cells[1]->OnItemClick();
  // The tap alone does not redraw the cell. The section learns of the unlock from a queued event,
  // so the cell shows it after Pump.
  EXPECT_FALSE(section->rows.cells[1]->_isUnlock);
  Pump();
  EXPECT_TRUE(section->rows.cells[1]->_isUnlock);
  EXPECT_EQ(Gold(), 0);

  Press(view, "CloseButton");
  view = OpenShop();
  // The pointer dates from the first opening, so this relies on the shop form being kept and
  // reused after closing. The second icon was selected when it closed, so the opening itself must
  // reset the choice.
  EXPECT_EQ(section->selectedIcon, first) << "each opening starts at the first game";
  EXPECT_EQ(ShownSlots(section->rows), 1);
}

}  // namespace
}  // namespace Vorn::Main::Testing

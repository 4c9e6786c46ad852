/*
 * Builds the shop's forms, rows and package cells in code. Each builder lays out a tree under the
 * given parent, puts pointers to the child widgets into the behaviour that drives them, and
 * returns the root object. Texts and pictures that depend on an item are left empty. The package
 * cell and slot templates serve both the shop and the pickers, with the behaviour class as the
 * difference. Entries pairs the builders with their asset paths; Register hands the pairs to the
 * asset registry and Unregister takes the same paths back.
 */
#include "progression/shop/ShopTemplates.h"

#include <string>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "framework/AssetUtility.h"
#include "progression/CurrencyBar.h"
#include "progression/GamingPackageItem.h"
#include "progression/GamingPackageSelectedItem.h"
#include "progression/GamingPackageView.h"
#include "progression/shop/GoldContainer.h"
#include "progression/shop/GrayableText.h"
#include "progression/shop/IAPLoadingView.h"
#include "progression/shop/OfferContainer.h"
#include "progression/shop/PackageContainer.h"
#include "progression/shop/ShopGoldItem.h"
#include "progression/shop/ShopItemContainer.h"
#include "progression/shop/ShopNoAdOfferItem.h"
#include "progression/shop/ShopPackageIconItem.h"
#include "progression/shop/ShopPackageItem.h"
#include "progression/shop/ShopPackageSelectedItem.h"
#include "progression/shop/ShopTab.h"
#include "progression/shop/ShopView.h"
#include "shell/FormLayout.h"

namespace Vorn::Main {

namespace {
using L = FormLayout;
using engine::TextAnchor;
using engine::Vector2;
// Anchors are fractions of the parent's rectangle with y upward: {0, 0.5} is the middle of the
// left edge, {1, 1} the top right corner. Offsets count from there, so a negative y goes down and,
// at a right anchor, a negative x goes inward.
constexpr Vector2 kLeft{0, 0.5f};
constexpr Vector2 kRight{1, 0.5f};
constexpr Vector2 kTopLeft{0, 1};
constexpr Vector2 kTopRight{1, 1};

// Where the sections start below the title bar and the tabs.
constexpr float kSectionsTop = 240;
constexpr Vector2 kRowSize{660, 170};
constexpr Vector2 kOfferSize{660, 210};
constexpr Vector2 kCellSize{180, 200};
constexpr Vector2 kPickerCellSize{170, 180};
constexpr Vector2 kBuySize{220, 110};

// Adds a behaviour whose Awake needs the fields `setup` fills: the object sleeps meanwhile.
template <class T, class F> T* AddWired(engine::GameObject* go, F setup) {
  // The former state is restored at the end, so an object that came in hidden stays hidden.
  const bool active = go->activeSelf();
  go->SetActive(false);
  T* component = go->AddComponent<T>();
  // The setup function runs before this call returns, so the builders may let it capture their
  // local variables by reference.
  setup(component);
  go->SetActive(active);
  return component;
}

// The shop, the wait form and the pickers all start from this root, so each has a canvas of its
// own.
engine::RectTransform* Root(engine::Transform* parent, const std::string& name, const engine::Color& background) {
  engine::RectTransform* root = L::FormRoot(parent, name, background);
  root->gameObject()->AddComponent<engine::Canvas>();
  return root;
}

// A column of rows hung by its top edge from the top of `parent`, `spacing` apart.
engine::RectTransform* Column(engine::Transform* parent, const std::string& name, float top, float width,
                              float spacing) {
  engine::RectTransform* column = L::Place(parent, name, L::Top, {0, -top}, {width, 0});
  // With the pivot on the top edge the rows hang down from it, although the column itself has no
  // height.
  column->SetPivot({0.5f, 1});
  // Set again after the pivot has moved, because the position is measured to the pivot.
  column->SetAnchoredPosition({0, -top});
  auto* rows = column->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  rows->spacing = spacing;
  rows->childAlignment = TextAnchor::UpperCenter;
  // The group only places the rows. It neither resizes nor stretches them, so each keeps the size
  // its builder gave it.
  rows->childControlWidth = rows->childControlHeight = false;
  rows->childForceExpandWidth = rows->childForceExpandHeight = false;
  return column;
}

// A row of children centred in a rectangle.
engine::RectTransform* Row(engine::Transform* parent, const std::string& name, Vector2 anchor, Vector2 pos,
                           Vector2 size, float spacing) {
  engine::RectTransform* row = L::Place(parent, name, anchor, pos, size);
  auto* layout = row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  layout->spacing = spacing;
  layout->childAlignment = TextAnchor::MiddleCenter;
  // The children keep their own sizes, as in Column, and the spacing alone sets them apart.
  layout->childControlWidth = layout->childControlHeight = false;
  layout->childForceExpandWidth = layout->childForceExpandHeight = false;
  return row;
}

// A grid of package cells, three a row, hung from the top of its rectangle.
engine::RectTransform* Grid(engine::Transform* parent, const std::string& name, Vector2 anchor, Vector2 pos,
                            Vector2 size, Vector2 cell, float spacing) {
  engine::RectTransform* grid = L::Place(parent, name, anchor, pos, size);
  auto* layout = grid->gameObject()->AddComponent<engine::GridLayoutGroup>();
  layout->cellSize = cell;
  layout->spacing = {spacing, spacing};
  // The column count is fixed, so the fourth cell opens a second row whatever the width. The
  // rectangle therefore has to be wide enough for three cells and two gaps.
  layout->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  layout->constraintCount = 3;
  layout->childAlignment = TextAnchor::UpperCenter;
  return grid;
}

// ---- the shop form's cells ------------------------------------------------------------------

// What gold cells share: the panel, the item's icon and the gold amount with its coin.
engine::RectTransform* GoldRow(engine::Transform* parent, const std::string& name, engine::Text** gold,
                               engine::Image** icon) {
  // The label and the icon go back through the two out parameters, which must not be null. Across
  // the 660 of the row the icon covers 25 to 145, the coin 158 to 202 and the amount 210 to 400,
  // which leaves 420 to 640 for the button the caller adds.
  engine::RectTransform* row = L::Place(parent, name, L::Centre, {0, 0}, kRowSize);
  L::Paint(row, L::Palette::Panel, true);
  *icon = L::Picture(row, "Icon", "", kLeft, {85, 0}, {120, 120});
  L::Picture(row, "Coin", "Widgets/gold", kLeft, {180, 20}, {44, 44});
  *gold =
      L::Label(row, "Gold", "", kLeft, {305, 20}, {190, 64}, L::TitleSize, TextAnchor::MiddleLeft, L::Palette::Gold);
  return row;
}

engine::GameObject* BuildGoldItem(engine::Transform* parent) {
  engine::Text* gold = nullptr;
  engine::Image* icon = nullptr;
  engine::RectTransform* row = GoldRow(parent, "ShopGoldItem", &gold, &icon);
  engine::Button* buy = L::Button(row, "Button", "", kRight, {-130, 0}, kBuySize, L::Palette::Primary);
  // The price sits in a child of the button, so the cell can switch what the button shows without
  // touching the button itself.
  engine::RectTransform* purchase = L::Fill(buy->transform(), "PurchaseState");
  engine::Text* price = L::Caption(purchase, "Price", "", L::ButtonSize);
  // Empty and off in a paid row; it gives the cell an object for either state, as in the free row.
  engine::RectTransform* free = L::Fill(buy->transform(), "FreeState");
  free->gameObject()->SetActive(false);
  // No click is wired here: the cell receives the button in _clickBtn. Compare the package cells,
  // whose clicks are wired where they are built.
  AddWired<ShopGoldItem>(row->gameObject(), [&](ShopGoldItem* cell) {
    cell->txtGold = gold;
    cell->txtPrice = price;
    cell->_imgIcon = icon;
    cell->_purchaseState = purchase->gameObject();
    cell->_freeState = free->gameObject();
    cell->_clickBtn = buy;
    cell->grayMat = ShopTemplates::GrayMaterial();
  });
  return row->gameObject();
}

// Uses the same cell class as the paid row with the states turned round: FreeState is on and
// carries the content, while PurchaseState is off and empty. The row has no price label, so
// txtPrice is not set.
engine::GameObject* BuildFreeGoldItem(engine::Transform* parent) {
  engine::Text* gold = nullptr;
  engine::Image* icon = nullptr;
  engine::RectTransform* row = GoldRow(parent, "ShopFreeGoldItem", &gold, &icon);
  L::Localize(L::Label(row, "Hint", "", kLeft, {305, -40}, {250, 40}, L::SmallSize, TextAnchor::MiddleLeft,
                       L::Palette::TextDim),
              "Shop/WatchVideo");
  gold->gameObject()->AddComponent<GrayableText>();
  engine::Button* watch = L::Button(row, "Button", "", kRight, {-130, 0}, kBuySize, L::Palette::Primary);
  engine::RectTransform* purchase = L::Fill(watch->transform(), "PurchaseState");
  purchase->gameObject()->SetActive(false);
  engine::RectTransform* free = L::Fill(watch->transform(), "FreeState");
  // Within the button's width of 220 the picture covers 18 to 66 and the label 66 to 206, so the
  // two meet without overlapping.
  L::Picture(free, "Video", "ShopView/video", kLeft, {42, 0}, {48, 48});
  engine::Text* label =
      L::Localize(L::Label(free, "Text", "", L::Centre, {26, 0}, {140, 60}, L::ButtonSize), "Shop/Free");
  // This one is passed to the cell by pointer, while the GrayableText on the gold label is only
  // added to its object.
  auto* grayFree = label->gameObject()->AddComponent<GrayableText>();
  // The badge counts the videos left today.
  engine::RectTransform* dot = L::Place(free, "RedDot", kTopRight, {-4, -4}, {44, 44});
  // The badge is 44 wide and centred 4 inside the corner, so it stands out 18 past both edges. As
  // a child of FreeState it is hidden together with that state.
  L::Paint(dot, L::Palette::Danger, false);
  engine::Text* count = L::Caption(dot, "Count", "", L::SmallSize);
  AddWired<ShopGoldItem>(row->gameObject(), [&](ShopGoldItem* cell) {
    cell->txtGold = gold;
    cell->_imgIcon = icon;
    cell->_purchaseState = purchase->gameObject();
    cell->_freeState = free->gameObject();
    cell->txtVideoCount = count;
    cell->redPoint = dot->gameObject();
    cell->_clickBtn = watch;
    // The button's background is looked up on the button's own object, since the layout helper
    // returns the button and not its image.
    cell->stateImages = {watch->gameObject()->GetComponent<engine::Image>(), icon};
    cell->grayMat = ShopTemplates::GrayMaterial();
    cell->_grayTxtFree = grayFree;
  });
  return row->gameObject();
}

// An offer: icon, description, price button, and the bought state in place of the button.
engine::GameObject* BuildOffer(engine::Transform* parent, const std::string& name, bool withSourcePrice) {
  // The flag withSourcePrice adds the old price with its strike line and moves the description up
  // to make room. Both kinds of offer are otherwise the same row with the same cell class.
  engine::RectTransform* row = L::Place(parent, name, L::Centre, {0, 0}, kOfferSize);
  L::Paint(row, L::Palette::Panel, true);
  engine::Image* icon = L::Picture(row, "Icon", "", kLeft, {85, 0}, {130, 130});
  // Raised by 30, the description covers 75 above the row's middle to 15 below it, and the old
  // price covers 25 to 65 below, so the two stay apart. Without an old price the description is
  // centred.
  engine::Text* desc = L::Label(row, "Desc", "", kLeft, {290, withSourcePrice ? 30.0f : 0.0f}, {240, 90}, L::ButtonSize,
                                TextAnchor::MiddleLeft);
  engine::Text* source = nullptr;
  if (withSourcePrice) {
    // The undiscounted price, struck through.
    source = L::Label(row, "SourcePrice", "", kLeft, {290, -45}, {240, 40}, L::SmallSize, TextAnchor::MiddleLeft,
                      L::Palette::TextDim);
    // The line begins at 170, where the left-aligned price begins (290 less half of 240), and has
    // a fixed length of 66.
    L::Paint(L::Place(row, "Strike", kLeft, {203, -45}, {66, 3}), L::Palette::TextDim, false);
  }
  engine::Button* buy = L::Button(row, "PriceButton", "", kRight, {-130, 0}, kBuySize, L::Palette::Primary);
  engine::Text* price = L::Caption(buy->transform(), "Price", "", L::ButtonSize);
  // It has the same anchor, position and size as the price button, so only one of the two should
  // show at a time. It starts hidden, and the cell holds both, as purchasedObj and priceObj.
  engine::RectTransform* owned = L::Place(row, "Purchased", kRight, {-130, 0}, kBuySize);
  L::Paint(owned, L::Palette::PanelDark, false);
  L::Picture(owned, "Check", "ShopView/check", kLeft, {36, 0}, {44, 44});
  L::Localize(L::Label(owned, "Text", "", L::Centre, {24, 0}, {150, 60}, L::ButtonSize), "Shop/Owned");
  owned->gameObject()->SetActive(false);
  AddWired<ShopNoAdOfferItem>(row->gameObject(), [&](ShopNoAdOfferItem* cell) {
    cell->_clickBtn = buy;
    cell->_imgIcon = icon;
    cell->purchasedObj = owned->gameObject();
    cell->priceObj = buy->gameObject();
    cell->txtDesc = desc;
    cell->txtPrice = price;
    // Null in the row that is built without a source price.
    cell->txtSourcePrice = source;
  });
  return row->gameObject();
}

engine::GameObject* BuildNoAdsItem(engine::Transform* parent) { return BuildOffer(parent, "ShopNoAdsItem", false); }
engine::GameObject* BuildBundleItem(engine::Transform* parent) { return BuildOffer(parent, "ShopOfferItem", true); }

// ---- package cells, shared by the picker and the shop ---------------------------------------

template <class Cell> Cell* MakePackageCell(engine::Transform* parent, Vector2 size) {
  // Cell needs the fields and the two click methods used below. ShopPackageItem inherits them from
  // GamingPackageItem, so one template builds both kinds.
  engine::Button* button = L::Button(parent, "Package", "", L::Centre, {0, 0}, size, L::Palette::PanelDark);
  engine::Transform* t = button->transform();
  engine::Image* picture = L::Picture(t, "Icon", "", L::Centre, {0, 24}, {96, 96});
  engine::GameObject* mark = L::Picture(t, "Selected", "ShopView/check", kTopRight, {-22, -22}, {40, 40})->gameObject();
  engine::GameObject* coin = L::Picture(t, "PriceIcon", "Widgets/gold", L::Bottom, {-44, 36}, {36, 36})->gameObject();
  engine::Text* price =
      L::Label(t, "Price", "", L::Bottom, {28, 36}, {100, 40}, L::BodySize, TextAnchor::MiddleLeft, L::Palette::Gold);
  // The detail button lies on top of the cell's own button and has a separate listener, so asking
  // for details and choosing the package are different clicks.
  engine::Button* detail = L::Button(t, "DetailButton", "", kTopLeft, {30, -30}, {48, 48}, L::Palette::Secondary);
  L::Picture(detail->transform(), "Glass", "ShopView/detail", L::Centre, {0, 0}, {36, 36});
  // Unlike with AddWired, the fields are filled after the component is added, so a Cell class
  // cannot rely on them in its Awake.
  auto* cell = button->gameObject()->AddComponent<Cell>();
  cell->_imgIcon = picture;
  cell->_objSelectd = mark;
  cell->_objPriceIcon = coin;
  cell->_txtPrice = price;
  cell->_objDetail = detail->gameObject();
  // The listeners hold a plain pointer to the cell. The cell sits on the button's own object, and
  // the detail button is a child of it, so they go together.
  button->onClick().AddListener([cell] { cell->OnItemClick(); });
  detail->onClick().AddListener([cell] { cell->OndetailButtonClick(); });
  return cell;
}

// The size sets the frame alone: the picture stays 96 wide, so the slot should not be smaller than
// that. The callers use 110, 112 and 104.
template <class Slot> Slot* MakePackageSlot(engine::Transform* parent, float size) {
  engine::Button* button = L::Button(parent, "Slot", "", L::Centre, {0, 0}, {size, size}, L::Palette::PanelDark);
  engine::Transform* t = button->transform();
  engine::Image* picture = L::Picture(t, "Icon", "", L::Centre, {0, 0}, {96, 96});
  engine::Text* add = L::Caption(t, "Add", "+", L::TitleSize);
  auto* slot = button->gameObject()->AddComponent<Slot>();
  // The slot's background is the button's own object, so hiding _objBG hides the whole slot, its
  // picture and plus sign included.
  slot->_objBG = button->gameObject();
  slot->_imgIcon = picture;
  slot->_objAdd = add->gameObject();
  button->onClick().AddListener([slot] { slot->OnItemClick(); });
  return slot;
}

// Both the button and its picture start in their unselected sizes. The item gets its own rectangle
// in iconRect along with the highlight and the picture.
ShopPackageIconItem* MakeGameIcon(engine::Transform* parent) {
  engine::Button* button =
      L::Button(parent, "GameIcon", "", L::Centre, {0, 0}, ShopPackageIconItem::_unSelectSize, {0, 0, 0, 0});
  // The button itself is fully transparent, so this gold fill is the visible background. It is
  // added before the icon in order to lie behind it.
  engine::Image* highlight = L::Paint(L::Fill(button->transform(), "BG"), L::Palette::Gold, false);
  engine::Image* icon =
      L::Picture(button->transform(), "Icon", "", L::Centre, {0, 0}, ShopPackageIconItem::_unSelectSizeIcon);
  auto* item = button->gameObject()->AddComponent<ShopPackageIconItem>();
  item->_imgBG = highlight;
  item->_imgIcon = icon;
  item->iconRect = engine::RectTransform::Of(button->gameObject());
  button->onClick().AddListener([item] { item->OnItemClick(); });
  return item;
}

// ---- the shop form --------------------------------------------------------------------------

engine::RectTransform* Section(engine::Transform* sections, const std::string& name, bool shown) {
  // All sections fill the same rectangle, so only one should be active at a time. The one built as
  // shown has to belong to the tab that starts on.
  engine::RectTransform* section = L::Fill(sections, name);
  section->gameObject()->SetActive(shown);
  return section;
}

void AddTab(engine::Transform* tabs, engine::ToggleGroup* group, int index, const std::string& name,
            const std::string& key, float x, engine::GameObject* section, bool on) {
  engine::RectTransform* rect = L::Place(tabs, name, L::Centre, {x, 0}, {214, 84});
  engine::Image* back = L::Paint(rect, L::Palette::PanelDark, true);
  engine::RectTransform* chosen = L::Fill(rect, "On");
  L::Paint(chosen, L::Palette::Secondary, false);
  engine::Text* caption = L::Localize(L::Caption(rect, "Text", "", L::ButtonSize), key);
  engine::Image* mark = L::Paint(L::Place(rect, "Checkmark", L::Bottom, {0, 5}, {198, 8}), L::Palette::Gold, false);
  auto* toggle = rect->gameObject()->AddComponent<engine::Toggle>();
  toggle->SetTargetGraphic(back);
  toggle->SetGraphic(mark);
  toggle->SetGroup(group);
  // Set without a change event, so the chosen look on the next line has to be brought in step by
  // hand, and the section by its builder.
  toggle->SetIsOnWithoutNotify(on);
  chosen->gameObject()->SetActive(on);
  // Added after the toggle, because the tab's Awake looks for a toggle on the same object and
  // would otherwise have nothing to listen to.
  auto* tab = rect->gameObject()->AddComponent<ShopTab>();
  tab->index = index;
  tab->txtTabName = caption;
  // The section is one of the chosen objects, so switching tabs switches sections: a tap on
  // OfferTab shows the offers, and the group turns GoldTab off, which hides the gold. No unchosen
  // objects are set.
  tab->checkObjects = {chosen->gameObject(), section};
}

void BuildPackageSection(engine::RectTransform* section) {
  // The bands follow one another down the section: icons 10 to 150, caption 160 to 210, second
  // caption 215 to 255, slots 260 to 380, third caption 390 to 430, cells 440 to 880. A change of
  // one height means moving all the bands below it.
  engine::RectTransform* icons = Row(section, "GameIcons", L::Top, {0, -80}, {660, 140}, 24);
  engine::Text* caption = L::Label(section, "Caption", "", L::Top, {0, -185}, {640, 50}, L::ButtonSize);
  L::Localize(L::Label(section, "SelectedCaption", "", L::Top, {0, -235}, {640, 40}, L::SmallSize,
                       TextAnchor::MiddleCenter, L::Palette::TextDim),
              "Shop/Selected");
  engine::RectTransform* slots = Row(section, "Selected", L::Top, {0, -320}, {660, 120}, 16);
  L::Localize(L::Label(section, "PackagesCaption", "", L::Top, {0, -410}, {640, 40}, L::SmallSize,
                       TextAnchor::MiddleCenter, L::Palette::TextDim),
              "Shop/TapToChoose");
  // Three cells of 180 with two gaps of 20 take 580 of the 620 in width, and two rows of 200 with
  // one gap take 420 of the 440 in height.
  engine::RectTransform* cells = Grid(section, "Packages", L::Top, {0, -660}, {620, 440}, kCellSize, 20);
  // The fields below are filled after the container is added, so it must not read them before its
  // OnInit, which ShopView calls.
  auto* container = section->gameObject()->AddComponent<PackageContainer>();
  container->_contentGameIcon = icons;
  container->_iconTemplate = MakeGameIcon;
  container->_txtPackage = caption;
  container->rows.slotParent = slots;
  container->rows.cellParent = cells;
  // The templates are functions that build a new slot or cell under the parent they are given, so
  // the rows can make as many as they need.
  container->rows.slotTemplate = [](engine::Transform* p) { return MakePackageSlot<ShopPackageSelectedItem>(p, 110); };
  container->rows.cellTemplate = [](engine::Transform* p) { return MakePackageCell<ShopPackageItem>(p, kCellSize); };
}

engine::GameObject* BuildShop(engine::Transform* parent) {
  engine::RectTransform* root = Root(parent, "ShopView", L::Palette::Screen);
  L::Localize(L::Label(root, "Title", "", L::Top, {0, -64}, {300, 80}, L::TitleSize), "Shop/Title");
  ShopTemplates::AddGoldBar(root);
  // No listener is added here: ShopView finds the button by this name, so the two must change
  // together.
  L::Button(root, "CloseButton", "X", kTopRight, {-64, -64}, {88, 88}, L::Palette::Danger);

  engine::RectTransform* sections = L::Fill(root, "Sections", 0, 0, 0, kSectionsTop);
  engine::RectTransform* gold = Section(sections, "GoldContainer", true);
  engine::RectTransform* offers = Section(sections, "OfferContainer", false);
  Section(sections, "GameContainer", false);
  engine::RectTransform* packages = Section(sections, "PackageContainer", false);
  // The column is as wide as its rows. Its first row starts 10 below the section's top and the
  // second at 10 + 170 + 20 = 200.
  gold->gameObject()->AddComponent<GoldContainer>()->content = Column(gold, "Content", 10, kRowSize.x, 20);
  offers->gameObject()->AddComponent<OfferContainer>()->content = Column(offers, "Content", 10, kOfferSize.x, 20);
  BuildPackageSection(packages);

  engine::RectTransform* tabs = L::Place(root, "Tabs", L::Top, {0, -168}, {680, 90});
  auto* group = tabs->gameObject()->AddComponent<engine::ToggleGroup>();
  // Tabs 214 wide with their centres 230 apart leave gaps of 16 and take 674 of the 680. Gold is
  // on here because its section is the one built as shown.
  AddTab(tabs, group, 0, "GoldTab", "Shop/TabGold", -230, gold->gameObject(), true);
  AddTab(tabs, group, 1, "OfferTab", "Shop/TabOffer", 0, offers->gameObject(), false);
  AddTab(tabs, group, 2, "PackageTab", "Shop/TabPackage", 230, packages->gameObject(), false);

  // Added last, when the close button and the package container that it looks up already exist.
  root->gameObject()->AddComponent<ShopView>();
  return root->gameObject();
}

// ---- the wait form --------------------------------------------------------------------------

engine::GameObject* BuildWait(engine::Transform* parent) {
  engine::RectTransform* root = Root(parent, "IAPLoadingView", L::Palette::Backdrop);
  engine::Image* panel = L::Panel(root, "Panel", L::Centre, {0, 0}, {440, 380});
  engine::Transform* p = panel->transform();
  L::Picture(p, "Loading", "ShopView/loading", L::Centre, {0, 80}, {120, 120});
  L::Localize(L::Label(p, "Text", "", L::Centre, {0, -30}, {400, 50}, L::BodySize), "Shop/Wait");
  engine::Button* back = L::Button(p, "ReturnButton", "", L::Centre, {0, -120}, {220, 84}, L::Palette::Secondary);
  L::Localize(L::Caption(back->transform(), "Text", "", L::ButtonSize), "Shop/Back");
  // No fields are filled and no click is wired here, unlike in the pickers; that is left to the
  // view.
  root->gameObject()->AddComponent<IAPLoadingView>();
  return root->gameObject();
}

// ---- the package pickers --------------------------------------------------------------------

// The picker over a running match: a panel that fits the screen in either orientation.
engine::GameObject* BuildPicker(engine::Transform* parent, const std::string& name, float slotSize) {
  // Down the panel's 680 the header takes 0 to 120, the slots' back 135 to 265 and the cells' back
  // 280 to 670, which leaves a margin of 10 at the bottom.
  engine::RectTransform* root = Root(parent, name, L::Palette::Backdrop);
  engine::Image* panel = L::Panel(root, "Panel", L::Centre, {0, 0}, {680, 680}, engine::Color::White());
  engine::Transform* p = panel->transform();
  // The captions sit on a dark strip, so they read on every game's colour.
  L::Panel(p, "Header", L::Top, {0, -60}, {680, 120}, L::Rgb(16, 20, 36, 0.85f))->SetRaycastTarget(false);
  engine::Image* icon = L::Picture(p, "Icon", "", kTopLeft, {70, -60}, {96, 96});
  engine::Text* title =
      L::Label(p, "Package", "", kTopLeft, {350, -38}, {440, 66}, L::SmallSize + 2, TextAnchor::MiddleLeft);
  title->SetColor(L::Palette::Text);  // on the dark strip, not on the panel that holds it
  engine::Text* equip = L::Label(p, "Equip", "", kTopLeft, {340, -90}, {420, 36}, L::SmallSize, TextAnchor::MiddleLeft,
                                 L::Palette::TextDim);
  L::Button(p, "CloseButton", "X", kTopRight, {-60, -60}, {80, 80}, L::Palette::Danger);
  engine::Image* slotsBack = L::Panel(p, "SlotsBG", L::Top, {0, -200}, {640, 130}, engine::Color::White());
  // Five slots of 104 with four gaps of 14 would take 576 of the 620.
  engine::RectTransform* slots = Row(slotsBack->transform(), "Slots", L::Centre, {0, 0}, {620, 120}, 14);
  engine::Image* cellsBack = L::Panel(p, "CellsBG", L::Bottom, {0, 205}, {640, 390}, engine::Color::White());
  // Two rows of 180 with a gap of 10 fill the height of 370 exactly, and three cells across take
  // 530 of the 600.
  engine::RectTransform* cells =
      Grid(cellsBack->transform(), "Cells", L::Centre, {0, 0}, {600, 370}, kPickerCellSize, 10);
  auto* view = root->gameObject()->AddComponent<GamingPackageView>();
  view->_imgBG = panel;
  // The order counts for whoever indexes the list: the slots' back comes first, then the cells'
  // back.
  view->_imgPropBG = {slotsBack, cellsBack};
  view->_imgIcon = icon;
  view->_txtEquip = equip;
  view->_txtPackage = title;
  view->rows.slotParent = slots;
  view->rows.cellParent = cells;
  // The slot size is captured by value, because the view keeps this function after the builder has
  // returned.
  view->rows.slotTemplate = [slotSize](engine::Transform* t) {
    return MakePackageSlot<GamingPackageSelectedItem>(t, slotSize);
  };
  view->rows.cellTemplate = [](engine::Transform* t) { return MakePackageCell<GamingPackageItem>(t, kPickerCellSize); };
  return root->gameObject();
}

// The two pickers differ only in the name of the form and the size of a slot.
engine::GameObject* BuildPicker2(engine::Transform* parent) { return BuildPicker(parent, "GamingPackageView", 112); }
engine::GameObject* BuildPicker5(engine::Transform* parent) { return BuildPicker(parent, "GamingPackageView1", 104); }

struct Entry {
  std::string asset;
  engine::AssetRegistry::Builder builder;
};

// The list is built at the first call and then kept, so Register and Unregister work from the same
// paths. A new form or row template has to be entered here to be registered.
const std::vector<Entry>& Entries() {
  static const std::vector<Entry> entries = {
      {AssetUtility::GetUIFormAsset("ShopView"), BuildShop},
      {AssetUtility::GetUIFormAsset("IAPLoadingView"), BuildWait},
      {AssetUtility::GetUIFormAsset("GamingPackageView"), BuildPicker2},
      {AssetUtility::GetUIFormAsset("GamingPackageView1"), BuildPicker5},
      {ShopItemContainer::TemplatePath("ShopGoldItem"), BuildGoldItem},
      {ShopItemContainer::TemplatePath("ShopFreeGoldItem"), BuildFreeGoldItem},
      {ShopItemContainer::TemplatePath("ShopNoAdsItem"), BuildNoAdsItem},
      {ShopItemContainer::TemplatePath("ShopOfferItem"), BuildBundleItem},
  };
  return entries;
}
}  // namespace

// The bar covers 20 to 210 from the left edge and is centred 64 below the top, level with the
// shop's title and close button. The amount reads "0" until the CurrencyBar sets it.
engine::RectTransform* ShopTemplates::AddGoldBar(engine::Transform* formRoot) {
  engine::RectTransform* bar = L::Place(formRoot, "GoldBar", kTopLeft, {115, -64}, {190, 64});
  L::Paint(bar, L::Palette::PanelDark, false);
  L::Picture(bar, "Coin", "Widgets/gold", kLeft, {32, 0}, {44, 44});
  engine::Text* amount =
      L::Label(bar, "Text", "0", kLeft, {128, 0}, {120, 56}, L::ButtonSize, TextAnchor::MiddleLeft, L::Palette::Gold);
  bar->gameObject()->AddComponent<CurrencyBar>()->_txtCurrency = amount;
  return bar;
}

std::shared_ptr<engine::Material> ShopTemplates::GrayMaterial() {
  // Created once and shared by all callers, so changing a property of it changes everything that
  // is drawn with it.
  static const std::shared_ptr<engine::Material> gray = engine::Material::Create("GrayImage", "UI/Gray");
  return gray;
}

void ShopTemplates::Register() {
  // Only the builder functions are handed over; no object is built at this point.
  for (const Entry& e : Entries()) engine::AssetRegistry::Get().RegisterBuilder(e.asset, e.builder);
}

void ShopTemplates::Unregister() {
  for (const Entry& e : Entries()) engine::AssetRegistry::Get().UnregisterBuilder(e.asset);
}

}  // namespace Vorn::Main

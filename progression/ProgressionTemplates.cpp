/*
 * Builds the object trees of the progression forms in code and hands one builder function per form
 * to the asset registry. A builder lays out named children through the FormLayout helpers, adds
 * the form's own component once those children exist, and returns the root object. The statistics
 * panel has a builder of its own because both the achievement form and the share form contain it.
 * Register and Unregister walk the same static table, so the two stay in step when a form is added
 * or removed there.
 */
#include "progression/ProgressionTemplates.h"

#include <string>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/AssetUtility.h"
#include "framework/UIUtils.h"
#include "framework/ui/ScrollList.h"
#include "progression/AchievementContainer.h"
#include "progression/AchievementView.h"
#include "progression/DailyContainer.h"
#include "progression/GameReviewView.h"
#include "progression/GameUpdateView.h"
#include "progression/HomeView.h"
#include "progression/MessageView.h"
#include "progression/SettingView.h"
#include "progression/StatisticContainer.h"
#include "progression/challenge/ChallengeForm.h"
#include "progression/share/ShareView.h"
#include "progression/shop/ShopTemplates.h"
#include "progression/widgets/MainUIManger.h"
#include "shell/FormLayout.h"

namespace Vorn::Main {

namespace {
using L = FormLayout;
using engine::TextAnchor;

// Root with a background and a canvas, used by the dialogs and the full-screen forms. The toast
// and the challenge strip go without the background, so they fill their own root and add the
// canvas themselves.
engine::RectTransform* Root(engine::Transform* parent, const std::string& name, const engine::Color& background) {
  engine::RectTransform* root = L::FormRoot(parent, name, background);
  root->gameObject()->AddComponent<engine::Canvas>();
  return root;
}

// A dialog: the dimmed screen and a panel at its centre. The form finds its controls as direct
// children, so they are placed on the root, from its centre, over the panel.
engine::RectTransform* Dialog(engine::Transform* parent, const std::string& name, engine::Vector2 size) {
  engine::RectTransform* root = Root(parent, name, L::Palette::Backdrop);
  // Made before the callers add their controls, so it lies behind them as the earlier sibling. The
  // size applies to this panel alone, so controls have to be kept within half of it on each side.
  // In the 620 x 440 review dialog the limits are 310 and 220, and the close button at {265, 175},
  // 70 wide and high, reaches 300 and 210.
  L::Panel(root, "Panel", L::Centre, {0, 0}, size);
  return root;
}

// The root only stretches over the screen and carries the canvas and the view component; the
// visible box is its Message child of 640 x 110.
engine::GameObject* BuildMessage(engine::Transform* parent) {
  // A toast near the middle of the screen that rises and goes; it takes no taps.
  engine::RectTransform* root = L::Fill(parent, "MessageView");
  root->gameObject()->AddComponent<engine::Canvas>();
  engine::RectTransform* message = L::Place(root, "Message", L::Centre, {0, 0}, {640, 110});
  // Painted before the label is created, so the text is drawn over it.
  L::Paint(L::Fill(message, "Panel"), L::Rgb(16, 20, 36, 0.9f), false);
  L::Label(message, "Text", "", L::Centre, {0, 0}, {600, 96}, L::BodySize);
  root->gameObject()->AddComponent<MessageView>();
  return root->gameObject();
}

// The title, the text and the two wide buttons are given localisation keys and pass through
// Localize, which returns the control it was given. The two wide buttons sit 140 either side of
// the centre and are 240 wide, which leaves a gap of 40 between them.
engine::GameObject* BuildReview(engine::Transform* parent) {
  engine::RectTransform* root = Dialog(parent, "GameReviewView", {620, 440});
  L::Localize(L::Label(root, "Title", "UI/ReviewTitle", L::Centre, {0, 130}, {480, 70}, L::TitleSize - 8));
  L::Localize(L::Label(root, "Text", "UI/ReviewText", L::Centre, {0, 45}, {540, 60}, L::BodySize,
                       TextAnchor::MiddleCenter, L::Palette::TextDim));
  L::Localize(L::Button(root, "CancelButton", "UI/Later", L::Centre, {-140, -140}, {240, 90}));
  L::Localize(L::Button(root, "OkButton", "UI/Rate", L::Centre, {140, -140}, {240, 90}, L::Palette::Primary));
  // The X is literal text and not a key, so it does not go through Localize.
  L::Button(root, "CloseButton", "X", L::Centre, {265, 175}, {70, 70}, L::Palette::Danger);
  root->gameObject()->AddComponent<GameReviewView>();
  return root->gameObject();
}

// Arranged like the review dialog but without the X in the corner, so the two wide buttons are its
// only controls.
engine::GameObject* BuildUpdate(engine::Transform* parent) {
  engine::RectTransform* root = Dialog(parent, "GameUpdateView", {620, 420});
  L::Localize(L::Label(root, "Title", "UI/UpdateTitle", L::Centre, {0, 120}, {540, 70}, L::TitleSize - 8));
  L::Localize(L::Label(root, "Text", "UI/UpdateText", L::Centre, {0, 30}, {540, 80}, L::BodySize,
                       TextAnchor::MiddleCenter, L::Palette::TextDim));
  L::Localize(L::Button(root, "CancelButton", "UI/Later", L::Centre, {-140, -130}, {240, 90}));
  L::Localize(L::Button(root, "UpdateButton", "UI/Update", L::Centre, {140, -130}, {240, 90}, L::Palette::Primary));
  root->gameObject()->AddComponent<GameUpdateView>();
  return root->gameObject();
}

// The caption starts empty because its text comes from the chosen option, and the options are not
// part of the template: SettingView fills them each time it opens.
engine::Dropdown* Choice(engine::Transform* parent, const std::string& name, engine::Vector2 anchor,
                         engine::Vector2 pos, engine::Vector2 size) {
  engine::RectTransform* rect = L::Place(parent, name, anchor, pos, size);
  L::Paint(rect, L::Palette::PanelDark, true);
  engine::Text* caption = L::Caption(rect, "Label", "", L::BodySize);
  auto* dropdown = rect->gameObject()->AddComponent<engine::Dropdown>();
  // The drop-down writes the selected option into this text, so without the link the choice would
  // not be seen.
  dropdown->SetCaptionText(caption);
  dropdown->itemHeight = 56;
  return dropdown;
}

// SettingView::OnInit looks up Slider, LanguageDropDown, OKButton and CloseButton by these names,
// and a control it does not find is left unwired without an error. The three labels are not looked
// up there.
engine::GameObject* BuildSetting(engine::Transform* parent) {
  engine::RectTransform* root = Dialog(parent, "SettingView", {640, 600});
  L::Localize(L::Label(root, "Caption", "UI/Settings", L::Centre, {0, 230}, {400, 70}, L::TitleSize));
  L::Localize(
      L::Label(root, "VolumeLabel", "UI/Volume", L::Centre, {0, 140}, {560, 44}, L::BodySize, TextAnchor::MiddleLeft));
  L::Slider(root, "Slider", L::Centre, {0, 80}, {520, 32});
  L::Localize(L::Label(root, "LanguageLabel", "UI/Language", L::Centre, {0, 0}, {560, 44}, L::BodySize,
                       TextAnchor::MiddleLeft));
  // Spans -30 to -100 vertically, 8 units below the label above it, which ends at -22.
  Choice(root, "LanguageDropDown", L::Centre, {0, -65}, {520, 70});
  L::Localize(L::Button(root, "OKButton", "UI/OK", L::Centre, {0, -210}, {300, 90}, L::Palette::Primary));
  L::Button(root, "CloseButton", "X", L::Centre, {275, 255}, {70, 70}, L::Palette::Danger);
  root->gameObject()->AddComponent<SettingView>();
  return root->gameObject();
}

// The mode buttons hang from the centre, the titles from the top edge and the three small buttons
// from the bottom edge, so on a taller or shorter screen the gaps between the groups change and
// not the groups themselves.
engine::GameObject* BuildHome(engine::Transform* parent) {
  engine::RectTransform* root = Root(parent, "HomeView", L::Palette::Screen);
  L::Localize(L::Label(root, "Title", "UI/GameTitle", L::Top, {0, -150}, {640, 110}, 72));
  L::Localize(L::Label(root, "Subtitle", "UI/Subtitle", L::Top, {0, -240}, {640, 50}, L::BodySize,
                       TextAnchor::MiddleCenter, L::Palette::TextDim));
  L::Place(root, "Runners", L::Top, {0, -340}, {640, 110});
  // Entry i of labels, places and sizes together describes PlayButton i, so the three arrays and
  // the loop bound must change together. For i = 2 the result is PlayButton2 with the text
  // UI/Title/2P at {145, 40}, 270 wide.
  const char* labels[] = {"UI/QuickPlay", "UI/Title/1P", "UI/Title/2P", "UI/Title/3P", "UI/Title/4P", "UI/Title/2v2"};
  // Two columns at -145 and 145 with buttons 270 wide leave 20 between them and span -280 to 280,
  // the same 560 as the wide buttons above and below.
  const engine::Vector2 places[] = {{0, 190}, {-145, 40}, {145, 40}, {-145, -100}, {145, -100}, {0, -240}};
  const engine::Vector2 sizes[] = {{560, 120}, {270, 120}, {270, 120}, {270, 120}, {270, 120}, {560, 110}};
  for (int i = 0; i <= 5; ++i)
    L::Localize(L::Button(root, "PlayButton" + std::to_string(i), labels[i], L::Centre, places[i], sizes[i],
                          i == 0 ? L::Palette::Primary : L::Palette::Secondary, i == 0 ? 40 : 34));
  // The three bottom buttons are 230 apart and 210 wide, which leaves 20 between neighbours.
  L::Localize(L::Button(root, "SettingButton", "UI/Settings", L::Bottom, {-230, 110}, {210, 90}, L::Palette::Panel,
                        L::SmallSize + 2));
  L::Localize(
      L::Button(root, "ShopButton", "Shop/Title", L::Bottom, {0, 110}, {210, 90}, L::Palette::Panel, L::SmallSize + 2));
  engine::Button* achievements = L::Localize(L::Button(root, "AchievementButton", "UI/Achievements", L::Bottom,
                                                       {230, 110}, {210, 90}, L::Palette::Panel, L::SmallSize + 2));
  // A child of the button, so it moves with it. Anchored to the top right corner and shifted by
  // -14, the 24 unit dot stays 2 units inside both edges.
  L::Picture(achievements->transform(), "RedDot", "Widgets/RedDot", {1, 1}, {-14, -14}, {24, 24});
  ShopTemplates::AddGoldBar(root);
  root->gameObject()->AddComponent<HomeView>();
  return root->gameObject();
}

// Fills a rectangle that the caller has already placed. The page of the achievement form and the
// frame of the share form are both 700 x 980, so the fixed offsets fit in either.
void BuildStatistic(engine::RectTransform* statistic) {
  // The tap areas of the five counts are the rows behind them, so their labels stay on top.
  engine::RectTransform* cells = L::Fill(statistic, "Cells");
  // Captions and values are parallel: row i shows captions[i] beside the number label named
  // values[i], and the same i goes to OnStaticItemClick. Reordering one array alone would put a
  // caption beside the wrong count.
  const char* captions[] = {"UI/PlayTime", "UI/GamesPlayed", "UI/DailyTasksDone", "UI/GoldAchievements",
                            "UI/AllAchievements"};
  const char* values[] = {"GameTime", "GameCount", "DailyTaskCount", "AchievementCount1", "AchievementCount2"};
  for (int i = 0; i < 5; ++i) {
    // Rows lie 96 apart and are 84 high, so 12 units stay free between them: the centres are 200,
    // 104, 8, -88 and -184.
    const float y = 200.0f - 96 * i;
    L::Button(cells, "Cell" + std::to_string(i), "", L::Centre, {0, y}, {640, 84}, L::Palette::PanelDark);
    L::Localize(L::Label(statistic, "Caption" + std::to_string(i), captions[i], L::Centre, {-110, y}, {380, 60},
                         L::BodySize, TextAnchor::MiddleLeft, L::Palette::TextDim));
    L::Label(statistic, values[i], "", L::Centre, {200, y}, {220, 60}, L::ButtonSize, TextAnchor::MiddleRight);
  }
  L::Picture(statistic, "GradeIcon", "", L::Top, {-240, -90}, {130, 130});
  L::Label(statistic, "GradeName", "", L::Top, {60, -60}, {420, 60}, L::TitleSize - 4, TextAnchor::MiddleLeft);
  L::Label(statistic, "Grade", "", L::Top, {60, -125}, {420, 50}, L::BodySize, TextAnchor::MiddleLeft,
           L::Palette::TextDim);
  L::Localize(L::Label(statistic, "FavoriteCaption", "UI/FavoriteGame", L::Bottom, {0, 190}, {600, 44}, L::BodySize,
                       TextAnchor::MiddleCenter, L::Palette::TextDim));
  L::Localize(L::Button(statistic, "ShareButton", "UI/Share", {1, 1}, {-90, -60}, {150, 70}, L::Palette::Primary,
                        L::SmallSize + 2));
  L::Picture(statistic, "GameIcon", "", L::Bottom, {-150, 110}, {100, 100});
  L::Label(statistic, "FavoriteGame", "", L::Bottom, {90, 110}, {360, 60}, L::ButtonSize, TextAnchor::MiddleLeft);
  // Created after the rows and labels, so it covers them when it is shown in the middle of the
  // panel.
  engine::RectTransform* tip =
      L::Panel(statistic, "Tip", L::Centre, {0, 0}, {560, 90}, L::Rgb(16, 20, 36, 0.94f))->rectTransform();
  L::Label(tip, "Text", "", L::Centre, {0, 0}, {530, 80}, L::SmallSize);
  // The tip is part of the template but inactive, so it stays unseen until it is activated.
  tip->gameObject()->SetActive(false);
  // Added once the labels and icons are in place, and before the loop below, whose listeners
  // capture this pointer.
  auto* panel = statistic->gameObject()->AddComponent<StatisticContainer>();
  for (int i = 0; i < 5; ++i) {
    // The name must be the one given in the first loop, because the result of Find is used without
    // a check.
    auto* button = cells->Find("Cell" + std::to_string(i))->gameObject()->GetComponent<engine::Button>();
    // The row number is captured by value, so each button keeps its own i after the loop has
    // ended.
    button->onClick().AddListener([panel, i] { panel->OnStaticItemClick(i); });
  }
}

// Tabs, pages and the countdown line are built as siblings under one root. Each page gets its own
// container component, and AchievementView is added last, when all three containers exist.
engine::GameObject* BuildAchievement(engine::Transform* parent) {
  engine::RectTransform* root = Root(parent, "AchievementView", L::Palette::Screen);
  L::Localize(L::Button(root, "CloseButton", "UI/Back", {0, 1}, {85, -60}, {140, 80}, L::Palette::Danger));
  engine::RectTransform* tabs = L::Place(root, "Tabs", L::Top, {0, -165}, {690, 90});
  const char* labels[] = {"UI/Daily", "UI/Achievements", "UI/Statistics"};
  // Tab i stands for the page with the same place in the row: 0 daily, 1 achievements, 2
  // statistics. The centres are at -230, 0 and 230.
  for (int i = 0; i < 3; ++i) {
    engine::Toggle* tab = L::Localize(L::Toggle(tabs, "Tab" + std::to_string(i), labels[i], L::Centre,
                                                {-230.0f + 230 * i, 0}, {220, 84}, L::BodySize));
    // Only the first two tabs carry a dot; their pages are the ones with a ClaimAllButton.
    if (i < 2) L::Picture(tab->transform(), "RedDot", "Widgets/RedDot", {1, 1}, {-14, -14}, {24, 24});
  }
  L::Label(root, "DailyTime", "", L::Top, {0, -245}, {640, 44}, L::SmallSize, TextAnchor::MiddleCenter,
           L::Palette::TextDim);

  // The three pages share the area below the tabs: 700 x 980 from 270 units under the top.
  auto page = [&](const char* name) {
    // Positions refer to the centre of the rectangle, so the top edge is at -760 + 490 = -270. The
    // three pages lie exactly on top of each other and are all left active by this builder.
    engine::RectTransform* rect = L::Place(root, name, L::Top, {0, -760}, {700, 980});
    return rect;
  };
  engine::RectTransform* daily = page("DailyContainer");
  engine::RectTransform* dailyItems = L::Place(daily, "Items", L::Top, {0, -10}, {680, 480});
  // With the pivot at the top centre, a change of height moves the lower edge and leaves the top
  // in place. The position is set again afterwards so that -10 is measured to the top edge;
  // measured to the centre, the 480 high box would stick out 230 above the page.
  dailyItems->SetPivot({0.5f, 1});
  dailyItems->SetAnchoredPosition({0, -10});
  L::Localize(L::Button(daily, "ClaimAllButton", "UI/ClaimAll", L::Bottom, {0, 70}, {320, 90}, L::Palette::Gold));
  daily->gameObject()->AddComponent<DailyContainer>();

  engine::RectTransform* achievements = page("AchievementContainer");
  // The inset of 550 leaves a column of 700 - 550 = 150 units at the left edge, the same width the
  // icon list is given below, with 75 as its centre.
  engine::RectTransform* iconsView = L::Fill(achievements, "GameIconsView", 0, 140, 550, 0);
  L::ScrollList(achievements, "GameIcons", iconsView, {0, 1}, {75, 0}, 150, 10);
  // Placed from the right edge: 540 wide and centred at -270, it covers 160 to 700 of the page and
  // stays 10 clear of the icon column. The pivot is moved to the top as for the daily items, and
  // the position set again for the same reason.
  engine::RectTransform* items = L::Place(achievements, "Items", {1, 1}, {-270, -10}, {540, 620});
  items->SetPivot({0.5f, 1});
  items->SetAnchoredPosition({-270, -10});
  // The offset of 75 centres the button on the part right of the icon column: the middle of 150 to
  // 700 is 425, which is 350 + 75.
  L::Localize(
      L::Button(achievements, "ClaimAllButton", "UI/ClaimAll", L::Bottom, {75, 70}, {320, 90}, L::Palette::Gold));
  achievements->gameObject()->AddComponent<AchievementContainer>();

  BuildStatistic(page("StatisticContainer"));
  root->gameObject()->AddComponent<AchievementView>();
  return root->gameObject();
}

// The name ShareButton occurs twice in this tree, once inside the copied statistics panel and once
// on the root, so a lookup has to start from the right parent and stay with its direct children.
engine::GameObject* BuildShare(engine::Transform* parent) {
  // The frame holds a copy of the statistics panel; the capture is the frame's rectangle.
  engine::RectTransform* root = Root(parent, "ShareView", L::Palette::Backdrop);
  engine::RectTransform* frame = L::Place(root, "Frame", L::Centre, {0, 60}, {700, 980});
  L::Paint(frame, L::Palette::Screen, true);
  BuildStatistic(L::Fill(frame, "StatisticContainer"));
  // Both buttons hang on the root and not on the frame, so they are not part of the panel that is
  // shared.
  L::Localize(L::Button(root, "ShareButton", "UI/Share", L::Bottom, {-150, 90}, {260, 90}, L::Palette::Primary));
  L::Localize(L::Button(root, "CloseButton", "UI/Close", L::Bottom, {150, 90}, {260, 90}, L::Palette::Danger));
  root->gameObject()->AddComponent<ShareView>();
  return root->gameObject();
}

// One challenge cell: stars, a progress bar with its text, the reward and the claim button.
engine::GameObject* BuildChallengeCell(engine::Transform* parent) {
  // Anchored to the top left corner with no offset, because the cell is a template for the list
  // and has no place of its own.
  engine::RectTransform* cell = L::Place(parent, "ChallengeCell", {0, 1}, {0, 0}, {660, 150});
  L::Paint(cell, L::Palette::PanelDark, false);
  engine::RectTransform* stars = L::Place(cell, "Stars", {0, 1}, {110, -35}, {200, 44});
  // All five stars are created for every cell. Their centres run from 20 to 180 in steps of 40
  // within the 200 wide row, and at 36 wide they leave 4 between them.
  for (int i = 0; i < 5; ++i)
    L::Picture(stars, "Star" + std::to_string(i), "Challenge/ui_bg_tiaozhanxing02", {0, 0.5f}, {20.0f + 40 * i, 0},
               {36, 36});
  L::ProgressBar(cell, "Progress", {0, 0}, {200, 45}, {360, 24});
  L::Label(cell, "ProgressText", "", {0, 0}, {200, 85}, {360, 40}, L::SmallSize);
  L::Picture(cell, "RewardIcon", "Widgets/gold", {0, 1}, {430, -40}, {50, 50});
  L::Label(cell, "RewardNum", "", {0, 1}, {500, -40}, {80, 44}, L::SmallSize, TextAnchor::MiddleLeft);
  L::Localize(L::Button(cell, "Btn", "UI/Claim", {1, 0.5f}, {-80, -20}, {140, 70}, L::Palette::Gold, L::SmallSize));
  cell->gameObject()->AddComponent<ChallengeItem>();
  return cell->gameObject();
}

// Unlike in the dialogs, the controls are children of ContentNode and not of the root, so a lookup
// by name has to go through that node.
engine::GameObject* BuildChallenge(engine::Transform* parent) {
  engine::RectTransform* root = Root(parent, "ChallengeForm", L::Palette::Screen);
  engine::RectTransform* content = L::Fill(root, "ContentNode");
  L::Localize(L::Label(content, "Title", "UI/Challenges", L::Top, {0, -70}, {500, 80}, L::TitleSize));
  L::Localize(L::Button(content, "CloseBtn", "UI/Back", {0, 1}, {85, -60}, {140, 80}, L::Palette::Danger));
  engine::RectTransform* gold = L::Place(content, "GoldNode", {1, 1}, {-150, -60}, {240, 70});
  L::Picture(gold, "Icon", "Widgets/gold", {0, 0.5f}, {30, 0}, {50, 50});
  L::Label(gold, "Text_Gold", "", {0, 0.5f}, {120, 0}, {110, 50}, L::BodySize, TextAnchor::MiddleLeft);
  L::Button(gold, "GoldAddBtn", "+", {1, 0.5f}, {-25, 0}, {50, 50}, L::Palette::Gold);
  // The recycled list over a scroll view: its cell template lies beside it, inactive.
  engine::RectTransform* list = L::Place(content, "ChallengeList", L::Top, {0, -690}, {680, 1080});
  auto* scroll = list->gameObject()->AddComponent<engine::ScrollRect>();
  scroll->horizontal = false;
  scroll->vertical = true;
  engine::RectTransform* viewport = L::Fill(list, "Viewport");
  viewport->gameObject()->AddComponent<engine::RectMask2D>();
  // The alpha of 0.01 leaves the fill practically invisible, yet gives the viewport a graphic that
  // a drag can land on between the cells.
  L::Paint(viewport, L::Rgb(0, 0, 0, 0.01f), true);
  // The height starts at 0 because the template holds no rows; the width is that of the list.
  engine::RectTransform* items = L::Place(viewport, "Content", {0, 1}, {0, 0}, {680, 0});
  scroll->SetViewport(viewport);
  scroll->SetContent(items);
  // Built under ContentNode and not under the scrolled content, so the template itself does not
  // count as a row.
  engine::GameObject* cell = BuildChallengeCell(content);
  cell->SetActive(false);
  auto* scrollList = list->gameObject()->AddComponent<Vorn::UI::ScrollList>();
  scrollList->item = cell;
  scrollList->rowSpace = 16;
  scrollList->marginTop = 10;
  // A cell 660 wide after a left margin of 10 ends at 670, which leaves the same 10 free at the
  // right of the 680 wide content.
  scrollList->marginLeft = 10;
  root->gameObject()->AddComponent<ChallengeForm>();
  return root->gameObject();
}

// The strip consists of an icon and a group with the bar and its text, all under Bg, while the
// root just spans the screen.
engine::GameObject* BuildChallengePopup(engine::Transform* parent) {
  // A strip near the top that shows a chain's progress; it takes no taps.
  engine::RectTransform* root = L::Fill(parent, "ChallengePopupForm");
  root->gameObject()->AddComponent<engine::Canvas>();
  engine::RectTransform* bg = L::Place(root, "Bg", L::Top, {0, -180}, {600, 120});
  L::Paint(bg, L::Rgb(16, 20, 36, 0.92f), false);
  L::Picture(bg, "Icon", "Challenge/ui_bg_renwulan-xing", {0, 0.5f}, {60, 0}, {80, 80});
  // Centred at 340 and 420 wide, the group spans 130 to 550 of the 600 wide strip, clear of the
  // icon, which ends at 100.
  engine::RectTransform* progress = L::Place(bg, "ProgressBg", {0, 0.5f}, {340, 0}, {420, 60});
  L::ProgressBar(progress, "ProgressBar", L::Centre, {0, -10}, {400, 20});
  L::Label(progress, "Text", "", L::Centre, {0, 15}, {400, 36}, L::SmallSize);
  root->gameObject()->AddComponent<ChallengePopupForm>();
  return root->gameObject();
}

// A painted box with an input field, placed from the centre of its parent. The caption starts
// empty.
engine::InputField* Field(engine::Transform* parent, const std::string& name, engine::Vector2 pos) {
  engine::RectTransform* rect = L::Place(parent, name, L::Centre, pos, {260, 70});
  L::Paint(rect, L::Palette::PanelDark, true);
  auto* field = rect->gameObject()->AddComponent<engine::InputField>();
  // The field shows the typed characters through this text, so it has to be set.
  field->textComponent = L::Caption(rect, "Text", "", L::BodySize);
  return field;
}

// Two rows of a label and a field, then two buttons. A label covers -290 to -10 and its field 20
// to 280, inside the panel's 320 on each side.
engine::GameObject* BuildDebug(engine::Transform* parent) {
  engine::RectTransform* root = Dialog(parent, "GMView", {640, 620});
  L::Localize(L::Label(root, "Title", "UI/Debug", L::Centre, {0, 240}, {480, 70}, L::TitleSize - 8));
  L::Localize(L::Label(root, "IdLabel", "UI/AchievementId", L::Centre, {-150, 130}, {280, 50}, L::BodySize,
                       TextAnchor::MiddleLeft));
  Field(root, "AchievementID", {150, 130});
  L::Localize(
      L::Label(root, "CountLabel", "UI/Count", L::Centre, {-150, 40}, {280, 50}, L::BodySize, TextAnchor::MiddleLeft));
  Field(root, "AchievementCount", {150, 40});
  L::Localize(L::Button(root, "AchievementButton", "UI/Add", L::Centre, {0, -70}, {300, 90}, L::Palette::Primary));
  L::Localize(L::Button(root, "ChallengeButton", "UI/Challenges", L::Centre, {0, -180}, {300, 90}));
  // Ends 10 units inside the right edge of the 640 x 620 panel and level with its top edge, since
  // 275 + 35 = 310.
  L::Button(root, "CloseButton", "X", L::Centre, {275, 275}, {70, 70}, L::Palette::Danger);
  root->gameObject()->AddComponent<GMView>();
  return root->gameObject();
}

// One registered form. The name is the short one; AssetUtility turns it into the asset name when
// the entry is registered or taken back.
struct Entry {
  const char* asset;
  engine::AssetRegistry::Builder builder;
};

// The table is a function static, so the returned pointer stays valid after the call. To add a
// form, add its row here; the names match those the builders give their root objects.
const Entry* Entries(int& count) {
  static const Entry entries[] = {
      {"MessageView", BuildMessage}, {"GameReviewView", BuildReview},   {"GameUpdateView", BuildUpdate},
      {"SettingView", BuildSetting}, {"HomeView", BuildHome},           {"AchievementView", BuildAchievement},
      {"ShareView", BuildShare},     {"ChallengeForm", BuildChallenge}, {"ChallengePopupForm", BuildChallengePopup},
      {"GMView", BuildDebug},
  };
  // Taken from the array itself, so a new row is counted without further changes.
  count = static_cast<int>(std::size(entries));
  return entries;
}
}  // namespace

// Hands over the builders without running any of them here. The atlas is loaded only when an
// engine is running, so the registration itself also works without one.
void ProgressionTemplates::Register() {
  int count = 0;
  const Entry* entries = Entries(count);
  for (int i = 0; i < count; ++i)
    engine::AssetRegistry::Get().RegisterBuilder(AssetUtility::GetUIFormAsset(entries[i].asset), entries[i].builder);
  // The pictures of the widgets named by their object (red dots, claimed stamps, mode icons).
  if (engine::Engine::Current() != nullptr) UIUtils::LoadAtlas("Widgets", "Modules");
}

// Forms the asset names from the same table and in the same way as Register, so the entries match.
// It takes back the builders only and does not touch the atlas.
void ProgressionTemplates::Unregister() {
  int count = 0;
  const Entry* entries = Entries(count);
  for (int i = 0; i < count; ++i)
    engine::AssetRegistry::Get().UnregisterBuilder(AssetUtility::GetUIFormAsset(entries[i].asset));
}

}  // namespace Vorn::Main

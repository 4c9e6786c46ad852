#include "match/menu/MenuTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "match/ControllerUI.h"
#include "match/controller/GamingPackageButton.h"
#include "match/controller/JoyStickControllerItem.h"
#include "match/controller/JoyStickControllerView.h"
#include "match/controller/PauseButton.h"
#include "match/controller/TouchControllerItem.h"
#include "match/controller/TouchControllerView.h"
#include "match/controller/TovraJoystick.h"
#include "match/menu/AiNumItem.h"
#include "match/menu/DifficultySelectView.h"
#include "match/menu/GameExplainView.h"
#include "match/menu/GameOverView.h"
#include "match/menu/GameSelectItem.h"
#include "match/menu/GameSelectView.h"
#include "match/menu/PauseView.h"
#include "match/menu/RankItem.h"
#include "shell/FormLayout.h"

namespace Vorn::Main {

namespace {

using L = FormLayout;
using engine::TextAnchor;

// A dialog over whatever is below: the dimmed screen holds the taps back.
engine::RectTransform* DialogRoot(engine::Transform* parent, const std::string& name) {
  return L::FormRoot(parent, name, L::Palette::Backdrop);
}

// The opponent-count slider of the difficulty and pause forms: one 65-unit cell per offered count
// (the form sizes the slider and the labels' strip to the count), the knob stopping at the cells'
// centres, the count labels under it and the chosen count below them.
void BuildAiNum(engine::Transform* parent, engine::Vector2 pos) {
  engine::RectTransform* ai = L::Place(parent, "AiNum", L::Centre, pos, {480, 150});
  L::Localize(L::Label(ai, "Caption", "UI/ComputerPlayers", L::Top, {0, -18}, {480, 36}, L::SmallSize,
                       TextAnchor::MiddleCenter, L::Palette::TextDim));
  engine::Slider* slider = L::Slider(ai, "Slider", L::Centre, {0, 14}, {195, 30}, AiNumItem::_unitWidth / 2);
  slider->SetWholeNumbers(true);
  L::Place(ai, "Texts", L::Centre, {0, -26}, {195, 36});
  L::Label(ai, "TextPre", "", L::Centre, {0, 0}, {60, 36}, L::SmallSize)->gameObject()->SetActive(false);
  L::Label(ai, "BotNum", "", L::Bottom, {0, 16}, {300, 34}, L::SmallSize);
  ai->gameObject()->AddComponent<AiNumItem>();
}

// The difficulty slider with the name of the level it stands on.
void BuildDifficulty(engine::Transform* parent, float y) {
  L::Localize(L::Label(parent, "DifficultyCaption", "UI/Difficulty", L::Centre, {0, y + 56}, {480, 36}, L::SmallSize,
                       TextAnchor::MiddleCenter, L::Palette::TextDim));
  L::Slider(parent, "Slider", L::Centre, {0, y + 10}, {440, 30});
  L::Label(parent, "Level", "", L::Centre, {0, y - 38}, {300, 40}, L::BodySize);
}

// A game's card: its picture, name, categories and rules, from `top` down; the rules take the
// height and font size the form leaves them.
void BuildGameCard(engine::Transform* root, float top, float rulesHeight, int rulesSize) {
  L::Picture(root, "Icon", "", L::Centre, {0, top - 80}, {140, 140});
  L::Label(root, "Name", "", L::Centre, {0, top - 190}, {580, 60}, L::TitleSize - 4);
  L::Label(root, "Type", "", L::Centre, {0, top - 260}, {580, 70}, L::SmallSize, TextAnchor::MiddleCenter,
           L::Palette::Gold);
  L::Label(root, "Dec", "", L::Centre, {0, top - 300 - rulesHeight / 2}, {580, rulesHeight}, rulesSize,
           TextAnchor::UpperCenter, L::Palette::TextDim);
}

void BuildGameSelectItem(engine::Transform* root) {
  // 680 x 180: the whole card starts its game; the two small buttons open its rules and levels.
  // The form copies it into the list; the icon takes its picture's own size (160 x 160).
  engine::RectTransform* item = L::Place(root, "ItemTemplate", L::Top, {0, 0}, {680, 180});
  L::Paint(item, L::Palette::Panel, true);
  auto* button = item->gameObject()->AddComponent<engine::Button>();
  button->SetTargetGraphic(item->gameObject()->GetComponent<engine::Image>());
  L::Picture(item, "Icon", "", {0, 0.5f}, {100, 0}, {160, 160});
  L::Picture(item, "Tip", "", {0, 1}, {40, -30}, {56, 56})->gameObject()->SetActive(false);
  L::Label(item, "Name", "", {0, 0.5f}, {432, 40}, {448, 56}, L::ButtonSize + 2, TextAnchor::MiddleLeft);
  L::Localize(L::Button(item, "ExplainBtn", "UI/Rules", {1, 0.5f}, {-258, -42}, {130, 64}, L::Palette::PanelDark,
                        L::SmallSize));
  L::Localize(L::Button(item, "DifficultyBtn", "UI/Difficulty", {1, 0.5f}, {-95, -42}, {170, 64}, L::Palette::Secondary,
                        L::SmallSize));
  item->gameObject()->AddComponent<GameSelectItem>();
  item->gameObject()->SetActive(false);
}

// A button drawn by a picture of the widgets' atlas.
engine::Button* PictureButton(engine::Transform* parent, const std::string& name, const std::string& sprite,
                              engine::Vector2 anchor, engine::Vector2 pos, engine::Vector2 size) {
  engine::Button* button = L::Button(parent, name, "", anchor, pos, size, L::Palette::Text);
  button->gameObject()->GetComponent<engine::Image>()->SetSprite(sprite);
  return button;
}

// A tap control of one seat: a tile in the seat's colour with the seat's number, at the seat's
// place of the four-seat layout until the form lays the seats out for the match.
void BuildTouchSeat(engine::Transform* root, int player) {
  const std::string number = std::to_string(player);
  const ControllerPositionData& seat = ControllerUI::touchFourPlayerPositionData[player - 1];
  engine::Button* button =
      PictureButton(root, "Touch" + number, "Widgets/seat" + number, seat.anchors, seat.anchoredPosition, {160, 110});
  button->transform()->SetLocalEulerAngles(seat.eulerAngles);
  L::Picture(button->transform(), "Fire", "Widgets/fire", L::Top, {0, 0}, {70, 70});
  button->gameObject()->AddComponent<TouchControllerItem>();
}

// The pause button shared by both controller forms, and the in-game package button above it.
void BuildPauseAndPackage(engine::Transform* root) {
  PictureButton(root, "PackageBtn", "Widgets/package", L::Bottom, {0, 180}, {100, 100})
      ->gameObject()
      ->AddComponent<GamingPackageButton>();
  PictureButton(root, "PauseBtn", "Widgets/pause", L::Bottom, {0, 65.5f}, {100, 100})
      ->gameObject()
      ->AddComponent<PauseButton>();
}

// One joystick seat: the slot (the seat's area) holding the stick's touch square: a see-through
// pad in the seat's colour inside a ring, with arrows to the four sides, and a knob with the
// seat's number on a stem that follows the finger; placed as in the four-seat layout until the
// form lays the seats out for the match.
void BuildStickSeat(engine::Transform* root, int player) {
  const std::string number = std::to_string(player);
  const JoyStickFillData& area = JoyStickControllerView::DefaultFourFill[player - 1];
  const ControllerPositionData& seat = ControllerUI::joystickFourPlayerPositionData[player - 1];
  engine::RectTransform* slot = L::Fill(root, "Stick" + number);
  slot->SetAnchors(area.anchorsMin, area.anchorsMax);
  engine::RectTransform* stick = L::Place(slot, "Joystick", seat.anchors, seat.anchoredPosition, {262, 262});
  L::Paint(stick, {1, 1, 1, 0}, true);
  engine::RectTransform* base =
      L::Picture(stick, "Background", "Widgets/stickpad" + number, L::Centre, {0, 0}, {200, 200})->rectTransform();
  L::Picture(base, "Ring", "Widgets/stick" + number, L::Centre, {0, 0}, {200, 200})->SetRaycastTarget(false);
  const engine::Vector2 sides[4] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
  for (int k = 0; k < 4; ++k) {
    engine::Image* arrow =
        L::Picture(base, "Arrow" + std::to_string(k), "Widgets/stickarrow", L::Centre, sides[k] * 72.0f, {28, 28});
    arrow->SetRaycastTarget(false);
    arrow->transform()->SetLocalEulerAngles({0, 0, -90.0f * k});
  }
  engine::RectTransform* shaft = L::Place(base, "Shaft", L::Centre, {0, 0}, {30, 0});
  shaft->SetPivot({0.5f, 0});
  shaft->SetAnchoredPosition({0, 0});
  L::Paint(shaft, L::Rgb(20, 24, 40, 0.55f), false);
  engine::Image* knob = L::Picture(base, "Handle", "Widgets/knob" + number, L::Centre, {0, 0}, {96, 96});
  knob->SetRaycastTarget(false);
  L::Label(knob->transform(), "Number", number, L::Centre, {0, 0}, {96, 96}, L::TitleSize);
  auto* joystick = stick->gameObject()->AddComponent<TovraJoystick>();
  joystick->background = base;
  joystick->handle = knob->rectTransform();
  joystick->shaft = shaft;
  slot->gameObject()->AddComponent<JoyStickControllerItem>()->joystick = joystick;
}

}  // namespace

engine::GameObject* MenuTemplates::BuildGameSelectView(engine::Transform* parent) {
  engine::RectTransform* root = L::FormRoot(parent, "GameSelectView");
  // The list scrolls under the header, which is drawn over it.
  engine::RectTransform* viewport = L::Fill(root, "Viewport", 0, 0, 0, 150);
  L::ScrollList(root, "List", viewport, L::Top, {0, -150}, 680, 14);
  engine::RectTransform* header = L::Place(root, "Header", L::Top, {0, -75}, {0, 150});
  header->SetAnchors({0, 1}, {1, 1});
  L::Paint(header, L::Palette::PanelDark, true);
  L::Label(root, "Title", "", L::Top, {0, -75}, {400, 70}, L::TitleSize);
  L::Localize(L::Button(root, "ReturnBtn", "UI/Back", {0, 1}, {85, -75}, {140, 80}, L::Palette::Danger));
  // Closing the list alone would leave the player on an empty screen; the list is left by Back.
  L::Localize(L::Button(root, "CloseBtn", "UI/Close", {1, 1}, {-85, -75}, {140, 80}))->gameObject()->SetActive(false);
  BuildGameSelectItem(root);
  root->gameObject()->AddComponent<GameSelectView>();
  return root->gameObject();
}

engine::GameObject* MenuTemplates::BuildGameExplainView(engine::Transform* parent) {
  engine::RectTransform* root = DialogRoot(parent, "GameExplainView");
  L::Panel(root, "Bg", L::Centre, {0, 0}, {640, 760});
  BuildGameCard(root, 380, 320, L::BodySize);
  L::Localize(L::Button(root, "CloseBtn", "UI/Close", L::Centre, {0, -300}, {300, 90}, L::Palette::Primary));
  root->gameObject()->AddComponent<GameExplainView>();
  return root->gameObject();
}

engine::GameObject* MenuTemplates::BuildDifficultySelectView(engine::Transform* parent) {
  engine::RectTransform* root = DialogRoot(parent, "DifficultySelectView");
  L::Panel(root, "Bg", L::Centre, {0, 0}, {660, 1060});
  L::Localize(
      L::Button(root, "ReturnBtn", "UI/Back", L::Centre, {-245, 470}, {130, 70}, L::Palette::Danger, L::SmallSize + 2));
  BuildGameCard(root, 500, 165, L::SmallSize);
  BuildDifficulty(root, -40);
  BuildAiNum(root, {0, -230});
  L::Localize(L::Button(root, "PlayBtn", "UI/Play", L::Centre, {0, -420}, {420, 110}, L::Palette::Primary, 40));
  engine::Button* gold = L::Button(root, "GoldBtn", "", L::Centre, {0, -420}, {420, 110}, L::Palette::Gold);
  L::Localize(L::Label(gold->transform(), "Caption", "UI/UnlockAndPlay", L::Centre, {0, 20}, {400, 44}, L::BodySize));
  L::Label(gold->transform(), "Price", "", L::Centre, {0, -24}, {400, 40}, L::BodySize);
  gold->gameObject()->SetActive(false);
  root->gameObject()->AddComponent<DifficultySelectView>();
  return root->gameObject();
}

engine::GameObject* MenuTemplates::BuildPauseView(engine::Transform* parent) {
  engine::RectTransform* root = DialogRoot(parent, "PauseView");
  L::Panel(root, "Panel", L::Centre, {0, 0}, {640, 860});
  L::Localize(L::Label(root, "Caption", "UI/Paused", L::Centre, {0, 365}, {400, 70}, L::TitleSize));
  L::Localize(L::Button(root, "ContinueBtn", "UI/Continue", L::Centre, {0, 250}, {460, 110}, L::Palette::Primary, 40));
  BuildDifficulty(root, 90);
  BuildAiNum(root, {0, -100});
  L::Localize(L::Button(root, "RestartBtn", "UI/Restart", L::Centre, {-125, -300}, {230, 100}));
  engine::Button* gold = L::Button(root, "GoldBtn", "", L::Centre, {-125, -300}, {230, 100}, L::Palette::Gold);
  L::Localize(L::Label(gold->transform(), "Caption", "UI/Unlock", L::Centre, {0, 20}, {210, 40}, L::SmallSize + 2));
  L::Label(gold->transform(), "Price", "", L::Centre, {0, -22}, {210, 36}, L::SmallSize + 2);
  gold->gameObject()->SetActive(false);
  L::Localize(L::Button(root, "QuitBtn", "UI/Quit", L::Centre, {125, -300}, {230, 100}, L::Palette::Danger));
  root->gameObject()->AddComponent<PauseView>();
  return root->gameObject();
}

engine::GameObject* MenuTemplates::BuildGameOverView(engine::Transform* parent) {
  // Opaque: the results stand above everything of the match, which stops behind them.
  engine::RectTransform* root = L::FormRoot(parent, "GameOverView");
  engine::Image* title = L::Picture(root, "Title", "", L::Top, {0, -120}, {460, 120});
  title->SetColor(L::Palette::Gold);
  L::Localize(L::Label(title->transform(), "Text", "UI/Results", L::Centre, {0, 0}, {440, 100}, 60));

  // Rows stack from under the title; each is as tall as its players need (set by the row).
  engine::RectTransform* group = L::Place(root, "RankGroup", L::Top, {0, -230}, {640, 470});
  group->SetPivot({0.5f, 1});
  group->SetAnchoredPosition({0, -230});
  auto* rows = group->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  rows->spacing = 22;
  rows->childAlignment = TextAnchor::UpperCenter;
  rows->childControlWidth = rows->childControlHeight = false;
  rows->childForceExpandWidth = rows->childForceExpandHeight = false;
  // A row's parts reach beyond its 200-unit width: the rank picture left, the names in the
  // middle (one line per player sharing the rank), the score right.
  engine::RectTransform* row = L::Place(root, "RankItem", L::Top, {0, 0}, {200, 70});
  engine::RectTransform* strip = L::Place(row, "Strip", L::Centre, {0, 0}, {640, -6});
  strip->SetAnchors({0.5f, 0}, {0.5f, 1});
  L::Paint(strip, L::Palette::PanelDark, false);
  L::Picture(row, "RankImg", "", L::Centre, {-260, 0}, {80, 64});
  L::Label(row, "Name", "", L::Centre, {-20, 0}, {300, 110}, L::SmallSize + 2, TextAnchor::MiddleLeft);
  L::Label(row, "Score", "", L::Centre, {230, 0}, {160, 56}, L::ButtonSize, TextAnchor::MiddleRight);
  row->gameObject()->AddComponent<RankItem>();
  row->gameObject()->SetActive(false);

  engine::RectTransform* record = L::Place(root, "Record", L::Top, {0, -735}, {640, 50});
  L::Label(record, "Text", "", L::Centre, {0, 0}, {620, 50}, L::BodySize, TextAnchor::MiddleCenter, L::Palette::Gold);
  engine::RectTransform* statistic = L::Place(root, "Statistic", L::Top, {0, -835}, {640, 130});
  const char* captions[] = {"UI/DailyTasksDone", "UI/Achievements", "UI/GoldAchievements"};
  for (int k = 0; k < 3; ++k) {
    engine::RectTransform* line =
        L::Place(statistic, "Line" + std::to_string(k + 1), L::Centre, {0, 42.0f - 42 * k}, {600, 40});
    L::Localize(L::Label(line, "Caption", captions[k], L::Centre, {-60, 0}, {460, 40}, L::SmallSize,
                         TextAnchor::MiddleLeft, L::Palette::TextDim));
    L::Label(line, "Count", "", L::Centre, {240, 0}, {120, 40}, L::BodySize, TextAnchor::MiddleRight);
  }

  L::Localize(L::Button(root, "ContinueBtn", "UI/PlayAgain", L::Bottom, {0, 300}, {440, 110}, L::Palette::Primary, 40));
  L::Localize(L::Button(root, "QuitBtn", "UI/Quit", L::Bottom, {-155, 160}, {290, 100}, L::Palette::Danger));
  L::Localize(L::Button(root, "AchievementBtn", "UI/Achievements", L::Bottom, {155, 160}, {290, 100}));
  root->gameObject()->AddComponent<GameOverView>();
  return root->gameObject();
}

engine::GameObject* MenuTemplates::BuildTouchControllerView(engine::Transform* parent) {
  // Only the controls take taps; the match shows through everywhere else.
  engine::RectTransform* root = L::Fill(parent, "TouchControllerView");
  for (int player = 1; player <= 4; ++player) BuildTouchSeat(root, player);
  BuildPauseAndPackage(root);
  root->gameObject()->AddComponent<TouchControllerView>();
  return root->gameObject();
}

engine::GameObject* MenuTemplates::BuildJoyStickControllerView(engine::Transform* parent) {
  engine::RectTransform* root = L::Fill(parent, "JoyStickControllerView");
  for (int player = 1; player <= 4; ++player) BuildStickSeat(root, player);
  BuildPauseAndPackage(root);
  root->gameObject()->AddComponent<JoyStickControllerView>();
  return root->gameObject();
}

}  // namespace Vorn::Main

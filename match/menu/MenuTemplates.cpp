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
#include "match/GameCommonUtils.h"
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
  L::Label(ai, "Caption", "Computer players", L::Top, {0, -18}, {480, 36}, L::SmallSize, TextAnchor::MiddleCenter,
           L::Palette::TextDim);
  engine::Slider* slider = L::Slider(ai, "Slider", L::Centre, {0, 14}, {195, 30}, AiNumItem::_unitWidth / 2);
  slider->SetWholeNumbers(true);
  L::Place(ai, "Texts", L::Centre, {0, -26}, {195, 36});
  L::Label(ai, "TextPre", "", L::Centre, {0, 0}, {60, 36}, L::SmallSize)->gameObject()->SetActive(false);
  L::Label(ai, "BotNum", "", L::Bottom, {0, 16}, {300, 34}, L::SmallSize);
  ai->gameObject()->AddComponent<AiNumItem>();
}

// The difficulty slider with the name of the level it stands on.
void BuildDifficulty(engine::Transform* parent, float y) {
  L::Label(parent, "DifficultyCaption", "Difficulty", L::Centre, {0, y + 56}, {480, 36}, L::SmallSize,
           TextAnchor::MiddleCenter, L::Palette::TextDim);
  L::Slider(parent, "Slider", L::Centre, {0, y + 10}, {440, 30});
  L::Label(parent, "Level", "", L::Centre, {0, y - 38}, {300, 40}, L::BodySize);
}

// A game's card: its picture, name, categories and rules, from `top` down.
void BuildGameCard(engine::Transform* root, float top) {
  L::Picture(root, "Icon", "", L::Centre, {0, top - 80}, {140, 140});
  L::Label(root, "Name", "", L::Centre, {0, top - 190}, {580, 60}, L::TitleSize - 4);
  L::Label(root, "Type", "", L::Centre, {0, top - 260}, {580, 70}, L::SmallSize, TextAnchor::MiddleCenter,
           L::Palette::Gold);
  L::Label(root, "Dec", "", L::Centre, {0, top - 360}, {580, 120}, L::SmallSize, TextAnchor::UpperCenter,
           L::Palette::TextDim);
}

void BuildGameSelectItem(engine::Transform* root) {
  // 680 x 150: the whole card starts its game; the two small buttons open its rules and levels.
  // The form copies it into the list.
  engine::RectTransform* item = L::Place(root, "ItemTemplate", L::Top, {0, 0}, {680, 150});
  L::Paint(item, L::Palette::Panel, true);
  auto* button = item->gameObject()->AddComponent<engine::Button>();
  button->SetTargetGraphic(item->gameObject()->GetComponent<engine::Image>());
  L::Picture(item, "Icon", "", {0, 0.5f}, {82, 0}, {120, 120});
  L::Picture(item, "Tip", "", {0, 1}, {48, -20}, {76, 32})->gameObject()->SetActive(false);
  L::Label(item, "Name", "", {0, 0.5f}, {410, 34}, {500, 56}, L::ButtonSize + 2, TextAnchor::MiddleLeft);
  L::Button(item, "ExplainBtn", "Rules", {1, 0.5f}, {-258, -36}, {130, 60}, L::Palette::PanelDark, L::SmallSize);
  L::Button(item, "DifficultyBtn", "Difficulty", {1, 0.5f}, {-95, -36}, {170, 60}, L::Palette::Secondary,
            L::SmallSize);
  item->gameObject()->AddComponent<GameSelectItem>();
  item->gameObject()->SetActive(false);
}

// A tap control of one seat: the seat's colour and number, at the seat's place of the four-seat
// layout until the form lays the seats out for the match.
void BuildTouchSeat(engine::Transform* root, int player) {
  const std::string number = std::to_string(player);
  const ControllerPositionData& seat = ControllerUI::touchFourPlayerPositionData[player - 1];
  engine::Button* button = L::Button(root, "Touch" + number, "", seat.anchors, seat.anchoredPosition, {160, 110},
                                     GameCommonUtils::GetPlayerNoAlphaColor(player));
  button->transform()->SetLocalEulerAngles(seat.eulerAngles);
  L::Label(button->transform(), "Seat", "P" + number, L::Centre, {0, 8}, {140, 64}, 48);
  L::Label(button->transform(), "Hint", "TAP", L::Bottom, {0, 16}, {140, 28}, L::SmallSize);
  engine::Image* fire = L::Picture(button->transform(), "Fire", "Fire", L::Top, {0, 0}, {120, 60});
  fire->SetColor(L::Palette::Gold);
  button->gameObject()->AddComponent<TouchControllerItem>();
}

// The pause button shared by both controller forms, and the in-game package button above it.
void BuildPauseAndPackage(engine::Transform* root) {
  L::Button(root, "PackageBtn", "Packs", L::Bottom, {0, 175}, {110, 70}, L::Palette::Gold, L::SmallSize);
  engine::Button* pause = L::Button(root, "PauseBtn", "II", L::Bottom, {0, 65.5f}, {90, 90}, L::Palette::PanelDark, 40);
  pause->gameObject()->AddComponent<PauseButton>();
}

// One joystick seat: the slot (the seat's area) holding the stick's touch square, whose base
// shows the seat's colour and number; placed as in the four-seat layout until the form lays the
// seats out for the match.
void BuildStickSeat(engine::Transform* root, int player) {
  const std::string number = std::to_string(player);
  const JoyStickFillData& area = JoyStickControllerView::DefaultFourFill[player - 1];
  const ControllerPositionData& seat = ControllerUI::joystickFourPlayerPositionData[player - 1];
  engine::RectTransform* slot = L::Fill(root, "Stick" + number);
  slot->SetAnchors(area.anchorsMin, area.anchorsMax);
  engine::RectTransform* stick = L::Place(slot, "Joystick", seat.anchors, seat.anchoredPosition, {262, 262});
  L::Paint(stick, {1, 1, 1, 0}, true);
  engine::Color colour = GameCommonUtils::GetPlayerNoAlphaColor(player);
  colour.a = 0.75f;
  engine::RectTransform* base = L::Place(stick, "Background", L::Centre, {0, 0}, {200, 200});
  L::Paint(base, colour, false);
  L::Label(base, "Seat", "P" + number, L::Top, {0, -26}, {100, 40}, L::ButtonSize);
  engine::RectTransform* knob = L::Place(base, "Handle", L::Centre, {0, 0}, {90, 90});
  L::Paint(knob, L::Palette::Text, false);
  auto* joystick = stick->gameObject()->AddComponent<TovraJoystick>();
  joystick->background = base;
  joystick->handle = knob;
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
  L::Button(root, "ReturnBtn", "Back", {0, 1}, {85, -75}, {140, 80}, L::Palette::Danger);
  // Closing the list alone would leave the player on an empty screen; the list is left by Back.
  L::Button(root, "CloseBtn", "Close", {1, 1}, {-85, -75}, {140, 80})->gameObject()->SetActive(false);
  BuildGameSelectItem(root);
  root->gameObject()->AddComponent<GameSelectView>();
  return root->gameObject();
}

engine::GameObject* MenuTemplates::BuildGameExplainView(engine::Transform* parent) {
  engine::RectTransform* root = DialogRoot(parent, "GameExplainView");
  L::Panel(root, "Bg", L::Centre, {0, 0}, {640, 760});
  BuildGameCard(root, 380);
  L::Button(root, "CloseBtn", "Close", L::Centre, {0, -300}, {300, 90}, L::Palette::Primary);
  root->gameObject()->AddComponent<GameExplainView>();
  return root->gameObject();
}

engine::GameObject* MenuTemplates::BuildDifficultySelectView(engine::Transform* parent) {
  engine::RectTransform* root = DialogRoot(parent, "DifficultySelectView");
  L::Panel(root, "Bg", L::Centre, {0, 0}, {660, 1060});
  L::Button(root, "ReturnBtn", "Back", L::Centre, {-245, 470}, {130, 70}, L::Palette::Danger, L::SmallSize + 2);
  BuildGameCard(root, 500);
  BuildDifficulty(root, -40);
  BuildAiNum(root, {0, -230});
  L::Button(root, "PlayBtn", "Play", L::Centre, {0, -420}, {420, 110}, L::Palette::Primary, 40);
  engine::Button* gold = L::Button(root, "GoldBtn", "", L::Centre, {0, -420}, {420, 110}, L::Palette::Gold);
  L::Label(gold->transform(), "Caption", "Unlock and play", L::Centre, {0, 20}, {400, 44}, L::BodySize);
  L::Label(gold->transform(), "Price", "", L::Centre, {0, -24}, {400, 40}, L::BodySize);
  gold->gameObject()->SetActive(false);
  root->gameObject()->AddComponent<DifficultySelectView>();
  return root->gameObject();
}

engine::GameObject* MenuTemplates::BuildPauseView(engine::Transform* parent) {
  engine::RectTransform* root = DialogRoot(parent, "PauseView");
  L::Panel(root, "Panel", L::Centre, {0, 0}, {640, 860});
  L::Label(root, "Caption", "Paused", L::Centre, {0, 365}, {400, 70}, L::TitleSize);
  L::Button(root, "ContinueBtn", "Continue", L::Centre, {0, 250}, {460, 110}, L::Palette::Primary, 40);
  BuildDifficulty(root, 90);
  BuildAiNum(root, {0, -100});
  L::Button(root, "RestartBtn", "Restart", L::Centre, {-125, -300}, {230, 100});
  engine::Button* gold = L::Button(root, "GoldBtn", "", L::Centre, {-125, -300}, {230, 100}, L::Palette::Gold);
  L::Label(gold->transform(), "Caption", "Unlock", L::Centre, {0, 20}, {210, 40}, L::SmallSize + 2);
  L::Label(gold->transform(), "Price", "", L::Centre, {0, -22}, {210, 36}, L::SmallSize + 2);
  gold->gameObject()->SetActive(false);
  L::Button(root, "QuitBtn", "Quit", L::Centre, {125, -300}, {230, 100}, L::Palette::Danger);
  root->gameObject()->AddComponent<PauseView>();
  return root->gameObject();
}

engine::GameObject* MenuTemplates::BuildGameOverView(engine::Transform* parent) {
  // Opaque: the results stand above everything of the match, which stops behind them.
  engine::RectTransform* root = L::FormRoot(parent, "GameOverView");
  engine::Image* title = L::Picture(root, "Title", "", L::Top, {0, -120}, {460, 120});
  title->SetColor(L::Palette::Gold);
  L::Label(title->transform(), "Text", "Results", L::Centre, {0, 0}, {440, 100}, 60);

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
  const char* captions[] = {"Daily tasks done", "Achievements", "Gold achievements"};
  for (int k = 0; k < 3; ++k) {
    engine::RectTransform* line =
        L::Place(statistic, "Line" + std::to_string(k + 1), L::Centre, {0, 42.0f - 42 * k}, {600, 40});
    L::Label(line, "Caption", captions[k], L::Centre, {-60, 0}, {460, 40}, L::SmallSize, TextAnchor::MiddleLeft,
             L::Palette::TextDim);
    L::Label(line, "Count", "", L::Centre, {240, 0}, {120, 40}, L::BodySize, TextAnchor::MiddleRight);
  }

  L::Button(root, "ContinueBtn", "Play again", L::Bottom, {0, 300}, {440, 110}, L::Palette::Primary, 40);
  L::Button(root, "QuitBtn", "Quit", L::Bottom, {-155, 160}, {290, 100}, L::Palette::Danger);
  L::Button(root, "AchievementBtn", "Achievements", L::Bottom, {155, 160}, {290, 100});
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

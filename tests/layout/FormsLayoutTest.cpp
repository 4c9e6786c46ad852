// Every form of the program, opened with representative data in the program's own scene, at the
// reference size and two other portrait screens (and a landscape one for the forms that serve the
// seats of any game): its controls lie on the screen and take a tap at their centre, its labels fit.
// With VORN_GALLERY set, a picture of each form at 720 x 1280 goes to that folder.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "LayoutCheck.h"
#include "ProgramScene.h"
#include "app/GameWiring.h"
#include "engine/app/EventComponent.h"
#include "engine/app/LocalizationComponent.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenTap.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/GameEntryBase.h"
#include "match/ControllerUI.h"
#include "match/GameCommonUtils.h"
#include "match/GameControllerViewData.h"
#include "match/GameDicViewData.h"
#include "match/GameResultSystemInfo.h"
#include "match/GameTrunViewData.h"
#include "match/GameWinViewData.h"
#include "match/GamingComponent.h"
#include "match/MatchServices.h"
#include "match/controller/FieldFit.h"
#include "match/controller/GamingPackageViewData.h"
#include "match/events/GameExitEventArgs.h"
#include "match/selection/GameSelectManager.h"
#include "progression/SettingView.h"
#include "shell/DataTableRows.h"
#include "shell/FormLayout.h"
#include "shell/UIExtension.h"
#include "shell/datatable/VornUIFormInfo.h"
#include "shell/entry/BuiltinDataComponentGame.h"
#include "shell/entry/GameEntry.h"
#include "shell/procedure/UpdateResourceEventArgs.h"
#include "shell/startup/ConfirmForm.h"
#include "shell/startup/LoadWaitForm.h"
#include "shell/startup/LoadingLayer.h"
#include "shell/startup/LoadingView.h"
#include "shell/startup/StartupTemplates.h"
#include "shell/startup/UpdateResourceForm.h"

namespace layout {
namespace {

using namespace Vorn::Main;

// Order matters: Expect and ExpectIn treat the first size as the reference, where they compare the
// texts and take the picture, and they put the screen back to it at the end. Another first entry
// would change the size of the pictures and of the screen left to the next check.
const std::vector<engine::Vector2Int> kPortrait = {{720, 1280}, {1080, 2400}, {768, 1024}};
// The portrait sizes and one landscape size, for forms that are also laid over landscape matches.
// It starts with the same 720x1280, so a check with this list leaves the screen as a portrait
// check does.
const std::vector<engine::Vector2Int> kEveryShape = {{720, 1280}, {1080, 2400}, {768, 1024}, {1280, 720}};

std::string SizeName(engine::Vector2Int s) { return std::to_string(s.x) + "x" + std::to_string(s.y); }

// The texts of one language as the dictionaries hold them: plain ones, and those with places
// ({0}, {1:D2}) as patterns.
class LanguageTexts {
 public:
  // Gathers the texts from both dictionary files, taking only the objects whose "Language" is
  // exactly this name, so the name has to be spelled as in the files. The "Language" entry itself
  // is skipped, as it is no text to be shown.
  explicit LanguageTexts(const std::string& language) {
    for (const char* file :
         {"/Localization/DefaultDictionary.json", "/Localization/English/Dictionaries/Default.json"}) {
      // A file that can't be opened leaves the text empty, and parsing an empty text throws. So a
      // wrong data folder fails the test instead of leaving an empty set of texts.
      std::ifstream in(std::string(VORN_SOURCE_DATA_DIR) + file);
      std::stringstream text;
      text << in.rdbuf();
      for (const auto& object : nlohmann::json::parse(text.str()))
        if (object.value("Language", "") == language)
          for (const auto& [key, value] : object.items())
            if (key != "Language" && value.is_string()) Add(value.get<std::string>());
    }
    // The languages offer themselves by their own names.
    for (const auto& entry : Vorn::Main::SettingView::LanguagesList()) Add(entry.first);
  }

  // True when the line is one text of the language, or texts of it side by side, or no words at all.
  bool Knows(const std::string& line) const {
    // The cheap answers come first: no word to judge, or the whole line is a plain text. The
    // patterns follow, and the search for texts side by side is the last resort.
    if (!HasWord(line) || plain_.count(line)) return true;
    for (const std::regex& pattern : patterns_)
      if (std::regex_match(line, pattern)) return true;
    // Texts side by side ("Vehicles Sports"): every stretch between spaces is a known text.
    std::vector<bool> reach(line.size() + 1, false);
    // reach[i] means that the first i characters split into known texts and spaces. With
    // "Vehicles" and "Sports" known, "Vehicles Sports" goes from reach[0] to reach[8], over the
    // space to reach[9], and on to reach[15], the end of the line, so it is known.
    reach[0] = true;
    for (size_t i = 0; i < line.size(); ++i) {
      // No split ends here, so no text may start here. Without this test a known word in the
      // middle of an unknown one would count.
      if (!reach[i]) continue;
      if (line[i] == ' ') {
        reach[i + 1] = true;
        continue;
      }
      // A text counts only when a space or the end of the line follows it, so "Go" is not found at
      // the start of "Gold". All texts that fit are marked, not just the longest, as a shorter one
      // may be the start that lets the rest match. Equality in compare proves that the text fits
      // in the line, so the index after it is in range.
      for (const std::string& text : plain_)
        if (line.compare(i, text.size(), text) == 0 && (i + text.size() == line.size() || line[i + text.size()] == ' '))
          reach[i + text.size()] = true;
    }
    return reach[line.size()];
  }

  // Two Latin letters in a row: a word a player would read (a seat's "P1" or a close button's "X"
  // are not).
  static bool HasWord(const std::string& s) {
    // The bound is i + 1 < size, not i < size - 1, because the size is unsigned and an empty
    // string would wrap around. The casts are needed as isalpha is undefined for negative values,
    // which the bytes of UTF-8 text can be. In the C locale those bytes are not letters, so a line
    // wholly in another script counts as having no words.
    for (size_t i = 0; i + 1 < s.size(); ++i)
      if (std::isalpha(static_cast<unsigned char>(s[i])) && std::isalpha(static_cast<unsigned char>(s[i + 1])))
        return true;
    return false;
  }

 private:
  void Add(const std::string& text) {
    // A text without a brace is kept whole for the quick lookup. One with a brace becomes a
    // regular expression, which is tried only after that lookup fails.
    if (text.find('{') == std::string::npos) {
      plain_.insert(text);
      return;
    }
    std::string pattern;
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '{') {
        size_t close = text.find('}', i);
        if (close != std::string::npos) {
          pattern += ".*";
          i = close;
          continue;
        }
      }
      // Characters with a meaning in a regular expression are escaped, so that a "?" or "(" in a
      // text matches only itself.
      if (std::string("\\^$.|?*+()[]{}").find(text[i]) != std::string::npos) pattern += '\\';
      pattern += text[i];
    }
    // The pattern needs no anchors: Knows uses regex_match, which has to match the whole line.
    patterns_.emplace_back(pattern);
  }

  std::set<std::string> plain_;
  std::vector<std::regex> patterns_;
};

// Every label of the form whose text is not the current language's (a literal in code, or a text
// left from another language).
std::vector<std::string> CheckTexts(engine::GameObject* form, const LanguageTexts& texts) {
  std::vector<std::string> issues;
  // Labels that are hidden or switched off are skipped: a form may keep unused labels with any
  // text in them, and no player reads those.
  for (engine::Text* label : form->GetComponentsInChildren<engine::Text>(false)) {
    if (!label->isActiveAndEnabled()) continue;
    std::string shown;
    // Drops each stretch from '<' to the next '>', so "<b>Play</b>" is compared as "Play". A '<'
    // with no '>' after it is no tag and stays in the text.
    for (size_t i = 0; i < label->text().size(); ++i) {  // without rich-text tags
      if (label->text()[i] == '<') {
        size_t close = label->text().find('>', i);
        if (close != std::string::npos) {
          i = close;
          continue;
        }
      }
      shown += label->text()[i];
    }
    // The label is tried whole first, since one dictionary text may itself run over several lines.
    // Only when that fails is each line judged alone, which accepts a label put together from
    // several texts and names just the lines that are unknown.
    if (texts.Knows(shown)) continue;
    std::istringstream lines(shown);
    for (std::string line; std::getline(lines, line);)
      if (!texts.Knows(line))
        issues.push_back(engine::ScreenTap::PathOf(label->gameObject()) + " shows \"" + line + "\"");
  }
  return issues;
}

// The fixture of the form tests. One ProgramScene serves a whole suite, so what a test leaves
// behind is where the next one starts. Each test is to end with the home form (1001) open, no
// match running and the screen at the portrait reference size. Tests that close 1001 for a match
// open it again at the end.
class FormsLayout : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { scene_ = new ProgramScene(); }
  static void TearDownTestSuite() {
    delete scene_;
    scene_ = nullptr;
  }

  // Checks the object at every size; the first size is the reference, where the picture is taken.
  void Expect(engine::GameObject* form, const std::string& name, const std::vector<engine::Vector2Int>& sizes) {
    ASSERT_NE(form, nullptr) << name;
    for (engine::Vector2Int size : sizes) {
      scene_->SetScreen(size);
      // ADD_FAILURE doesn't stop the test, so one run reports the issues of every size and form
      // together.
      for (const std::string& issue : CheckScrolling(form))
        ADD_FAILURE() << name << " at " << SizeName(size) << ": " << issue;
      if (size == sizes.front()) {
        // Every text is the dictionary's (this program runs in English).
        static const LanguageTexts english("English");
        for (const std::string& issue : CheckTexts(form, english)) ADD_FAILURE() << name << ": " << issue;
        scene_->Snapshot(name);
      }
    }
    // Goes back to the first size of the list that was given. After a landscape list the screen
    // therefore stays landscape, and the test has to return it to portrait itself.
    scene_->SetScreen(sizes.front());
  }
  // The whole life of a form that can be opened by its id: opened with its data, given time,
  // checked and closed. Forms that are already open, or are built without an id, go to Expect
  // directly.
  void ExpectForm(int formId, const std::string& name, std::any data = {},
                  const std::vector<engine::Vector2Int>& sizes = kPortrait) {
    engine::GameObject* form = scene_->Open(formId, std::move(data));
    scene_->StepSeconds(0.6);  // opening animations end
    Expect(form, name, sizes);
    scene_->Close(formId);
  }

  // The pause button of the form holding it, the pause form checked, continue, then the match left.
  void PauseContinueAndLeave(int formWithPause, const std::string& name) {
    // Needs a running match and a form with a "PauseBtn". The pause form is checked while open,
    // and "ContinueBtn" has to close it at once, without further frames. Only then is the exit
    // event fired; after half a second form 1002, the game list, is closed so that the next match
    // starts without it.
    scene_->Tap(formWithPause, "PauseBtn");
    scene_->StepSeconds(0.5);
    Expect(scene_->Form(1003), name, kPortrait);
    scene_->Tap(1003, "ContinueBtn");
    EXPECT_EQ(scene_->Form(1003), nullptr);
    Vorn::GameEntryBase::Event->Fire(nullptr, GameExitEventArgs::Create());
    scene_->StepSeconds(0.5);
    scene_->Close(1002);
  }

  // The manager is a singleton with one current list: the first call fills it for the play type
  // and the second reads it. The result is a copy, so a later call for another type doesn't change
  // a list that a test is still walking through.
  static std::vector<GameSelectData> Games(PlayerCountType type) {
    GameSelectManager::Instance().GetInfoByPlayType(type);
    return GameSelectManager::Instance().GetItemData();
  }

  static ProgramScene* scene_;
};

ProgramScene* FormsLayout::scene_ = nullptr;

// The forms the tests above open with their own data.
const std::set<int> kWithData = {1001,   1002,   1003,   1004,   1005,   1006,   1007,   1008,   1009,   1010,
                                 1011,   1012,   1013,   200001, 200002, 200003, 200011, 200012, 200013, 301001,
                                 302001, 303001, 308001, 309001, 310001, 311001, 317001, 400001, 400002};

TEST_F(FormsLayout, MenusAndTheirDialogs) {
  // The home form is not opened here: it is expected to be up already, from the scene's start or
  // from the test before.
  Expect(scene_->Form(1001), "home", kPortrait);
  for (int count = 1; count <= 5; ++count) ExpectForm(1002, "game_list_" + std::to_string(count), count);
  std::vector<GameSelectData> games = Games(PlayerCountType::OnePlayer);
  // Guards the loops below: with an empty or short list they would check less and still pass.
  ASSERT_EQ(games.size(), 21u);
  for (const GameSelectData& game : games) {
    ExpectForm(1007, "game_explain_" + std::to_string(game.gameID), game);
    ExpectForm(1004, "difficulty_" + std::to_string(game.gameID), game);
  }
  // The same form again with the games of the four-player list. The "4p" in the name keeps these
  // results and pictures apart from those of the one-player list.
  for (const GameSelectData& game : Games(PlayerCountType::FourPlayer))
    ExpectForm(1004, "difficulty_4p_" + std::to_string(game.gameID), game);
  ExpectForm(1005, "settings");
  ExpectForm(1008, "update_prompt");
  ExpectForm(1012, "review_prompt");
  ExpectForm(1011, "toast", Vorn::GameEntryBase::Localization->GetString("Shop/warn2"));

  engine::GameObject* achievements = scene_->Open(1013);
  ASSERT_NE(achievements, nullptr);
  // One open form is checked three times, so the tab is switched through its toggle and gets a
  // moment to change before each check. The test for the languages switches the same tabs with
  // real taps.
  for (int tab = 0; tab < 3; ++tab) {
    achievements->transform()
        ->Find("Tabs/Tab" + std::to_string(tab))
        ->gameObject()
        ->GetComponent<engine::Toggle>()
        ->SetIsOn(true);
    scene_->StepSeconds(0.1);
    Expect(achievements, "achievements_tab" + std::to_string(tab), kPortrait);
  }
  scene_->Close(1013);
}

TEST_F(FormsLayout, TheShopItsSectionsAndThePackagePickers) {
  // Each tab chosen by a tap, each game's packages in the shop, the wait form, and the picker of
  // every game with packages over a match in either orientation.
  engine::GameObject* shop = scene_->Open(1010);
  ASSERT_NE(shop, nullptr);
  scene_->StepSeconds(0.3);  // the sections fill
  Expect(shop, "shop_gold", kPortrait);
  scene_->Tap(1010, "Tabs/OfferTab");
  scene_->StepSeconds(0.3);
  Expect(shop, "shop_offers", kPortrait);
  // The game icons lie in the section of this tab, so it has to be chosen before the loop taps
  // them.
  scene_->Tap(1010, "Tabs/PackageTab");
  for (int game : {3, 8, 11, 15}) {
    scene_->Tap(1010, "Sections/PackageContainer/GameIcons/Game" + std::to_string(game));
    Expect(shop, "shop_packages_" + std::to_string(game), kPortrait);
  }
  // The shop is closed with its own button instead of by the scene, which also tests that the
  // button works.
  scene_->Tap(1010, "CloseButton");
  EXPECT_EQ(scene_->Form(1010), nullptr);
  ExpectForm(1009, "purchase_wait");
  for (int game : {3, 8, 11, 15}) {
    GamingPackageViewData picker;
    picker.GameID = game;
    // Game 15 has its picker under the form id 400002, while games 3, 8 and 11 share 400001. The
    // game's id travels in the data and tells the shared form whose packages to show.
    ExpectForm(game == 15 ? 400002 : 400001, "package_picker_" + std::to_string(game), picker, kEveryShape);
  }
}

// These screens are not opened by a form id, so ExpectForm can't handle them. Each is built
// directly, given its state, checked with Expect, and then destroyed or hidden by the test, as a
// leftover would lie over the forms checked next.
TEST_F(FormsLayout, StartupDialogsAndLoadingScreens) {
  struct Dialog {
    const char* name;
    bool single;
  };
  // Two variants of one dialog: false is the one with both buttons, true the one with a single
  // button. The same three texts are set in both cases.
  for (Dialog d : {Dialog{"confirm", false}, Dialog{"single_button", true}}) {
    ConfirmForm* form = GameEntry::BuiltinDataGame->MakeConfirmForm();
    ASSERT_NE(form, nullptr);
    const engine::LocalizationComponent* texts = Vorn::GameEntryBase::Localization;
    form->SetText(texts->GetString("UI/UpdateText"), texts->GetString("UI/Update"), texts->GetString("UI/Quit"));
    form->InitForm(d.single, nullptr);
    scene_->StepSeconds(0.1);
    Expect(form->gameObject(), d.name, kPortrait);
    engine::GameObject::Destroy(form->gameObject());
  }
  LoadWaitForm* wait = GameEntry::BuiltinDataGame->MakeLoadWaitForm();
  wait->OnShow(true, Vorn::GameEntryBase::Localization->GetString("Shop/Wait"), -1, nullptr);
  scene_->StepSeconds(0.1);
  Expect(wait->gameObject(), "wait_overlay", kPortrait);
  // The overlay is put away by a second OnShow with false, not destroyed like the dialogs around
  // it.
  wait->OnShow(false, std::nullopt, 0, nullptr);

  UpdateResourceForm* progress = GameEntry::BuiltinDataGame->MakeUpdateResourceForm();
  // A literal, yet it is checked like any other text: where the form shows it, the line has to
  // match a pattern of the English dictionary. If that text is reworded there, this line has to
  // follow.
  progress->SetProgress(0.4f, "Updating 2/5: 1.2 MB of 3.5 MB, 512 KB/s");
  scene_->StepSeconds(0.1);
  Expect(progress->gameObject(), "update_progress", kPortrait);
  engine::GameObject::Destroy(progress->gameObject());

  LoadingView::OpenView();
  scene_->StepSeconds(0.1);
  Expect(LoadingView::loadingView, "loading_view", kPortrait);
  LoadingView::CloseView();

  // The splash as it shows while the start-up loads: the bar and its tip.
  engine::GameObject* splash = StartupTemplates::BuildLoadingLayer(scene_->root->transform());
  // The splash gets its first frames before the event goes out. FireNow delivers at once, so a
  // listener that was not yet set up would miss it and the bar would not show.
  scene_->StepSeconds(0.05);
  GameEntry::Event->FireNow(nullptr, UpdateResourceEventArgs::Create(UpdateResourceEventType::LoadResource));
  scene_->StepSeconds(0.5);
  Expect(splash, "loading_layer", kPortrait);
  engine::GameObject::Destroy(splash);
  scene_->StepSeconds(0.05);
}

TEST_F(FormsLayout, MatchFormsInEveryMode) {
  // The home form is closed before the matches, so that it doesn't lie with the match's forms, and
  // is opened again at the end of the test.
  scene_->Close(1001);
  for (const char* mode : {"OnePlayer", "TwoPlayer", "ThreePlayer", "FourPlayer", "TwoPlayerVsTwoPlayer"}) {
    std::string error;
    ASSERT_TRUE(RequestMatch(1, mode, 1, -1, error)) << error;
    // 1.2 seconds in, the countdown form is still up. The 3 seconds below bring the match to 4.2,
    // past the countdown, when the controller and the HUD can be checked. Changing the length of
    // the countdown means changing these times as well.
    scene_->StepSeconds(1.2);
    const std::string m = mode;
    Expect(scene_->Form(200011), "countdown_" + m, kEveryShape);
    scene_->StepSeconds(3);
    Expect(scene_->Form(200001), "touch_controller_" + m, kEveryShape);
    Expect(scene_->Form(301001), "revolver_duel_hud_" + m, kPortrait);
    PauseContinueAndLeave(200001, "pause_" + m);
  }

  // The arena games' HUDs over their sticks, a few seconds into the match.
  struct ArenaHud {
    int game;
    int form;
    const char* name;
    std::vector<const char*> modes;
  };
  // Each row gives a game, its HUD's form id, the start of the names and the modes to play.
  // RequestMatch has to accept every mode listed, otherwise the test ends there.
  const ArenaHud arenaHuds[] = {
      {7, 307001, "whack_a_mole_hud_", {"OnePlayer", "TwoPlayer", "ThreePlayer", "FourPlayer"}},
      {5,
       305001,
       "monster_rush_hud_",
       {"OnePlayer", "TwoPlayer", "ThreePlayer", "FourPlayer", "TwoPlayerVsTwoPlayer"}}};
  for (const ArenaHud& hud : arenaHuds) {
    for (const char* mode : hud.modes) {
      std::string error;
      ASSERT_TRUE(RequestMatch(hud.game, mode, 1, -1, error)) << error;
      scene_->StepSeconds(5);
      const std::string name = std::string(hud.name) + mode;
      Expect(scene_->Form(hud.form), name, kPortrait);
      // The HUD is checked in portrait only, while the stick form 200002 is shared with other
      // games and so is checked in landscape too.
      Expect(scene_->Form(200002), name + "_sticks", kEveryShape);
      Vorn::GameEntryBase::Event->Fire(nullptr, GameExitEventArgs::Create());
      scene_->StepSeconds(0.5);
      scene_->Close(1002);
    }
  }

  // The seat forms at every seat count: winners' badges, dice, turns and sticks.
  using CUI = ControllerUI;
  const std::pair<const char*, const CUI::List*> wins[] = {{"touch2", &CUI::touchTwoPlayerWinPositionData},
                                                           {"touch4", &CUI::touchFourPlayerWinPositionData},
                                                           {"joystick2", &CUI::joystickTwoPlayerWinPositionData},
                                                           {"joystick4", &CUI::joystickFourPlayerWinPositionData},
                                                           {"clockwise2", &CUI::clockwiseTwoPlayerWinPositionData},
                                                           {"clockwise4", &CUI::clockwiseFourPlayerWinPositionData}};
  for (const auto& [name, list] : wins) {
    GameWinViewData data;
    data.showPositions = *list;
    ExpectForm(200003, std::string("win_banner_") + name, data, kEveryShape);
  }
  for (int count = 2; count <= 4; ++count) {
    GameDicViewData dice;
    dice.countType = static_cast<PlayerCountType>(count);
    // The last seat throws the dice, so each count shows a different seat: the second of two, the
    // third of three, the fourth of four.
    dice.dicePlayerIndex = count;
    ExpectForm(200012, "dice_" + std::to_string(count), dice, kEveryShape);
    // Every seat takes its turn at each count, which gives 2 + 3 + 4 = 9 forms. The name holds
    // both numbers, as in "turn_3_2" for the second of three players.
    for (int player = 1; player <= count; ++player) {
      GameTrunViewData turn;
      turn.countType = static_cast<PlayerCountType>(count);
      turn.trunPlayerIndex = player;
      turn.trunPlayerCount = count;
      ExpectForm(200013, "turn_" + std::to_string(count) + "_" + std::to_string(player), turn, kEveryShape);
    }
  }
  for (int count = 1; count <= 5; ++count) {
    GameControllerViewData sticks;
    sticks.countType = static_cast<PlayerCountType>(count);
    sticks.uiType = ControllerUIType::Round;
    ExpectForm(200002, "joystick_controller_" + std::to_string(count), sticks, kEveryShape);
  }
  GameControllerViewData facing;
  facing.countType = PlayerCountType::TwoPlayer;
  facing.uiType = ControllerUIType::VerticalCenter;
  ExpectForm(200002, "joystick_controller_facing", facing, kEveryShape);
  // In the facing layout the package button (shown for games with packages) stands beside the
  // bottom stick, not on it; in the corner layout it stays between the corner seats.
  for (ControllerUIType type : {ControllerUIType::VerticalCenter, ControllerUIType::Round}) {
    // The corner layout is tried with four players and the facing one with two. The loop over the
    // seats reads the mode's value as its number of sticks, so this check suits only modes whose
    // value is their seat count.
    GameControllerViewData sticks;
    sticks.countType = type == ControllerUIType::Round ? PlayerCountType::FourPlayer : PlayerCountType::TwoPlayer;
    sticks.uiType = type;
    engine::GameObject* form = scene_->Open(200002, sticks);
    ASSERT_NE(form, nullptr);
    engine::GameObject* package = form->FindChild("PackageBtn");
    ASSERT_NE(package, nullptr);
    package->SetActive(true);
    // The button has just been switched on by hand, as no game with packages is running. It needs
    // a few frames before its place on the screen can be read.
    scene_->StepSeconds(0.1);
    const auto button = engine::ScreenTap::BoundsOf(engine::RectTransform::Of(package));
    for (int seat = 1; seat <= static_cast<int>(sticks.countType); ++seat) {
      engine::GameObject* stick = form->FindChild("Stick" + std::to_string(seat) + "/Joystick");
      ASSERT_NE(stick, nullptr);
      const auto square = engine::ScreenTap::BoundsOf(engine::RectTransform::Of(stick));
      // Two rectangles overlap only when each starts before the other ends, on both axes. The
      // comparisons are strict, so touching edges are allowed: a button over 300..420 and a stick
      // over 420..600 fail "420 < 420" and don't overlap.
      EXPECT_FALSE(button.min.x < square.max.x && square.min.x < button.max.x && button.min.y < square.max.y &&
                   square.min.y < button.max.y)
          << "the package button covers stick " << seat
          << (type == ControllerUIType::Round ? " (corners)" : " (facing)");
    }
    scene_->Close(200002);
  }

  // The results of a four-seat match with a tie, a record and every statistic.
  GameResultSystemInfo info;
  // The places run 1, 2, 2, 4: the two equal scores of 21583 share second place and the third is
  // left out. The numbers have to stay consistent with each other, since they are shown as they
  // are given here.
  info.AllRestuleData = {{1, "Player1", true, 1, GameScoreType::Score, 23850, GameAIType::NotAI},
                         {2, "HardBot1", false, 2, GameScoreType::Score, 21583, GameAIType::Hard},
                         {2, "HardBot2", false, 3, GameScoreType::Score, 21583, GameAIType::Hard},
                         {4, "HardBot3", false, 4, GameScoreType::Score, 2350, GameAIType::Hard}};
  info.StatisticsDatas = {1, 2, 1};
  // The record equals the winner's 23850 and is marked with true. The variant with times below
  // passes false, so both states of the record line are checked.
  info.SetRecordScore(23850, true, GameScoreType::Score);
  ExpectForm(1006, "game_over", info);
  // A copy with the same rows, in which only the kind of score changes, so the same numbers are
  // now laid out as times.
  GameResultSystemInfo times = info;
  for (auto& row : times.AllRestuleData) row.scoreType = GameScoreType::Time;
  times.SetRecordScore(83456, false, GameScoreType::Time);
  ExpectForm(1006, "game_over_times", times);

  // A game with no controller form: its own HUD holds the pads and the pause button.
  for (const char* mode : {"OnePlayer", "TwoPlayer"}) {
    std::string error;
    ASSERT_TRUE(RequestMatch(3, mode, 1, -1, error)) << error;
    scene_->StepSeconds(4.2);
    const std::string m = mode;
    Expect(scene_->Form(303001), "vov_oridavudor_hud_" + m, kPortrait);
    // The HUD's id goes in where the other games pass the controller form, because here the pause
    // button is part of the HUD.
    PauseContinueAndLeave(303001, "vov_oridavudor_pause_" + m);
  }
  scene_->Open(1001);
}

TEST_F(FormsLayout, SlapTheFaceHudInEveryMode) {
  scene_->Close(1001);
  for (const char* mode : {"OnePlayer", "TwoPlayer", "ThreePlayer", "FourPlayer"}) {
    std::string error;
    ASSERT_TRUE(RequestMatch(9, mode, 1, -1, error)) << error;
    scene_->StepSeconds(4.2);
    const std::string m = mode;
    Expect(scene_->Form(200001), "slap_the_face_controller_" + m, kEveryShape);
    Expect(scene_->Form(309001), "slap_the_face_hud_" + m, kPortrait);
    Vorn::GameEntryBase::Event->Fire(nullptr, GameExitEventArgs::Create());
    scene_->StepSeconds(0.5);
    scene_->Close(1002);
  }
  scene_->Open(1001);
}

// FlipCow plays on a landscape screen: its controller and HUD in every mode, and no badge or
// clock of the HUD lies under a seat's button or the pause button.
TEST_F(FormsLayout, TheFlipCowHudInEveryModeOnALandscapeScreen) {
  scene_->Close(1001);
  // Starts with a landscape size, so the pictures of this test are taken at 1280x720, and Expect
  // leaves the screen there after each check.
  const std::vector<engine::Vector2Int> landscape = {{1280, 720}, {2400, 1080}, {1024, 768}};
  // The low and high corner of an object, read from opposite entries of its world corners. The
  // boxes of two different forms are compared below, which works only while both forms' canvases
  // share one space.
  auto box = [](engine::GameObject* object) {
    engine::Vector3 c[4];
    engine::RectTransform::Of(object)->GetWorldCorners(c);
    return std::pair{engine::Vector2(c[0].x, c[0].y), engine::Vector2(c[2].x, c[2].y)};
  };
  for (const char* mode : {"OnePlayer", "TwoPlayer", "ThreePlayer", "FourPlayer", "TwoPlayerVsTwoPlayer"}) {
    std::string error;
    ASSERT_TRUE(RequestMatch(4, mode, 1, -1, error)) << error;
    scene_->StepSeconds(4.2);
    const std::string m = mode;
    Expect(scene_->Form(200001), "flip_cow_controller_" + m, landscape);
    Expect(scene_->Form(304001), "flip_cow_hud_" + m, landscape);
    // A second round over the sizes: Expect looks at one form at a time, while this compares the
    // controller with the HUD. It has to set each size again and give the layouts a moment to
    // follow.
    for (engine::Vector2Int size : landscape) {
      scene_->SetScreen(size);
      scene_->StepSeconds(0.1);
      std::vector<engine::GameObject*> controls, shown;
      for (engine::Transform* t : scene_->Form(200001)->transform()->children()) {
        const std::string& name = t->gameObject()->name();
        // Only direct children of the form are looked at. rfind with position 0 tests for a name
        // that starts with "Touch", so all the seats' buttons are found whatever follows in the
        // name; renaming them would drop them from the check.
        if (t->gameObject()->activeInHierarchy() && (name.rfind("Touch", 0) == 0 || name == "PauseBtn"))
          controls.push_back(t->gameObject());
      }
      // Every visible direct child of the HUD counts with its whole rectangle. A container as
      // large as the screen, placed directly under the HUD's root, would be reported against each
      // control even if it were empty.
      for (engine::Transform* t : scene_->Form(304001)->transform()->children())
        if (t->gameObject()->activeInHierarchy()) shown.push_back(t->gameObject());
      for (engine::GameObject* item : shown) {
        const auto [a0, a1] = box(item);
        for (engine::GameObject* control : controls) {
          const auto [b0, b1] = box(control);
          EXPECT_FALSE(a0.x < b1.x && b0.x < a1.x && a0.y < b1.y && b0.y < a1.y)
              << mode << " at " << SizeName(size) << ": " << control->name() << " covers " << item->name();
        }
      }
    }
    scene_->SetScreen(landscape.front());
    Vorn::GameEntryBase::Event->Fire(nullptr, GameExitEventArgs::Create());
    scene_->StepSeconds(0.5);
    scene_->Close(1002);
  }
  // The loop leaves a landscape screen; the tests that follow expect the portrait one.
  scene_->SetScreen(kPortrait.front());
  scene_->Open(1001);
}

TEST_F(FormsLayout, TheArcheryMasterHudInBothModes) {
  // Its own pause button opens the pause form, as no controller form opens one.
  scene_->Close(1001);
  for (const char* mode : {"OnePlayer", "TwoPlayer"}) {
    std::string error;
    ASSERT_TRUE(RequestMatch(2, mode, 3, -1, error)) << error;
    scene_->StepSeconds(4.5);
    Expect(scene_->Form(302001), std::string("archery_master_hud_") + mode, kPortrait);
    scene_->Tap(302001, "PauseBtn");
    scene_->StepSeconds(0.5);
    // Only the opening is tested here. The layout of the pause form itself is checked in the test
    // of the match forms.
    EXPECT_NE(scene_->Form(1003), nullptr) << mode;
    scene_->Tap(1003, "ContinueBtn");
    Vorn::GameEntryBase::Event->Fire(nullptr, GameExitEventArgs::Create());
    scene_->StepSeconds(0.5);
    scene_->Close(1002);
  }
  scene_->Open(1001);
}

TEST_F(FormsLayout, GameHudsInEveryModeTheyArePlayedIn) {
  scene_->Close(1001);
  struct Hud {
    int gameId, formId;
    const char* name;
    std::vector<const char*> modes;
  };
  // A new game's HUD is added as one row: the game, its form, the start of the names and the modes
  // it can be played in. Coloring and Kingdom Wars have no two-against-two row entry, so that mode
  // is never requested for them.
  const Hud huds[] = {
      {12, 312001, "bumper_cars_hud_", {"OnePlayer", "TwoPlayer", "ThreePlayer", "FourPlayer", "TwoPlayerVsTwoPlayer"}},
      {17, 317001, "coloring_hud_", {"OnePlayer", "TwoPlayer", "ThreePlayer", "FourPlayer"}},
      {10,
       310001,
       "trajectory_master_hud_",
       {"OnePlayer", "TwoPlayer", "ThreePlayer", "FourPlayer", "TwoPlayerVsTwoPlayer"}},
      {11, 311001, "kingdom_wars_hud_", {"OnePlayer", "TwoPlayer", "ThreePlayer", "FourPlayer"}}};
  for (const Hud& hud : huds) {
    for (const char* mode : hud.modes) {
      std::string error;
      ASSERT_TRUE(RequestMatch(hud.gameId, mode, 1, -1, error)) << error;
      scene_->StepSeconds(4.2);  // the countdown, then play
      Expect(scene_->Form(hud.formId), hud.name + std::string(mode), kPortrait);
      Vorn::GameEntryBase::Event->Fire(nullptr, GameExitEventArgs::Create());
      scene_->StepSeconds(0.5);
      scene_->Close(1002);
    }
  }
  scene_->Open(1001);
}

TEST_F(FormsLayout, TheSpotItDifferencePackageFormShowsAPackagesPictures) {
  // The package number is handed over as a bare int32_t. std::any gives a value back only as the
  // exact type it holds, so the type here has to be the one the form asks for.
  for (int package : {1, 2})
    ExpectForm(308001, "spot_it_difference_package_" + std::to_string(package), int32_t{package});
}

TEST_F(FormsLayout, EveryOtherFormThatHasATemplate) {
  // Forms registered by id and not covered above (games' forms as they come) open without data.
  for (VornUIFormInfo* row : DataTableRows<VornUIFormInfo>::All()) {
    // Rows without a registered template can't be built, and forms that need data have tests of
    // their own. A new form is picked up here by itself; if it can't open with empty data, add its
    // id to kWithData and write a check for it.
    if (!engine::AssetRegistry::Get().HasBuilder(row->AssetPath()) || kWithData.count(row->Id())) continue;
    // A form that is already open is left alone: ExpectForm would close it at the end, and the
    // later tests still need it, the home form above all.
    if (UIExtension::HasUIForm(Vorn::GameEntryBase::UI, row->Id())) continue;
    ExpectForm(row->Id(), row->AssetName());
  }
}

// Each language chosen in Settings as a player chooses it: the open forms follow at once, and every
// form shows the language's texts, fitted to its labels and readable.
class FormsInEveryLanguage : public FormsLayout, public ::testing::WithParamInterface<engine::Language> {
 protected:
  // The counterpart of Expect for the chosen language: always the portrait sizes, compared with
  // texts_, which the test has to fill before the first call. The picture is optional, as the same
  // forms come up again in each of the languages.
  void ExpectIn(engine::GameObject* form, const std::string& name, bool picture = false) {
    ASSERT_NE(form, nullptr) << name;
    const std::string language = engine::LanguageName(GetParam());
    for (engine::Vector2Int size : kPortrait) {
      scene_->SetScreen(size);
      for (const std::string& issue : CheckScrolling(form))
        ADD_FAILURE() << name << " in " << language << " at " << SizeName(size) << ": " << issue;
      if (size == kPortrait.front()) {
        for (const std::string& issue : CheckTexts(form, *texts_))
          ADD_FAILURE() << name << " in " << language << ": " << issue;
        if (picture) scene_->Snapshot(name + "_" + language);
      }
    }
    scene_->SetScreen(kPortrait.front());
  }
  void ExpectFormIn(int formId, const std::string& name, std::any data = {}, bool picture = false) {
    engine::GameObject* form = scene_->Open(formId, std::move(data));
    scene_->StepSeconds(0.6);
    ExpectIn(form, name, picture);
    scene_->Close(formId);
  }
  // Belongs to one test: the test framework makes a new fixture object for each language, so each
  // run builds its own texts while the scene stays shared.
  std::unique_ptr<LanguageTexts> texts_;
};

// Starts from the home form in English and has to end the same way, as the next language uses the
// same scene. It changes the language through the real settings form, then goes through the menus,
// the results and the start-up screens.
TEST_P(FormsInEveryLanguage, EveryFormShowsTheChosenLanguage) {
  const engine::Language language = GetParam();
  texts_ = std::make_unique<LanguageTexts>(engine::LanguageName(language));
  // Chosen in Settings with taps: the list opens, the row is tapped, the dictionary loads.
  scene_->Tap(1001, "SettingButton");
  ASSERT_NE(scene_->Form(1005), nullptr);
  const auto& list = Vorn::Main::SettingView::LanguagesList();
  // Each language the suite is given has to be in the list of the settings, because the search
  // stops only at a match. The index found is also the number of the row in the opened drop-down.
  int index = 0;
  while (list[static_cast<size_t>(index)].second != language) ++index;
  scene_->Tap(1005, "LanguageDropDown");
  // The rows are named by number and label, so the first one is "Item 0: " followed by the
  // language's own name. The path exists only after the tap above has opened the list.
  scene_->Tap(1005, "LanguageDropDown/Dropdown List/Content/Item " + std::to_string(index) + ": " +
                        list[static_cast<size_t>(index)].first);
  scene_->StepSeconds(0.3);
  // Fatal on purpose: if the change didn't take place, every check below would fail for the same
  // reason.
  ASSERT_EQ(Vorn::GameEntryBase::Localization->language(), language);
  // The open forms changed without being opened again.
  ExpectIn(scene_->Form(1005), "settings", true);
  scene_->Tap(1005, "OKButton");
  ExpectIn(scene_->Form(1001), "home", true);

  // The last argument asks for a picture for the count 2 only; the checks themselves run for all
  // five. The games below do the same with one picture per form, which keeps the number of files
  // small.
  for (int count = 1; count <= 5; ++count) ExpectFormIn(1002, "game_list_" + std::to_string(count), count, count == 2);
  for (const GameSelectData& game : Games(PlayerCountType::OnePlayer)) {
    static const std::set<int> kIn = {1, 2, 3, 5, 7, 9, 12, 16, 17};  // the games that are in
    if (!kIn.count(game.gameID)) continue;
    ExpectFormIn(1007, "game_explain_" + std::to_string(game.gameID), game, game.gameID == 7);
    ExpectFormIn(1004, "difficulty_" + std::to_string(game.gameID), game, game.gameID == 12);
  }
  ExpectFormIn(1008, "update_prompt");
  ExpectFormIn(1012, "review_prompt");
  engine::GameObject* achievements = scene_->Open(1013);
  ASSERT_NE(achievements, nullptr);
  for (int tab = 0; tab < 3; ++tab) {
    // Here the tabs are switched by a tap on each, so they also have to be within reach of a
    // finger while showing this language's texts.
    scene_->Tap(1013, "Tabs/Tab" + std::to_string(tab));
    scene_->StepSeconds(0.1);
    ExpectIn(achievements, "achievements_tab" + std::to_string(tab));
  }
  scene_->Close(1013);
  ExpectFormIn(1010, "shop");

  GameResultSystemInfo info;
  info.AllRestuleData = {{1, "Player1", true, 1, GameScoreType::Score, 23850, GameAIType::NotAI},
                         {2, "HardBot1", false, 2, GameScoreType::Score, 21583, GameAIType::Hard},
                         {2, "HardBot2", false, 3, GameScoreType::Score, 21583, GameAIType::Hard}};
  info.StatisticsDatas = {1, 2, 1};
  info.SetRecordScore(23850, true, GameScoreType::Score);
  ExpectFormIn(1006, "game_over", info, true);

  // The start-up's splash and dialogs, with the built-in dictionary of the language as a launch in
  // it has (a language change keeps only "Default").
  if (!Vorn::GameEntryBase::Localization->HasRawString("Splash/LoadResource")) {
    std::ifstream in(std::string(VORN_SOURCE_DATA_DIR) + "/Localization/DefaultDictionary.json");
    std::stringstream builtin;
    builtin << in.rdbuf();
    ASSERT_TRUE(Vorn::GameEntryBase::Localization->ParseData(builtin.str()));
  }
  engine::GameObject* splash = StartupTemplates::BuildLoadingLayer(scene_->root->transform());
  scene_->StepSeconds(0.05);
  GameEntry::Event->FireNow(nullptr, UpdateResourceEventArgs::Create(UpdateResourceEventType::LoadResource));
  scene_->StepSeconds(0.5);
  ExpectIn(splash, "loading_layer", true);
  engine::GameObject::Destroy(splash);
  // The texts are handed over in Chinese whatever language is being tested. What the dialog then
  // shows is checked like any other form, and its first text has a line break, so the label has to
  // hold at least two lines.
  ConfirmForm* dialog =
      ConfirmForm::Show("检测到新版本\n请更新后进行游戏，以获得更加流畅的体验。", "更新", "退出", false, nullptr);
  ASSERT_NE(dialog, nullptr);
  scene_->StepSeconds(0.1);
  ExpectIn(dialog->gameObject(), "confirm");
  engine::GameObject::Destroy(dialog->gameObject());
  scene_->StepSeconds(0.05);

  // Back to English for the other tests of this program.
  Vorn::GameEntryBase::SetLanguage(engine::Language::English);
  scene_->StepSeconds(0.3);
}

// Each language becomes a test of its own, named by LanguageName. The framework accepts only
// letters, digits and underscores there, and no name twice. A language added here also needs its
// row in the settings and its texts in the dictionaries.
INSTANTIATE_TEST_SUITE_P(
    Languages, FormsInEveryLanguage,
    ::testing::Values(engine::Language::English, engine::Language::Spanish, engine::Language::PortuguesePortugal,
                      engine::Language::Vietnamese, engine::Language::Indonesian, engine::Language::Filipino,
                      engine::Language::Thai, engine::Language::Hindi, engine::Language::ChineseTraditional,
                      engine::Language::ChineseSimplified, engine::Language::Japanese, engine::Language::Korean),
    [](const ::testing::TestParamInfo<engine::Language>& info) { return engine::LanguageName(info.param); });

// A small form of its own: a button moved off the screen, one covered by a panel drawn after it,
// one covered by a label, and a label too long for its rectangle.
TEST(LayoutCheckTest, FindsControlsOffTheScreenOrCoveredAndLabelsThatDoNotFit) {
  // This test uses an engine of its own, not the shared scene, and the screen size is set before
  // the canvas is made. At 720x1280, the reference size, one unit of the layout is one pixel,
  // which the exact numbers below rely on.
  engine::Engine eng;
  engine::Input::Get().SetScreenSize({720, 1280});
  engine::RectTransform* canvas = engine::RectTransform::CreateObject("Fixture", nullptr);
  canvas->gameObject()->AddComponent<engine::Canvas>();
  canvas->gameObject()->AddComponent<engine::GraphicRaycaster>();
  FormLayout::SetUpScaler(canvas->gameObject());
  using L = FormLayout;
  L::Button(canvas, "Fine", "OK", {0.5f, 0.5f}, {0, 300}, {300, 100});
  // Anchored to the right edge: its centre is at 720 - 40 = 680, and half of its width of 200 on
  // each side gives 580..780, which is 60 past the screen. Its height gives 640 - 50 to 640 + 50,
  // the 590..690 expected below.
  L::Button(canvas, "OffScreen", "Far", {1, 0.5f}, {-40, 0}, {200, 100});
  L::Button(canvas, "Covered", "Hidden", {0.5f, 0.5f}, {0, -300}, {300, 100});
  // Created after the button, so it is drawn over it. It is only 100 wide on a button of 300, but
  // it lies on the centre at (360, 640 - 300 = 340), and the centre is where the tap is tried.
  L::Panel(canvas, "Cover", {0.5f, 0.5f}, {0, -300}, {100, 100});
  L::Button(canvas, "UnderLabel", "Go", {0.5f, 0.5f}, {0, -500}, {300, 100});
  // The label is made a raycast target so that it takes the tap meant for the button under it, at
  // (360, 640 - 500 = 140). Its 120x40 rectangle is too small for the text, so this one object
  // causes the issues of cover, fit and overlap.
  L::Label(canvas, "Note", "A long note", {0.5f, 0.5f}, {0, -500}, {120, 40})->SetRaycastTarget(true);
  // The layout needs frames before its rectangles can be measured.
  eng.StepFrames(2);

  std::vector<std::string> issues = Check(canvas->gameObject());
  // Looks for a part of any issue, so the expectations below also fix the wording of the messages.
  // Changing a message in the checker means changing it here.
  auto mentions = [&](const std::string& part) {
    for (const std::string& issue : issues)
      if (issue.find(part) != std::string::npos) return true;
    return false;
  };
  // The button with nothing wrong must not appear at all, which shows that the checker doesn't
  // report everything.
  EXPECT_FALSE(mentions("Fixture/Fine"));
  EXPECT_TRUE(mentions("Fixture/OffScreen (580..780, 590..690) is not wholly on the screen"));
  EXPECT_TRUE(mentions("Fixture/Covered at (360, 340) lands on Fixture/Cover"));
  EXPECT_TRUE(mentions("Fixture/UnderLabel at (360, 140) lands on Fixture/Note"));
  EXPECT_TRUE(mentions("Fixture/Note \"A long note\" needs"));
  EXPECT_TRUE(mentions("Fixture/UnderLabel/Text (") && mentions(") overlaps Fixture/Note ("));
}

}  // namespace
}  // namespace layout

namespace layout {
namespace {

using namespace Vorn::Main;

// The stick games' fields stay clear of the seats' controls: at every screen shape and in every
// mode, no shown control (stick, pause or package button) covers a seat's start point or a
// corner of the field, and both lie on the screen.
TEST_F(FormsLayout, NoControlCoversASeatsStartOrTheField) {
  scene_->Close(1001);
  struct Game {
    int id;
    std::vector<const char*> modes;
  };
  const Game games[] = {{12, {"OnePlayer", "TwoPlayer", "ThreePlayer", "FourPlayer", "TwoPlayerVsTwoPlayer"}},
                        {17, {"OnePlayer", "TwoPlayer", "ThreePlayer", "FourPlayer"}},
                        {19, {"OnePlayer", "TwoPlayer", "ThreePlayer", "FourPlayer"}},
                        {7, {"OnePlayer", "TwoPlayer", "ThreePlayer", "FourPlayer"}},
                        {18, {"OnePlayer", "TwoPlayer", "ThreePlayer", "FourPlayer"}},
                        {8, {"OnePlayer", "TwoPlayer", "ThreePlayer", "FourPlayer"}},
                        {5, {"OnePlayer", "TwoPlayer", "ThreePlayer", "FourPlayer", "TwoPlayerVsTwoPlayer"}},
                        {14, {"OnePlayer", "TwoPlayer", "ThreePlayer", "FourPlayer", "TwoPlayerVsTwoPlayer"}},
                        {15, {"OnePlayer", "TwoPlayer", "ThreePlayer", "FourPlayer"}},
                        {21, {"OnePlayer", "TwoPlayer", "ThreePlayer", "FourPlayer"}},
                        {13, {"OnePlayer", "TwoPlayer", "ThreePlayer", "FourPlayer", "TwoPlayerVsTwoPlayer"}}};
  for (const Game& game : games) {
    for (const char* mode : game.modes) {
      std::string error;
      ASSERT_TRUE(RequestMatch(game.id, mode, 1, -1, error)) << error;
      // One second is enough here: the camera, the field and the controls have to be in place, but
      // play need not have begun.
      scene_->StepSeconds(1);
      // Counts the seats played by the computer too, since their start points also have to stay
      // clear. The number is read from the running match, so the match has to be started first.
      const int seats = GameCommonUtils::GetPlayerAndAICount(GameEntry::Gaming->CurGamingData()->playerCountType);
      for (engine::Vector2Int size : kEveryShape) {
        scene_->SetScreen(size);
        // The camera and the controls need frames to settle after a new size. Without them the
        // points would be measured with the old fit.
        scene_->StepSeconds(0.1);
        const std::string where = "game " + std::to_string(game.id) + " " + mode + " at " + SizeName(size);
        FieldFit* fit = FieldFit::Current();
        engine::Camera* camera = engine::Camera::main();
        ASSERT_NE(fit, nullptr) << where;
        ASSERT_NE(camera, nullptr) << where;
        const std::vector<FieldFit::ScreenBox> controls = FieldFit::ControlBoxes();
        // With no controls the inner loop below would have nothing to test and would pass, so an
        // empty list is a failure in itself.
        EXPECT_FALSE(controls.empty()) << where;
        std::vector<std::pair<std::string, engine::Vector3>> points;
        // Seats count from 1 and the points from 0, so seat 1 uses entry 0. The second bound keeps
        // the index in range for a field that has fewer start points than the match has seats.
        for (int seat = 1; seat <= seats && seat <= static_cast<int>(fit->seatPoints().size()); ++seat)
          points.push_back({"seat " + std::to_string(seat) + "'s start", fit->seatPoints()[seat - 1]});
        const FieldFit::Field& f = fit->field();
        // The field is flat, and the y of its 2D bounds is the world's z. Bounds of (-4, -6) to
        // (4, 6) would give the corners (-4, 0, -6), (-4, 0, 6), (4, 0, -6) and (4, 0, 6).
        for (float x : {f.min.x, f.max.x})
          for (float z : {f.min.y, f.max.y}) points.push_back({"a corner of the field", {x, 0, z}});
        for (const auto& [what, world] : points) {
          const engine::Vector3 s = camera->WorldToScreenPoint(world);
          // Half a pixel is allowed on each side for rounding, as a field fitted exactly to the
          // screen has its corners on the edge. On a width of 720 an x from -0.5 to 720.5 passes.
          EXPECT_TRUE(s.x >= -0.5f && s.x <= size.x + 0.5f && s.y >= -0.5f && s.y <= size.y + 0.5f)
              << where << ": " << what << " lies off the screen at (" << s.x << ", " << s.y << ")";
          for (const FieldFit::ScreenBox& c : controls)
            EXPECT_FALSE(c.Contains({s.x, s.y})) << where << ": a control at (" << c.min.x << ", " << c.min.y << ")-("
                                                 << c.max.x << ", " << c.max.y << ") covers " << what;
        }
      }
      // The last shape was landscape, so the screen goes back to portrait before the match is left
      // and the game list is closed.
      scene_->SetScreen(kEveryShape.front());
      Vorn::GameEntryBase::Event->Fire(nullptr, GameExitEventArgs::Create());
      scene_->StepSeconds(0.5);
      scene_->Close(1002);
    }
  }
  scene_->Open(1001);
}

}  // namespace
}  // namespace layout

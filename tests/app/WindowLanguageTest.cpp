// Each language chosen in Settings with the X server's own pointer (xdotool) in the program's
// window under Xvfb: the home form, the one-player game list and the game-over form of a match
// started from that list then show the language's texts and no English text left. The points
// come from the forms' own layout ("locate"), the texts from what the forms show ("texts").
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/Language.h"
#include "progression/SettingView.h"
#include "support/WindowSession.h"

namespace {

namespace fs = std::filesystem;
using vorn_test::PressAt;
using vorn_test::Shell;

constexpr int kHeight = 1280;

// The texts of a language in the default dictionary, by key.
std::map<std::string, std::string> Dictionary(const std::string& language) {
  std::ifstream in(std::string(VORN_SOURCE_DATA_DIR) + "/Localization/English/Dictionaries/Default.json");
  std::stringstream text;
  text << in.rdbuf();
  std::map<std::string, std::string> texts;
  for (const auto& object : nlohmann::json::parse(text.str()))
    if (object.value("Language", "") == language)
      for (const auto& [key, value] : object.items())
        if (key != "Language" && value.is_string()) texts[key] = value.get<std::string>();
  return texts;
}

struct Labels {
  std::vector<std::string> texts;
  bool seen = false;
};

class WindowLanguage : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    session.Open("partyplay-language");
    program = session.program;
    dir = session.dir;
  }
  vorn_test::WindowSession session;
  const char* program = nullptr;
  fs::path dir;
};

TEST_P(WindowLanguage, ChosenInSettingsItShowsOnTheHomeFormTheGameListAndTheResults) {
  const auto& [name, language] = Vorn::Main::SettingView::LanguagesList()[static_cast<size_t>(GetParam())];
  const std::string row = "LanguageDropDown/Dropdown List/Content/Item " + std::to_string(GetParam()) + ": " + name;
  // The steps in order: what is pressed, on which form, and the trace event that shows the press
  // took (a press that a closing form swallowed is made again).
  struct Step {
    int form;
    std::string path;
    std::string done;  // "open <id>", "close <id>", "locate <path>", "home" (in the language)
  };
  const std::string quickPlay = Dictionary(engine::LanguageName(language)).at("UI/QuickPlay");
  const std::vector<Step> steps = {{1001, "SettingButton", "open 1005"},
                                   {1005, "LanguageDropDown", "locate " + row},
                                   {1005, row, "home"},
                                   {1005, "OKButton", "close 1005"},
                                   {1001, "PlayButton1", "open 1002"},
                                   {1002, "List/Game5", "open 200011"}};
  {
    // Every step's place, and the forms' texts, four times a second; the forms not open are skipped.
    std::ofstream script(dir / "script.txt");
    for (double t = 2.5; t < 48; t += 0.25) {
      for (const Step& s : steps) script << t << " locate " << s.form << " " << s.path << "\n";
      for (int form : {1001, 1002, 1006}) script << t << " texts " << form << "\n";
    }
  }
  std::string cmd = std::string("ASAN_OPTIONS=detect_leaks=0 '") + program + "' --trace --seconds 50 --save-dir '" +
                    (dir / "save").string() + "' --script '" + (dir / "script.txt").string() + "' 2>/dev/null";
  FILE* pipe = popen(cmd.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string window;
  size_t next = 0;  // the step to press
  double lastX = -1, lastY = -1, pressedAt = -10;
  bool windowed = false, matchEnded = false;
  std::map<int, Labels> shown;  // the last texts of each form, read after the language was chosen
  char buf[1 << 16];
  std::string line;
  while (fgets(buf, sizeof buf, pipe)) {
    line += buf;
    if (line.empty() || line.back() != '\n') continue;  // a long line comes in pieces
    auto event = nlohmann::json::parse(line, nullptr, false);
    line.clear();
    if (event.is_discarded()) continue;
    const std::string ev = event.value("ev", "");
    const double t = event.value("t", 0.0);
    if (ev == "match_end") matchEnded = true;
    if (next < steps.size()) {
      const std::string& done = steps[next].done;
      bool took = false;
      if (ev == "form_open" || ev == "form_close")
        took = done == (ev == "form_open" ? "open " : "close ") + std::to_string(event["id"].get<int>());
      else if (ev == "locate")
        took = done == "locate " + event["path"].get<std::string>() && event.value("active", false);
      else if (ev == "texts" && done == "home" && event["form"].get<int>() == 1001)
        for (const auto& label : event["labels"]) took |= label["text"].get<std::string>() == quickPlay;
      if (took && pressedAt >= 0) {
        ++next;
        lastX = lastY = pressedAt = -1;
        continue;
      }
    }
    if (ev == "texts" && next >= 4) {
      Labels& labels = shown[event["form"].get<int>()];
      labels.seen = true;
      labels.texts.clear();
      for (const auto& label : event["labels"]) labels.texts.push_back(label["text"].get<std::string>());
    }
    if (ev != "locate" || next >= steps.size()) continue;
    if (window.empty()) {
      // Looked for again at the next line while it is not there (never waited for: a program
      // that shows no window must not hold the test).
      window = Shell("xdotool search --name '^partyplay$' 2>/dev/null");
      window = window.substr(0, window.find('\n'));
      windowed = !window.empty();
    }
    const Step& step = steps[next];
    if (!windowed || event["form"].get<int>() != step.form || event["path"].get<std::string>() != step.path) continue;
    const double x = event["x"], y = event["y"];
    if (!event.value("active", false) || x <= 0 || y <= 0 || y >= kHeight) continue;
    // Pressed once it has come to rest (a form opening grows into place), and again when the
    // press has not taken within two seconds.
    const bool still = std::abs(x - lastX) < 0.5 && std::abs(y - lastY) < 0.5;
    lastX = x;
    lastY = y;
    if (still && t - pressedAt > 2 && PressAt(window, x, y, kHeight, 0.15)) pressedAt = t;
  }
  const int status = pclose(pipe);
  if (!windowed) GTEST_SKIP() << "the program's window did not appear on the display";
  EXPECT_EQ(status, 0);
  ASSERT_EQ(next, steps.size()) << "stopped before pressing " << steps[std::min(next, steps.size() - 1)].path;
  EXPECT_TRUE(matchEnded) << "the match started from the list did not end";

  // What each form shows is the language's, and no English text is left where the language has
  // its own.
  const std::map<std::string, std::string> english = Dictionary("English");
  const std::map<std::string, std::string> own = Dictionary(engine::LanguageName(language));
  std::set<std::string> ownTexts, englishOnly;
  for (const auto& [key, text] : own) ownTexts.insert(text);
  for (const auto& [key, text] : english)
    if (!ownTexts.count(text)) englishOnly.insert(text);
  for (const auto& [form, title] :
       {std::pair{1001, "home"}, std::pair{1002, "game list"}, std::pair{1006, "results"}}) {
    const Labels& labels = shown[form];
    ASSERT_TRUE(labels.seen) << "the " << title << " form's texts were not read";
    int known = 0;
    for (const std::string& text : labels.texts) {
      EXPECT_FALSE(englishOnly.count(text))
          << "the " << title << " form shows \"" << text << "\" in " << engine::LanguageName(language);
      if (ownTexts.count(text)) ++known;
    }
    EXPECT_GE(known, 3) << "the " << title << " form shows too few texts of " << engine::LanguageName(language);
  }
  // Buttons read as the language's own.
  for (const char* key : {"UI/QuickPlay", "UI/Settings"}) {
    const Labels& home = shown[1001];
    EXPECT_NE(std::find(home.texts.begin(), home.texts.end(), own.at(key)), home.texts.end()) << key;
  }
  const Labels& results = shown[1006];
  EXPECT_NE(std::find(results.texts.begin(), results.texts.end(), own.at("UI/PlayAgain")), results.texts.end());
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, WindowLanguage, ::testing::Range(0, 12),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return engine::LanguageName(
                               Vorn::Main::SettingView::LanguagesList()[static_cast<size_t>(info.param)].second);
                         });

}  // namespace

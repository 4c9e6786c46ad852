/*
 * Checks positional text formatting, the names and numbers of languages, and how a localization
 * component loads and looks up dictionaries. The fixture points the asset registry's data root at
 * a temporary folder and turns load events into short strings built from the user data given to
 * ReadData. The loading test writes files there, requests them, steps the engine and compares the
 * outcomes before it looks up strings and installs a parser of its own.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/app/EventComponent.h"
#include "engine/app/LoadDictionaryFailureEventArgs.h"
#include "engine/app/LoadDictionarySuccessEventArgs.h"
#include "engine/app/LocalizationComponent.h"
#include "engine/app/TextFormat.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

TEST(TextFormat, PositionalArgumentsPaddingDecimalsAndBraces) {
  struct Case {
    const char* format;
    std::vector<std::string> args;
    const char* expected;
    bool ok;
  };
  // D2 pads the digits and leaves the sign outside, so -7 becomes -07; F1 keeps one decimal, and
  // doubled braces give one literal brace. A missing argument or an unclosed brace returns the
  // format text unchanged with ok set to false.
  const Case cases[] = {
      {"{0}/{1} {0}", {"3", "10"}, "3/10 3", true}, {"{0:D2}:{1:D2}", {"5", "-7"}, "05:-07", true},
      {"{0:F1}%", {"12.345"}, "12.3%", true},       {"{{literal}} {0}", {"x"}, "{literal} x", true},
      {"missing {1}", {"x"}, "missing {1}", false}, {"open {0", {"x"}, "open {0", false},
  };
  for (const Case& c : cases) {
    // Starts as the opposite of the expected flag, so a Format that never writes it fails the
    // check.
    bool ok = !c.ok;
    EXPECT_EQ(TextFormat::Format(c.format, c.args, &ok), c.expected) << c.format;
    EXPECT_EQ(ok, c.ok) << c.format;
  }
  EXPECT_EQ(TextFormat::FormatArgs("{0} {1} {2}", 7, true, 0.5f), "7 True 0.5");
}

TEST(Language, NamesAndValuesRoundTrip) {
  EXPECT_EQ(LanguageName(Language::ChineseSimplified), "ChineseSimplified");
  EXPECT_EQ(static_cast<int>(Language::English), 14);
  EXPECT_EQ(static_cast<int>(Language::Filipino), 53);
  EXPECT_EQ(ParseLanguage("PortuguesePortugal"), Language::PortuguesePortugal);
  // Parsing is case-sensitive, and an unknown name gives an empty optional.
  EXPECT_FALSE(ParseLanguage("english").has_value());
}

class LocalizationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The registry is shared beyond this fixture, so the old root is kept for TearDown to put
    // back.
    oldRoot = AssetRegistry::Get().dataRoot();
    // Test name and process id together keep parallel runs out of each other's folder.
    dir = fs::temp_directory_path() /
          ("appcomp_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
           std::to_string(::getpid()));
    fs::create_directories(dir);
    AssetRegistry::Get().SetDataRoot(dir.string());
    GameObject* fw = GameObject::Create("Framework");
    events = fw->AddComponent<EventComponent>();
    loc = fw->AddComponent<LocalizationComponent>();
    // The cast relies on the subscription by id. The any_cast throws unless the user data is a
    // std::string, so each ReadData call here passes one.
    events->Subscribe(LoadDictionarySuccessEventArgs::EventId(), this, "ok", [this](void*, const GameEventArgs& e) {
      outcomes.push_back("ok " +
                         std::any_cast<std::string>(static_cast<const LoadDictionarySuccessEventArgs&>(e).UserData));
    });
    events->Subscribe(LoadDictionaryFailureEventArgs::EventId(), this, "fail", [this](void*, const GameEventArgs& e) {
      outcomes.push_back("fail " +
                         std::any_cast<std::string>(static_cast<const LoadDictionaryFailureEventArgs&>(e).UserData));
    });
  }
  void TearDown() override {
    // Objects go first, while the data root and the folder are still in place.
    eng.DestroyAllObjects();
    AssetRegistry::Get().SetDataRoot(oldRoot);
    fs::remove_all(dir);
  }
  Engine eng;
  EventComponent* events = nullptr;
  LocalizationComponent* loc = nullptr;
  std::string oldRoot;
  fs::path dir;
  std::vector<std::string> outcomes;
};

TEST_F(LocalizationTest, ReadsThroughTheParserHookAndFormatsWithArguments) {
  std::ofstream(dir / "Default.json") << R"({"Tips":"{0} of {1}","Hello":"Hi"})";
  std::ofstream(dir / "Broken.json") << "not json at all";
  std::string prefix = AssetRegistry::kRootPrefix;
  loc->SetLanguage(Language::English);
  loc->ReadData(prefix + "Default.json", 0, std::string("default"));
  loc->ReadData(prefix + "Broken.json", 0, std::string("broken"));
  loc->ReadData(prefix + "Absent.json", 0, std::string("absent"));
  // ReadData only requests the load: nothing is in the dictionary until frames run.
  EXPECT_EQ(loc->DictionaryCount(), 0);
  eng.StepFrames(2);
  // Outcomes arrive in the order of the calls, and a broken file does not hold up the next one.
  EXPECT_EQ(outcomes, (std::vector<std::string>{"ok default", "fail broken", "fail absent"}));
  EXPECT_EQ(loc->GetString("Tips", 3, 10), "3 of 10");
  EXPECT_EQ(loc->GetString("Hello"), "Hi");
  EXPECT_EQ(loc->GetString("Nope"), "<NoKey>Nope");
  // A key that exists is refused, not overwritten.
  EXPECT_FALSE(loc->AddRawString("Hello", "again"));

  // A hook replaces the format; it sees the user data and the current language.
  std::any seen;
  // The language is still English here, so the hook stores the whole text "raw" under the key
  // "English".
  loc->SetDictionaryParser([&](LocalizationComponent& l, const std::string& text, const std::any& ud) {
    seen = ud;
    return l.AddRawString(LanguageName(l.language()), text);
  });
  EXPECT_TRUE(loc->ParseData("raw", std::string("mine")));
  EXPECT_EQ(loc->GetRawString("English"), "raw");
  EXPECT_EQ(std::any_cast<std::string>(seen), "mine");
}

}  // namespace

/*
 * Feeds JSON texts to a localization component that has LocalizationJsonHelper installed, and
 * checks which strings arrive, what fails and what is logged. The expected form is an array of
 * objects, each naming its language, and only objects of the component's current language add
 * strings. Most tests go through the fixture's Parse, which starts each text from an empty
 * dictionary and an empty log. The last test needs no component and checks how device language
 * names are mapped.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/LocalizationComponent.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "shell/LocalizationJsonHelper.h"

namespace Vorn::Main {
namespace {

// Holds an engine, a component with the helper installed and a copy of each message logged during
// the test.
class DictionaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    loc = engine::GameObject::Create("Localization")->AddComponent<engine::LocalizationComponent>();
    LocalizationJsonHelper::Install(*loc);
    logId = engine::Log::Subscribe(
        [this](engine::LogLevel, const std::string& message, const std::string&) { lines.push_back(message); });
  }
  // The subscribed function writes to this fixture's lines, so it must be removed before the
  // fixture is destroyed.
  void TearDown() override { engine::Log::Unsubscribe(logId); }

  // Clears strings and log so that a result depends on this text alone. The language is set before
  // ParseData because it decides which objects are added.
  bool Parse(engine::Language language, const std::string& text) {
    loc->RemoveAllRawStrings();
    loc->SetLanguage(language);
    lines.clear();
    return loc->ParseData(text);
  }
  bool Logged(const std::string& part) const {
    for (auto& l : lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }

  engine::Engine eng;
  engine::LocalizationComponent* loc = nullptr;
  std::vector<std::string> lines;
  int logId = 0;
};

TEST_F(DictionaryTest, AddsOnlyTheCurrentLanguagesStrings) {
  const std::string text =
      R"([{"Language":"English","a":"A"},{"Language":"Korean","a":"B"},{"Language":"English","b":"B"}])";
  EXPECT_TRUE(Parse(engine::Language::English, text));
  // The two English objects are merged into one dictionary, "a" from the first and "b" from the
  // last.
  EXPECT_EQ(loc->DictionaryCount(), 2);
  EXPECT_EQ(loc->GetRawString("a"), "A");
  EXPECT_EQ(loc->GetRawString("b"), "B");

  EXPECT_TRUE(Parse(engine::Language::Korean, text));
  EXPECT_EQ(loc->GetRawString("a"), "B");
  EXPECT_EQ(loc->DictionaryCount(), 1);

  // A language that no object names is not an error: the parse succeeds and leaves the dictionary
  // empty.
  EXPECT_TRUE(Parse(engine::Language::French, text));
  EXPECT_EQ(loc->DictionaryCount(), 0);
}

TEST_F(DictionaryTest, ValuesBecomeTextsByTheirKind) {
  ASSERT_TRUE(
      Parse(engine::Language::ChineseSimplified,
            R"([{"Language":"ChineseSimplified","s":"开始","n":5,"r":1.5,"t":true,"f":false,"o":{"x":1},"l":[1]}])"));
  EXPECT_EQ(loc->GetRawString("s"), "开始");
  EXPECT_EQ(loc->GetRawString("n"), "5");
  EXPECT_EQ(loc->GetRawString("r"), "1.5");
  // Booleans become text with a capital letter, unlike the JSON words true and false.
  EXPECT_EQ(loc->GetRawString("t"), "True");
  EXPECT_EQ(loc->GetRawString("f"), "False");
  // An object or a list as a value does not fail the load; both get the same fixed text.
  EXPECT_EQ(loc->GetRawString("o"), LocalizationJsonHelper::NestedValueText);
  EXPECT_EQ(loc->GetRawString("l"), LocalizationJsonHelper::NestedValueText);
}

TEST_F(DictionaryTest, ADictionaryOfManyKeysReadsInLinearTime) {
  // Stored in the ordered JSON type, each key was checked against all earlier ones.
  std::string text = R"([{"Language":"English")";
  for (int i = 0; i < 200000; ++i) text += ",\"k" + std::to_string(i) + "\":\"v\"";
  text += "}]";
  auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(Parse(engine::Language::English, text));
  // Checking each of 200000 keys against all earlier ones would take about 20 billion comparisons.
  // The limit of ten seconds is wide, so that a slow machine still passes with a linear read.
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 10.0);
  EXPECT_EQ(loc->DictionaryCount(), 200000);
}

TEST_F(DictionaryTest, ADuplicateKeyFailsAtThatKeyAndKeepsWhatCameBefore) {
  // The second object adds "b", fails at its "a" and never reaches "z". Strings added before the
  // failure are not taken back, so "a" remains "A".
  EXPECT_FALSE(Parse(engine::Language::English,
                     R"([{"Language":"English","a":"A"},{"Language":"English","b":"B","a":"C","z":"Z"}])"));
  EXPECT_EQ(loc->GetRawString("a"), "A");
  EXPECT_EQ(loc->GetRawString("b"), "B");
  EXPECT_FALSE(loc->HasRawString("z"));
  EXPECT_TRUE(Logged("Can not add raw string with key 'a' which may be invalid or duplicate."));

  // A key given twice in one object is refused at its second place.
  EXPECT_FALSE(Parse(engine::Language::English, R"([{"Language":"English","a":"A","b":"B","a":"C","z":"Z"}])"));
  EXPECT_EQ(loc->GetRawString("a"), "A");
  EXPECT_TRUE(loc->HasRawString("b"));
  EXPECT_FALSE(loc->HasRawString("z"));

  // A key present from an earlier load (the built-in dictionary) fails the same way.
  loc->RemoveAllRawStrings();
  loc->AddRawString("a", "built-in");
  lines.clear();
  // ParseData is called directly because Parse would first remove the built-in string. The
  // language is still English from the call above.
  EXPECT_FALSE(loc->ParseData(R"([{"Language":"English","a":"A"}])"));
  EXPECT_EQ(loc->GetRawString("a"), "built-in");

  // Duplicates in another language are never looked at.
  EXPECT_TRUE(Parse(engine::Language::English,
                    R"([{"Language":"Korean","k":"1"},{"Language":"Korean","k":"2"},{"Language":"English","k":"E"}])"));
}

TEST_F(DictionaryTest, MalformedDocumentsFailWithTheExceptionWarning) {
  // In order: no JSON at all, an object instead of an array at the root, an object without a
  // language, an array element that is not an object, and an empty key. One bad object fails the
  // whole document, even when a good one follows.
  const char* bad[] = {
      "not json",       R"({"Language":"English","a":"A"})",          R"([{"a":"A"},{"Language":"English","b":"B"}])",
      R"(["English"])", R"([{"Language":"English","":"empty key"}])",
  };
  for (const char* text : bad) {
    EXPECT_FALSE(Parse(engine::Language::English, text)) << text;
    EXPECT_TRUE(Logged("Can not parse dictionary data with exception '")) << text;
  }
  // An empty document, or a text with nothing in it, adds nothing and succeeds.
  for (const char* empty : {"null", "[]", "", " \n\t \r\n"}) {
    EXPECT_TRUE(Parse(engine::Language::English, empty)) << '"' << empty << '"';
    EXPECT_EQ(loc->DictionaryCount(), 0);
    // Parse empties the log on each pass, so a warning found here would belong to this text.
    EXPECT_FALSE(Logged("Can not parse")) << '"' << empty << '"';
  }
}

TEST_F(DictionaryTest, EscapesMarksAndBadBytesReadAsJsonHasThem) {
  struct Case {
    const char* what;
    std::string text;
    bool ok;
    std::string a;  // the text of key "a" when ok
  };
  // With the language last, the keys before it still have to be added. \xE5 opens a three-byte
  // sequence of which only two bytes are given. The surrogate stands in a Korean object while
  // English is read, so the bytes of skipped objects are checked too. The raw line break is a real
  // one inside the string, which JSON allows only as an escape.
  const Case cases[] = {
      {"escapes", R"([{"Language":"English","a":"x\ny\u00e9\"q\""}])", true, "x\nyé\"q\""},
      {"the language after the keys", R"([{"a":"A","Language":"English"}])", true, "A"},
      {"a byte-order mark",
       "\xEF\xBB\xBF"
       R"([{"Language":"English","a":"A"}])",
       true, "A"},
      {"many scripts", R"([{"Language":"English","a":"开始 ñ 😀"}])", true, "开始 ñ 😀"},
      {"a broken UTF-8 sequence", "[{\"Language\":\"English\",\"a\":\"\xE5\xBC\"}]", false, ""},
      {"a surrogate in UTF-8", "[{\"Language\":\"Korean\",\"a\":\"\xED\xA0\x80\"}]", false, ""},
      {"a raw line break", "[{\"Language\":\"English\",\"a\":\"x\ny\"}]", false, ""},
      {"a trailing comma", R"([{"Language":"English","a":"A"},])", false, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Parse(engine::Language::English, c.text), c.ok) << c.what;
    // For a failing text only the failure and its warning are checked, not which strings were
    // added before it.
    if (c.ok)
      EXPECT_EQ(loc->GetRawString("a"), c.a) << c.what;
    else
      EXPECT_TRUE(Logged("Can not parse dictionary data with exception '")) << c.what;
  }
}

TEST_F(DictionaryTest, TheShippedDictionaryLoadsInBothLanguages) {
  for (auto [language, folder] : {std::pair{engine::Language::English, "English"},
                                  std::pair{engine::Language::ChineseSimplified, "ChineseSimplified"}}) {
    std::ifstream in(std::string(VORN_SOURCE_DATA_DIR) + "/Localization/" + folder + "/Dictionaries/Default.json");
    // An unopened file would give an empty text, which parses successfully, so the test stops here
    // instead.
    ASSERT_TRUE(in) << folder;
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_TRUE(Parse(language, text.str())) << folder;
    // Parse also succeeds when no object matches the language, so the count shows that the file
    // really names the language its folder stands for.
    EXPECT_GT(loc->DictionaryCount(), 0) << folder;
  }
}

// A name with no match, such as "Klingon", falls back to English, while "Unknown" has a result of
// its own, Unspecified.
TEST(SystemLanguageTest, DeviceLanguagesMapToDictionaryLanguages) {
  struct Case {
    const char* device;
    engine::Language expected;
  } cases[] = {{"Chinese", engine::Language::ChineseSimplified},
               {"Portuguese", engine::Language::PortuguesePortugal},
               {"Unknown", engine::Language::Unspecified},
               {"Korean", engine::Language::Korean},
               {"Klingon", engine::Language::English}};
  for (const auto& c : cases) EXPECT_EQ(LocalizationJsonHelper::SystemLanguage(c.device), c.expected) << c.device;
}

}  // namespace
}  // namespace Vorn::Main

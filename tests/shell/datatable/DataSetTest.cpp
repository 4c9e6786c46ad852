// The data set of data/: every table loads in its text form and in the binary form the
// converter wrote, with the same rows, and holds what the rest of the game looks up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/app/Language.h"
#include "shell/Constant.h"
#include "shell/datatable/DataRowRegistry.h"
#include "shell/datatable/DataTableReader.h"
#include "shell/datatable/VornAIinfo.h"
#include "shell/datatable/VornAchievementInfo.h"
#include "shell/datatable/VornDailyTaskInfo.h"
#include "shell/datatable/VornDataTableNameList.h"
#include "shell/datatable/VornGameInfo.h"
#include "shell/datatable/VornGamePackageInfo.h"
#include "shell/datatable/VornGradeInfo.h"
#include "shell/datatable/VornSceneInfo.h"
#include "shell/datatable/VornShop.h"
#include "shell/datatable/VornSoundInfo.h"
#include "shell/datatable/VornSpotItDifference.h"
#include "shell/datatable/VornTypeinfo.h"
#include "shell/datatable/VornUIFormInfo.h"
#include "shell/datatable/VornZombieBossSkillInfo.h"
#include "shell/datatable/VornZombieInfo.h"

using namespace Vorn::Main;
namespace fs = std::filesystem;

namespace {

// Read in binary mode so that the bytes arrive unchanged. A file that cannot be opened gives an
// empty string and no error, so the checks on the parsed content have to report it.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The text tables come from the source tree and the binary ones from the build tree, so the
// converter must have run before these tests.
const fs::path kText = fs::path(VORN_SOURCE_DATA_DIR) / "DataTables/Txt";
const fs::path kBytes = fs::path(VORN_BUILD_DATA_DIR) / "DataTables/Bytes";

// Loads one table and reports a failure without ending the test, so the caller may get an empty or
// partial list. The name has to be registered, because the result of the lookup is dereferenced
// unchecked.
DataTableReader::Rows LoadText(const char* table) {
  DataTableReader::Rows rows;
  std::string error;
  EXPECT_TRUE(DataTableReader::ReadText(*DataRowRegistry::FindByTableName(table),
                                        ReadFile(kText / (std::string(table) + ".txt")), rows, &error))
      << error;
  return rows;
}

// The map points into the given rows, so the caller must keep them in a variable for as long as
// the map is used. Of two rows with one id the later replaces the earlier, which makes the map
// smaller than the table. T must be the row type of that table.
template <typename T> std::map<int, const T*> ById(const DataTableReader::Rows& rows) {
  std::map<int, const T*> out;
  for (const auto& row : rows) out[row->Id()] = static_cast<const T*>(row.get());
  return out;
}

// A language object's keys, with a note of every key that appears twice in one object
// (a JSON reader keeps only one of them, the game's dictionary refuses the second).
struct DictionaryKeys : nlohmann::json_sax<nlohmann::json> {
  std::map<std::string, std::set<std::string>> keys;  // language -> keys
  std::vector<std::string> duplicates;
  // Keys seen so far in the language object being read. They move to keys under its language when
  // the object ends, since "Language" need not come first.
  std::set<std::string> current;
  std::string language, lastKey;
  // Counts open arrays and objects together: the outer array is 1, a language object inside it is
  // 2, and anything deeper is ignored.
  int depth = 0;
  bool inLanguageValue = false;

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t& value) override {
    if (depth == 2 && lastKey == "Language") language = value;
    return true;
  }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override {
    if (++depth == 2) current.clear(), language.clear();
    return true;
  }
  bool key(string_t& value) override {
    if (depth == 2) {
      lastKey = value;
      // A set refuses a second equal key, and that refusal is what marks a duplicate.
      if (!current.insert(value).second) duplicates.push_back(value);
    }
    return true;
  }
  bool end_object() override {
    // Compares the depth before lowering it, so the block runs as a language object closes. Two
    // objects of the same language are merged into one set.
    if (depth-- == 2) {
      current.erase("Language");
      keys[language].insert(current.begin(), current.end());
    }
    return true;
  }
  bool start_array(std::size_t) override {
    ++depth;
    return true;
  }
  bool end_array() override {
    --depth;
    return true;
  }
  // Returning false stops the parse and makes sax_parse report failure, which ReadDictionary turns
  // into a test failure.
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }
};

DictionaryKeys ReadDictionary(const fs::path& path) {
  DictionaryKeys keys;
  std::string text = ReadFile(path);
  EXPECT_TRUE(nlohmann::json::sax_parse(text, &keys)) << path;
  return keys;
}

// Every text of a dictionary file: language -> key -> text.
std::map<std::string, std::map<std::string, std::string>> ReadTexts(const fs::path& path) {
  std::map<std::string, std::map<std::string, std::string>> texts;
  // With exceptions turned off, broken JSON yields a discarded value. That is not an array, so the
  // function reports it and returns an empty map.
  nlohmann::json doc = nlohmann::json::parse(ReadFile(path), nullptr, false);
  EXPECT_TRUE(doc.is_array()) << path;
  if (!doc.is_array()) return texts;
  for (const auto& object : doc) {
    // Objects that name the same language share one map, and a later text replaces an earlier one.
    // Duplicates therefore go unseen here and are left to DictionaryKeys.
    auto& language = texts[object.value("Language", std::string())];
    for (const auto& [key, value] : object.items())
      if (key != "Language") language[key] = value.is_string() ? value.get<std::string>() : value.dump();
  }
  return texts;
}

// The parts of a text that the game fills in or reads as markup ("{0}", "{1:D2}", "<color=…>"), sorted,
// since a translation may put them in another order.
std::vector<std::string> Placeholders(const std::string& text) {
  // Matches one pair of braces or angle brackets with none of its own kind inside. "<b>{0}</b>"
  // gives "<b>", "{0}" and "</b>", which sort to "</b>", "<b>", "{0}". Repeats are kept, so a
  // placeholder used twice must appear twice in the translation.
  static const std::regex token(R"(\{[^{}]*\}|<[^<>]*>)");
  std::vector<std::string> out;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), token); it != std::sregex_iterator(); ++it)
    out.push_back(it->str());
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace

TEST(DataSet, EveryTableLoadsInBothFormsWithTheSameRows) {
  // Equal sizes, together with the lookup of each name below, tie the list of names to the
  // registry: a row type added to one side alone fails here.
  ASSERT_EQ(DataRowRegistry::All().size(), VornDataTableNameList::DataTableNames.size());
  for (std::string_view name : VornDataTableNameList::DataTableNames) {
    SCOPED_TRACE(std::string(name));
    const DataRowType* type = DataRowRegistry::FindByTableName(name);
    ASSERT_NE(type, nullptr);
    DataTableReader::Rows text, binary;
    std::string error;
    ASSERT_TRUE(DataTableReader::ReadText(*type, ReadFile(kText / (type->tableName + ".txt")), text, &error)) << error;
    std::string bytes = ReadFile(kBytes / (type->tableName + ".bytes"));
    ASSERT_TRUE(DataTableReader::ReadBinary(*type, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), binary,
                                            &error))
        << error;
    EXPECT_FALSE(text.empty());
    // Ends the test on a difference, because the loop below uses one index for both lists.
    ASSERT_EQ(text.size(), binary.size());
    // Rows are compared through the text dump of their columns, which works for any row type and
    // shows the differing values on failure.
    for (size_t i = 0; i < text.size(); ++i)
      EXPECT_EQ(type->columns(*text[i]).DumpRow(), type->columns(*binary[i]).DumpRow());
  }
}

TEST(DataSet, GamesAndTheirLists) {
  auto games = LoadText("GameInfo");
  auto aiRows = LoadText("AIinfo");
  auto typeRows = LoadText("Typeinfo");
  // aiRows and typeRows stay in variables because these maps only point into them.
  auto ai = ById<VornAIinfo>(aiRows);
  auto types = ById<VornTypeinfo>(typeRows);
  ASSERT_EQ(games.size(), 21u);
  for (const auto& row : games) {
    const auto& game = static_cast<const VornGameInfo&>(*row);
    SCOPED_TRACE(game.Name);
    EXPECT_GE(game.Difficulty.size(), 2u);
    EXPECT_LE(game.Difficulty.size(), 4u);
    EXPECT_GE(game.ColorIndex, 0);
    EXPECT_LT(game.ColorIndex, 5);
    for (int t : {game.Type1, game.Type2, game.Type3}) {
      // A type of 0 stands for an unused slot and is skipped. Any other value must be a row of
      // Typeinfo.
      if (t != 0) {
        EXPECT_TRUE(types.count(t));
      }
    }
    // A game with at least one nonzero index must have an AIinfo row under its own id.
    if (game.Index1P || game.Index2P || game.Index3P) {
      EXPECT_TRUE(ai.count(game.Id()));
    }
  }
}

TEST(DataSet, ProgressIds) {
  auto achievementRows = LoadText("AchievementInfo");
  auto achievements = ById<VornAchievementInfo>(achievementRows);
  // 59 different ids with 1 as the lowest and 59 as the highest leave no room for a gap. It also
  // means the lookups of 53 and 54 below find real rows, where operator[] would otherwise insert a
  // null pointer.
  ASSERT_EQ(achievements.size(), 59u);
  EXPECT_EQ(achievements.begin()->first, 1);
  EXPECT_EQ(achievements.rbegin()->first, 59);
  for (int id : {53, 54}) {
    EXPECT_EQ(achievements[id]->Difficulty, 0);
    EXPECT_EQ(achievements[id]->Model, std::vector<int32_t>{0});
  }
  for (const auto& [id, row] : achievements) EXPECT_FALSE(row->Times.empty()) << id;

  auto taskRows = LoadText("DailyTaskInfo");
  auto tasks = ById<VornDailyTaskInfo>(taskRows);
  ASSERT_EQ(tasks.size(), 126u);
  // Tasks come in blocks of six per game, by integer division: ids 1 to 6 give game 1, id 7 gives
  // 12 / 6 = 2, and id 126 gives 131 / 6 = 21.
  for (const auto& [id, row] : tasks) EXPECT_EQ(row->Game, (id + 5) / 6) << id;
}

TEST(DataSet, FormsSoundsAndScenes) {
  auto formRows = LoadText("UIFormInfo");
  auto forms = ById<VornUIFormInfo>(formRows);
  // Form ids that follow no simple series. The two loops below add the regular ones.
  std::vector<int> named = {156,    157,    10000,  10001,  100001, 100002, 200001, 200002, 200003, 200011,
                            200012, 200013, 315002, 315003, 316002, 316003, 316004, 400001, 400002};
  for (int id = 1001; id <= 1015; ++id) named.push_back(id);
  // Gives 301001 for game 1 up to 321001 for game 21.
  for (int game = 1; game <= 21; ++game) named.push_back(300001 + 1000 * game);
  for (int id : named) EXPECT_TRUE(forms.count(id)) << id;
  int third = 0;
  for (const auto& [id, row] : forms) third += row->UIGroupName() == "Third";
  EXPECT_GT(third, 0);

  auto soundRows = LoadText("SoundInfo");
  auto sounds = ById<VornSoundInfo>(soundRows);
  // The count comes first because operator[] on a missing id would insert a null pointer and then
  // follow it. A missing sound yields 0 and fails the comparison with 2.
  for (int id = 1; id <= 39; ++id) EXPECT_EQ(sounds.count(id) ? sounds[id]->Type : 0, 2) << id;
  EXPECT_TRUE(sounds.count(202));
  for (const auto& row : LoadText("SceneInfo")) {
    int music = static_cast<const VornSceneInfo&>(*row).BackgroundMusicId;
    // Has to be an ASSERT, since the next line dereferences the entry.
    ASSERT_TRUE(sounds.count(music));
    EXPECT_EQ(sounds[music]->Type, 1);
  }
}

TEST(DataSet, GameTablesFitTogether) {
  // every SpotItDifference package row is a package of game 8, and a picture belongs to one package
  std::set<int> packages;
  for (const auto& row : LoadText("GamePackageInfo")) {
    const auto& p = static_cast<const VornGamePackageInfo&>(*row);
    if (p.GameID == 8) packages.insert(p.PackageID);
  }
  std::set<int> pictures;
  for (const auto& row : LoadText("SpotItDifference")) {
    const auto& s = static_cast<const VornSpotItDifference&>(*row);
    EXPECT_TRUE(packages.count(s.Id())) << s.Id();
    // The set spans all rows, so a picture fails if it is repeated in another package or within
    // its own.
    for (int picture : s.Content) EXPECT_TRUE(pictures.insert(picture).second) << picture;
  }
  // every boss skill of a wave has a row; weapon rows 1..7; at least 20 virus waves from 1
  auto skillRows = LoadText("ZombieBossSkillInfo");
  auto skills = ById<VornZombieBossSkillInfo>(skillRows);
  for (const auto& row : LoadText("ZombieInfo")) {
    const auto& wave = static_cast<const VornZombieInfo&>(*row);
    // A wave without a boss may hold anything in its skill list, so it is not checked.
    if (wave.Boss <= 0) continue;
    for (int skill : wave.Skill) EXPECT_TRUE(skills.count(skill)) << wave.Id() << " " << skill;
  }
  auto weapons = LoadText("ZombieShootWeaponInfo");
  ASSERT_EQ(weapons.size(), 7u);
  // Compares position with id, so the rows must also stand in ascending order in the file. The
  // waves below follow the same rule.
  for (size_t i = 0; i < weapons.size(); ++i) EXPECT_EQ(weapons[i]->Id(), int(i) + 1);
  auto waves = LoadText("BioInfo");
  ASSERT_GE(waves.size(), 20u);
  for (size_t i = 0; i < waves.size(); ++i) EXPECT_EQ(waves[i]->Id(), int(i) + 1);
  // each paid gold pack has its own price, and a larger pack costs more
  std::map<int, float> goldPrices;
  for (const auto& row : LoadText("Shop")) {
    const auto& item = static_cast<const VornShop&>(*row);
    // Keeps items of shop type 2 that have a pay id and a reward. The first reward number serves
    // as the amount of gold.
    if (item.ShopType != 2 || item.PayId == 0 || item.RewardNum.empty()) continue;
    // Insertion fails when two packs give the same amount of gold, so amounts are unique as well
    // as prices.
    EXPECT_TRUE(goldPrices.emplace(item.RewardNum[0], item.PriceAmountMicros).second) << item.Id();
  }
  // Guards the loop below: std::next needs at least one entry, and comparing neighbours needs two.
  ASSERT_GE(goldPrices.size(), 2u);
  // The map is sorted by amount of gold, so comparing each pack with the one before it proves that
  // prices rise throughout, and so that no two are equal.
  for (auto it = std::next(goldPrices.begin()); it != goldPrices.end(); ++it)
    EXPECT_GT(it->second, std::prev(it)->second) << it->first << " gold costs no more than " << std::prev(it)->first;
  // the last grade holds for any number of games
  auto grades = LoadText("GradeInfo");
  // The largest 32-bit int, so no count held in such a number can go beyond the last row.
  EXPECT_EQ(static_cast<const VornGradeInfo&>(*grades.back()).Gamenem, 2147483647);
}

TEST(DataSet, Dictionaries) {
  const fs::path root = fs::path(VORN_SOURCE_DATA_DIR) / "Localization";
  DictionaryKeys builtin = ReadDictionary(root / "DefaultDictionary.json");
  EXPECT_TRUE(builtin.duplicates.empty());
  for (const char* language : {"English", "ChineseSimplified"}) {
    SCOPED_TRACE(language);
    DictionaryKeys dictionary = ReadDictionary(root / language / "Dictionaries/Default.json");
    // The message is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(dictionary.duplicates.empty()) << dictionary.duplicates.front();
    // Holding this reference is fine while operator[] adds other languages, because std::map does
    // not move its entries. Both checks below read the same file, so each language's file has to
    // contain the keys of both languages.
    const std::set<std::string>& keys = dictionary.keys[language];
    // the same keys in both languages, and none both here and in the built-in dictionary
    EXPECT_EQ(keys, dictionary.keys["English"]);
    EXPECT_EQ(keys, dictionary.keys["ChineseSimplified"]);
    for (const std::string& key : builtin.keys[language]) EXPECT_FALSE(keys.count(key)) << key;
    EXPECT_TRUE(builtin.keys[language].count("UpdateResource.Tips"));

    // every key the tables name, and every key the forms build from ids
    std::vector<std::string> needed = {
        "Shop/warn1",    "Shop/warn2",       "UI/Round",          "UI/Boss",          "UI/OK",
        "Racing/Record", "Racing/NewRecord", "Achievement/Reset", "Achievement/Hide", "1001"};
    // The forms build these keys from the game number, for example "Game/Gamename8", so no table
    // would reveal a missing one.
    for (int g = 1; g <= 21; ++g) {
      needed.push_back("Game/Gamename" + std::to_string(g));
      needed.push_back("Game/Gametips" + std::to_string(g));
    }
    for (const auto& row : LoadText("AchievementInfo")) {
      const auto& a = static_cast<const VornAchievementInfo&>(*row);
      needed.insert(needed.end(), {a.Name, a.Text});
    }
    for (const auto& row : LoadText("DailyTaskInfo")) {
      const auto& t = static_cast<const VornDailyTaskInfo&>(*row);
      needed.insert(needed.end(), {t.Name, t.Text});
    }
    for (const auto& row : LoadText("GradeInfo")) needed.push_back(static_cast<const VornGradeInfo&>(*row).Name);
    for (const auto& row : LoadText("Typeinfo")) needed.push_back(static_cast<const VornTypeinfo&>(*row).Language);
    for (const auto& row : LoadText("Shop")) needed.push_back(static_cast<const VornShop&>(*row).ShopText);
    for (const auto& row : LoadText("GamePackageInfo"))
      needed.push_back(static_cast<const VornGamePackageInfo&>(*row).PackageText);
    for (const std::string& key : needed) EXPECT_TRUE(keys.count(key)) << key;
  }
}

// Every language the settings form offers ships its "Default" dictionary and its built-in texts: the
// English keys and no others, each with a text that is not blank and holds the English placeholders.
TEST(DataSet, EveryOfferedLanguageHasTheEnglishTexts) {
  using Texts = std::map<std::string, std::string>;
  // Compares both ways: first for keys that English lacks, then for English keys that are missing,
  // blank or hold other placeholders. Every mismatch is reported, so one run shows the full list
  // for a language.
  auto expectSameTexts = [](const Texts& texts, const Texts& english) {
    for (const auto& [key, text] : texts) EXPECT_TRUE(english.count(key)) << "not an English key: " << key;
    for (const auto& [key, englishText] : english) {
      auto it = texts.find(key);
      if (it == texts.end()) {
        ADD_FAILURE() << "missing " << key;
        // Skips the text checks, which would otherwise dereference the end iterator.
        continue;
      }
      // The search finds nothing when a text is empty or holds only spaces, tabs and line breaks.
      EXPECT_NE(it->second.find_first_not_of(" \t\r\n"), std::string::npos) << key;
      EXPECT_EQ(Placeholders(it->second), Placeholders(englishText)) << key << ": " << it->second;
    }
  };
  const fs::path root = fs::path(VORN_SOURCE_DATA_DIR) / "Localization";
  const Texts english = ReadTexts(root / "English/Dictionaries/Default.json")["English"];
  // Not const, because the lookups below use operator[]. A language absent from the file becomes
  // an empty map there, and each English key is then reported as missing.
  auto builtin = ReadTexts(root / "DefaultDictionary.json");
  ASSERT_FALSE(english.empty());
  for (engine::Language offered : Constant::Languages::LanguagesList) {
    const std::string language = engine::LanguageName(offered);
    SCOPED_TRACE(language);
    expectSameTexts(builtin[language], builtin["English"]);
    const fs::path file = root / language / "Dictionaries/Default.json";
    // Without this check a missing file would be read as empty text and show up as a parse error
    // followed by a long list of missing keys.
    if (!fs::exists(file)) {
      ADD_FAILURE() << "no dictionary " << file;
      continue;
    }
    // The file is read twice: this pass sees repeated keys, the next one keeps the texts.
    DictionaryKeys keys = ReadDictionary(file);
    EXPECT_TRUE(keys.duplicates.empty()) << keys.duplicates.front();
    const Texts texts = ReadTexts(file)[language];
    expectSameTexts(texts, english);
    // both land in one dictionary, which refuses a key it holds already
    for (const auto& [key, text] : builtin[language]) EXPECT_FALSE(texts.count(key)) << key << " is also built in";
  }
}

// The converter run by the build refuses a table that the game would refuse.
TEST(DataSet, ConverterRefusesABadTable) {
  // The process id keeps test runs that happen at the same time out of each other's folder.
  fs::path dir = fs::temp_directory_path() / ("tablec_test_" + std::to_string(::getpid()));
  fs::create_directories(dir / "txt");
  // The list "1,,2" has nothing between its two commas, which is what the converter must refuse.
  // The stream is a temporary, so the file is closed and complete at the end of the statement,
  // before the converter starts.
  std::ofstream(dir / "txt" / "Typeinfo.txt") << "#\tId\n\t1\tdesc\tType/Name1\t1,,2\n";
  std::ofstream(dir / "txt" / "EntityInfo.txt") << "\t1\tdesc\tEffect/Hit\n";
  // Paths are quoted in case they contain spaces, and the expected error message is sent to
  // /dev/null to keep the test output readable.
  std::string command = std::string("\"") + VORN_TABLEC + "\" \"" + (dir / "txt").string() + "\" \"" +
                        (dir / "bytes").string() + "\" Typeinfo EntityInfo 2>/dev/null";
  // One bad table makes the whole run fail, which stops the build. It leaves no output file of its
  // own, yet EntityInfo, named after it, is still converted.
  EXPECT_NE(std::system(command.c_str()), 0);
  EXPECT_FALSE(fs::exists(dir / "bytes" / "Typeinfo.bytes"));
  EXPECT_TRUE(fs::exists(dir / "bytes" / "EntityInfo.bytes"));
  // Reached even when a check above fails, since an EXPECT does not leave the test.
  fs::remove_all(dir);
}

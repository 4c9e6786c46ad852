/*
 * Exercises the settings stores: the binary file of DefaultSettingHelper down to single bytes, the
 * preferences store, and the JSON objects and key table kept on top. Settings are held in memory
 * and reach the disk through Save, which goes by way of a temporary file and skips the write when
 * nothing has changed; Load reads them back and moves a damaged file aside. Tests often save with
 * one helper and load with another on the same folder. VornSetting and VornDictionaryData keep
 * process-wide state, so tests that set a store must reset both.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "LogCapture.h"
#include "TempDir.h"
#include "engine/core/Random.h"
#include "framework/DefaultSettingHelper.h"
#include "framework/DefaultSettingJsonHelper.h"
#include "framework/PreferencesSettingHelper.h"
#include "framework/VornDictionaryData.h"
#include "framework/VornSetting.h"

namespace Vorn {
namespace {

// The buffer iterators read raw bytes without skipping white space. A file that cannot be opened
// gives an empty vector.
std::vector<uint8_t> ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces the whole content. The stream closes on return, so a helper can open the complete file
// straight afterwards.
void WriteAll(const std::filesystem::path& p, const std::vector<uint8_t>& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

TEST(SettingsFile, ExactBytesOfASmallSet) {
  Testing::TempDir dir;
  DefaultSettingHelper s(dir.str());
  s.SetString("b", "hi");
  s.SetBool("a", true);
  s.SetInt("c", -5);
  ASSERT_TRUE(s.Save());
  // Three letters and a version byte 0, then the count 3, then for each pair the name length,
  // name, value length and value. Values are stored as text: true is '1' and -5 takes the two
  // bytes '-' and '5'. The pairs come out as a, b, c although they were set as b, a, c.
  std::vector<uint8_t> expected = {'G', 'F', 'S', 0,   3,    //
                                   1,   'a', 1,   '1',       //
                                   1,   'b', 2,   'h', 'i',  //
                                   1,   'c', 2,   '-', '5'};
  EXPECT_EQ(ReadAll(dir.path / "FrameworkSetting.dat"), expected);
  EXPECT_FALSE(std::filesystem::exists(dir.path / "FrameworkSetting.dat.tmp"));
}

TEST(SettingsFile, LengthsAndCountUseSevenBitGroups) {
  std::map<std::string, std::string> many;
  // Counting from 1000 gives each name five bytes, which keeps the offsets below easy to work out,
  // and makes "k1000" the first in order.
  for (int i = 0; i < 130; ++i) many["k" + std::to_string(1000 + i)] = "";
  many["k1000"] = std::string(300, 'v');
  auto bytes = DefaultSettingHelper::Serialize(many);
  EXPECT_EQ(bytes[4], 0x82);  // 130 = 0b1_0000010
  EXPECT_EQ(bytes[5], 0x01);
  // First pair: "k1000" then a 300-byte value: 300 = 0xAC 0x02.
  EXPECT_EQ(bytes[6], 5);
  // Byte 6 is the name length and bytes 7 to 11 hold the name, so the value length starts at 12.
  // 300 is 2 * 128 + 44: the low group 44 with the high bit set is 0xAC, then comes 2.
  EXPECT_EQ(bytes[12], 0xAC);
  EXPECT_EQ(bytes[13], 0x02);
  std::map<std::string, std::string> back;
  std::string error;
  ASSERT_TRUE(DefaultSettingHelper::Deserialize(bytes.data(), bytes.size(), back, error)) << error;
  EXPECT_EQ(back, many);
}

// Lengths and the count at the edges of one, two and three 7-bit groups: a group of exactly
// 0x80 must carry its "more follows" bit, or the next start reads the file as damaged.
TEST(SettingsFile, LengthsAndCountAtTheEdgesOfTheSevenBitGroups) {
  // Each row pairs a number with its bytes, low group first. For 16384, which is 128 * 128, the
  // two low groups are zero and still carry the high bit, so it becomes 80 80 01.
  const struct {
    size_t n;
    std::vector<uint8_t> groups;
  } cases[] = {{0, {0x00}}, {127, {0x7F}}, {128, {0x80, 0x01}}, {16383, {0xFF, 0x7F}}, {16384, {0x80, 0x80, 0x01}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    auto groupsAt = [&](const std::vector<uint8_t>& bytes, size_t at) {
      // The end is clamped to the size, so output that is too short fails the comparison instead
      // of being read past its end.
      return std::vector<uint8_t>(bytes.begin() + long(at),
                                  bytes.begin() + long(std::min(bytes.size(), at + c.groups.size())));
    };
    auto roundTrips = [](const std::map<std::string, std::string>& settings, const std::vector<uint8_t>& bytes) {
      std::map<std::string, std::string> back;
      std::string error;
      EXPECT_TRUE(DefaultSettingHelper::Deserialize(bytes.data(), bytes.size(), back, error)) << error;
      EXPECT_EQ(back, settings);
    };
    // One setting whose name and value are n bytes long: header, count 1, name length, name, value length.
    std::map<std::string, std::string> one = {{std::string(c.n, 'k'), std::string(c.n, 'v')}};
    std::vector<uint8_t> bytes = DefaultSettingHelper::Serialize(one);
    // Four header bytes and a one-byte count put the name length at 5. The value length follows
    // the name: for 128 that is 5 + 2 + 128 = 135.
    EXPECT_EQ(groupsAt(bytes, 5), c.groups);
    EXPECT_EQ(groupsAt(bytes, 5 + c.groups.size() + c.n), c.groups);
    roundTrips(one, bytes);
    // n settings: the count after the header.
    std::map<std::string, std::string> many;
    // The numbered names are all different, so the map really holds n entries; for 0 it stays
    // empty and the count is a single zero byte.
    for (size_t i = 0; i < c.n; ++i) many["k" + std::to_string(i)] = "";
    bytes = DefaultSettingHelper::Serialize(many);
    EXPECT_EQ(groupsAt(bytes, 4), c.groups);
    roundTrips(many, bytes);
  }
}

TEST(SettingsFile, NamesAreOrderedByUtf16CodeUnits) {
  // U+1F600 is a surrogate pair (D83D DE00) and sorts before U+FF01, unlike its UTF-8 bytes.
  const std::string smile = "\xF0\x9F\x98\x80", bang = "\xEF\xBC\x81";
  EXPECT_TRUE(DefaultSettingHelper::OrdinalLess(smile, bang));
  EXPECT_FALSE(DefaultSettingHelper::OrdinalLess(bang, smile));
  // Upper case sorts before lower case by code value (0x42 before 0x61); there is no case folding.
  EXPECT_TRUE(DefaultSettingHelper::OrdinalLess("B", "a"));
  EXPECT_TRUE(DefaultSettingHelper::OrdinalLess("a", "ab"));
  // Equal names must not count as less, as a strict ordering requires.
  EXPECT_FALSE(DefaultSettingHelper::OrdinalLess("a", "a"));
  auto bytes = DefaultSettingHelper::Serialize({{bang, "1"}, {smile, "2"}});
  // Four header bytes, the count and the name length come first, so byte 6 is the first byte of
  // the first name.
  EXPECT_EQ(bytes[6], 0xF0);  // the surrogate-pair name is written first
}

TEST(SettingsFile, OneRunWritesTheNextReads) {
  Testing::TempDir dir;
  {
    // The trailing slash has to lead to the same file, since the second helper is given the folder
    // without one.
    DefaultSettingHelper first(dir.str() + "/");
    ASSERT_TRUE(first.Load());  // no file yet: empty store
    EXPECT_EQ(first.Count(), 0);
    EXPECT_EQ(first.GetInt("missing", 7), 7);
    EXPECT_EQ(first.GetString("missing", "d"), "d");
    first.SetBool("Sound", false);
    first.SetInt("CodeVersion", 12);
    first.SetFloat("Volume", 0.1f);
    first.SetString("Language", "简体中文");
    ASSERT_TRUE(first.Save());
  }
  DefaultSettingHelper next(dir.str());
  ASSERT_TRUE(next.Load());
  EXPECT_EQ(next.Count(), 4);
  // The default is the opposite of the stored value, so a lost entry would show up as true.
  EXPECT_FALSE(next.GetBool("Sound", true));
  EXPECT_EQ(next.GetInt("CodeVersion", 0), 12);
  EXPECT_EQ(next.GetFloat("Volume", 0), 0.1f);
  EXPECT_EQ(next.GetString("Volume", ""), "0.1");  // invariant text, a point as separator
  EXPECT_EQ(next.GetString("Language", ""), "简体中文");
  // The names come back in sorted order, not in the order they were set.
  EXPECT_EQ(next.GetAllSettingNames(), (std::vector<std::string>{"CodeVersion", "Language", "Sound", "Volume"}));
  EXPECT_TRUE(next.RemoveSetting("Sound"));
  EXPECT_FALSE(next.RemoveSetting("Sound"));
  next.RemoveAllSettings();
  EXPECT_EQ(next.Count(), 0);
}

TEST(SettingsFile, ASaveWritesOnlyWhenAValueChanged) {
  // Each case starts from a saved store whose file is then removed: a save that writes
  // nothing leaves it missing.
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas capture nothing.
    void (*change)(DefaultSettingHelper&);
    bool writes;
  };
  const Case cases[] = {
      {"nothing", [](DefaultSettingHelper&) {}, false},
      {"the same values",
       [](DefaultSettingHelper& s) {
         // Both values equal what the store already holds, so setting them again must not mark it
         // as changed.
         s.SetInt("Count", 3);
         s.SetString("Name", "a");
       },
       false},
      {"a missing name removed", [](DefaultSettingHelper& s) { s.RemoveSetting("Other"); }, false},
      {"a new value", [](DefaultSettingHelper& s) { s.SetInt("Count", 4); }, true},
      {"a new name", [](DefaultSettingHelper& s) { s.SetBool("Sound", true); }, true},
      {"a name removed", [](DefaultSettingHelper& s) { s.RemoveSetting("Name"); }, true},
      {"all removed", [](DefaultSettingHelper& s) { s.RemoveAllSettings(); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Testing::TempDir dir;
    const auto file = dir.path / "FrameworkSetting.dat";
    DefaultSettingHelper s(dir.str());
    s.SetInt("Count", 3);
    s.SetString("Name", "a");
    ASSERT_TRUE(s.Save());
    std::filesystem::remove(file);
    c.change(s);
    // A skipped write still counts as success, so the file's existence is what tells the cases
    // apart.
    ASSERT_TRUE(s.Save());
    EXPECT_EQ(std::filesystem::exists(file), c.writes);
  }
  // A loaded file counts as saved.
  Testing::TempDir dir;
  DefaultSettingHelper(dir.str()).Save();
  DefaultSettingHelper loaded(dir.str());
  ASSERT_TRUE(loaded.Load());
  std::filesystem::remove(dir.path / "FrameworkSetting.dat");
  ASSERT_TRUE(loaded.Save());
  EXPECT_FALSE(std::filesystem::exists(dir.path / "FrameworkSetting.dat"));
}

TEST(SettingsFile, HeaderOnlyFileIsAnEmptyStore) {
  Testing::TempDir dir;
  // Header, version 0 and a count of 0: five bytes with no pairs.
  WriteAll(dir.path / "FrameworkSetting.dat", {'G', 'F', 'S', 0, 0});
  DefaultSettingHelper s(dir.str());
  EXPECT_TRUE(s.Load());
  EXPECT_EQ(s.Count(), 0);
}

TEST(SettingsFile, DamagedFilesKeepWhatWasReadAndAreKeptAside) {
  std::vector<uint8_t> good;
  {
    Testing::TempDir dir;
    DefaultSettingHelper s(dir.str());
    // "Gold" sorts before "PlayerName" and so comes first in the file. Cutting three bytes off the
    // end hits the value "abcdefgh" and leaves "Gold" whole.
    s.SetString("PlayerName", "abcdefgh");
    s.SetInt("Gold", 500);
    ASSERT_TRUE(s.Save());
    good = ReadAll(dir.path / "FrameworkSetting.dat");
  }
  // The fixed seed gives the same noise on each run, so a failure can be repeated.
  engine::RandomGenerator rng(99);
  std::vector<uint8_t> noise(64);
  for (auto& b : noise) b = uint8_t(rng.NextU64());
  // In the last row the length bytes FF FF FF FF 07 decode to 2147483647, a value that fits in 32
  // bits but runs far past the ten-byte file. The count in the row before it has six groups, 42
  // bits in all, which is more than 32 bits can hold.
  const struct {
    std::vector<uint8_t> bytes;
    int kept;  // settings read before the damage
  } damaged[] = {
      {std::vector<uint8_t>(good.begin(), good.begin() + long(good.size() - 3)), 1},  // truncated: "Gold" read
      {noise, 0},                                                                     // random bytes
      {{'G', 'F', 'S', 1, 0}, 0},                                                     // unknown version
      {{'G', 'F', 'S', 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, 0},                    // count overflows
      {{'G', 'F', 'S', 0, 1, 0xFF, 0xFF, 0xFF, 0xFF, 0x07}, 0},                       // length past the end
  };
  for (size_t i = 0; i < std::size(damaged); ++i) {
    Testing::TempDir dir;
    WriteAll(dir.path / "FrameworkSetting.dat", damaged[i].bytes);
    DefaultSettingHelper s(dir.str());
    Testing::LogCapture log;
    // False reports the damage, but the pairs read up to that point stay usable.
    EXPECT_FALSE(s.Load()) << i;
    EXPECT_EQ(s.Count(), damaged[i].kept) << i;
    if (damaged[i].kept == 1) {
      EXPECT_EQ(s.GetInt("Gold", 0), 500);
    }
    EXPECT_TRUE(log.Contains("Load settings failure with exception")) << i;
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << i;
    EXPECT_FALSE(std::filesystem::exists(dir.path / "FrameworkSetting.dat")) << i;
    // The damaged file was moved, not rewritten: its bytes are the same under the new name, and
    // the old name is free for the next save.
    EXPECT_EQ(ReadAll(dir.path / "FrameworkSetting.dat.bad"), damaged[i].bytes) << i;
    // The store goes on working and the next save writes a sound file.
    s.SetInt("Gold", 1);
    ASSERT_TRUE(s.Save());
    // A fresh helper proves that the value comes from the new file and not from memory.
    DefaultSettingHelper again(dir.str());
    EXPECT_TRUE(again.Load());
    EXPECT_EQ(again.GetInt("Gold", 0), 1);
  }
}

TEST(SettingsFile, AFileCutByOneByteKeepsEveryEntryBeforeTheCutAndEachDamagedCopy) {
  Testing::TempDir dir;
  std::vector<uint8_t> good;
  {
    DefaultSettingHelper s(dir.str());
    s.SetInt("Gold", 12345);
    // The names run from Key10 to Key58, which makes 50 settings with "Gold". "Gold" sorts first
    // and Key58 last, so removing the final byte damages only Key58. Key57 belongs to i = 47,
    // hence "value47".
    for (int i = 0; i < 49; ++i) s.SetString("Key" + std::to_string(10 + i), "value" + std::to_string(i));
    ASSERT_TRUE(s.Save());
    good = ReadAll(dir.path / "FrameworkSetting.dat");
  }
  const std::vector<uint8_t> cut(good.begin(), good.end() - 1);
  // Damaged three times over: each copy is kept under its own number.
  for (int round = 0; round < 3; ++round) {
    WriteAll(dir.path / "FrameworkSetting.dat", cut);
    DefaultSettingHelper s(dir.str());
    // The failed load moves the file aside, which is why the next round can write it again under
    // the same name.
    EXPECT_FALSE(s.Load());
    EXPECT_EQ(s.Count(), 49);  // only the last pair ("Key58") was cut
    EXPECT_EQ(s.GetInt("Gold", 0), 12345);
    EXPECT_EQ(s.GetString("Key57", ""), "value47");
    EXPECT_FALSE(s.HasSetting("Key58"));
  }
  // The first copy gets the plain ".bad" name and later ones a number, so no earlier copy is
  // overwritten.
  for (const char* copy : {"FrameworkSetting.dat.bad", "FrameworkSetting.dat.bad.1", "FrameworkSetting.dat.bad.2"})
    EXPECT_EQ(ReadAll(dir.path / copy), cut) << copy;
}

TEST(SettingsFile, WhatIsNoFileIsReadAsEmptyAndNeverSavedOver) {
  namespace fs = std::filesystem;
  // Reading these blindly would not end well: opening a pipe that has no writer blocks, and
  // /dev/zero has no end. The store has to look at the kind of file before it reads.
  const struct {
    const char* what;
    void (*make)(const fs::path&);
  } cases[] = {
      {"directory", [](const fs::path& p) { fs::create_directory(p); }},
      {"pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
      {"link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
  };
  for (const auto& c : cases) {
    Testing::TempDir dir;
    const fs::path file = dir.path / "FrameworkSetting.dat";
    c.make(file);
    // symlink_status looks at the link itself, not at its target, so replacing the link with a
    // regular file would be noticed.
    const fs::file_status before = fs::symlink_status(file);
    DefaultSettingHelper s(dir.str());
    Testing::LogCapture log;
    EXPECT_FALSE(s.Load()) << c.what;
    EXPECT_EQ(s.Count(), 0) << c.what;
    // Gives the store a real change; without one, Save would have nothing to write and could
    // succeed.
    s.SetInt("Gold", 5);
    EXPECT_FALSE(s.Save()) << c.what;
    EXPECT_TRUE(log.Contains("will not be saved over")) << c.what;
    EXPECT_EQ(fs::symlink_status(file).type(), before.type()) << c.what;
    // Unlike a damaged file, the entry stays where it is and is not renamed.
    EXPECT_FALSE(fs::exists(dir.path / "FrameworkSetting.dat.bad")) << c.what;
    EXPECT_EQ(s.GetInt("Gold", 0), 5) << c.what;  // the store in memory goes on
  }
}

TEST(SettingsFile, SaveFailureIsReportedAndKeepsMemory) {
  Testing::TempDir dir;
  // A regular file in the place of the folder makes the save fail whatever rights the user running
  // the test has.
  WriteAll(dir.path / "blocker", {1});
  DefaultSettingHelper s((dir.path / "blocker").string());  // a file where the folder should be
  s.SetInt("Gold", 3);
  Testing::LogCapture log;
  EXPECT_FALSE(s.Save());
  EXPECT_TRUE(log.Contains("Save settings failure with exception"));
  EXPECT_TRUE(log.Contains((dir.path / "blocker").string())) << "the error names the file";
  // The failed save must not lose or roll back the value in memory.
  EXPECT_EQ(s.GetInt("Gold", 0), 3);
}

// The temporary file is made afresh, never through a link: a link, a file left by a crash or an
// empty folder in its place is removed; the link's target is never written.
TEST(SettingsFile, WhatStandsWhereTheTemporaryFileGoesIsRemovedNotFollowed) {
  namespace fs = std::filesystem;
  // Each case puts something under the temporary name before the first save; outside is the file
  // that must stay untouched.
  const struct {
    const char* what;
    void (*make)(const fs::path& tmp, const fs::path& outside);
  } cases[] = {
      {"link", [](const fs::path& tmp, const fs::path& outside) { fs::create_symlink(outside, tmp); }},
      {"dangling link", [](const fs::path& tmp, const fs::path& outside) { fs::create_symlink(outside / "x", tmp); }},
      {"stale file",
       [](const fs::path& tmp, const fs::path&) {
         WriteAll(tmp, {9, 9});
       }},
      {"empty folder", [](const fs::path& tmp, const fs::path&) { fs::create_directory(tmp); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Testing::TempDir dir;
    const fs::path outside = dir.path / "outside.txt";
    WriteAll(outside, {'k', 'e', 'e', 'p'});
    // The store gets a subfolder of its own, so outside.txt lies beyond the folder it writes to.
    fs::create_directories(dir.path / "save");
    c.make(dir.path / "save" / "FrameworkSetting.dat.tmp", outside);
    DefaultSettingHelper s((dir.path / "save").string());
    s.SetInt("Gold", 7);
    EXPECT_TRUE(s.Save());
    // Still the four bytes of "keep". The saved store with one setting takes 12 bytes, so writing
    // through the link would change the size.
    EXPECT_EQ(fs::file_size(outside), 4u);
    // Checked without following links: the settings file has to be a real file, not the planted
    // link under a new name.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir.path / "save" / "FrameworkSetting.dat")));
    // Going through symlink_status also finds a link whose target is missing, which a plain exists
    // would report as absent.
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir.path / "save" / "FrameworkSetting.dat.tmp")));
    DefaultSettingHelper again((dir.path / "save").string());
    ASSERT_TRUE(again.Load());
    EXPECT_EQ(again.GetInt("Gold", 0), 7);
  }
}

// A failing save says so once, naming the file and the reason, and again only after a save has
// succeeded in between.
TEST(SettingsFile, AFailingSaveIsLoggedOnceUntilASaveSucceeds) {
  namespace fs = std::filesystem;
  Testing::TempDir dir;
  const fs::path tmp = dir.path / "FrameworkSetting.dat.tmp";
  // A folder with something in it is not cleared away, unlike the empty one in the test above, so
  // the save cannot create its temporary file.
  fs::create_directories(tmp / "something");
  DefaultSettingHelper s(dir.str());
  Testing::LogCapture log;
  for (int gold = 1; gold <= 3; ++gold) {
    // The value changes in each round, so each Save really tries to write instead of skipping.
    s.SetInt("Gold", gold);
    EXPECT_FALSE(s.Save());
  }
  // Three failures, one message.
  ASSERT_EQ(log.Count(engine::LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains("'" + tmp.string() + "' is a folder in the way of the settings file"));
  fs::remove_all(tmp);
  s.SetInt("Gold", 4);
  // This success makes the next failure worth reporting again, which brings the total to 2.
  EXPECT_TRUE(s.Save());
  fs::create_directories(tmp / "something");
  s.SetInt("Gold", 5);
  EXPECT_FALSE(s.Save());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

TEST(PreferencesStore, TypedEntriesPersistAndNamesAreNotListed) {
  Testing::TempDir dir;
  {
    PreferencesSettingHelper p(dir.str());
    EXPECT_TRUE(p.Load());
    // This store cannot list its entries: the count is -1 and the list of names stays empty even
    // after three values are set.
    EXPECT_EQ(p.Count(), -1);
    p.SetBool("Music", true);
    p.SetFloat("Volume", 0.25f);
    p.SetString("Name", "x");
    EXPECT_TRUE(p.GetAllSettingNames().empty());
    ASSERT_TRUE(p.Save());
  }
  // No Load call is made here; the saved entries are available as soon as the store is built on
  // the same folder.
  PreferencesSettingHelper p(dir.str());
  EXPECT_TRUE(p.HasSetting("Music"));
  EXPECT_TRUE(p.GetBool("Music", false));
  EXPECT_EQ(p.GetInt("Music", 0), 1);  // booleans are integer entries
  EXPECT_EQ(p.GetFloat("Volume", 0), 0.25f);
  EXPECT_EQ(p.GetString("Name", ""), "x");
  EXPECT_EQ(p.GetInt("Absent", 9), 9);
  EXPECT_TRUE(p.RemoveSetting("Music"));
  EXPECT_FALSE(p.RemoveSetting("Music"));
}

// The defaults "new" and 1 differ from the values the test stores, so a default-built object is
// easy to recognise.
struct Profile {
  std::string mName = "new";
  int mLevel = 1;
  void VisitJson(VornJsonMembers& m) {
    m.Field("mName", mName);
    m.Field("mLevel", mLevel);
  }
};

TEST(SettingObjects, MissingOrUnreadableObjectsReadAsDefaults) {
  Testing::TempDir dir;
  DefaultSettingHelper s(dir.str());
  // Nothing is stored yet, so the result is a default-built Profile; the variant with a third
  // argument returns that object instead.
  EXPECT_EQ(VornSetting::GetObject<Profile>(s, "Profile").mName, "new");
  Profile given;
  given.mName = "given";
  EXPECT_EQ(VornSetting::GetObject<Profile>(s, "Profile", given).mName, "given");
  Profile p;
  p.mName = "ann";
  p.mLevel = 4;
  VornSetting::SetObject(s, "Profile", p);
  // The object is an ordinary string setting that holds JSON text.
  EXPECT_EQ(s.GetString("Profile", ""), R"({"mName":"ann","mLevel":4})");
  EXPECT_EQ(VornSetting::GetObject<Profile>(s, "Profile").mLevel, 4);
  s.SetString("Profile", "{broken");
  // Capturing starts after the reads of a missing object, so the two errors below are one for each
  // read of the broken text.
  Testing::LogCapture log;
  EXPECT_EQ(VornSetting::GetObject<Profile>(s, "Profile").mName, "new");
  EXPECT_EQ(VornSetting::GetObject<Profile>(s, "Profile", given).mName, "given");
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

// Runs against both helpers: true selects the JSON one and false the plain one, held through the
// same base pointer.
class DictionaryStoreTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    store_ = GetParam() ? std::make_unique<DefaultSettingJsonHelper>(dir_.str())
                        : std::make_unique<DefaultSettingHelper>(dir_.str());
    VornSetting::SetStore(store_.get());
    // Drops the table an earlier test may have left in memory, so that the next Instance() reads
    // from this store. It has to follow SetStore.
    VornDictionaryData::Reload();
  }
  // The global store pointer is cleared here because store_ is destroyed with the fixture right
  // afterwards.
  void TearDown() override {
    VornSetting::SetStore(nullptr);
    VornDictionaryData::Reload();
  }
  Testing::TempDir dir_;
  std::unique_ptr<DefaultSettingHelper> store_;
};

TEST_P(DictionaryStoreTest, PairsAreAddedOnceAndStored) {
  VornDictionaryData* d = VornDictionaryData::Instance();
  EXPECT_TRUE(d->list().empty());
  // Reading an absent key also adds it with the given default, which is why the next call returns
  // "a" and not "b".
  EXPECT_EQ(d->GetValue("k", "a"), "a");
  EXPECT_EQ(d->GetValue("k", "b"), "a");
  // Adds a pair in the same way, with the number stored as the text "0".
  EXPECT_EQ(d->GetLong("ShowInterstitial", 0), 0);
  d->SetValue("OffLineData", "2026-01-01");
  // Replaces the value in place: "k" stays first in the stored list below.
  d->SetValue("k", int64_t(1767225600000));
  // This lookup adds nothing, so "missing" does not appear in the stored text.
  EXPECT_EQ(d->GetDictionary("missing"), nullptr);
  // Both conversions keep the private list: the stored table is never empty.
  EXPECT_EQ(store_->GetString("VornDictionaryData", ""),
            R"({"mList":[{"mKey":"k","mValue":"1767225600000"},{"mKey":"ShowInterstitial","mValue":"0"},)"
            R"({"mKey":"OffLineData","mValue":"2026-01-01"}]})");
  ASSERT_TRUE(store_->Save());

  // The next run reads the pairs back from the file.
  DefaultSettingHelper next(dir_.str());
  ASSERT_TRUE(next.Load());
  VornSetting::SetStore(&next);
  // Without this the table in memory would answer and the file would not be tested.
  VornDictionaryData::Reload();
  VornDictionaryData* again = VornDictionaryData::Instance();
  ASSERT_EQ(again->list().size(), 3u);
  // The default 5 differs from the stored number, so the result has to come from the file.
  EXPECT_EQ(again->GetLong("k", 5), 1767225600000);
  EXPECT_EQ(again->GetValue("OffLineData", "x"), "2026-01-01");
}

INSTANTIATE_TEST_SUITE_P(BothConversions, DictionaryStoreTest, ::testing::Bool());

TEST(DictionaryStore, DamagedTableKeepsTheFirstOfRepeatedKeys) {
  Testing::TempDir dir;
  DefaultSettingHelper s(dir.str());
  s.SetString("VornDictionaryData",
              R"({"mList":[{"mKey":"a","mValue":"1"},{"mKey":"a","mValue":"2"},{"mKey":"n","mValue":"x9"}]})");
  VornSetting::SetStore(&s);
  VornDictionaryData::Reload();
  VornDictionaryData* d = VornDictionaryData::Instance();
  // Three entries are stored, but the second "a" is dropped when the table is read, so "1" wins
  // over "2".
  EXPECT_EQ(d->list().size(), 2u);
  EXPECT_EQ(d->GetValue("a", ""), "1");
  EXPECT_EQ(d->GetLong("n", 7), 7);  // not a decimal integer
  // The helper is local to this test, so the global pointer is reset before it goes out of scope,
  // and the table read from it is dropped as well.
  VornSetting::SetStore(nullptr);
  VornDictionaryData::Reload();
}

}  // namespace
}  // namespace Vorn

/*
 * Writes small table files into a temporary data root, loads them through the data table component
 * and checks the rows and the events that report each load. ReadData only asks for a load: the
 * next frame reads the file and queues an event, and the frame after that delivers it to the
 * fixture's handlers, which turn it into a line of text. The tests therefore look at rows after
 * one step and at outcomes after two. Text and byte files go through separate parse methods of the
 * same row type.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/app/DataTableComponent.h"
#include "engine/app/EventComponent.h"
#include "engine/app/LoadDataTableFailureEventArgs.h"
#include "engine/app/LoadDataTableSuccessEventArgs.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Text rows "<ignored>\t<id>\t<name>"; byte rows: one byte id, then the name's bytes.
struct TestRow : DataRowBase {
  int id = 0;
  std::string name;
  int Id() const override { return id; }
  // Returning false and throwing are both ways to reject a row. Without a first tab, a + 1 wraps
  // round to 0 and the second search finds nothing either, so the check below catches a row with
  // fewer than two tabs.
  bool ParseDataRow(const std::string& row, const std::any&) override {
    size_t a = row.find('\t');
    size_t b = row.find('\t', a + 1);
    if (a == std::string::npos || b == std::string::npos) return false;
    id = std::stoi(row.substr(a + 1, b - a - 1));  // throws on a bad number
    // Takes the rest of the row as it is, with quotes and further tabs left in.
    name = row.substr(b + 1);
    return true;
  }
  // The row is the window of length bytes from start, not the whole vector. A length of 1 is a row
  // with an id and an empty name; a length of 0 has no id byte to read and is refused.
  bool ParseDataRow(const std::vector<uint8_t>& bytes, int start, int length, const std::any&) override {
    if (length < 1) return false;
    id = bytes[static_cast<size_t>(start)];
    name.assign(bytes.begin() + start + 1, bytes.begin() + start + length);
    return true;
  }
};

class DataTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The registry is shared by the whole process, so its root is kept here and put back in
    // TearDown.
    oldRoot = AssetRegistry::Get().dataRoot();
    // The test name and process id keep tests that run at the same time out of each other's
    // directories.
    dir = fs::temp_directory_path() /
          ("appcomp_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
           std::to_string(::getpid()));
    fs::create_directories(dir / "DataTables");
    AssetRegistry::Get().SetDataRoot(dir.string());
    GameObject* fw = GameObject::Create("Framework");
    events = fw->AddComponent<EventComponent>();
    tables = fw->AddComponent<DataTableComponent>();
    // The handlers cast the user data to std::string, and any_cast throws on another type, so
    // every ReadData in these tests has to pass a std::string.
    events->Subscribe(LoadDataTableSuccessEventArgs::EventId(), this, "ok", [this](void*, const GameEventArgs& e) {
      auto& a = static_cast<const LoadDataTableSuccessEventArgs&>(e);
      outcomes.push_back("ok " + a.DataTableAssetName + " " + std::any_cast<std::string>(a.UserData));
    });
    events->Subscribe(LoadDataTableFailureEventArgs::EventId(), this, "fail", [this](void*, const GameEventArgs& e) {
      auto& a = static_cast<const LoadDataTableFailureEventArgs&>(e);
      outcomes.push_back("fail " + a.DataTableAssetName + " " + std::any_cast<std::string>(a.UserData));
      lastError = a.ErrorMessage;
    });
  }
  void TearDown() override {
    // Objects go first, while the fixture that the event handlers point to still exists and before
    // the root and the files are taken away.
    eng.DestroyAllObjects();
    AssetRegistry::Get().SetDataRoot(oldRoot);
    fs::remove_all(dir);
  }
  void Write(const std::string& rel, const std::string& content) {
    // Binary mode keeps the line ends and raw bytes as given. The temporary stream closes at the
    // end of the statement, so the file is complete before a load asks for it.
    std::ofstream(dir / rel, std::ios::binary) << content;
  }
  static std::string Asset(const std::string& rel) { return std::string(AssetRegistry::kRootPrefix) + rel; }

  Engine eng;
  EventComponent* events = nullptr;
  DataTableComponent* tables = nullptr;
  std::string oldRoot;
  fs::path dir;
  std::vector<std::string> outcomes;
  std::string lastError;
};

TEST_F(DataTableTest, TextAndByteTablesCompleteInTheNextFrameInFileOrder) {
  // Mixes CRLF, LF and a lone CR as line ends, adds comment lines and an empty line, and leaves
  // the last row without a line end. Three rows remain, and the quotes round Fig are part of its
  // name.
  Write("DataTables/Fruit.txt", "#\tId\tName\r\n\n\t3\tPear\n#comment\n\t1\tApple\r\t2\t\"Fig\"");
  // Each row starts with its length, which counts the id byte: 5 is the id 7 and the four letters
  // of Plum, 3 is the id 9 and Ki.
  std::string bytes = {'\x05', '\x07', 'P', 'l', 'u', 'm', '\x03', '\x09', 'K', 'i'};
  Write("DataTables/Fruit.bytes", bytes);
  auto* text = tables->CreateDataTable<TestRow>();
  // The name sets this table apart from the unnamed one of the same row type.
  auto* bin = tables->CreateDataTable<TestRow>("Bin");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(tables->CreateDataTable<TestRow>(), nullptr);  // exists already
  tables->ReadData(text, Asset("DataTables/Fruit.txt"), 100, std::string("t"));
  tables->ReadData(bin, Asset("DataTables/Fruit.bytes"), 100, std::string("b"));
  EXPECT_EQ(text->Count(), 0);
  eng.Step();  // read in this frame, events queued
  ASSERT_EQ(text->Count(), 3);
  std::vector<std::string> names;
  for (TestRow* r : text->GetAllDataRows()) names.push_back(r->name);
  EXPECT_EQ(names, (std::vector<std::string>{"Pear", "Apple", "\"Fig\""}));
  EXPECT_EQ(text->GetDataRow(1)->name, "Apple");
  EXPECT_EQ(text->GetDataRow(99), nullptr);
  EXPECT_EQ(text->GetDataRows([](const TestRow& r) { return r.id > 1; }).size(), 2u);
  ASSERT_EQ(bin->Count(), 2);
  EXPECT_EQ(bin->GetDataRow(7)->name, "Plum");
  EXPECT_EQ(bin->GetDataRow(9)->name, "Ki");
  EXPECT_EQ(tables->GetDataTable<TestRow>("Bin"), bin);
  eng.Step();
  EXPECT_EQ(outcomes, (std::vector<std::string>{"ok " + Asset("DataTables/Fruit.txt") + " t",
                                                "ok " + Asset("DataTables/Fruit.bytes") + " b"}));
}

TEST_F(DataTableTest, RowLengthsAtTheEdgesOfTheSevenBitGroupsRead) {
  // Row lengths 1, 127, 128, 16383 and 16384 with their prefixes written out: id byte, then the name.
  const struct {
    // Each prefix byte carries seven bits, lowest group first, and its top bit says that another
    // byte follows. 0x80 0x01 is 0 + 1 * 128 = 128, and 0xFF 0x7F is 127 + 127 * 128 = 16383.
    size_t length;
    std::string prefix;
  } rows[] = {{1, "\x01"},
              {127, "\x7F"},
              {128, std::string("\x80\x01", 2)},
              {16383, "\xFF\x7F"},
              {16384, std::string("\x80\x80\x01", 3)}};
  std::string bytes;
  int id = 1;
  // The id byte is part of the row length, so the name gets one byte less; the row of length 1 has
  // an empty name.
  for (const auto& r : rows) bytes += r.prefix + char(id++) + std::string(r.length - 1, 'n');
  Write("DataTables/Edges.bytes", bytes);
  auto* t = tables->CreateDataTable<TestRow>("Edges");
  tables->ReadData(t, Asset("DataTables/Edges.bytes"), 0, std::string("e"));
  eng.Step();
  ASSERT_EQ(t->Count(), 5) << lastError;
  for (int k = 0; k < 5; ++k) EXPECT_EQ(t->GetDataRow(k + 1)->name.size(), rows[k].length - 1);
}

TEST_F(DataTableTest, BadInputFailsTheLoadWithTheUserDataAndAddsNoRows) {
  struct Case {
    const char* file;
    std::string content;  // empty: no file
  };
  const Case cases[] = {
      {"DataTables/Missing.txt", ""},
      {"DataTables/BadCell.txt", "\t1\tA\n\tx\tB\n"},
      {"DataTables/Dup.txt", "\t1\tA\n\t1\tB\n"},
      {"DataTables/Short.bytes", std::string("\x09\x01", 2)},                  // row longer than the file
      {"DataTables/BadLength.bytes", std::string("\xff\xff\xff\xff\xff", 5)},  // fifth byte still continues
  };
  int n = 0;
  for (const Case& c : cases) {
    if (!c.content.empty()) Write(c.file, c.content);
    auto* t = tables->CreateDataTable<TestRow>("T" + std::to_string(n++));
    tables->ReadData(t, Asset(c.file), 0, std::string(c.file));
  }
  // The first frame tries all five loads and the second delivers their failure events, in the
  // order asked.
  eng.StepFrames(2);
  ASSERT_EQ(outcomes.size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(outcomes[i], "fail " + Asset(cases[i].file) + " " + cases[i].file);
    // BadCell and Dup each begin with a good row, so a count of 0 shows that a failed load keeps
    // nothing of what it had already parsed.
    EXPECT_EQ(tables->GetDataTable<TestRow>("T" + std::to_string(i))->Count(), 0);
  }
  EXPECT_FALSE(lastError.empty());
}

}  // namespace

// Every general row class read from a text row and from the binary form of that row.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "shell/datatable/DataRowCodec.h"
#include "shell/datatable/DataRowRegistry.h"
#include "shell/datatable/VornGameInfo.h"
#include "shell/datatable/VornSoundInfo.h"
#include "shell/datatable/VornUIFormInfo.h"

using namespace Vorn::Main;

namespace {

// Checks the general row classes by comparing printed rows with expected strings. Each case names
// a table, the registry turns that name into a row type, and the type creates a row and exposes
// the columns that parse and dump it. The text row is parsed first, then written out as bytes and
// read back, and both results must equal one literal. Further tests feed the binary reader bytes
// assembled by hand, and cover empty list cells and the numbered column groups of one table.
struct RowCase {
  const char* table;
  // Begins with a tab, so cell 0 is empty and the id sits in cell 1. Cells a table does not read,
  // such as "skipped" in the AIinfo row, are absent from the dump.
  std::string text;
  // Compared character for character with DumpRow, so field order, quoting and number formatting
  // all matter.
  std::string dump;
};

// One row per general table, with quoted cells, spaced numbers, mixed separators and empty
// list cells where the table allows them.
const std::vector<RowCase>& GeneralRows() {
  // Static, so the returned reference stays valid after the call and the rows are built once. In
  // the Shop row "4,5," ends in an empty piece and reads as [4,5,0], while the commas in
  // "4,990,000" are group separators of a single number.
  static const std::vector<RowCase> rows = {
      {"AchievementInfo",
       "\t\"29\"\t13\t1\t29\t\"Achievement/Name29\"\tAchievement/Text29\t1,2|3\t 2 \t1,,10\t10\t50\t2\t0",
       "Id=29 Game=13 Index=1 Achievement=29 Name=\"Achievement/Name29\" Text=\"Achievement/Text29\" Model=[1,2,3] "
       "Difficulty=2 Times=[1,0,10] Value=10 Reward=50 Type=2 Gain=0"},
      {"AIinfo", "\t2\tArcheryMaster\tskipped\t1\t\t0\t1,0,0",
       "Id=2 Name=\"ArcheryMaster\" AI1P=[1] AI2P=[0] AI3P=[0] Default=[1,0,0]"},
      {"DailyTaskInfo", "\t73\t13\t1\tDailyTask/Name73\tDailyTask/Text73\t1|2|3|4|5\t1\t2\t-1\t20",
       "Id=73 Game=13 Mission=1 Name=\"DailyTask/Name73\" Text=\"DailyTask/Text73\" Model=[1,2,3,4,5] Difficulty=1 "
       "Times=2 Value=-1 Reward=20"},
      {"EntityInfo", "\t4\tscore pop\tEffect/ScorePop", "Id=4 AssetName=\"Effect/ScorePop\""},
      {"GameInfo", "\t8\tSpotItDifference\tdesc\tIcon8\t76\t0\t78\t77\t76\t0\t3\t6\t0\tTRUE\t2\t2,3,4",
       "Id=8 Name=\"SpotItDifference\" Icon=\"Icon8\" Index1P=76 Index2P=0 Index3P=78 Index4P=77 Index2V2=76 "
       "IndexWifi=0 "
       "Type1=3 Type2=6 Type3=0 NEW=True ColorIndex=2 Difficulty=[2,3,4]"},
      {"GamePackageInfo", "\t1502\tpack\t15\t2\t2\tfalse\t0\tPackage/Equip15\tPackage/Name1502",
       "Id=1502 GameID=15 PackageID=2 Index=2 IsDefault=False GoldPrice=0 EquipText=\"Package/Equip15\" "
       "PackageText=\"Package/Name1502\""},
      {"GradeInfo", "\t6\tGrade/Name6\tdesc\t2147483647\t", "Id=6 Name=\"Grade/Name6\" Gamenem=2147483647 Icon=\"\""},
      {"SceneInfo", "\t1\tmain\tMain\t100", "Id=1 AssetName=\"Main\" BackgroundMusicId=100"},
      {"Shop",
       "\t2\t2\tbundle\tdesc\t0\t1\tShopOfferItem\tshop_bundle\tShop/Desc2\t1,1|2\t4,5,\t$4.99\tUSD\t\"4,990,000\"",
       "Id=2 PayId=2 SKUID=\"bundle\" RepeatedPurchases=0 ShopType=1 ShopTemplate=\"ShopOfferItem\" "
       "ShopIcon=\"shop_bundle\" "
       "ShopText=\"Shop/Desc2\" RewardType=[1,1,2] RewardNum=[4,5,0] LocalPrice=\"$4.99\" LocalPriceUnit=\"USD\" "
       "PriceAmountMicros=4990000"},
      {"Sortinfo", "\t1\trules\t200\t20\t5\t3\t30\t-1\t2\t1\t95",
       "Id=1 MaxIndex=200 FirstAdd=20 GameAdd=5 ContinueAdd=3 MinMinus=30 Minus=-1 SameAdd=2 TypeAdd=1 Hot=95"},
      {"SoundInfo", "\t38\tMachineGun\tSound/machinegun\t0.8\t2\t10\tTrue",
       "Id=38 AssetName=\"Sound/machinegun\" Volume=0.8 Type=2 Priority=10 Loop=True"},
      {"Typeinfo", "\t4\tStrategy\tType/Name4\t3|11,15", "Id=4 Language=\"Type/Name4\" Game=[3,11,15]"},
      {"UIFormInfo",
       "\t315002\tZombieSurvivalReviveView\tModules\tZombieSurvival\tZombieSurvivalReviveView\tSecond\tFalse\ttrue",
       "Id=315002 RootName=\"Modules\" ModuleName=\"ZombieSurvival\" AssetName=\"ZombieSurvivalReviveView\" "
       "UIGroupName=\"Second\" AllowMultiInstance=False PauseCoveredUIForm=True"},
  };
  return rows;
}

// Returns the bare word "fail" on a refused row, so a test can compare against it exactly; the
// reason goes to error only when the caller passes one.
std::string TextDump(const DataRowType& type, const std::string& text, std::string* error = nullptr) {
  auto row = type.create();
  // The columns are reached through the row, so row has to stay in scope until the dump is made.
  DataRowColumns& columns = type.columns(*row);
  if (!columns.ParseTextRow(text)) {
    if (error) *error = columns.parseError();
    return "fail";
  }
  return columns.DumpRow();
}

std::string BinaryDump(const DataRowType& type, const std::vector<uint8_t>& bytes) {
  auto row = type.create();
  DataRowColumns& columns = type.columns(*row);
  // Here the reason is part of the result, so a mismatch prints why the bytes were refused.
  if (!columns.ParseBinaryRow(bytes.data(), bytes.size())) return "fail: " + columns.parseError();
  return columns.DumpRow();
}

// Appends a text as its byte count followed by the bytes, with no terminator: "Third" becomes 05
// and five letters, an empty text a single 00.
void PutText(std::vector<uint8_t>& out, const std::string& text) {
  DataRowCodec::Write7BitEncodedInt(out, int32_t(text.size()));
  out.insert(out.end(), text.begin(), text.end());
}

}  // namespace

TEST(GeneralRows, TextAndBinaryFormsReadTheSame) {
  for (const RowCase& c : GeneralRows()) {
    SCOPED_TRACE(c.table);
    const DataRowType* type = DataRowRegistry::FindByTableName(c.table);
    ASSERT_NE(type, nullptr);
    std::string error;
    EXPECT_EQ(TextDump(*type, c.text, &error), c.dump) << error;

    auto row = type->create();
    DataRowColumns& columns = type->columns(*row);
    // Parsed again because TextDump returns only a string and the binary writer needs a filled
    // row.
    ASSERT_TRUE(columns.ParseTextRow(c.text));
    EXPECT_EQ(BinaryDump(*type, columns.WriteBinaryRow()), c.dump);
  }
}

// Binary rows laid out by hand, so the reader is checked against the format and not only
// against the writer.
TEST(GeneralRows, BinaryLayoutByHand) {
  std::vector<uint8_t> sound;
  // 300 needs two bytes: its low seven bits, 44, with the continuation bit give AC, and the
  // remaining 2 gives 02.
  DataRowCodec::Write7BitEncodedInt(sound, 300);
  PutText(sound, "Sound/click");
  float volume = 0.7f;
  uint32_t bits;
  std::memcpy(&bits, &volume, 4);
  // Shifting puts the lowest byte first whatever the byte order of the host; 0.7f is stored as 33
  // 33 33 3F.
  for (int i = 0; i < 4; ++i) sound.push_back(uint8_t(bits >> (8 * i)));
  DataRowCodec::Write7BitEncodedInt(sound, 2);
  // Negative numbers are encoded as unsigned 32-bit values, so -1 takes five bytes.
  DataRowCodec::Write7BitEncodedInt(sound, -1);
  sound.push_back(7);  // any non-zero byte is true
  VornSoundInfo info;
  ASSERT_TRUE(info.ParseBinaryRow(sound.data(), sound.size())) << info.parseError();
  EXPECT_EQ(info.Id(), 300);
  EXPECT_EQ(info.AssetName, "Sound/click");
  // Exact equality is right here, since the reader gets the same bits and no decimal text is
  // converted.
  EXPECT_EQ(info.Volume, 0.7f);
  EXPECT_EQ(info.Priority, -1);
  EXPECT_TRUE(info.Loop);

  std::vector<uint8_t> form;
  DataRowCodec::Write7BitEncodedInt(form, 1011);
  // The two empty texts are the root and module names; they still take a byte each, which keeps
  // the later fields in place.
  for (const char* text : {"", "", "MessageView", "Third"}) PutText(form, text);
  form.push_back(0);
  form.push_back(1);
  VornUIFormInfo row;
  // The start and length arguments cover the whole buffer.
  ASSERT_TRUE(row.ParseDataRow(form, 0, int(form.size()), {})) << row.parseError();
  EXPECT_EQ(row.Id(), 1011);
  EXPECT_EQ(row.UIGroupName(), "Third");
  EXPECT_FALSE(row.AllowMultiInstance());
  EXPECT_TRUE(row.PauseCoveredUIForm());
}

// An empty cell still counts as one empty piece. AIinfo therefore yields a list holding one 0, not
// a list without elements, while Typeinfo refuses the row.
TEST(GeneralRows, EmptyListRules) {
  const DataRowType& ai = *DataRowRegistry::FindByTableName("AIinfo");
  const DataRowType& type = *DataRowRegistry::FindByTableName("Typeinfo");
  // AIinfo skips empties in the text form; Typeinfo parses every piece
  EXPECT_EQ(TextDump(ai, "\t1\tR\t\t\t\t\t"), "Id=1 Name=\"R\" AI1P=[0] AI2P=[0] AI3P=[0] Default=[0]");
  EXPECT_EQ(TextDump(type, "\t1\tShooting\tType/Name1\t"), "fail");
  EXPECT_EQ(TextDump(type, "\t1\tShooting\tType/Name1\t1,,2"), "fail");
}

TEST(GeneralRows, GameInfoKeyedGroups) {
  VornGameInfo row;
  ASSERT_TRUE(row.ParseTextRow("\t6\tMemoryCards\tdesc\tIcon6\t82\t0\t84\t83\t0\t0\t3\t0\t0\tFalse\t0\t1,2,3"));
  EXPECT_EQ(row.Difficulty.size(), 3u);
  // The only column of this group is Index2V2, so the count is 1 and its id is 2, the number that
  // ends the column name.
  EXPECT_EQ(row.Index2VCount(), 1);
  EXPECT_EQ(row.GetIndex2V(2), 0);
  EXPECT_EQ(row.TypeCount(), 3);
  // GetType takes the id from the column name, 1 to 3, and GetTypeAt a position from 0 to 2, so
  // position 2 is Type3.
  EXPECT_EQ(row.GetType(1), 3);
  EXPECT_EQ(row.GetTypeAt(2), 0);
  std::string error;
  EXPECT_FALSE(row.GetType(4, &error));
  EXPECT_EQ(error, "GetType with invalid id '4'.");
  EXPECT_FALSE(row.GetTypeAt(3, &error));
  EXPECT_EQ(error, "GetTypeAt with invalid index '3'.");
  // Id 1 is refused although the group has one entry, because ids are not positions.
  EXPECT_FALSE(row.GetIndex2V(1, &error));
  EXPECT_EQ(error, "GetIndex2V with invalid id '1'.");
  EXPECT_FALSE(row.GetIndex2VAt(-1, &error));
  EXPECT_EQ(error, "GetIndex2VAt with invalid index '-1'.");
}

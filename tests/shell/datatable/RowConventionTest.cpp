// The row-reading convention shared by every table: cells, values, lists, lines, the binary
// encodings and the table-name rules.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "shell/datatable/BinaryRowWriter.h"
#include "shell/datatable/DataRowCodec.h"
#include "shell/datatable/DataTableExtension.h"
#include "shell/datatable/DataTableReader.h"
#include "shell/datatable/TextRowFields.h"
#include "shell/datatable/VornAIinfo.h"
#include "shell/datatable/VornTypeinfo.h"

using namespace Vorn::Main;

namespace {

enum class Kind { Int, Real, Double, Flag, Text, ListSkip, ListEvery, FloatListSkip };

// Reads `cell` as the only data cell (text cell 1) of a row and prints the value, or "fail".
std::string ReadCell(Kind kind, const std::string& cell) {
  TextRowFields fields("\t" + cell);
  std::string out;
  switch (kind) {
    case Kind::Int: {
      int32_t v = 0;
      fields.Int(1, "c", v);
      out = std::to_string(v);
      break;
    }
    case Kind::Real: {
      float v = 0;
      fields.Real(1, "c", v);
      out = DataRowCodec::RealText(v);
      break;
    }
    case Kind::Double: {
      double v = 0;
      fields.Double(1, "c", v);
      out = DataRowCodec::DoubleText(v);
      break;
    }
    case Kind::Flag: {
      bool v = false;
      fields.Flag(1, "c", v);
      out = v ? "True" : "False";
      break;
    }
    case Kind::Text: {
      std::string v;
      fields.Text(1, "c", v);
      out = "[" + v + "]";
      break;
    }
    case Kind::ListSkip:
    case Kind::ListEvery: {
      std::vector<int32_t> v;
      fields.IntList(1, "c", v, kind == Kind::ListSkip ? ListPieces::SkipEmpty : ListPieces::ParseEvery);
      out = DataRowCodec::JoinIntList(v);
      break;
    }
    case Kind::FloatListSkip: {
      std::vector<float> v;
      fields.FloatList(1, "c", v, ListPieces::SkipEmpty);
      out = DataRowCodec::JoinFloatList(v);
      break;
    }
  }
  return fields.ok() ? out : "fail";
}

std::vector<uint8_t> SevenBit(int32_t value) {
  std::vector<uint8_t> out;
  DataRowCodec::Write7BitEncodedInt(out, value);
  return out;
}

}  // namespace

TEST(RowConvention, CellValues) {
  struct Case {
    Kind kind;
    std::string cell;
    std::string expected;
  };
  const std::vector<Case> cases = {
      // quotes are trimmed from both ends, spaces stay for texts and are allowed around numbers
      {Kind::Text, "\"Title\"", "[Title]"},
      {Kind::Text, "\"\"a\"b\"\"", "[a\"b]"},
      {Kind::Text, " 5 ", "[ 5 ]"},
      {Kind::Text, "", "[]"},
      {Kind::Int, " 5 ", "5"},
      {Kind::Int, "\"-12\"", "-12"},
      {Kind::Int, "+7", "7"},
      {Kind::Int, "2147483647", "2147483647"},
      {Kind::Int, "-2147483648", "-2147483648"},
      {Kind::Int, "2147483648", "fail"},
      {Kind::Int, "1,000", "fail"},
      {Kind::Int, "5.0", "fail"},
      {Kind::Int, "", "fail"},
      {Kind::Int, "x", "fail"},
      // reals: "." decimal point, "," group separators, leading or trailing sign, no exponent
      {Kind::Real, "4,990,000", "4990000"},
      {Kind::Real, " 1,000.5 ", "1000.5"},
      {Kind::Real, "-0.25", "-0.25"},
      {Kind::Real, "0.25-", "-0.25"},
      {Kind::Real, ".5", "0.5"},
      {Kind::Real, "1e3", "fail"},
      {Kind::Real, ",5", "fail"},
      {Kind::Real, "1.2.3", "fail"},
      {Kind::Real, "", "fail"},
      {Kind::Double, "100,000.5", "100000.5"},
      {Kind::Double, "0.1", "0.1"},
      {Kind::Flag, "True", "True"},
      {Kind::Flag, " fALSE ", "False"},
      {Kind::Flag, "1", "fail"},
      // lists cut at ',' and '|'; empty pieces are 0 or an error depending on the table
      {Kind::ListSkip, "1,2|3", "1,2,3"},
      {Kind::ListEvery, "1,2|3", "1,2,3"},
      {Kind::ListSkip, "1,,3", "1,0,3"},
      {Kind::ListEvery, "1,,3", "fail"},
      {Kind::ListSkip, "", "0"},
      {Kind::ListEvery, "", "fail"},
      {Kind::ListSkip, "3|1,2", "3,1,2"},
      {Kind::ListSkip, " 4 , -5 ", "4,-5"},
      {Kind::ListSkip, "1,x", "fail"},
      {Kind::FloatListSkip, "0.5,,2", "0.5,0,2"},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadCell(c.kind, c.cell), c.expected) << "cell '" << c.cell << "'";
}

TEST(RowConvention, TextLinesAndCells) {
  const std::string text =
      "\xEF\xBB\xBF#\tId\tName\r\n"  // byte-order mark, header comment
      "\t1\tA\r\n"                   // CR LF
      "\r\n"                         // empty line
      "\t2\tB\n"                     // LF
      "#\t9\tcomment\r"              // comment, CR
      "\t3\tC\r"
      "\t4\tD";  // last line without an end
  std::vector<std::string_view> rows = DataRowCodec::SplitTextRows(text);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0], "\t1\tA");
  EXPECT_EQ(rows[1], "\t2\tB");
  EXPECT_EQ(rows[2], "\t3\tC");
  EXPECT_EQ(rows[3], "\t4\tD");

  // empty cells keep their places; a short row fails naming the column
  EXPECT_EQ(DataRowCodec::SplitCells("\t1\t\t\"x\"\t").size(), 5u);
  VornTypeinfo row;
  EXPECT_FALSE(row.ParseTextRow("\t1\tdesc\tType/Name1"));
  EXPECT_NE(row.parseError().find("Game"), std::string::npos) << row.parseError();
}

TEST(RowConvention, SevenBitIntegers) {
  EXPECT_EQ(SevenBit(300), (std::vector<uint8_t>{0xAC, 0x02}));
  EXPECT_EQ(SevenBit(-1), (std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF, 0x0F}));
  EXPECT_EQ(SevenBit(0), (std::vector<uint8_t>{0x00}));
  // the edges of one, two and three groups
  EXPECT_EQ(SevenBit(127), (std::vector<uint8_t>{0x7F}));
  EXPECT_EQ(SevenBit(128), (std::vector<uint8_t>{0x80, 0x01}));
  EXPECT_EQ(SevenBit(16383), (std::vector<uint8_t>{0xFF, 0x7F}));
  EXPECT_EQ(SevenBit(16384), (std::vector<uint8_t>{0x80, 0x80, 0x01}));
  for (int32_t v : {0, 1, 127, 128, 300, 16383, 16384, -1, -300, 2147483647, int32_t(-2147483647 - 1)}) {
    std::vector<uint8_t> bytes = SevenBit(v);
    size_t pos = 0;
    EXPECT_EQ(DataRowCodec::Read7BitEncodedInt(bytes.data(), bytes.size(), pos), v);
    EXPECT_EQ(pos, bytes.size());
  }
  // a fifth byte that still announces another one, and data that ends inside the number
  const uint8_t tooLong[] = {0xFF, 0xFF, 0xFF, 0xFF, 0x8F, 0x00};
  const uint8_t cut[] = {0xAC};
  size_t pos = 0;
  EXPECT_FALSE(DataRowCodec::Read7BitEncodedInt(tooLong, sizeof tooLong, pos));
  pos = 0;
  EXPECT_FALSE(DataRowCodec::Read7BitEncodedInt(cut, sizeof cut, pos));
}

TEST(RowConvention, BinaryRows) {
  const DataRowType& type = *DataRowRegistry::FindByTableName("AIinfo");
  VornAIinfo source;
  ASSERT_TRUE(source.ParseTextRow("\t7\tWhackAMole\tdesc\t1,2,3\t0,1\t\t1,1,1"));
  std::vector<uint8_t> row = source.WriteBinaryRow();

  // extra bytes after the last field are ignored, and the next row starts after the stated length
  std::vector<uint8_t> padded = row;
  padded.push_back(0x55);
  padded.push_back(0x66);
  std::vector<uint8_t> table;
  DataRowCodec::Write7BitEncodedInt(table, int32_t(padded.size()));
  table.insert(table.end(), padded.begin(), padded.end());
  BinaryRowWriter second;
  VornAIinfo other;
  ASSERT_TRUE(other.ParseTextRow("\t8\tSpot\tdesc\t1\t2\t3\t4,5,6"));
  other.Columns(second);
  second.AppendRowTo(table);
  DataTableReader::Rows rows;
  std::string error;
  ASSERT_TRUE(DataTableReader::ReadBinary(type, table.data(), table.size(), rows, &error)) << error;
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(static_cast<VornAIinfo&>(*rows[0]).DumpRow(), source.DumpRow());
  EXPECT_EQ(rows[1]->Id(), 8);

  // a row that ends before its last field, a row length past the end of the data
  VornAIinfo cutRow;
  EXPECT_FALSE(cutRow.ParseBinaryRow(row.data(), row.size() - 1));
  std::vector<uint8_t> overlong = {0x05, 0x01, 0x02};
  EXPECT_FALSE(DataTableReader::ReadBinary(type, overlong.data(), overlong.size(), rows, &error));
  // the binary form parses every list piece: an empty list text fails
  std::vector<uint8_t> emptyList = {0x07, 0x00, 0x00, 0x00, 0x00, 0x00};
  VornAIinfo empties;
  EXPECT_FALSE(empties.ParseBinaryRow(emptyList.data(), emptyList.size()));
  EXPECT_NE(empties.parseError().find("AI1P"), std::string::npos) << empties.parseError();
  // a row read from inside a larger buffer; out-of-range (start, length) arguments are refused
  std::vector<uint8_t> buffer = {9, 9, 9};
  buffer.insert(buffer.end(), row.begin(), row.end());
  VornAIinfo ranged;
  EXPECT_TRUE(ranged.ParseDataRow(buffer, 3, int(row.size()), {}));
  EXPECT_EQ(ranged.DumpRow(), source.DumpRow());
  EXPECT_FALSE(ranged.ParseDataRow(buffer, -1, 4, {}));
  EXPECT_FALSE(ranged.ParseDataRow(buffer, 4, int(row.size()), {}));
}

TEST(RowConvention, DuplicateIdsFailTheTable) {
  const DataRowType& type = *DataRowRegistry::FindByTableName("EntityInfo");
  DataTableReader::Rows rows;
  std::string error;
  EXPECT_FALSE(DataTableReader::ReadText(type, "\t1\ta\tA\n\t2\tb\tB\n\t1\tc\tC\n", rows, &error));
  EXPECT_NE(error.find("row 3"), std::string::npos) << error;
}

TEST(RowConvention, TableNames) {
  struct Case {
    std::optional<std::string> name;
    std::string rowClass;  // empty when refused
    std::optional<std::string> tableName;
    std::string warning;
  };
  const std::vector<Case> cases = {
      {"GameInfo", "Vorn.Main.VornGameInfo", std::nullopt, ""},
      {"GameInfo_Extra", "Vorn.Main.VornGameInfo", "Extra", ""},
      {"A_B_C", "", std::nullopt, "Data table name is invalid."},
      {"", "", std::nullopt, "Data table name is invalid."},
      {std::nullopt, "", std::nullopt, "Data table name is invalid."},
      {"Unknown", "", std::nullopt, "Can not get data row type with class name 'Vorn.Main.VornUnknown'."},
  };
  for (const Case& c : cases) {
    std::string warning;
    auto target = DataTableExtension::ResolveDataTable(c.name ? &*c.name : nullptr, warning);
    EXPECT_EQ(warning, c.warning) << c.name.value_or("(none)");
    if (c.rowClass.empty()) {
      EXPECT_FALSE(target);
    } else {
      ASSERT_TRUE(target);
      EXPECT_EQ(target->rowType->fullName, c.rowClass);
      EXPECT_EQ(target->tableName, c.tableName);
    }
  }
}

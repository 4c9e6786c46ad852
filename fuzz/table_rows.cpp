// Feeds the text-row and binary-row readers of a few tables, one row at a time and as whole
// table assets. The first byte picks the table and the form; the rest is the input.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "shell/datatable/DataRowRegistry.h"
#include "shell/datatable/DataTableReader.h"

using namespace Vorn::Main;

namespace {

// Tables with every column type: lists of both rules, reals, doubles, flags, texts, text lists.
const char* const kTables[] = {"GameInfo",
                               "AIinfo",
                               "Shop",
                               "SoundInfo",
                               "Typeinfo",
                               "ZombieBossSkillInfo",
                               "LocalMissionInfo",
                               "LocalWithdrawalInfo",
                               "LocalPiggyBankInfo",
                               "UIFormInfo"};
constexpr size_t kTableCount = sizeof kTables / sizeof kTables[0];

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const DataRowType* type = DataRowRegistry::FindByTableName(kTables[data[0] % kTableCount]);
  const int mode = (data[0] / kTableCount) % 4;
  const uint8_t* input = data + 1;
  const size_t length = size - 1;
  std::string_view text(reinterpret_cast<const char*>(input), length);

  auto row = type->create();
  DataRowColumns& columns = type->columns(*row);
  DataTableReader::Rows rows;
  switch (mode) {
    case 0:  // one text row; a row that parses must read back the same from its binary form
      if (columns.ParseTextRow(text)) {
        std::string dump = columns.DumpRow();
        std::vector<uint8_t> bytes = columns.WriteBinaryRow();
        auto again = type->create();
        DataRowColumns& second = type->columns(*again);
        if (!second.ParseBinaryRow(bytes.data(), bytes.size()) || second.DumpRow() != dump) __builtin_trap();
      }
      break;
    case 1:  // one binary row
      if (columns.ParseBinaryRow(input, length)) (void)columns.DumpRow();
      break;
    case 2:  // a whole text asset
      DataTableReader::ReadText(*type, text, rows);
      break;
    default:  // a whole binary asset
      DataTableReader::ReadBinary(*type, input, length, rows);
      break;
  }
  return 0;
}

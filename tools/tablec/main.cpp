// tablec: writes the binary form of data tables from their text form.
//
//   tablec <text dir> <binary dir> [table name ...]
//
// Reads "<text dir>/<name>.txt" and writes "<binary dir>/<name>.bytes" for every named table,
// or for all 28 when none is named. Every row is read by its row class first, so a table the
// game would refuse fails the build here, with the table, the row and the cell in the message.
// Each output is written to a temporary file and renamed over the old one.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "shell/datatable/DataRowRegistry.h"
#include "shell/datatable/DataTableConverter.h"

namespace fs = std::filesystem;
using Vorn::Main::DataRowRegistry;
using Vorn::Main::DataRowType;
using Vorn::Main::DataTableConverter;

namespace {

bool ReadFile(const fs::path& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

bool WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
  fs::path temp = path;
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) return false;
  }
  std::error_code ec;
  fs::rename(temp, path, ec);
  return !ec;
}

bool Convert(const DataRowType& type, const fs::path& textDir, const fs::path& binaryDir) {
  fs::path source = textDir / (type.tableName + ".txt");
  std::string text;
  if (!ReadFile(source, text)) {
    std::cerr << "tablec: cannot read " << source.string() << "\n";
    return false;
  }
  std::vector<uint8_t> bytes;
  std::string error;
  if (!DataTableConverter::TextToBinary(type, text, bytes, &error)) {
    std::cerr << "tablec: " << source.string() << ": " << error << "\n";
    return false;
  }
  fs::path target = binaryDir / (type.tableName + ".bytes");
  if (!WriteFile(target, bytes)) {
    std::cerr << "tablec: cannot write " << target.string() << "\n";
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: tablec <text dir> <binary dir> [table name ...]\n";
    return 2;
  }
  fs::path textDir = argv[1];
  fs::path binaryDir = argv[2];
  std::error_code ec;
  fs::create_directories(binaryDir, ec);
  if (ec) {
    std::cerr << "tablec: cannot create " << binaryDir.string() << "\n";
    return 1;
  }
  std::vector<const DataRowType*> types;
  if (argc == 3) {
    for (const DataRowType& type : DataRowRegistry::All()) types.push_back(&type);
  } else {
    for (int i = 3; i < argc; ++i) {
      const DataRowType* type = DataRowRegistry::FindByTableName(argv[i]);
      if (!type) {
        std::cerr << "tablec: no row class for the table '" << argv[i] << "'\n";
        return 1;
      }
      types.push_back(type);
    }
  }
  bool ok = true;
  for (const DataRowType* type : types) ok = Convert(*type, textDir, binaryDir) && ok;
  return ok ? 0 : 1;
}

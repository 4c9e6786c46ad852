#pragma once
// Rows of a row class read from table text (header lines start with '#'), for tests that hand
// rows to DataTableRows.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace Vorn::Main {

template <class Row> std::vector<std::unique_ptr<Row>> ReadRows(const std::string& text) {
  std::vector<std::unique_ptr<Row>> rows;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    auto row = std::make_unique<Row>();
    EXPECT_TRUE(row->ParseDataRow(line, {})) << line;
    rows.push_back(std::move(row));
  }
  return rows;
}

template <class Row> std::vector<Row*> Pointers(const std::vector<std::unique_ptr<Row>>& rows) {
  std::vector<Row*> out;
  for (auto& r : rows) out.push_back(r.get());
  return out;
}

}  // namespace Vorn::Main

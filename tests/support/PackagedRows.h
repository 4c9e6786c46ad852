#pragma once
// Table rows for matches run without the data-table component (tests and benchmarks): the rows of
// a table's text form, either the packaged file data/DataTables/Txt/<name>.txt or text a test
// writes, become what DataTableRows<Row> hands out until ClearRows<Row>().
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "shell/DataTableRows.h"

namespace Vorn::Main {

// Rows of table text (comment lines start with '#'); a row that does not parse is left out.
// Returns the number of rows taken.
template <class Row> size_t UseRowsText(const std::string& text) {
  auto rows = std::make_shared<std::vector<std::unique_ptr<Row>>>();
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    auto row = std::make_unique<Row>();
    if (row->ParseDataRow(line, {})) rows->push_back(std::move(row));
  }
  DataTableRows<Row>::SetSource([rows] {
    std::vector<Row*> out;
    for (auto& row : *rows) out.push_back(row.get());
    return out;
  });
  return rows->size();
}

// The rows of the packaged table `tableName`.
template <class Row> size_t UsePackagedRows(const std::string& tableName) {
  std::ifstream file(std::string(VORN_SOURCE_DATA_DIR) + "/DataTables/Txt/" + tableName + ".txt");
  std::stringstream text;
  text << file.rdbuf();
  return UseRowsText<Row>(text.str());
}

template <class Row> void ClearRows() { DataTableRows<Row>::SetSource(nullptr); }

}  // namespace Vorn::Main

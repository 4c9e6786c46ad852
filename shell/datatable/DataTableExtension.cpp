#include "shell/datatable/DataTableExtension.h"

#include <vector>

namespace Vorn::Main {

std::optional<DataTableTarget> DataTableExtension::ResolveDataTable(const std::string* dataTableName,
                                                                    std::string& warning) {
  warning.clear();
  if (!dataTableName || dataTableName->empty()) {
    warning = "Data table name is invalid.";
    return std::nullopt;
  }
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    size_t end = dataTableName->find('_', start);
    parts.push_back(dataTableName->substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  if (parts.size() >= 3) {
    warning = "Data table name is invalid.";
    return std::nullopt;
  }
  std::string fullName = std::string(DataRowClassPrefixName) + parts[0];
  const DataRowType* type = DataRowRegistry::FindByFullName(fullName);
  if (!type) {
    warning = "Can not get data row type with class name '" + fullName + "'.";
    return std::nullopt;
  }
  DataTableTarget target;
  target.rowType = type;
  if (parts.size() == 2) target.tableName = parts[1];
  return target;
}

}  // namespace Vorn::Main

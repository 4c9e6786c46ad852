/*
 * Resolves a table name to a row class and an optional instance name, then creates that table and
 * starts reading its asset into it. Every check comes before the read request, so a refused name
 * or an existing table ends the load there.
 */
#include "shell/datatable/DataTableExtension.h"

#include <vector>

#include "engine/app/DataTableComponent.h"
#include "engine/core/Log.h"

namespace Vorn::Main {

std::optional<DataTableTarget> DataTableExtension::ResolveDataTable(const std::string* dataTableName,
                                                                    std::string& warning) {
  warning.clear();
  if (!dataTableName || dataTableName->empty()) {
    warning = "Data table name is invalid.";
    return std::nullopt;
  }
  // Empty parts are kept: "GameInfo_" gives "GameInfo" and "", two parts, so it is accepted with
  // an empty table name. "A_B_C" gives three parts and is refused below.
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

void DataTableExtension::LoadDataTable(engine::DataTableComponent* dataTableComponent, const std::string* dataTableName,
                                       const std::string& dataTableAssetName, std::any userData) {
  std::string warning;
  // The name is judged before the component, so when both are bad only the name's warning is
  // logged.
  auto target = ResolveDataTable(dataTableName, warning);
  if (!target) {
    engine::Log::Warning(warning);
    return;
  }
  if (!dataTableComponent) {
    engine::Log::Warning("Data table component is invalid.");
    return;
  }
  // No table name and an empty one both become "", so "GameInfo" and "GameInfo_" ask for the same
  // unnamed table.
  engine::DataTableBase* table = target->rowType->createTable(*dataTableComponent, target->tableName.value_or(""));
  if (!table) return;  // the component logged that the table exists already
  dataTableComponent->ReadData(table, dataTableAssetName, 100, std::move(userData));
}

}  // namespace Vorn::Main

#pragma once
// How a data-table name leads to its row class and table: the constants of the row convention
// and the name rules applied before a table is created and its asset read.
#include <any>
#include <optional>
#include <string>

#include "shell/datatable/DataRowRegistry.h"

namespace engine {
class DataTableComponent;
}

namespace Vorn::Main {

// What a valid table name resolves to.
struct DataTableTarget {
  const DataRowType* rowType = nullptr;
  std::optional<std::string> tableName;  // none: the unnamed table of the row type
};

class DataTableExtension {
 public:
  static constexpr const char* DataRowClassPrefixName = "Vorn.Main.Vorn";
  static constexpr char DataSplitSeparators[] = {'\t'};
  static constexpr char DataTrimSeparators[] = {'"'};

  // "GameInfo" -> rows of VornGameInfo into the unnamed table; "GameInfo_Extra" -> the table
  // named "Extra". An empty or absent name, or one of three or more '_' parts, gives no
  // target and the warning "Data table name is invalid."; a name without a row class gives
  // "Can not get data row type with class name '<full type name>'.".
  static std::optional<DataTableTarget> ResolveDataTable(const std::string* dataTableName, std::string& warning);

  // Creates the table of the name's row class and asks the component to read the asset into it
  // (priority 100); the component fires its load success or failure event with `userData` later.
  // A refused name logs its warning and creates nothing, so no event follows.
  static void LoadDataTable(engine::DataTableComponent* dataTableComponent, const std::string* dataTableName,
                            const std::string& dataTableAssetName, std::any userData);
};

}  // namespace Vorn::Main

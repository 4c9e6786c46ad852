#pragma once
// The row classes by full type name ("Vorn.Main.VornGameInfo"): how a table name finds the
// class that parses its rows, and how a row object of it is made.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/DataRowBase.h"
#include "engine/app/DataTableBase.h"
#include "shell/datatable/DataRowColumns.h"

namespace engine {
class DataTableComponent;
}

namespace Vorn::Main {

struct DataRowType {
  std::string tableName;  // "GameInfo"
  std::string fullName;   // "Vorn.Main.VornGameInfo"
  std::function<std::unique_ptr<engine::DataRowBase>()> create;
  // The column list of a row made by `create`.
  std::function<DataRowColumns&(engine::DataRowBase&)> columns;
  // The component's table of this row type and name ("" = unnamed); nullptr when it exists.
  std::function<engine::DataTableBase*(engine::DataTableComponent&, const std::string&)> createTable;
};

class DataRowRegistry {
 public:
  // The 28 row classes, in the start-up load order.
  static const std::vector<DataRowType>& All();
  static const DataRowType* FindByFullName(std::string_view fullTypeName);
  static const DataRowType* FindByTableName(std::string_view tableName);
};

}  // namespace Vorn::Main

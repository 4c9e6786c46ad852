#pragma once
// Rows of one row class, by id or all in file order. By default they come from the data-table
// component's unnamed table of that class (once the row class is one the component can hold); a
// source set here replaces it, for rows read elsewhere and for tests.
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/app/DataRowBase.h"
#include "engine/app/DataTableComponent.h"
#include "framework/GameEntryBase.h"

namespace Vorn::Main {

template <class Row> class DataTableRows {
 public:
  using Source = std::function<std::vector<Row*>()>;

  // nullptr puts the data-table component back.
  static void SetSource(Source source) { source_() = std::move(source); }

  // In file order; empty when there is no table.
  static std::vector<Row*> All() {
    if (source_()) return source_()();
    if constexpr (std::is_base_of_v<engine::DataRowBase, Row>) {
      if (auto* table = Table()) return table->GetAllDataRows();
    }
    return {};
  }

  // nullptr when there is no table or no such row.
  static Row* Get(int id) {
    if (source_()) {
      for (Row* row : source_()())
        if (row && row->Id() == id) return row;
      return nullptr;
    }
    if constexpr (std::is_base_of_v<engine::DataRowBase, Row>) {
      if (auto* table = Table()) return table->GetDataRow(id);
    }
    return nullptr;
  }

 private:
  static Source& source_() {
    static Source source;
    return source;
  }
  static auto* Table() {
    auto* tables = GameEntryBase::DataTable;
    return tables ? tables->template GetDataTable<Row>() : nullptr;
  }
};

}  // namespace Vorn::Main

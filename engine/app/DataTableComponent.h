#pragma once
// The data-table component: tables by row type and optional name, read from assets with
// completion in a later frame than the request (LoadDataTableSuccessEventArgs or
// LoadDataTableFailureEventArgs, carrying the request's user data). An asset whose path ends in
// ".bytes" is read in the byte form, any other in the text form.
#include <any>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/app/DataTable.h"
#include "engine/app/FrameworkComponent.h"

namespace engine {

class DataTableComponent : public FrameworkComponent {
 public:
  // Refused (logged, nullptr) when the table exists already.
  template <class T> DataTable<T>* CreateDataTable(const std::string& name = "") {
    Key key{std::type_index(typeid(T)), name};
    if (tables_.count(key)) {
      LogExists(std::type_index(typeid(T)), name);
      return nullptr;
    }
    auto t = std::make_unique<DataTable<T>>(name);
    auto* raw = t.get();
    tables_.emplace(key, std::move(t));
    return raw;
  }
  template <class T> DataTable<T>* GetDataTable(const std::string& name = "") const {
    return static_cast<DataTable<T>*>(GetDataTable(std::type_index(typeid(T)), name));
  }
  DataTableBase* GetDataTable(std::type_index rowType, const std::string& name = "") const;
  template <class T> bool HasDataTable(const std::string& name = "") const { return GetDataTable<T>(name) != nullptr; }
  template <class T> bool DestroyDataTable(const std::string& name = "") {
    return DestroyDataTable(std::type_index(typeid(T)), name);
  }
  bool DestroyDataTable(std::type_index rowType, const std::string& name = "");
  int Count() const { return static_cast<int>(tables_.size()); }

  // Reads the asset into the table in a later frame and fires the outcome. Loads are not
  // reordered by priority.
  void ReadData(DataTableBase* table, const std::string& assetPath, int priority = 0, std::any userData = {});
  // Parses text at once (rows are added only when all of them parse).
  bool ParseData(DataTableBase* table, const std::string& text, const std::any& userData = {});
  bool ParseData(DataTableBase* table, const std::vector<uint8_t>& bytes, const std::any& userData = {});
  int PendingCount() const { return static_cast<int>(pending_.size()); }

  void Update() override;

 private:
  using Key = std::pair<std::type_index, std::string>;
  struct Request {
    DataTableBase* table;
    std::string assetPath;
    std::any userData;
    int64_t frame;
  };
  static void LogExists(std::type_index type, const std::string& name);
  void Complete(Request& r);

  std::map<Key, std::unique_ptr<DataTableBase>> tables_;
  std::vector<Request> pending_;
};

}  // namespace engine

/*
 * Stores parsed rows twice: rows_ owns them in load order and byId_ points at the same objects for
 * lookup by id. The base class calls NewRow for each row it cuts out and hands the finished batch
 * to AddRows, which checks the ids before it touches either container. Row pointers given out stay
 * valid until RemoveAllDataRows or the table's destruction, because later loads only append.
 */
#pragma once
// A data table of rows of type T (derived from DataRowBase).
#include <functional>
#include <unordered_map>

#include "engine/app/DataTableBase.h"

namespace engine {

template <class T> class DataTable : public DataTableBase {
 public:
  explicit DataTable(std::string name = "") : DataTableBase(std::move(name), std::type_index(typeid(T))) {}

  int Count() const override { return static_cast<int>(rows_.size()); }
  bool HasDataRow(int id) const override { return byId_.count(id) != 0; }
  // nullptr when absent.
  T* GetDataRow(int id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
  }
  // In file order.
  std::vector<T*> GetAllDataRows() const {
    std::vector<T*> out;
    out.reserve(rows_.size());
    for (auto& r : rows_) out.push_back(r.get());
    return out;
  }
  std::vector<T*> GetDataRows(const std::function<bool(const T&)>& condition) const {
    std::vector<T*> out;
    for (auto& r : rows_)
      if (condition(*r)) out.push_back(r.get());
    return out;
  }
  T* GetDataRow(const std::function<bool(const T&)>& condition) const {
    for (auto& r : rows_)
      if (condition(*r)) return r.get();
    return nullptr;
  }
  void RemoveAllDataRows() override {
    rows_.clear();
    byId_.clear();
  }

 protected:
  std::unique_ptr<DataRowBase> NewRow() const override { return std::make_unique<T>(); }
  // Checks the whole batch first, so a repeat changes nothing: with id 5 stored, a batch of 6 and
  // 5 fails at 5 before 6 is added. The casts rely on the rows having come from NewRow, which
  // makes a T.
  bool AddRows(std::vector<std::unique_ptr<DataRowBase>> rows, std::string& error) override {
    std::unordered_map<int, T*> added;
    for (auto& r : rows) {
      int id = r->Id();
      if (byId_.count(id) || added.count(id)) {
        error = "Already exist '" + std::to_string(id) + "' in data table '" + Name() + "'.";
        return false;
      }
      added[id] = static_cast<T*>(r.get());
    }
    for (auto& r : rows) {
      T* t = static_cast<T*>(r.release());
      rows_.emplace_back(t);
      byId_[t->Id()] = t;
    }
    return true;
  }

 private:
  std::vector<std::unique_ptr<T>> rows_;
  std::unordered_map<int, T*> byId_;
};

}  // namespace engine

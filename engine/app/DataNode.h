#pragma once
// A node of the data-node tree: a name, an optional value and named children.
#include <any>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class DataNode {
 public:
  explicit DataNode(std::string name, DataNode* parent = nullptr) : name_(std::move(name)), parent_(parent) {}

  const std::string& name() const { return name_; }
  // Names from the root's child down, joined with '.'.
  std::string FullName() const;
  DataNode* parent() const { return parent_; }

  bool HasData() const { return data_.has_value(); }
  const std::any& GetData() const { return data_; }
  template <class T> T GetData(T defaultValue) const {
    if (const T* v = std::any_cast<T>(&data_)) return *v;
    return defaultValue;
  }
  void SetData(std::any value) { data_ = std::move(value); }
  void ClearData() { data_.reset(); }

  int ChildCount() const { return static_cast<int>(children_.size()); }
  DataNode* GetChild(int index) const;
  DataNode* GetChild(const std::string& name) const;
  DataNode* GetOrAddChild(const std::string& name);
  bool RemoveChild(const std::string& name);
  void Clear();

 private:
  std::string name_;
  DataNode* parent_;
  std::any data_;
  std::vector<std::unique_ptr<DataNode>> children_;
};

}  // namespace engine

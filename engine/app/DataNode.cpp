/*
 * Builds a tree in which a parent owns its children and each child points back at its parent.
 * Removing or clearing therefore destroys whole subtrees, and pointers to nodes in them become
 * invalid.
 */
#include "engine/app/DataNode.h"

namespace engine {

std::string DataNode::FullName() const {
  if (!parent_) return name_;
  // The root's name is left out: Score under Player under the root gives Player.Score, while the
  // root alone gives its own name.
  std::string up = parent_->parent_ ? parent_->FullName() + "." : "";
  return up + name_;
}

DataNode* DataNode::GetChild(int index) const {
  return index >= 0 && index < ChildCount() ? children_[static_cast<size_t>(index)].get() : nullptr;
}

DataNode* DataNode::GetChild(const std::string& name) const {
  for (auto& c : children_)
    if (c->name_ == name) return c.get();
  return nullptr;
}

DataNode* DataNode::GetOrAddChild(const std::string& name) {
  if (DataNode* c = GetChild(name)) return c;
  children_.push_back(std::make_unique<DataNode>(name, this));
  return children_.back().get();
}

bool DataNode::RemoveChild(const std::string& name) {
  for (auto it = children_.begin(); it != children_.end(); ++it) {
    if ((*it)->name_ == name) {
      children_.erase(it);
      return true;
    }
  }
  return false;
}

void DataNode::Clear() {
  data_.reset();
  children_.clear();
}

}  // namespace engine

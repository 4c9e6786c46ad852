#pragma once
// Reusable lists, one pool per element type, last in first out.
#include <memory>
#include <vector>

namespace Vorn {

template <class T> class ListPool {
 public:
  // A list from the pool (the one given back last), or a new empty one.
  static std::unique_ptr<std::vector<T>> Spawn() {
    auto& pool = Pool();
    if (pool.empty()) return std::make_unique<std::vector<T>>();
    auto list = std::move(pool.back());
    pool.pop_back();
    return list;
  }
  // Takes the list back, emptied.
  static void Despawn(std::unique_ptr<std::vector<T>> listObject) {
    if (!listObject) return;
    listObject->clear();
    Pool().push_back(std::move(listObject));
  }
  static std::vector<std::unique_ptr<std::vector<T>>>& Pool() {
    static std::vector<std::unique_ptr<std::vector<T>>> pool;
    return pool;
  }
};

}  // namespace Vorn

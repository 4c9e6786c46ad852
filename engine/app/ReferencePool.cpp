/*
 * Takes objects back and reports usage, with one mutex guarding the lists of all types. Release
 * files an object under its dynamic type, the same key Acquire uses for its T. unusedSet mirrors
 * unused, so a repeated release is found without a scan.
 */
#include "engine/app/ReferencePool.h"

#include <string>

#include "engine/app/TypeName.h"
#include "engine/core/Log.h"

namespace engine {

std::mutex& ReferencePool::Mutex() {
  static std::mutex m;
  return m;
}

std::unordered_map<std::type_index, ReferencePool::Collection>& ReferencePool::Collections() {
  static std::unordered_map<std::type_index, Collection> collections;
  return collections;
}

void ReferencePool::Release(IReference* ref) {
  if (!ref) return;
  std::type_index type(typeid(*ref));
  {
    std::lock_guard<std::mutex> lock(Mutex());
    Collection& c = CollectionOf(type);
    if (c.unusedSet.count(ref)) {
      Log::Error("Reference of type '" + TypeName::Full(type) + "' was released twice.");
      return;
    }
  }
  // Cleared outside the lock: a type's Clear may release objects it holds.
  ref->Clear();
  std::lock_guard<std::mutex> lock(Mutex());
  Collection& c = CollectionOf(type);
  c.unused.emplace_back(ref);
  c.unusedSet.insert(ref);
  ++c.counts.released;
  // An object that did not come from Acquire can arrive here too; the test keeps the unsigned
  // count from wrapping below 0.
  if (c.counts.using_ > 0) --c.counts.using_;
}

ReferencePool::Counts ReferencePool::CountsOf(std::type_index type) {
  std::lock_guard<std::mutex> lock(Mutex());
  Collection& c = CollectionOf(type);
  Counts out = c.counts;
  // The stored counts do not track unused, so it is filled in on the copy from the list itself.
  out.unused = c.unused.size();
  return out;
}

void ReferencePool::ClearAll() {
  std::vector<std::unique_ptr<IReference>> doomed;
  {
    std::lock_guard<std::mutex> lock(Mutex());
    for (auto& [type, c] : Collections()) {
      for (auto& p : c.unused) doomed.push_back(std::move(p));
      c.unused.clear();
      c.unusedSet.clear();
    }
  }
  // Destroyed outside the lock, in case a destructor releases other pooled objects.
  doomed.clear();
}

}  // namespace engine

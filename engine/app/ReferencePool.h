#pragma once
// Process-wide pool of reusable objects, one free list per type. Acquire<T>() returns a cleared
// object (a new one when the free list is empty); Release() clears it and keeps it for the next
// Acquire of the same type. Released twice, an object is refused with a logged error.
#include <cstddef>
#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/app/IReference.h"

namespace engine {

class ReferencePool {
 public:
  struct Counts {
    size_t unused = 0;    // on the free list
    size_t using_ = 0;    // handed out and not yet released
    size_t acquired = 0;  // total Acquire calls
    size_t released = 0;  // total accepted Release calls
    size_t created = 0;   // objects made because the free list was empty
  };

  template <class T> static T* Acquire() {
    static_assert(std::is_base_of_v<IReference, T>);
    std::lock_guard<std::mutex> lock(Mutex());
    Collection& c = CollectionOf(std::type_index(typeid(T)));
    ++c.counts.acquired;
    ++c.counts.using_;
    if (!c.unused.empty()) {
      IReference* ref = c.unused.back().release();
      c.unused.pop_back();
      c.unusedSet.erase(ref);
      return static_cast<T*>(ref);
    }
    ++c.counts.created;
    return new T();
  }

  // Clears `ref` and keeps it; nullptr is ignored. The pool owns the object afterwards.
  static void Release(IReference* ref);

  template <class T> static Counts CountsOf() { return CountsOf(std::type_index(typeid(T))); }
  static Counts CountsOf(std::type_index type);
  // Frees every object on the free lists (objects in use stay with their holders).
  static void ClearAll();

 private:
  struct Collection {
    std::vector<std::unique_ptr<IReference>> unused;
    std::unordered_set<const IReference*> unusedSet;
    Counts counts;
  };
  static std::mutex& Mutex();
  static std::unordered_map<std::type_index, Collection>& Collections();
  static Collection& CollectionOf(std::type_index type) { return Collections()[type]; }
};

}  // namespace engine

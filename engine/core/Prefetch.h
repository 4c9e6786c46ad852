#pragma once
// Asks the processor to start loading memory that a loop will read a few iterations later, so
// loops over objects scattered on the heap wait less for memory. Only a hint: any address will
// do, even one no longer valid.

namespace engine {

inline void Prefetch(const void* p, int cacheLines = 1) {
  const char* c = static_cast<const char*>(p);
  for (int i = 0; i < cacheLines; ++i) __builtin_prefetch(c + 64 * i);
}

}  // namespace engine

#include "engine/core/BlockPool.h"

#include <algorithm>
#include <cstdint>

#ifdef __linux__
#include <sys/mman.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_POOL_USES_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_POOL_USES_HEAP 1
#endif
#endif

namespace engine {

namespace {

constexpr size_t kGrain = 16;         // size classes step by this much
constexpr size_t kMaxAlignment = 64;  // stricter alignments go to the heap
constexpr size_t kClasses = BlockPool::kMaxBlock / kGrain;
constexpr size_t kFirstSlab = 64 * 1024;          // a class's first slab; each next one twice as big
constexpr size_t kLargestSlab = 2 * 1024 * 1024;  // up to one huge page

// The class of a block: its size rounded up to the grain and to its alignment, so that every
// block of a class, cut from a slab aligned to kMaxAlignment, is aligned as asked.
size_t BlockSize(size_t size, size_t alignment) {
  const size_t step = alignment > kGrain ? alignment : kGrain;
  const size_t rounded = (size + step - 1) / step * step;
  return rounded == 0 ? kGrain : rounded;
}

[[maybe_unused]] bool FromSlab(size_t size, size_t alignment) {
  return alignment <= kMaxAlignment && BlockSize(size, alignment) <= BlockPool::kMaxBlock;
}

struct FreeBlock {
  FreeBlock* next;
};

struct SizeClass {
  FreeBlock* free;
  char* next;  // the rest of the newest slab
  char* end;
  size_t slabBytes;  // of the newest slab
};

// Trivially destructible, so a thread's lists cost no registration; slabs are never returned.
struct Lists {
  SizeClass classes[kClasses];
  size_t live;
};

thread_local constinit Lists lists{};

// A slab of `bytes`. The largest are aligned to a huge page and ask the system for one, so a walk
// over many objects misses the address cache less; when the system has no such range to give,
// the slab comes from the ordinary heap.
[[maybe_unused]] char* NewSlab(size_t bytes) {
#ifdef __linux__
  if (bytes == kLargestSlab) {
    void* p = mmap(nullptr, 2 * bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p != MAP_FAILED) {
      const uintptr_t start = reinterpret_cast<uintptr_t>(p);
      const uintptr_t aligned = (start + bytes - 1) / bytes * bytes;
      if (aligned > start) munmap(p, aligned - start);
      if (aligned + bytes < start + 2 * bytes)
        munmap(reinterpret_cast<void*>(aligned + bytes), start + bytes - aligned);
      madvise(reinterpret_cast<void*>(aligned), bytes, MADV_HUGEPAGE);
      return reinterpret_cast<char*>(aligned);
    }
  }
#endif
  return static_cast<char*>(::operator new(bytes, std::align_val_t(kMaxAlignment)));
}

[[maybe_unused]] void* Carve(SizeClass& c, size_t blockSize) {
  if (c.next + blockSize > c.end || !c.next) {
    c.slabBytes = c.slabBytes == 0 ? kFirstSlab : std::min(2 * c.slabBytes, kLargestSlab);
    c.next = NewSlab(c.slabBytes);
    c.end = c.next + c.slabBytes / blockSize * blockSize;
  }
  void* p = c.next;
  c.next += blockSize;
  return p;
}

}  // namespace

void* BlockPool::Allocate(size_t size, size_t alignment) {
#ifndef ENGINE_POOL_USES_HEAP
  if (FromSlab(size, alignment)) {
    const size_t blockSize = BlockSize(size, alignment);
    SizeClass& c = lists.classes[blockSize / kGrain - 1];
    ++lists.live;
    if (FreeBlock* b = c.free) {
      c.free = b->next;
      return b;
    }
    return Carve(c, blockSize);
  }
#endif
  if (alignment > alignof(std::max_align_t)) return ::operator new(size, std::align_val_t(alignment));
  return ::operator new(size);
}

void BlockPool::Free(void* p, [[maybe_unused]] size_t size, size_t alignment) noexcept {
  if (!p) return;
#ifndef ENGINE_POOL_USES_HEAP
  if (FromSlab(size, alignment)) {
    SizeClass& c = lists.classes[BlockSize(size, alignment) / kGrain - 1];
    auto* b = static_cast<FreeBlock*>(p);
    b->next = c.free;
    c.free = b;
    --lists.live;
    return;
  }
#endif
  if (alignment > alignof(std::max_align_t))
    ::operator delete(p, std::align_val_t(alignment));
  else
    ::operator delete(p);
}

bool BlockPool::Pooling() {
#ifdef ENGINE_POOL_USES_HEAP
  return false;
#else
  return true;
#endif
}

size_t BlockPool::LiveBlocks() { return lists.live; }

}  // namespace engine

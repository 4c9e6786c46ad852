#include "engine/core/BlockPool.h"


#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_POOL_USES_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_POOL_USES_HEAP 1
#endif
#endif

namespace engine {

namespace {

constexpr size_t kGrain = 16;                      // size classes step by this much
constexpr size_t kMaxAlignment = 64;               // stricter alignments go to the heap
constexpr size_t kClasses = BlockPool::kMaxBlock / kGrain;
constexpr size_t kSlabBytes = 256 * 1024;          // cut into blocks of one class

// The class of a block: its size rounded up to the grain and to its alignment, so that every
// block of a class, cut from a slab aligned to kMaxAlignment, is aligned as asked.
size_t BlockSize(size_t size, size_t alignment) {
  const size_t step = alignment > kGrain ? alignment : kGrain;
  const size_t rounded = (size + step - 1) / step * step;
  return rounded == 0 ? kGrain : rounded;
}

bool FromSlab(size_t size, size_t alignment) {
  return alignment <= kMaxAlignment && BlockSize(size, alignment) <= BlockPool::kMaxBlock;
}

struct FreeBlock {
  FreeBlock* next;
};

struct SizeClass {
  FreeBlock* free;
  char* next;  // the rest of the newest slab
  char* end;
};

// Trivially destructible, so a thread's lists cost no registration; slabs are never returned.
struct Lists {
  SizeClass classes[kClasses];
  size_t live;
};

thread_local constinit Lists lists{};

[[maybe_unused]] void* Carve(SizeClass& c, size_t blockSize) {
  if (c.next + blockSize > c.end || !c.next) {
    const size_t slab = kSlabBytes / blockSize * blockSize;
    c.next = static_cast<char*>(::operator new(slab, std::align_val_t(kMaxAlignment)));
    c.end = c.next + slab;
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

void BlockPool::Free(void* p, size_t size, size_t alignment) noexcept {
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
  if (alignment > alignof(std::max_align_t)) ::operator delete(p, size, std::align_val_t(alignment));
  else ::operator delete(p, size);
}

size_t BlockPool::LiveBlocks() { return lists.live; }

}  // namespace engine

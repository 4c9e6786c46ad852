#pragma once
// Memory for the scene's many small objects (game objects, components, tweens): blocks of one
// size class each, cut in order from large slabs, so objects of one type made one after another
// lie side by side and a per-frame walk over them in the order they were made reads memory
// sequentially. A freed block is reused by the next object of its size class. A class's slabs grow
// from 64 KiB to 2 MiB (the largest on a huge page) and stay with the process for reuse. A class
// takes its memory from here with ENGINE_POOLED_ALLOCATION in its body. Each thread has its own free lists (the scene
// lives on the engine's thread; a block freed elsewhere simply joins that thread's lists).
//
// Under AddressSanitizer every block comes from the ordinary heap instead, so use after free and
// leaks of scene objects are still caught.
#include <cstddef>
#include <new>

namespace engine {

class BlockPool {
 public:
  // Blocks up to this size come from slabs; larger ones from the ordinary heap.
  static constexpr size_t kMaxBlock = 1024;

  static void* Allocate(size_t size, size_t alignment = alignof(std::max_align_t));
  // `size` and `alignment` as given when the block was allocated.
  static void Free(void* p, size_t size, size_t alignment = alignof(std::max_align_t)) noexcept;

  // False under AddressSanitizer, where every block comes from the ordinary heap.
  static bool Pooling();
  // Slab blocks handed out on this thread and not yet freed there; for tests.
  static size_t LiveBlocks();
};

}  // namespace engine

// In the body of a class: its objects (and its subclasses') are allocated from the BlockPool.
// A class with a virtual destructor gets the size of the object's own type on delete.
#define ENGINE_POOLED_ALLOCATION                                                                          \
  static void* operator new(std::size_t size) { return ::engine::BlockPool::Allocate(size); }             \
  static void* operator new(std::size_t size, std::align_val_t a) {                                       \
    return ::engine::BlockPool::Allocate(size, static_cast<std::size_t>(a));                              \
  }                                                                                                       \
  static void operator delete(void* p, std::size_t size) noexcept { ::engine::BlockPool::Free(p, size); } \
  static void operator delete(void* p, std::size_t size, std::align_val_t a) noexcept {                   \
    ::engine::BlockPool::Free(p, size, static_cast<std::size_t>(a));                                      \
  }

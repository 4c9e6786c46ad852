/*
 * Publishes each job under the mutex as a new generation, then wakes the sleeping threads, which
 * draw task numbers from one atomic counter alongside the caller. The caller waits until the
 * helpers have reported back before it clears the job. There is room for one job at a time, so
 * calls to Run must not overlap.
 */
#include "engine/render/RenderWorkers.h"

#include <algorithm>

namespace engine {

RenderWorkers::~RenderWorkers() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  start_.notify_all();
  for (auto& t : threads_) t.join();
}

void RenderWorkers::Drain() {
  for (int i = next_.fetch_add(1, std::memory_order_relaxed); i < count_;
       i = next_.fetch_add(1, std::memory_order_relaxed))
    (*job_)(i);
}

void RenderWorkers::Run(int count, int threads, const std::function<void(int)>& task) {
  if (count <= 0) return;
  // The caller is one of the threads: 4 threads for 3 tasks need 2 helpers.
  const int helpers = std::min(threads, count) - 1;
  if (helpers <= 0) {
    for (int i = 0; i < count; ++i) task(i);
    return;
  }
  while (static_cast<int>(threads_.size()) < helpers) {
    int index = static_cast<int>(threads_.size());
    threads_.emplace_back([this, index] { Loop(index); });
  }
  {
    std::lock_guard lock(mutex_);
    job_ = &task;
    count_ = count;
    helpers_ = helpers;
    remaining_ = helpers;
    next_.store(0, std::memory_order_relaxed);
    ++generation_;
  }
  start_.notify_all();
  Drain();
  std::unique_lock lock(mutex_);
  // Waits for helpers, not tasks: one that woke late still reads job_ and count_.
  done_.wait(lock, [this] { return remaining_ == 0; });
  job_ = nullptr;
}

void RenderWorkers::Loop(int index) {
  uint64_t seen = 0;
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      start_.wait(lock, [&] { return stopping_ || generation_ != seen; });
      if (stopping_) return;
      seen = generation_;
      if (index >= helpers_) continue;  // this job needs fewer threads
    }
    Drain();
    {
      std::lock_guard lock(mutex_);
      if (--remaining_ == 0) done_.notify_one();
    }
  }
}

}  // namespace engine

#include "engine/render/RenderWorkers.h"

namespace engine {

RenderWorkers::~RenderWorkers() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  start_.notify_all();
  for (auto& t : threads_) t.join();
}

void RenderWorkers::Run(int count, const std::function<void(int)>& band) {
  if (count <= 0) return;
  if (count == 1) {
    band(0);
    return;
  }
  // Worker i draws band i + 1.
  while (static_cast<int>(threads_.size()) < count - 1) {
    int index = static_cast<int>(threads_.size());
    threads_.emplace_back([this, index] { Loop(index); });
  }
  {
    std::lock_guard lock(mutex_);
    job_ = &band;
    count_ = count;
    remaining_ = count - 1;
    ++generation_;
  }
  start_.notify_all();
  band(0);
  std::unique_lock lock(mutex_);
  done_.wait(lock, [this] { return remaining_ == 0; });
  job_ = nullptr;
}

void RenderWorkers::Loop(int index) {
  uint64_t seen = 0;
  for (;;) {
    const std::function<void(int)>* job;
    {
      std::unique_lock lock(mutex_);
      start_.wait(lock, [&] { return stopping_ || generation_ != seen; });
      if (stopping_) return;
      seen = generation_;
      if (index + 1 >= count_) continue;  // this job has fewer bands
      job = job_;
    }
    (*job)(index + 1);
    {
      std::lock_guard lock(mutex_);
      if (--remaining_ == 0) done_.notify_one();
    }
  }
}

}  // namespace engine

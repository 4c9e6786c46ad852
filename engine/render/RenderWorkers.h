#pragma once
// The software renderer's worker threads, started with the first picture drawn on more than one
// thread and kept until the renderer goes: each Run hands out row bands to them and draws the
// first band on the caller's thread, and returns when every band is drawn.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class RenderWorkers {
 public:
  RenderWorkers() = default;
  ~RenderWorkers();
  RenderWorkers(const RenderWorkers&) = delete;
  RenderWorkers& operator=(const RenderWorkers&) = delete;

  // Calls band(i) for every i in [0, count), band 0 on this thread, the others on workers.
  void Run(int count, const std::function<void(int)>& band);

 private:
  void Loop(int index);
  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable start_, done_;
  const std::function<void(int)>* job_ = nullptr;
  int count_ = 0;      // bands of the current job
  int remaining_ = 0;  // worker bands not finished
  uint64_t generation_ = 0;
  bool stopping_ = false;
};

}  // namespace engine

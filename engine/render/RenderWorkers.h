#pragma once
// The software renderer's worker threads, started with the first picture drawn on more than one
// thread and kept until the renderer goes. Each Run spreads tasks (strips of rows) over them and
// the caller's thread: every thread takes the next task not yet taken until none is left, so a
// strip crowded with items holds up only the thread drawing it. Run returns when every task is
// done.
#include <atomic>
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

  // Calls task(i) once for every i in [0, count), on up to `threads` threads (this one included).
  void Run(int count, int threads, const std::function<void(int)>& task);

 private:
  void Loop(int index);
  void Drain();
  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable start_, done_;
  const std::function<void(int)>* job_ = nullptr;
  int count_ = 0;             // tasks of the current job
  int helpers_ = 0;           // workers that take part in the current job
  int remaining_ = 0;         // helpers not finished
  std::atomic<int> next_{0};  // the next task to take
  uint64_t generation_ = 0;
  bool stopping_ = false;
};

}  // namespace engine

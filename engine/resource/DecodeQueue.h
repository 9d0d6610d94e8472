#pragma once
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/Image.h"
#include "engine/platform/OpacityMap.h"

namespace engine {

// Pictures decoded on worker threads, so that the many pictures a scene loads are decoded side by
// side while it is built. A job holds a file's bytes, and may name the texture memory the texels
// go to (then the picture itself is not kept, only its opacity map); the thread that needs the
// texels waits for it, and decodes it itself when no worker has begun it yet. Decoding touches
// nothing shared: a failure is only noted in the job, for the waiting thread to report.
class DecodeQueue {
 public:
  struct Job {
    std::vector<uint8_t> bytes;
    uint32_t* texels = nullptr;  // where the decoded texels go, if anywhere (toTexels' layout)
    Image image;                 // the decoded picture, when they go nowhere
    OpacityMap opacity;          // of the texels written
    std::string error;  // why it was not decoded; empty when it was
    bool done = false;  // guarded by the queue's lock until waited for
  };

  static DecodeQueue* getInstance();
  ~DecodeQueue();
  // `texels`, when not null, holds room for the picture of the size its header gives.
  std::shared_ptr<Job> submit(std::vector<uint8_t> bytes, uint32_t* texels);
  // Returns once the job is decoded; its image and error are then the caller's alone.
  void wait(const std::shared_ptr<Job>& job);

 private:
  explicit DecodeQueue(unsigned workers);
  static void decode(Job& job);
  void work();
  std::mutex mutex_;
  std::condition_variable queued_, finished_;
  std::deque<std::shared_ptr<Job>> waiting_;
  std::vector<std::thread> workers_;
  bool stopping_ = false;
};

}  // namespace engine

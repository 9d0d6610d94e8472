/*
 * Decodes pictures on worker threads, with the waiting thread lending a hand. submit() queues a
 * job; a worker takes the oldest, or wait() claims the job itself if none has started it. One
 * mutex guards the queue and the flags, and is released while decoding.
 */
#include "engine/resource/DecodeQueue.h"

#include <algorithm>

#include "engine/base/Cpus.h"
#include "engine/platform/ImageDecoder.h"

namespace engine {

DecodeQueue* DecodeQueue::getInstance() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  // No threads in the page: the thread that waits for a picture decodes it.
  static DecodeQueue queue(0);
#else
  // One worker fewer than the CPUs, since the main thread decodes too while it waits; a few at most.
  static DecodeQueue queue(std::clamp(usableCpus(), 2u, 7u) - 1);
#endif
  return &queue;
}

DecodeQueue::DecodeQueue(unsigned workers) {
  for (unsigned i = 0; i < workers; ++i) workers_.emplace_back([this] { work(); });
}

DecodeQueue::~DecodeQueue() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Set under the lock, so that a worker about to sleep cannot miss it.
    stopping_ = true;
  }
  queued_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

std::shared_ptr<DecodeQueue::Job> DecodeQueue::submit(std::vector<uint8_t> bytes, uint32_t* texels) {
  auto job = std::make_shared<Job>();
  job->bytes = std::move(bytes);
  // Written by whichever thread decodes, so the buffer must outlive the job's decoding.
  job->texels = texels;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    waiting_.push_back(job);
  }
  queued_.notify_one();
  return job;
}

void DecodeQueue::decode(Job& job) {
  int width = 0, height = 0;
  if (!job.texels) {
    decodeImageQuietly(job.bytes, job.image, job.error);
  } else if (readImageSize(job.bytes, width, height, job.error) &&
             decodeToTexels(job.bytes, width, height, job.texels, job.error)) {
    job.opacity = OpacityMap(job.texels, width, height);
  }
  // A fresh vector frees the file's memory, where clear() would keep its capacity.
  job.bytes = std::vector<uint8_t>();
}

void DecodeQueue::wait(const std::shared_ptr<Job>& job) {
  std::unique_lock<std::mutex> lock(mutex_);
  auto queued = std::find(waiting_.begin(), waiting_.end(), job);
  if (queued != waiting_.end()) {
    // Taken out under the lock, so no worker can start the same job.
    waiting_.erase(queued);
    lock.unlock();
    decode(*job);
    return;
  }
  finished_.wait(lock, [&] { return job->done; });
}

void DecodeQueue::work() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    queued_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
    // Jobs still queued are left undecoded.
    if (stopping_) {
      endDecoderThread();
      return;
    }
    std::shared_ptr<Job> job = std::move(waiting_.front());
    waiting_.pop_front();
    lock.unlock();
    decode(*job);
    lock.lock();
    job->done = true;
    // Wakes all waiters, since each may be waiting for a different job.
    finished_.notify_all();
  }
}

}  // namespace engine

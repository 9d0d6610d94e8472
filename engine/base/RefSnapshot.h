#pragma once
#include <vector>

#include "engine/base/RefPtr.h"

namespace engine {

// What a list held at one moment, each element retained for as long as the snapshot lives.
// Walk it while the walk's callbacks add to or remove from the list: nothing in it is freed
// under the walk, and what was removed meanwhile is still there to be skipped by the walker.
template <class T>
class RefSnapshot {
 public:
  // From any range of T* or RefPtr<T>.
  template <class Range>
  explicit RefSnapshot(const Range& items) {
    for (const auto& item : items) items_.push_back(raw(item));
    for (T* item : items_) item->retain();
  }
  RefSnapshot(const RefSnapshot&) = delete;
  RefSnapshot& operator=(const RefSnapshot&) = delete;
  RefSnapshot(RefSnapshot&& other) noexcept : items_(std::move(other.items_)) { other.items_.clear(); }
  RefSnapshot& operator=(RefSnapshot&&) = delete;
  ~RefSnapshot() {
    for (T* item : items_) item->release();
  }

  typename std::vector<T*>::const_iterator begin() const { return items_.begin(); }
  typename std::vector<T*>::const_iterator end() const { return items_.end(); }
  size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  T* operator[](size_t index) const { return items_[index]; }
  const std::vector<T*>& pointers() const { return items_; }

 private:
  static T* raw(T* item) { return item; }
  template <class U>
  static T* raw(const RefPtr<U>& item) {
    return item.get();
  }
  std::vector<T*> items_;
};

}  // namespace engine

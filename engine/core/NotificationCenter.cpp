#include "engine/core/NotificationCenter.h"

#include <algorithm>

namespace engine {

NotificationCenter* NotificationCenter::getInstance() {
  static NotificationCenter center;
  return &center;
}

void NotificationCenter::addObserver(const void* target, const std::string& name, Callback callback) {
  for (const Observer& o : observers_) {
    if (!o.removed && o.target == target && o.name == name) return;  // already observing
  }
  observers_.push_back({target, name, std::move(callback)});
}

void NotificationCenter::removeObserver(const void* target, const std::string& name) {
  for (Observer& o : observers_) {
    if (o.target == target && o.name == name) o.removed = true;
  }
  compact();
}

void NotificationCenter::removeAllObservers(const void* target) {
  for (Observer& o : observers_) {
    if (o.target == target) o.removed = true;
  }
  compact();
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
  ++posting_;
  // An observer may remove itself or others, or add new ones, while the post runs.
  for (size_t i = 0, n = observers_.size(); i < n; ++i) {
    if (observers_[i].removed || observers_[i].name != name) continue;
    Callback callback = observers_[i].callback;
    callback(object);
  }
  --posting_;
  compact();
}

void NotificationCenter::compact() {
  if (posting_ > 0) return;
  observers_.erase(std::remove_if(observers_.begin(), observers_.end(), [](const Observer& o) { return o.removed; }),
                   observers_.end());
}

size_t NotificationCenter::observerCount() const {
  return std::count_if(observers_.begin(), observers_.end(), [](const Observer& o) { return !o.removed; });
}

}  // namespace engine

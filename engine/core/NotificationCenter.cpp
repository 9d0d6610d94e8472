#include "engine/core/NotificationCenter.h"

#include <algorithm>
#include <utility>

#include "engine/base/RefPtr.h"

namespace engine {

NotificationCenter::Registration::Registration(Registration&& other) noexcept
    : center_(std::exchange(other.center_, nullptr)), id_(other.id_) {}

NotificationCenter::Registration& NotificationCenter::Registration::operator=(Registration&& other) noexcept {
  if (this == &other) return *this;
  reset();
  center_ = std::exchange(other.center_, nullptr);
  id_ = other.id_;
  return *this;
}

void NotificationCenter::Registration::reset() {
  if (center_) center_->remove(id_);
  center_ = nullptr;
}

NotificationCenter* NotificationCenter::getInstance() {
  // Never destroyed, so a registration that outlives main() still has a centre to leave.
  static auto* center = new NotificationCenter();
  return center;
}

NotificationCenter::Registration NotificationCenter::addObserver(const std::string& name, Callback callback) {
  uint64_t id = nextId_++;
  observers_.push_back({id, name, std::move(callback)});
  return Registration(this, id);
}

void NotificationCenter::remove(uint64_t id) {
  for (Observer& o : observers_) {
    if (o.id == id) o.removed = true;
  }
  compact();
}

const NotificationCenter::Observer* NotificationCenter::find(uint64_t id) const {
  for (const Observer& o : observers_) {
    if (o.id == id) return o.removed ? nullptr : &o;
  }
  return nullptr;
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
  RefPtr<Ref> held(object);
  // The observers of this name as the post starts; each is looked up again before its call, as
  // an earlier callback may have removed it (or freed its owner) or added to the list.
  std::vector<uint64_t> ids;
  for (const Observer& o : observers_) {
    if (!o.removed && o.name == name) ids.push_back(o.id);
  }
  ++posting_;
  for (uint64_t id : ids) {
    const Observer* observer = find(id);
    if (!observer) continue;
    Callback callback = observer->callback;  // the list may grow under the call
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

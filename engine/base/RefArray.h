#pragma once
#include <algorithm>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefSnapshot.h"

namespace engine {

// An ordered array that retains what it holds. It is itself reference counted, so a global
// array can be retained once and outlive every scene.
template <class T>
class RefArray : public Ref {
 public:
  static RefArray* create() { return makeAutoreleased<RefArray>(); }
  ~RefArray() override { removeAllObjects(); }

  void addObject(T* object) {
    object->retain();
    items_.push_back(object);
  }
  // Removes the first occurrence; false when absent.
  bool removeObject(T* object) {
    auto it = std::find(items_.begin(), items_.end(), object);
    if (it == items_.end()) return false;
    items_.erase(it);
    object->release();
    return true;
  }
  void removeObjectAtIndex(size_t index) {
    T* object = items_[index];
    items_.erase(items_.begin() + static_cast<long>(index));
    object->release();
  }
  void removeAllObjects() {
    std::vector<T*> old;
    old.swap(items_);
    for (T* object : old) object->release();
  }
  bool containsObject(const T* object) const {
    return std::find(items_.begin(), items_.end(), object) != items_.end();
  }
  T* objectAtIndex(size_t index) const { return items_[index]; }
  size_t count() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  // The current contents, each held until the snapshot goes: walk this, not the array, when
  // the walk may remove.
  RefSnapshot<T> snapshot() const { return RefSnapshot<T>(items_); }
  typename std::vector<T*>::const_iterator begin() const { return items_.begin(); }
  typename std::vector<T*>::const_iterator end() const { return items_.end(); }

 private:
  friend class Creation;
  RefArray() = default;
  std::vector<T*> items_;
};

}  // namespace engine

#pragma once
#include <cstddef>
#include <utility>

#include "engine/base/Ref.h"

namespace engine {

// A reference to a reference-counted object that keeps it alive: retains on taking it,
// releases on letting go. For members that own an object which is not (or not only) a child,
// and for locals that must outlive a call that may drop every other reference.
template <class T>
class RefPtr {
 public:
  RefPtr() = default;
  RefPtr(std::nullptr_t) {}         // NOLINT: an empty handle reads as nullptr
  RefPtr(T* object) : object_(object) {  // NOLINT: taking a plain pointer is the point
    if (object_) object_->retain();
  }
  RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
  RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  template <class U>
  RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}  // NOLINT: derived to base, as with pointers
  RefPtr& operator=(RefPtr other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }
  ~RefPtr() {
    if (object_) object_->release();
  }

  // Lets go of the object held (which may free it) and holds `object` instead.
  void reset(T* object = nullptr) { *this = RefPtr(object); }

  T* get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }

  friend bool operator==(const RefPtr& a, const RefPtr& b) { return a.object_ == b.object_; }
  friend bool operator!=(const RefPtr& a, const RefPtr& b) { return a.object_ != b.object_; }
  friend bool operator==(const RefPtr& a, const T* b) { return a.object_ == b; }
  friend bool operator!=(const RefPtr& a, const T* b) { return a.object_ != b; }
  friend bool operator==(const T* a, const RefPtr& b) { return a == b.object_; }
  friend bool operator!=(const T* a, const RefPtr& b) { return a != b.object_; }
  friend bool operator==(const RefPtr& a, std::nullptr_t) { return !a.object_; }
  friend bool operator!=(const RefPtr& a, std::nullptr_t) { return a.object_ != nullptr; }

 private:
  T* object_ = nullptr;
};

// Makes an object as makeAutoreleased does, but hands the creator's reference to the handle
// instead of the pool: for owners that keep it from the start, such as a singleton made before
// any frame runs (nothing would drain the pool then).
template <class T, class... Args>
RefPtr<T> makeRetained(Args&&... args) {
  T* object = Creation::make<T>(std::forward<Args>(args)...);
  RefPtr<T> held(object);
  if (object) object->release();  // the creator's reference, now the handle's
  return held;
}

}  // namespace engine

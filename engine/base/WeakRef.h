#pragma once
#include <memory>

#include "engine/base/Ref.h"

namespace engine {

// A reference that does not keep its object alive and reads nullptr once the object is freed:
// for plain references to objects owned elsewhere that may go first (the boss a bar shows).
template <class T>
class WeakRef {
 public:
  WeakRef() = default;
  WeakRef(T* object) : cell_(object ? object->weakCell() : nullptr) {}  // NOLINT: like a pointer

  T* get() const { return cell_ ? static_cast<T*>(*cell_) : nullptr; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { cell_.reset(); }

 private:
  std::shared_ptr<Ref*> cell_;
};

}  // namespace engine

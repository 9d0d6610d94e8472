#pragma once
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

// Intrusive reference counting. A new object has one reference, held by its creator; a factory
// hands that reference to the autorelease pool, which drops it at the end of the frame, so an
// object nobody retained by then is freed. Hold references with RefPtr; retain() and release()
// by hand only where a comment says why.
class Ref {
 public:
  Ref();
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;
  virtual ~Ref();

  void retain() { ++referenceCount_; }
  void release();
  Ref* autorelease();
  // Keeps the object alive until the end of the frame, whoever lets go of it meanwhile: for an
  // object that takes itself out of every list that holds it, from its own callback.
  void keepUntilFrameEnds() {
    retain();
    autorelease();
  }
  unsigned getReferenceCount() const { return referenceCount_; }

  // Number of live objects, for leak checks in tests.
  static long liveObjects();

  // The cell that WeakRef handles read: it names this object until the object is freed, and
  // nullptr from then on.
  const std::shared_ptr<Ref*>& weakCell();

 private:
  unsigned referenceCount_ = 1;
  std::shared_ptr<Ref*> weakCell_;  // made on the first weak handle
};

// How every reference-counted object is made, so that a factory can neither leak the creator's
// reference nor hand out a half set-up object. Classes with private constructors befriend it.
// Each returns the object with its creator's reference, or nullptr when the set-up failed.
class Creation {
 public:
  // `new T(args...)`, then T::init() when T declares one.
  template <class T, class... Args>
  static T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    if constexpr (hasInit<T>(0)) return keepIf(object, object->init());
    return object;
  }
  // A default-constructed T, set up by one of its members, `(object->*setUp)(args...)`.
  template <class T, class Base, class... Params, class... Args>
  static T* makeSetUp(bool (Base::*setUp)(Params...), Args&&... args) {
    static_assert(std::is_base_of<Base, T>::value, "the set-up must be a member of the class made");
    T* object = new T();
    return keepIf(object, (object->*setUp)(std::forward<Args>(args)...));
  }

 private:
  template <class T>
  static constexpr auto hasInit(int) -> decltype(std::declval<T&>().init(), bool()) {
    return true;
  }
  template <class T>
  static constexpr bool hasInit(...) {
    return false;
  }
  template <class T>
  static T* keepIf(T* object, bool ready) {
    if (ready) return object;
    delete object;
    return nullptr;
  }
};

// The creator's reference goes to the autorelease pool, which drops it at the end of the frame.
template <class T>
T* autoreleased(T* object) {
  if (object) object->autorelease();
  return object;
}

// The factory helper behind every `create` static: an autoreleased object, or nullptr when its
// set-up fails.
//   makeAutoreleased<T>(args...)                  constructs T(args...) and runs T::init() if any
//   makeAutoreleased<T>(&T::initWith..., args...) default-constructs T and runs that set-up
// An owner that keeps the object from the start, outside any frame, uses makeRetained (RefPtr.h).
template <class T, class... Args>
T* makeAutoreleased(Args&&... args) {
  return autoreleased(Creation::make<T>(std::forward<Args>(args)...));
}
template <class T, class Base, class... Params, class... Args>
T* makeAutoreleased(bool (Base::*setUp)(Params...), Args&&... args) {
  return autoreleased(Creation::makeSetUp<T>(setUp, std::forward<Args>(args)...));
}

}  // namespace engine

#pragma once

namespace engine {

// Intrusive reference counting. A new object has one reference, held by its creator; a factory
// hands that reference to the autorelease pool, which drops it at the end of the frame, so an
// object nobody retained by then is freed.
class Ref {
 public:
  Ref();
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;
  virtual ~Ref();

  void retain() { ++referenceCount_; }
  void release();
  Ref* autorelease();
  unsigned getReferenceCount() const { return referenceCount_; }

  // Number of live objects, for leak checks in tests.
  static long liveObjects();

 private:
  unsigned referenceCount_ = 1;
};

// Factory helper: `T::create(args)` style construction that returns an autoreleased object,
// or nullptr when init() fails.
template <class T, class... Args>
T* makeAutoreleased(Args&&... args) {
  T* object = new T(static_cast<Args&&>(args)...);
  if (!object->init()) {
    delete object;
    return nullptr;
  }
  object->autorelease();
  return object;
}

}  // namespace engine

#pragma once
#include <cstddef>
#include <vector>

namespace engine {

class Ref;

// Holds one reference to each autoreleased object until clear(), which the frame loop calls at
// the end of every frame.
class AutoreleasePool {
 public:
  static AutoreleasePool* getInstance();
  void addObject(Ref* object) { objects_.push_back(object); }
  void clear();
  size_t size() const { return objects_.size(); }

 private:
  std::vector<Ref*> objects_;
};

}  // namespace engine

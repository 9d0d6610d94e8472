#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Ref;

// Named notifications: observers register a callback under a name for a target, and every
// post of the name calls them in the order they registered.
class NotificationCenter {
 public:
  using Callback = std::function<void(Ref* object)>;
  static NotificationCenter* getInstance();

  void addObserver(const void* target, const std::string& name, Callback callback);
  void removeObserver(const void* target, const std::string& name);
  void removeAllObservers(const void* target);
  void postNotification(const std::string& name, Ref* object = nullptr);
  size_t observerCount() const;

 private:
  struct Observer {
    const void* target;
    std::string name;
    Callback callback;
    bool removed = false;
  };
  void compact();
  std::vector<Observer> observers_;
  int posting_ = 0;
};

}  // namespace engine

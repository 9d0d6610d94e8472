#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Ref;

// Named notifications: observers register a callback under a name, and every post of the name
// calls them in the order they registered. Registering gives a Registration, which the observer
// keeps as a member: when it goes (with its observer, or reset), the callback is never called
// again, even by a post that is running.
class NotificationCenter {
 public:
  using Callback = std::function<void(Ref* object)>;

  class Registration {
   public:
    Registration() = default;
    Registration(Registration&& other) noexcept;
    Registration& operator=(Registration&& other) noexcept;
    Registration(const Registration&) = delete;
    Registration& operator=(const Registration&) = delete;
    ~Registration() { reset(); }
    // Unregisters now; afterwards the registration is empty.
    void reset();
    bool active() const { return center_ != nullptr; }

   private:
    friend class NotificationCenter;
    Registration(NotificationCenter* center, uint64_t id) : center_(center), id_(id) {}
    NotificationCenter* center_ = nullptr;
    uint64_t id_ = 0;
  };

  static NotificationCenter* getInstance();

  [[nodiscard]] Registration addObserver(const std::string& name, Callback callback);
  // `object` is held for the length of the post.
  void postNotification(const std::string& name, Ref* object = nullptr);
  size_t observerCount() const;

 private:
  struct Observer {
    uint64_t id;
    std::string name;
    Callback callback;
    bool removed = false;
  };
  void remove(uint64_t id);
  const Observer* find(uint64_t id) const;
  void compact();

  std::vector<Observer> observers_;
  uint64_t nextId_ = 1;
  int posting_ = 0;
};

}  // namespace engine

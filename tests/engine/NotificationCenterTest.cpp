// Named notifications: registrations that end with their observer, also in the middle of a post.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/NotificationCenter.h"

using namespace engine;

namespace {

// An observer as a screen would be one: the registration is a member, so it goes with it.
struct Observer {
  Observer(std::vector<std::string>* heard, std::string name, const std::string& notification)
      : name(std::move(name)) {
    registration = NotificationCenter::getInstance()->addObserver(notification, [this, heard](Ref*) {
      heard->push_back(this->name);
      std::function<void()> hook = onHeard;  // it may free this observer
      if (hook) hook();
    });
  }
  std::string name;
  std::function<void()> onHeard;
  NotificationCenter::Registration registration;
};

}  // namespace

TEST(Notifications, PostsReachObserversInOrderAndOnlyUnderTheirName) {
  std::vector<std::string> heard;
  auto first = std::make_unique<Observer>(&heard, "first", "buycoin");
  auto other = std::make_unique<Observer>(&heard, "other", "elsewhere");
  auto second = std::make_unique<Observer>(&heard, "second", "buycoin");
  NotificationCenter::getInstance()->postNotification("buycoin");
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
}

TEST(Notifications, AFreedObserverIsNeverCalled) {
  struct Case {
    const char* what;
    // What the first observer does when it hears the post; both observers are called "a" and "b".
    std::function<void(std::unique_ptr<Observer>& a, std::unique_ptr<Observer>& b)> whenAHears;
    std::vector<std::string> heard, heardNext;  // in the post that runs it, and in the one after
  };
  using Held = std::unique_ptr<Observer>;
  const Case cases[] = {
      {"freed before the post", nullptr, {"a"}, {"a"}},
      {"frees the one after it", [](Held&, Held& b) { b.reset(); }, {"a"}, {"a"}},
      {"frees itself", [](Held& a, Held&) { a.reset(); }, {"a", "b"}, {"b"}},
      {"ends its own registration", [](Held& a, Held&) { a->registration.reset(); }, {"a", "b"}, {"b"}},
  };
  NotificationCenter* center = NotificationCenter::getInstance();
  for (const Case& c : cases) {
    std::vector<std::string> heard;
    auto a = std::make_unique<Observer>(&heard, "a", "buycoin");
    auto b = std::make_unique<Observer>(&heard, "b", "buycoin");
    if (c.whenAHears) {
      a->onHeard = [&] { c.whenAHears(a, b); };
    } else {
      b.reset();
    }
    center->postNotification("buycoin");
    EXPECT_EQ(heard, c.heard) << c.what;
    heard.clear();
    center->postNotification("buycoin");
    EXPECT_EQ(heard, c.heardNext) << c.what;
  }
  EXPECT_EQ(center->observerCount(), 0u);
}

TEST(Notifications, AMovedRegistrationStillEndsOnce) {
  std::vector<std::string> heard;
  NotificationCenter* center = NotificationCenter::getInstance();
  NotificationCenter::Registration kept;
  {
    NotificationCenter::Registration first = center->addObserver("buycoin", [&](Ref*) { heard.push_back("x"); });
    kept = std::move(first);
  }
  center->postNotification("buycoin");
  EXPECT_EQ(heard, std::vector<std::string>{"x"});
  kept = NotificationCenter::Registration();
  center->postNotification("buycoin");
  EXPECT_EQ(heard, std::vector<std::string>{"x"});
  EXPECT_EQ(center->observerCount(), 0u);
}

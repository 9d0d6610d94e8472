/*
 * Sends a request through JavaBridge, first with no class registered and then with a fake
 * JavaClass whose methods are C++ lambdas. Methods are looked up by class, name and signature,
 * then called through the info that the lookup filled in. The bridge is shared by the tests, so
 * the fixture unregisters the class after each one. Local references have to be deleted by hand,
 * and the count must return to zero.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/JavaBridge.h"

using namespace engine;

namespace {

const char* kClass = "org/example/app/Activity";
const char* kGetter = "()Ljava/lang/Object;";
const char* kShow = "(Ljava/lang/String;)V";

// What an advertisement request does through the bridge; true when the call went out.
bool requestAd(JavaBridge& bridge) {
  JavaMethodInfo getter, show;
  JavaRef activity = nullptr;
  // The activity stays null if the lookup fails, which later skips both the call and its delete.
  if (bridge.getStaticMethodInfo(getter, kClass, "current", kGetter)) activity = bridge.callStaticObjectMethod(getter);
  bool found = bridge.getMethodInfo(show, kClass, "show", kShow);
  // Made even when no call follows, so it is deleted on both paths.
  JavaRef text = bridge.newStringUTF("show");
  bool called = activity && found;
  if (called) bridge.callVoidMethod(activity, show, text);
  bridge.deleteLocalRef(text);
  if (activity) bridge.deleteLocalRef(activity);
  return called;
}

class Bridge : public ::testing::Test {
 protected:
  // The fake's lambdas refer to locals of the test, so the registration must not outlast it.
  void TearDown() override { JavaBridge::getInstance()->unregisterClass(kClass); }
};

}  // namespace

TEST_F(Bridge, WithoutARegisteredClassNothingIsCalled) {
  JavaBridge& bridge = *JavaBridge::getInstance();
  EXPECT_FALSE(requestAd(bridge));
  EXPECT_EQ(bridge.localRefCount(), 0u);
}

TEST_F(Bridge, AFakeClassReceivesTheCallsByNameAndSignature) {
  std::vector<std::string> calls;
  JavaClass fake;
  fake.addStaticObjectMethod("current", kGetter, [&] {
    calls.push_back("current");
    return JavaObject{kClass, ""};
  });
  fake.addVoidStringMethod("show", kShow, [&](const JavaObject& self, const std::string& argument) {
    calls.push_back("show " + argument + " on " + self.classPath);
  });
  JavaBridge& bridge = *JavaBridge::getInstance();
  bridge.registerClass(kClass, fake);

  EXPECT_TRUE(requestAd(bridge));
  EXPECT_TRUE(requestAd(bridge));
  // Two entries for each request; in "show show on" the second word is the argument.
  EXPECT_EQ(calls, (std::vector<std::string>{"current", std::string("show show on ") + kClass, "current",
                                             std::string("show show on ") + kClass}));
  EXPECT_EQ(bridge.localRefCount(), 0u);

  // A wrong signature, another class or a static method asked for as an instance one: no match.
  JavaMethodInfo info;
  EXPECT_FALSE(bridge.getMethodInfo(info, kClass, "show", "(I)V"));
  EXPECT_FALSE(bridge.getStaticMethodInfo(info, "org/example/Other", "current", kGetter));
  EXPECT_FALSE(bridge.getMethodInfo(info, kClass, "current", kGetter));

  // A call on a string instead of the activity object reaches nothing.
  ASSERT_TRUE(bridge.getMethodInfo(info, kClass, "show", kShow));
  JavaRef text = bridge.newStringUTF("x");
  bridge.callVoidMethod(text, info, text);
  bridge.callVoidMethod(nullptr, info, text);
  bridge.deleteLocalRef(text);
  // Still the four entries of the two requests.
  EXPECT_EQ(calls.size(), 4u);
}

/*
 * Fetches the activity object through a static Java method, then calls an instance method on it
 * with a short text.
 */
#include "app/AdBridge.h"

#include "engine/base/Trace.h"
#include "engine/platform/JavaBridge.h"

using namespace engine;

const char* const kActivityClass = "com/sanguo/hero/HeroActivity";

void showAdmob() {
  if (trace::enabled()) trace::emit("ad");
  JavaBridge* bridge = JavaBridge::getInstance();
  JavaRef activity = nullptr;
  JavaMethodInfo accessor;
  if (bridge->getStaticMethodInfo(accessor, kActivityClass, "MyActivity", "()Ljava/lang/Object;")) {
    activity = bridge->callStaticObjectMethod(accessor);
  }
  JavaMethodInfo show;
  bool hasShow = bridge->getMethodInfo(show, kActivityClass, "showInterstitial", "(Ljava/lang/String;)V");
  JavaRef text = bridge->newStringUTF("show");
  // Without the activity or the method the call is skipped, but the local references made so far
  // are still released below.
  if (activity && hasShow) bridge->callVoidMethod(activity, show, text);
  bridge->deleteLocalRef(text);
  if (activity) bridge->deleteLocalRef(activity);
}

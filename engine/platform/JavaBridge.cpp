/*
 * Stands in for Java calls with C++ functions registered under a class path, method name and
 * signature. A caller first looks a method up to fill a JavaMethodInfo, then passes that to a
 * call, which searches the registry again. Objects handed out, strings included, are owned by the
 * bridge in one list of local references and live until deleteLocalRef. That list is also the test
 * for whether a pointer passed in may be used.
 */
#include "engine/platform/JavaBridge.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

// ---- JavaClass ------------------------------------------------------------------------------

void JavaClass::addStaticObjectMethod(const std::string& name, const std::string& signature,
                                      StaticObjectMethod method) {
  // The signature is part of the key, so overloads of one name stay apart; adding the same pair
  // again replaces the earlier function.
  staticMethods_[name + signature] = std::move(method);
}

void JavaClass::addVoidStringMethod(const std::string& name, const std::string& signature, VoidStringMethod method) {
  instanceMethods_[name + signature] = std::move(method);
}

const JavaClass::StaticObjectMethod* JavaClass::staticObjectMethod(const std::string& name,
                                                                   const std::string& signature) const {
  auto it = staticMethods_.find(name + signature);
  // Points into the table rather than at a copy, so it must not be kept after the entry is
  // replaced or the class goes.
  return it == staticMethods_.end() ? nullptr : &it->second;
}

const JavaClass::VoidStringMethod* JavaClass::voidStringMethod(const std::string& name,
                                                               const std::string& signature) const {
  auto it = instanceMethods_.find(name + signature);
  return it == instanceMethods_.end() ? nullptr : &it->second;
}

// ---- JavaBridge -----------------------------------------------------------------------------

JavaBridge* JavaBridge::getInstance() {
  static JavaBridge bridge;
  return &bridge;
}

void JavaBridge::registerClass(const std::string& classPath, JavaClass javaClass) {
  // Replaces the whole class: methods of an earlier registration under this path are not merged
  // in.
  classes_[classPath] = std::move(javaClass);
}

void JavaBridge::unregisterClass(const std::string& classPath) { classes_.erase(classPath); }

const JavaClass* JavaBridge::findClass(const std::string& classPath) const {
  auto it = classes_.find(classPath);
  return it == classes_.end() ? nullptr : &it->second;
}

bool JavaBridge::lookUp(JavaMethodInfo& info, const std::string& classPath, const std::string& name,
                        const std::string& signature, bool isStatic) {
  const JavaClass* javaClass = findClass(classPath);
  bool found = javaClass && (isStatic ? javaClass->staticObjectMethod(name, signature) != nullptr
                                      : javaClass->voidStringMethod(name, signature) != nullptr);
  if (!found) {
    std::string key = classPath + "." + name + signature;
    // insert reports true only for a new key, so a method asked for repeatedly is logged once. The
    // lookup itself is repeated each time, and a class registered later is found.
    if (reportedMisses_.insert(key).second) log("java bridge: no method %s", key.c_str());
    return false;
  }
  // Filled only on success; after a miss the caller's info is unchanged.
  info = JavaMethodInfo{classPath, name, signature, isStatic};
  return true;
}

bool JavaBridge::getStaticMethodInfo(JavaMethodInfo& info, const std::string& classPath, const std::string& name,
                                     const std::string& signature) {
  return lookUp(info, classPath, name, signature, true);
}

bool JavaBridge::getMethodInfo(JavaMethodInfo& info, const std::string& classPath, const std::string& name,
                               const std::string& signature) {
  return lookUp(info, classPath, name, signature, false);
}

JavaRef JavaBridge::callStaticObjectMethod(const JavaMethodInfo& info) {
  const JavaClass* javaClass = findClass(info.classPath);
  const JavaClass::StaticObjectMethod* method =
      javaClass && info.isStatic ? javaClass->staticObjectMethod(info.name, info.signature) : nullptr;
  // A class unregistered since the lookup, or info for an instance method, ends here with null and
  // no log line.
  if (!method) return nullptr;
  return addLocalRef((*method)());
}

void JavaBridge::callVoidMethod(JavaRef object, const JavaMethodInfo& info, JavaRef argument) {
  const JavaClass* javaClass = findClass(info.classPath);
  const JavaClass::VoidStringMethod* method =
      javaClass && !info.isStatic ? javaClass->voidStringMethod(info.name, info.signature) : nullptr;
  // The order matters: object is read only after isLocalRef has found it in the list, so a null or
  // deleted reference is logged and never dereferenced.
  if (!method || !isLocalRef(object) || object->classPath != info.classPath) {
    log("java bridge: %s.%s called on a wrong object", info.classPath.c_str(), info.name.c_str());
    return;
  }
  // A null or deleted argument, or one that is not a string, reaches the method as empty text.
  bool isString = isLocalRef(argument) && argument->classPath == JavaObject::kStringClass;
  (*method)(*object, isString ? argument->text : std::string());
}

JavaRef JavaBridge::newStringUTF(const std::string& text) {
  return addLocalRef(JavaObject{JavaObject::kStringClass, text});
}

void JavaBridge::deleteLocalRef(JavaRef ref) {
  // Frees the object, so the pointer must not be used afterwards. A null or unknown reference
  // matches nothing and changes nothing.
  localRefs_.erase(std::remove_if(localRefs_.begin(), localRefs_.end(),
                                  [ref](const std::unique_ptr<JavaObject>& held) { return held.get() == ref; }),
                   localRefs_.end());
}

JavaRef JavaBridge::addLocalRef(JavaObject object) {
  // Each object has its own allocation, so references already handed out stay valid when the list
  // grows.
  localRefs_.push_back(std::make_unique<JavaObject>(std::move(object)));
  return localRefs_.back().get();
}

bool JavaBridge::isLocalRef(JavaRef ref) const {
  // Compares addresses without reading through ref, which is why a stale pointer can be asked
  // about.
  return ref && std::any_of(localRefs_.begin(), localRefs_.end(),
                            [ref](const std::unique_ptr<JavaObject>& held) { return held.get() == ref; });
}

}  // namespace engine

#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

// A stand-in for the bridge to an app's Java side, with the calls a native game makes through
// it: method look-ups by class path, name and signature, static calls that return an object,
// void instance calls with a string, Java strings and local references. On the desktop no
// class is registered, so every look-up fails; tests register fake classes.
namespace engine {

// A Java object as the stand-in holds it: an instance of a registered class, or a string.
struct JavaObject {
  static constexpr const char* kStringClass = "java/lang/String";
  std::string classPath;
  std::string text;  // a string's characters
};

// A local reference; nullptr is Java's null. Valid until deleteLocalRef.
using JavaRef = const JavaObject*;

struct JavaMethodInfo {
  std::string classPath, name, signature;
  bool isStatic = false;
};

// A registered class: static methods returning an object and void instance methods taking one
// string, each known by name and signature.
class JavaClass {
 public:
  using StaticObjectMethod = std::function<JavaObject()>;
  using VoidStringMethod = std::function<void(const JavaObject& self, const std::string& argument)>;

  void addStaticObjectMethod(const std::string& name, const std::string& signature, StaticObjectMethod method);
  void addVoidStringMethod(const std::string& name, const std::string& signature, VoidStringMethod method);
  const StaticObjectMethod* staticObjectMethod(const std::string& name, const std::string& signature) const;
  const VoidStringMethod* voidStringMethod(const std::string& name, const std::string& signature) const;

 private:
  std::map<std::string, StaticObjectMethod> staticMethods_;  // by name + signature
  std::map<std::string, VoidStringMethod> instanceMethods_;
};

class JavaBridge {
 public:
  static JavaBridge* getInstance();

  void registerClass(const std::string& classPath, JavaClass javaClass);
  void unregisterClass(const std::string& classPath);

  // Fill `info` and return true when the class has the method; otherwise log once and false.
  bool getStaticMethodInfo(JavaMethodInfo& info, const std::string& classPath, const std::string& name,
                           const std::string& signature);
  bool getMethodInfo(JavaMethodInfo& info, const std::string& classPath, const std::string& name,
                     const std::string& signature);

  // A new local reference to what the static method returns; nullptr when it cannot be called.
  JavaRef callStaticObjectMethod(const JavaMethodInfo& info);
  // Calls a void instance method on `object` with the string `argument`.
  void callVoidMethod(JavaRef object, const JavaMethodInfo& info, JavaRef argument);
  JavaRef newStringUTF(const std::string& text);
  void deleteLocalRef(JavaRef ref);
  size_t localRefCount() const { return localRefs_.size(); }

 private:
  const JavaClass* findClass(const std::string& classPath) const;
  JavaRef addLocalRef(JavaObject object);
  bool isLocalRef(JavaRef ref) const;
  bool lookUp(JavaMethodInfo& info, const std::string& classPath, const std::string& name,
              const std::string& signature, bool isStatic);

  std::map<std::string, JavaClass> classes_;
  std::vector<std::unique_ptr<JavaObject>> localRefs_;
  std::set<std::string> reportedMisses_;
};

}  // namespace engine

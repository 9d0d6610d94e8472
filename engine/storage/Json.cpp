#include "engine/storage/Json.h"

#include <algorithm>
#include <limits>

#include "engine/base/Limits.h"
#include "engine/base/Log.h"

namespace engine::json {

namespace {

// How deep arrays and objects nest, outside strings and comments. The writer recurses per
// level, so a document nested past the limit is refused before it is built.
int nestingDepth(const std::string& text) {
  int depth = 0, deepest = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '"') {
      for (++i; i < text.size() && text[i] != '"'; ++i) {
        if (text[i] == '\\') ++i;
      }
    } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
      i = text.find('\n', i);
      if (i == std::string::npos) break;
    } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
      i = text.find("*/", i + 2);
      if (i == std::string::npos) break;
      ++i;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

bool refuse(const std::string& what, const char* why, Value& out) {
  log("%s: not valid JSON (%s), ignored", what.c_str(), why);
  out = Value();
  return false;
}

}  // namespace

bool parse(const std::string& text, Value& out, const std::string& what) {
  // A NUL would end the text for other readers: whatever follows it is not part of the document.
  if (text.find('\0') != std::string::npos) return refuse(what, "it holds a NUL byte", out);
  if (nestingDepth(text) > limits::kMaxJsonDepth) {
    std::string why = "nested deeper than " + std::to_string(limits::kMaxJsonDepth) + " levels";
    return refuse(what, why.c_str(), out);
  }
  out = Value::parse(text, nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
  if (out.is_discarded()) return refuse(what, "malformed", out);
  return true;
}

int getInt(const Value& object, const char* key, int fallback) {
  if (!object.is_object()) return fallback;
  auto it = object.find(key);
  if (it == object.end()) return fallback;
  if (it->is_number_unsigned()) {
    auto v = it->get<uint64_t>();
    return v <= static_cast<uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(v) : fallback;
  }
  if (it->is_number_integer()) {
    auto v = it->get<int64_t>();
    bool fits = v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
    return fits ? static_cast<int>(v) : fallback;
  }
  return fallback;
}

std::string getString(const Value& object, const char* key) {
  if (!object.is_object()) return std::string();
  auto it = object.find(key);
  if (it == object.end() || !it->is_string()) return std::string();
  return it->get<std::string>();
}

bool getBool(const Value& object, const char* key, bool fallback) {
  if (!object.is_object()) return fallback;
  auto it = object.find(key);
  if (it == object.end() || !it->is_boolean()) return fallback;
  return it->get<bool>();
}

const Value& dataArray(const Value& document) {
  static const Value empty = Value::array();
  if (!document.is_object()) return empty;
  auto it = document.find("data");
  if (it == document.end() || !it->is_array()) return empty;
  return *it;
}

std::string writeCompact(const Value& value) {
  // nlohmann's object type is a std::map of std::string, whose order is byte order.
  return value.dump(-1, ' ', false, Value::error_handler_t::replace);
}

}  // namespace engine::json

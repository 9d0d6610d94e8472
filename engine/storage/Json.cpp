#include "engine/storage/Json.h"

#include <limits>

#include "engine/base/Limits.h"
#include "engine/base/Log.h"

namespace engine::json {

namespace {

bool refuse(const std::string& what, const char* why, Value& out) {
  log("%s: not valid JSON (%s), ignored", what.c_str(), why);
  out = Value();
  return false;
}

}  // namespace

bool parse(const std::string& text, Value& out, const std::string& what) {
  // A NUL would end the text for other readers: whatever follows it is not part of the document.
  if (text.find('\0') != std::string::npos) return refuse(what, "it holds a NUL byte", out);
  // The depth is the parser's own, so comments and strings end where the parser says they do.
  // The parser itself keeps its levels on the heap; the writer and the readers recurse per
  // level, so a document nested past the limit is not built beyond it.
  bool tooDeep = false;
  auto depthLimit = [&tooDeep](int depth, Value::parse_event_t event, Value&) {
    bool opens = event == Value::parse_event_t::object_start || event == Value::parse_event_t::array_start;
    if (opens && depth >= limits::kMaxJsonDepth) tooDeep = true;
    return !tooDeep;
  };
  out = Value::parse(text, depthLimit, /*allow_exceptions=*/false, /*ignore_comments=*/true);
  if (tooDeep) {
    std::string why = "nested deeper than " + std::to_string(limits::kMaxJsonDepth) + " levels";
    return refuse(what, why.c_str(), out);
  }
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

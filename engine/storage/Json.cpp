#include "engine/storage/Json.h"

#include <limits>

#include "engine/base/Log.h"

namespace engine::json {

bool parse(const std::string& text, Value& out, const std::string& what) {
  out = Value::parse(text, nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
  if (out.is_discarded()) {
    log("%s: not valid JSON, ignored", what.c_str());
    out = Value();
    return false;
  }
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

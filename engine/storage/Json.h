#pragma once
#include <nlohmann/json.hpp>
#include <string>

// JSON for data tables and save files: the reader accepts comments and never throws; the
// typed getters read a value of the wrong type as missing; the writer is compact with keys in
// ascending byte order.
namespace engine::json {

using Value = nlohmann::json;

// Parses `text`; on failure logs one line naming `what` and returns false.
bool parse(const std::string& text, Value& out, const std::string& what = "json");

// Member `key` of an object as a 32-bit integer; 0 when absent, not an integer or out of range.
int getInt(const Value& object, const char* key, int fallback = 0);
// Member `key` as a string; empty when absent or not a string.
std::string getString(const Value& object, const char* key);
// Member `key` as a bool; `fallback` when absent or not a bool.
bool getBool(const Value& object, const char* key, bool fallback = false);
// The array under "data" of a top-level object; an empty array when there is none.
const Value& dataArray(const Value& document);

// Compact text, keys sorted, no spaces or line breaks.
std::string writeCompact(const Value& value);

}  // namespace engine::json

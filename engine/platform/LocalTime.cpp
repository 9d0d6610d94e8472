/*
 * Keeps calendar times as broken-down wall-clock fields and does its arithmetic on them as if each
 * day had 24 hours. parse checks the text's shape and ranges, then sends the fields through later,
 * whose trip to seconds and back fills in the derived fields and exposes dates that do not exist.
 * now reads the system clock unless overrideNow has filled the one process-wide slot, which has no
 * lock.
 */
#include "engine/platform/LocalTime.h"

#include <optional>

namespace engine::local_time {

namespace {
std::optional<std::tm>& overriddenNow() {
  static std::optional<std::tm> time;
  return time;
}
}  // namespace

std::tm now() {
  // An overridden time stands still: repeated calls return the same fields.
  if (overriddenNow()) return *overriddenNow();
  std::time_t seconds = std::time(nullptr);
  std::tm local{};
  localtime_r(&seconds, &local);
  return local;
}

std::time_t toSeconds(std::tm time) {
  time.tm_isdst = 0;
  return std::mktime(&time);
}

bool parse(const std::string& text, std::tm& out) {
  static const char kPattern[] = "dddd-dd-dd dd:dd:dd";
  // sizeof counts the closing null character, so the text must have exactly 19 characters.
  if (text.size() != sizeof(kPattern) - 1) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    bool digit = text[i] >= '0' && text[i] <= '9';
    if (kPattern[i] == 'd' ? !digit : text[i] != kPattern[i]) return false;
  }
  auto field = [&](size_t at, size_t length) { return std::stoi(text.substr(at, length)); };
  int year = field(0, 4), month = field(5, 2), day = field(8, 2);
  int hour = field(11, 2), minute = field(14, 2), second = field(17, 2);
  // The day has no upper limit here, because the month's length is checked by the round trip
  // below.
  if (year < 1900 || month < 1 || month > 12 || day < 1 || hour > 23 || minute > 59 || second > 59) return false;
  std::tm time{};
  time.tm_year = year - 1900;
  time.tm_mon = month - 1;
  time.tm_mday = day;
  time.tm_hour = hour;
  time.tm_min = minute;
  time.tm_sec = second;
  // Adding zero seconds still normalises: 31 April comes back as 1 May, so the day no longer
  // matches the one read.
  std::tm normal = later(time, 0);
  if (normal.tm_mday != day || normal.tm_mon != month - 1) return false;  // 31 April, 29 February 2023
  out = normal;
  return true;
}

std::string format(const std::tm& time) {
  char text[32];
  size_t length = std::strftime(text, sizeof(text), "%Y-%m-%d %H:%M:%S", &time);
  return std::string(text, length);
}

// The fields are run through the UTC calendar, which has no daylight saving to skip or repeat
// an hour; the result is read back as local wall-clock fields.
std::tm later(std::tm time, long long seconds) {
  time.tm_isdst = 0;
  std::time_t moment = ::timegm(&time) + static_cast<std::time_t>(seconds);
  std::tm result{};
  ::gmtime_r(&moment, &result);
  result.tm_isdst = 0;
  return result;
}

void overrideNow(const std::tm& time) { overriddenNow() = time; }

void clearOverride() { overriddenNow().reset(); }

}  // namespace engine::local_time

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

void overrideNow(const std::tm& time) { overriddenNow() = time; }

void clearOverride() { overriddenNow().reset(); }

}  // namespace engine::local_time

/*
 * Checks local_time: the current time and its override, conversion to seconds, parsing and adding
 * seconds. Times are handled as wall-clock readings, with daylight saving left out of the count.
 * Two tests switch TZ to Europe/Berlin; it belongs to the whole process, so they put the former
 * value back at the end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "engine/platform/LocalTime.h"

using namespace engine;

namespace {

// Shifts year and month to tm's bases: March 2024 becomes tm_year 124, tm_mon 2. Nothing is
// normalised, so minute 60 stays 60, and the daylight-saving flag stays 0.
std::tm at(int year, int month, int day, int hour, int minute, int second = 0) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  return t;
}

}  // namespace

TEST(LocalTime, NowIsTheLocalCalendarOrTheOverride) {
  std::time_t before = std::time(nullptr);
  std::tm now = local_time::now();
  // One hour for daylight saving, two seconds for time passing between the calls.
  EXPECT_NEAR(double(local_time::toSeconds(now)), double(before), 3600 + 2);  // daylight saving is read as off
  EXPECT_GE(now.tm_year, 124);
  EXPECT_LE(now.tm_mon, 11);
  EXPECT_GE(now.tm_mday, 1);

  local_time::overrideNow(at(2024, 3, 9, 10, 0, 59));
  EXPECT_EQ(local_time::now().tm_min, 0);
  EXPECT_EQ(local_time::now().tm_sec, 59);
  // Without this the fixed time would stay in force for later tests.
  local_time::clearOverride();
  EXPECT_NEAR(double(local_time::toSeconds(local_time::now())), double(std::time(nullptr)), 3600 + 2);
}

// Across a daylight-saving change the minutes still count as on the wall clock.
TEST(LocalTime, ConversionIgnoresDaylightSaving) {
  const char* old = std::getenv("TZ");
  // Copied before setenv, which may invalidate the pointer's text.
  std::string saved = old ? old : "";
  ::setenv("TZ", "Europe/Berlin", 1);
  ::tzset();
  std::tm summer = at(2024, 7, 1, 12, 0);
  // Only this time carries the flag; a conversion that obeyed it would give 3660 instead of 60.
  summer.tm_isdst = 1;
  std::tm later = at(2024, 7, 1, 12, 1);
  EXPECT_EQ(local_time::toSeconds(later) - local_time::toSeconds(summer), 60);
  // 2:30 on the night the clocks go forward does not exist on the wall, yet counts normally.
  EXPECT_EQ(local_time::toSeconds(at(2024, 3, 31, 3, 30)) - local_time::toSeconds(at(2024, 3, 31, 1, 30)), 7200);
  // Out-of-range fields carry over: minute 60 is the next hour.
  EXPECT_EQ(local_time::toSeconds(at(2024, 12, 31, 23, 60)), local_time::toSeconds(at(2025, 1, 1, 0, 0)));
  // An unset TZ differs from an empty one, so it is removed rather than set to "".
  if (old) {
    ::setenv("TZ", saved.c_str(), 1);
  } else {
    ::unsetenv("TZ");
  }
  ::tzset();
}

TEST(LocalTime, ParsesOnlyRealDatesAndTimes) {
  struct Case {
    const char* text;
    bool valid;
    int wday, yday;  // when valid
  };
  // Weekdays count from Sunday as 0 and days of the year from 0: 9 March 2024 is a Saturday, 6,
  // and 31 + 29 + 9 - 1 = 68.
  const Case cases[] = {
      {"2024-03-09 10:00:59", true, 6, 68},  {"2024-02-29 23:59:59", true, 4, 59},
      {"1900-01-01 00:00:00", true, 1, 0},   {"2023-02-29 10:00:00", false, 0, 0},
      {"2024-04-31 10:00:00", false, 0, 0},  {"2024-13-01 10:00:00", false, 0, 0},
      {"2024-03-09 24:00:00", false, 0, 0},  {"2024-03-09 10:60:00", false, 0, 0},
      {"2024-3-9 10:00:00", false, 0, 0},    {"2024-03-09 10:00:00x", false, 0, 0},
      {"2024-03- 9 10:00:00", false, 0, 0},  {"2024-03-09T10:00:00", false, 0, 0},
      {"", false, 0, 0},
  };
  for (const Case& c : cases) {
    std::tm t{};
    EXPECT_EQ(local_time::parse(c.text, t), c.valid) << c.text;
    if (!c.valid) continue;
    EXPECT_EQ(t.tm_wday, c.wday) << c.text;
    EXPECT_EQ(t.tm_yday, c.yday) << c.text;
  }
}

TEST(LocalTime, LaterCountsWallClockSecondsAcrossMonthsAndDaylightSaving) {
  const char* old = std::getenv("TZ");
  std::string saved = old ? old : "";
  ::setenv("TZ", "Europe/Berlin", 1);
  ::tzset();
  // 1:59:30 plus 60 seconds reads 2:00:30, though Berlin's clocks skip that hour; counting real
  // time would give 3:00:30.
  std::tm t = local_time::later(at(2024, 3, 31, 1, 59, 30), 60);  // the night the clocks go forward
  EXPECT_EQ(t.tm_hour, 2);
  EXPECT_EQ(t.tm_min, 0);
  EXPECT_EQ(t.tm_sec, 30);
  t = local_time::later(at(2024, 12, 31, 23, 59, 59), 1);
  EXPECT_EQ(t.tm_year, 125);
  EXPECT_EQ(t.tm_yday, 0);
  EXPECT_EQ(t.tm_wday, 3);
  if (old) {
    ::setenv("TZ", saved.c_str(), 1);
  } else {
    ::unsetenv("TZ");
  }
  ::tzset();
}

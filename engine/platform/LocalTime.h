#pragma once
#include <ctime>
#include <string>

// The local calendar clock, as the C library breaks it down (tm_year since 1900, tm_mon 0-11,
// tm_mday, tm_wday, tm_yday, tm_hour, tm_min, tm_sec).
namespace engine::local_time {

// The local time now, or the time set by overrideNow.
std::tm now();
// Seconds since the epoch for a broken-down local time, read with daylight saving off, so two
// times a minute apart are always 60 s apart. Out-of-range fields are carried over.
std::time_t toSeconds(std::tm time);

// Reads "YYYY-MM-DD HH:MM:SS" (a date that exists, a 24-hour time) into a broken-down time
// with the day of the week and of the year filled in; false for anything else.
bool parse(const std::string& text, std::tm& out);
// "YYYY-MM-DD HH:MM:SS", as parse reads it.
std::string format(const std::tm& time);
// The calendar time `seconds` after `time`, counted as on the wall clock (daylight saving
// ignored), with every field in range.
std::tm later(std::tm time, long long seconds);

// Makes now() return `time` until clearOverride() (tests).
void overrideNow(const std::tm& time);
void clearOverride();

}  // namespace engine::local_time

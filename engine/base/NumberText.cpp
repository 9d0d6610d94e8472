/*
 * Turns a float into decimal text by one of two routes. Where the library has a floating-point
 * std::to_chars, that does the work; elsewhere the printf route finds the digits by trial, lays
 * them out in both notations and keeps the shorter. No state is kept between calls.
 */
#include "engine/base/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {

std::string shortestTextByPrintf(float value) {
  // NaN equals nothing, itself included, so the read-back test below could not match it.
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  if (value == 0) return std::signbit(value) ? "-0" : "0";
  // The fewest significant digits that read back as the value, as "d.ddde±XX".
  char scientific[32];
  // Nine significant digits tell any two floats apart, so the last pass matches at the latest.
  for (int precision = 0; precision < 9; ++precision) {
    std::snprintf(scientific, sizeof scientific, "%.*e", precision, static_cast<double>(value));
    if (std::strtof(scientific, nullptr) == value) break;
  }
  std::string text(scientific);
  std::string sign = text[0] == '-' ? "-" : "";
  if (!sign.empty()) text.erase(0, 1);
  size_t e = text.find('e');
  int exponent = std::atoi(text.c_str() + e + 1);
  std::string digits = text.substr(0, 1) + (e > 2 ? text.substr(2, e - 2) : "");
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string mantissa = digits.substr(0, 1) + (digits.size() > 1 ? "." + digits.substr(1) : "");
  char power[16];
  std::snprintf(power, sizeof power, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
  std::string asScientific = mantissa + power;
  std::string asFixed;
  int whole = exponent + 1;  // digits before the point
  if (whole <= 0) {
    // 0.05 has digits "5" and exponent -2, so whole is -1 and one zero goes in between.
    asFixed = "0." + std::string(static_cast<size_t>(-whole), '0') + digits;
  } else if (static_cast<size_t>(whole) >= digits.size()) {
    // A whole number is written with all its digits, as printf's %f has them.
    char exact[64];
    // Padding with zeros would differ: 1073741824 has the shortest digits 10737418, which would
    // give 1073741800.
    std::snprintf(exact, sizeof exact, "%.0f", std::fabs(static_cast<double>(value)));
    asFixed = exact;
  } else {
    asFixed = digits.substr(0, static_cast<size_t>(whole)) + "." + digits.substr(static_cast<size_t>(whole));
  }
  // 100000 becomes "1e+05", while 10000 ties at five characters and stays fixed.
  return sign + (asScientific.size() < asFixed.size() ? asScientific : asFixed);
}

std::string shortestText(float value) {
#ifdef __cpp_lib_to_chars
  char text[32];
  auto written = std::to_chars(text, text + sizeof text, value);
  // to_chars writes no terminating zero, so the end pointer sets the length.
  return std::string(text, written.ptr);
#else
  return shortestTextByPrintf(value);
#endif
}

}  // namespace engine

#include "engine/base/NumberText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>

namespace {

std::string byToChars(float value) {
  char text[32];
  auto written = std::to_chars(text, text + sizeof text, value);
  return std::string(text, written.ptr);
}

// Platforms without a floating-point to_chars write scripts and maps through printf: the text
// must be the same, so a recording reads and compares alike on both.
TEST(NumberText, PrintfTextIsToCharsText) {
  for (float value : {0.0f, -0.0f, 1.0f, -1.0f, 0.5f, 0.1f, 480.0f, 479.5f, 1e-5f, 123456789.0f, 1e21f, 3.4028235e38f,
                      1.17549435e-38f, 1.4e-45f, 100000.0f, 1234567.0f, 0.001f, 0.0001f, -0.25f, 959.99994f}) {
    EXPECT_EQ(engine::shortestTextByPrintf(value), byToChars(value)) << byToChars(value);
  }
  std::mt19937 bits(7);
  for (int i = 0; i < 200000; ++i) {
    uint32_t word = bits();
    float value;
    std::memcpy(&value, &word, sizeof value);
    if (!std::isfinite(value)) continue;
    ASSERT_EQ(engine::shortestTextByPrintf(value), byToChars(value));
  }
}

}  // namespace

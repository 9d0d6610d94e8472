#pragma once
#include <string>

namespace engine {

// The shortest decimal text that reads back as exactly `value`, as std::to_chars writes it
// (fixed or scientific, whichever is shorter; fixed on a tie). Scripts and maps written with it
// read the same on every platform.
std::string shortestText(float value);

// The same text built from printf, for C++ libraries without a floating-point to_chars.
std::string shortestTextByPrintf(float value);

}  // namespace engine

#pragma once
#include <string>

namespace engine {

// Debug output to standard error, one line per call.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Sends the lines elsewhere (a fuzzer keeps them quiet); nullptr restores standard error.
using LogSink = void (*)(const std::string& line);
void setLogSink(LogSink sink);

// Logs a missing asset once per name and traces it; later calls for the same name stay quiet.
// `where` names what asked for it (a description file and widget), for the log line.
void reportMissingAsset(const std::string& name, const std::string& where = "");

// Forgets which missing assets were already reported (tests).
void resetMissingAssetReports();

}  // namespace engine

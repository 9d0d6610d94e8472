#pragma once
#include <nlohmann/json.hpp>
#include <string>

// The event log of a run: one JSON object a line, each with "frame" and "event".
// Callers test enabled() first, so a run without a trace file builds no events.
namespace engine::trace {

bool enabled();
bool open(const std::string& path);
// False when a line could not be written since the file was opened.
bool close();
void setFrame(long frame);
long frame();
void emit(const char* event, nlohmann::json fields = nlohmann::json::object());

}  // namespace engine::trace

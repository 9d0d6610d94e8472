#pragma once
#include <string>

// Records in the event log that a scene was built: "title", "town", or "battle" with its level.
void traceScene(const std::string& name, int level = -1);

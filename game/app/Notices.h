#pragma once
#include <string>

// Notices over whatever scene is running, above its HUD and panels: the screens' fading notice
// (the plaque "coinbg.png" with a red line), kept in one holder node of the scene.
void showNotice(const std::string& text);
// The name of that holder node, and its z-order in the scene.
constexpr const char* kNoticesNode = "notices";
constexpr int kNoticesZOrder = 1000;
constexpr float kNoticeSeconds = 2;  // until it has faded away

// Tells the player when his progress could not be saved: every failed write of a settings or
// save file (reported by the engine's write log) becomes a notice "存档失败：<reason>" on the
// scene that is running at the next frame, once for each reason; so does a save file found
// unreadable (kept aside at its first write), once. Calling it again starts over.
void watchFailedSaves();
// Drops the notices still waiting for a frame to show on (the game starting afresh).
void forgetNotices();

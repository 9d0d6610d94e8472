#pragma once

// Tells the player when his progress could not be saved: every failed write of a settings or
// save file (reported by the engine's write log) becomes a notice "存档失败：<reason>" on the
// scene that is running at the next frame, once for each reason. Calling it again starts over.
void watchFailedSaves();

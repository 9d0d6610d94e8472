#pragma once
#include <cstddef>

// What one file may cost the game, in one place. A file past a limit is refused with one log
// line naming the file and the limit, so a hostile or damaged file can neither exhaust memory
// nor reach arithmetic that overflows. Every limit is far above the largest real asset of the
// generated tree (measured: maps of 142 x 10 tiles in 2 layers and 8 KB, pictures of 1920 x 640
// and sheets of 1483 x 1296 pixels, 67 frames a sheet, tables of 8 KB).
namespace engine::limits {

// Text files of the asset tree (maps, tilesets, sheets, tables, UI descriptions) and scripts.
constexpr size_t kMaxDocumentBytes = size_t(16) << 20;
// Event logs read back to compare a run with.
constexpr size_t kMaxTraceBytes = size_t(64) << 20;
// Files the game itself writes (settings, save files): small, and rewritten whole at each change.
// The writer refuses to write more than this, so the game never writes what it would not read back.
constexpr size_t kMaxSaveFileBytes = size_t(1) << 20;
// Files that one change of the writable folder replaces together.
constexpr size_t kMaxFilesPerChange = 16;
// Picture files (PNG, texture containers).
constexpr size_t kMaxImageFileBytes = size_t(64) << 20;

// Sound effects, decoded whole (music streams): the longest, in seconds. The game's last 1.5 s.
constexpr long kMaxEffectSeconds = 10;

// JSON documents: arrays and objects inside each other (a widget of a UI description takes two;
// the UI loader cuts its trees far shallower, with a message of its own).
constexpr int kMaxJsonDepth = 256;

// Decoded pictures: each side, and the pixel count (4 bytes each).
constexpr int kMaxImageSide = 8192;
constexpr long kMaxImagePixels = 4096L * 4096L;

// Sprite sheets.
constexpr size_t kMaxFramesPerSheet = 4096;

// Tiled maps. Pixel extents and offsets stay far inside the int range, so products of a map's
// numbers cannot overflow.
constexpr long kMaxTilesPerLayer = 1000000;
constexpr long kMaxTilesPerMap = 4000000;
constexpr int kMaxMapTiles = 100000;          // map width or height, in tiles
constexpr int kMaxTileSide = 4096;            // tile width or height, spacing and margin, in pixels
constexpr long kMaxMapPixels = 1L << 22;      // map width x tile width (and height), in pixels
constexpr float kMaxMapCoordinate = 1 << 23;  // object coordinates and layer offsets, in pixels
constexpr size_t kMaxLayers = 256;            // tile layers and object groups together
constexpr size_t kMaxTilesets = 256;
constexpr size_t kMaxTemplates = 256;         // object templates one map names
constexpr size_t kMaxObjectsPerGroup = 100000;

}  // namespace engine::limits

/*
 * Looks each font file up in the asset tree and registers the paths it finds with the engine, the
 * named faces first and the glyph fallback last. An empty path means the file was not found, so
 * nothing is registered.
 */
#include "app/GameFonts.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/platform/FontRenderer.h"
#include "engine/storage/FileUtils.h"
#include "rules/Fonts.h"

namespace {

std::string shippedFile(const char* file) {
  std::string path = engine::FileUtils::getInstance()->fullPathForFilename(rules::fontPath(file));
  if (path.empty()) engine::log("font %s is not in the asset tree; the system's fonts stand in", file);
  return path;
}

}  // namespace

void useShippedFonts() {
  for (const rules::FontFace& face : rules::kFontFaces) {
    std::string path = shippedFile(face.file);
    if (!path.empty()) engine::setFontFile(face.name, path, face.slanted);
  }
  std::string fallback = shippedFile(rules::kFallbackFontFile);
  if (!fallback.empty()) engine::setFallbackFontFile(fallback);
}

#pragma once
#include <string>
#include <vector>

#include "engine/platform/Image.h"
#include "tools/assetgen/Context.h"

namespace assetgen {

// Collects animation frames, trims their transparent borders, packs them into one texture and
// writes the property list in the usual sprite-packer layout (format 2: frame, offset, rotated,
// sourceColorRect, sourceSize). Offsets follow the loader's convention: the trimmed box's
// centre minus the source centre, x to the right and y up.
class SheetBuilder {
 public:
  void addFrame(const std::string& name, const engine::Image& source);
  // textureName ends in ".png" or ".pvr.ccz"; both files go into `folder`.
  bool write(const Context& context, const std::string& folder, const std::string& plistName,
             const std::string& textureName) const;
  size_t frameCount() const { return frames_.size(); }

 private:
  struct Frame {
    std::string name;
    engine::Image trimmed;
    int trimX = 0, trimY = 0;          // top-left of the trimmed box in the source
    int sourceWidth = 0, sourceHeight = 0;
    int sheetX = 0, sheetY = 0;
  };
  std::vector<Frame> frames_;
};

}  // namespace assetgen

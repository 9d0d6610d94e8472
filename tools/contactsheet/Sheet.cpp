/*
 * Builds a single page sized to fit its pictures, then saves it through OffscreenPage. The grid
 * constants fix both the page size and each cell's place, so the two stay in step. A picture that
 * fails to load changes its caption and the return value, but the page is still written.
 */
#include "Sheet.h"

#include <algorithm>
#include <cstdio>

#include "Capture.h"
#include "engine/base/Limits.h"
#include "engine/platform/ImageDecoder.h"
#include "engine/resource/Texture2D.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/FileUtils.h"

using namespace engine;

namespace {

// Thumbnails a third of the game's 960 × 640 screen, six to a row.
constexpr int kColumns = 6, kThumbWidth = 320, kThumbHeight = 213;
constexpr int kMargin = 16, kGap = 12, kCaptionHeight = 28;
// The step from one cell to the next, gap included: 332 across and 253 down.
constexpr int kCellWidth = kThumbWidth + kGap, kCellHeight = kThumbHeight + kCaptionHeight + kGap;

std::string captionOf(const std::string& path) {
  // Without a slash, find_last_of gives npos and the + 1 wraps to 0, which keeps the whole path.
  std::string name = path.substr(path.find_last_of('/') + 1);
  if (name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0) name.resize(name.size() - 4);
  size_t dash = name.find('-');
  if (dash != std::string::npos) name[dash] = ' ';
  return name;
}

// The picture as a sprite, or nullptr (logged) when it cannot be read.
Sprite* pictureSprite(const std::string& path) {
  std::string bytes;
  if (FileUtils::getInstance()->readFile(path, bytes, limits::kMaxImageFileBytes) != ReadStatus::Read) {
    std::fprintf(stderr, "contactsheet: cannot read %s\n", path.c_str());
    return nullptr;
  }
  Image image;
  if (!decodeImage(std::vector<uint8_t>(bytes.begin(), bytes.end()), image, path)) return nullptr;
  return Sprite::createWithTexture(Texture2D::createWithImage(image));
}

}  // namespace

int drawSheet(const std::string& out, const std::vector<std::string>& pictures) {
  const int count = static_cast<int>(pictures.size());
  // Rows round up: 7 pictures give (7 + 5) / 6 = 2 rows, while 3 pictures give one row of just 3
  // columns.
  const int columns = std::min(kColumns, count), rows = (count + kColumns - 1) / kColumns;
  // The last cell's gap is taken off again, so 7 pictures make a page of 32 + 6 * 332 - 12 = 2012
  // by 32 + 2 * 253 - 12 = 526.
  const int width = 2 * kMargin + columns * kCellWidth - kGap, height = 2 * kMargin + rows * kCellHeight - kGap;
  OffscreenPage drawing(width, height);
  Scene* page = Scene::create();
  page->addChild(LayerColor::create(Color4B(40, 36, 44, 255), static_cast<float>(width), static_cast<float>(height)), -10);
  int unreadable = 0;
  for (int i = 0; i < count; ++i) {
    // Cells from the top left, row by row; the scene's origin is bottom-left.
    float left = static_cast<float>(kMargin + (i % kColumns) * kCellWidth);
    float top = static_cast<float>(height - kMargin - (i / kColumns) * kCellHeight);
    Vec2 centre(left + kThumbWidth / 2.0f, top - kThumbHeight / 2.0f);
    LayerColor* frame = LayerColor::create(Color4B(70, 70, 90, 255), kThumbWidth + 4, kThumbHeight + 4);
    // The frame is 4 larger than the thumbnail each way; shifting it by 2 leaves an even border.
    frame->setPosition(left - 2, top - kThumbHeight - 2);
    page->addChild(frame, -1);
    std::string caption = captionOf(pictures[i]);
    if (Sprite* picture = pictureSprite(pictures[i])) {
      Size size = picture->getContentSize();
      // The smaller ratio keeps the proportions and fits both sides: 960 × 640 scales by 213 /
      // 640, about 0.333. Pictures smaller than the thumbnail are enlarged.
      picture->setScale(std::min(kThumbWidth / size.width, kThumbHeight / size.height));
      picture->setPosition(centre);
      page->addChild(picture);
    } else {
      caption += " (unreadable)";
      ++unreadable;
    }
    Label* label = Label::createWithSystemFont(caption, "", 18);
    label->setColor(Color3B(255, 230, 150));
    label->setAnchorPoint(Vec2(0, 0.5f));
    label->setPosition(left, top - kThumbHeight - kCaptionHeight / 2.0f);
    page->addChild(label);
  }
  if (!OffscreenPage::save(page, out)) {
    std::fprintf(stderr, "contactsheet: cannot write %s\n", out.c_str());
    return 1;
  }
  std::printf("%s\n", out.c_str());
  return unreadable > 0 ? 1 : 0;
}

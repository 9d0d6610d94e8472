// Lays out every frame of every sprite sheet and a thumbnail of every map of an asset tree on
// PNG pages, drawn through the engine's own loaders, so the art can be reviewed at a glance; or,
// with --sheet, a set of screenshots as captioned thumbnails on one page.
// Usage: contactsheet ASSET_ROOT OUT_DIR
//        contactsheet --sheet OUT.png IN.png...
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Capture.h"
#include "Sheet.h"
#include "engine/base/RefPtr.h"
#include "engine/resource/Caches.h"
#include "engine/resource/PlistParser.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TMXTiledMap.h"
#include "engine/storage/FileUtils.h"
#include "game/rules/AssetFolders.h"
#include "game/rules/BattlePictures.h"
#include "game/rules/EffectSheets.h"
#include "game/rules/EnemyKinds.h"
#include "game/rules/GoOnArrow.h"
#include "game/rules/HeroSheet.h"
#include "game/rules/Screen.h"
#include "game/rules/SheetNames.h"
#include "game/rules/StageObjects.h"
#include "game/rules/Stages.h"

using namespace engine;

namespace {

constexpr int kPageWidth = 2048, kPageHeight = 1536;

// The page being filled. The cursor counts down from the top edge, and rowHeight is the tallest
// item so far in the current row; callers subtract cursorY from kPageHeight to get scene
// coordinates.
struct Page {
  RefPtr<Scene> scene;
  float cursorX = 0, cursorY = 0, rowHeight = 0;
};

// Flows captions and boxes over as many pages as they need. caption() and place() ask ensureRoom()
// for space, which writes the full page through flush() and opens the next one; no page exists
// until the first such request.
class Book {
 public:
  explicit Book(std::string folder) : folder_(std::move(folder)) {}
  // Writes the last, partly filled page, so the OffscreenPage must outlive the book.
  ~Book() { flush(); }

  // Starts a new line headed by a caption.
  void caption(const std::string& text) {
    // Closing the row first moves cursorY below its tallest item, so the room check sees the true
    // height left.
    newLine();
    ensureRoom(48);  // may turn the page, which frees whatever is not on one yet
    Label* label = Label::createWithSystemFont(text, "", 28);
    label->setAnchorPoint(Vec2(0, 1));
    label->setColor(Color3B(255, 230, 150));
    label->setPosition(16, kPageHeight - page_.cursorY);
    page_.scene->addChild(label);
    // Moves cursorY directly instead of through rowHeight, so the next place() starts below the
    // caption.
    page_.cursorY += label->getContentSize().height + 8;
  }
  // Places a node of the given box size in the flow, with a small name under it.
  void place(Node* node, Size box, const std::string& name) {
    const float labelHeight = 18, gap = 10;
    // Wraps by width before the height check. Map thumbnails 980 wide go two to a row: the second
    // starts at 990 and ends at 1970, within 2032, but a third would start at 1980. A box wider
    // than the page is still placed, at the start of a row.
    if (page_.cursorX + box.width > kPageWidth - 16) newLine();
    RefPtr<Node> held(node);  // turning the page drains the autorelease pool
    ensureRoom(box.height + labelHeight + gap);
    // Read only after ensureRoom(), which resets the cursor when it turns the page.
    float left = 16 + page_.cursorX, top = kPageHeight - page_.cursorY;
    // Sets the middle of the box, so the node needs a centred anchor point.
    node->setPosition(left + box.width / 2, top - box.height / 2);
    page_.scene->addChild(node);
    Label* label = Label::createWithSystemFont(name, "", 13);
    label->setPosition(left + box.width / 2, top - box.height - labelHeight / 2);
    page_.scene->addChild(label);
    page_.cursorX += box.width + gap;
    page_.rowHeight = std::max(page_.rowHeight, box.height + labelHeight + gap);
  }
  void flush() {
    if (!page_.scene) return;
    char name[64];
    // Numbering starts at page01, and a page that fails to save still uses up its number.
    std::snprintf(name, sizeof(name), "/page%02d.png", ++pages_);
    // The local reference keeps the scene alive while save() runs and drains the pool.
    RefPtr<Scene> scene = std::move(page_.scene);
    if (OffscreenPage::save(scene.get(), folder_ + name)) std::printf("%s%s\n", folder_.c_str(), name);
  }

 private:
  void newLine() {
    page_.cursorY += page_.rowHeight;
    page_.cursorX = 0;
    page_.rowHeight = 0;
  }
  void ensureRoom(float height) {
    // With cursorY at 1480, a caption's 48 would reach 1528, past the limit of 1520, so a new page
    // starts. Something taller than a whole page gets a fresh one and runs over its bottom edge,
    // as there is no second check.
    if (page_.scene && page_.cursorY + height <= kPageHeight - 16) return;
    flush();
    page_ = Page();
    page_.scene = Scene::create();
    page_.cursorY = 16;
    page_.scene->addChild(LayerColor::create(Color4B(40, 36, 44, 255), kPageWidth, kPageHeight), -10);
  }

  std::string folder_;
  Page page_;
  int pages_ = 0;
};

// The order here is the order on the pages. Enemy kinds and effect types are numbered from 1, so
// both loops include their upper bound.
std::vector<std::string> sheetNames() {
  std::vector<std::string> names = {rules::kHeroSheet};
  for (int k = 1; k <= rules::kEnemyKinds; ++k) names.push_back(rules::enemySheet(k));
  for (int t = 1; t <= rules::kEffectTypes; ++t) names.push_back(rules::effectSheetName(t));
  names.push_back(rules::kArrowSheet);
  return names;
}

// Reads the plist itself for the list of frames, and also loads it into the frame cache, from
// which the sprites are then made by name.
void layOutSheet(Book& book, const std::string& name) {
  FileUtils* files = FileUtils::getInstance();
  const std::string plist = rules::sheetPlist(name);
  std::string plistPath = files->fullPathForFilename(plist);
  plist::SheetInfo sheet;
  if (plistPath.empty() || !plist::parseSpriteSheet(files->getStringFromFile(plistPath), sheet, plistPath)) {
    // A sheet that fails leaves a caption on the page, so the gap shows, and the run goes on with
    // the next one.
    book.caption(plist + " — missing or unreadable");
    return;
  }
  SpriteFrameCache::getInstance()->addSpriteFramesWithFile(plist);
  book.caption(plist + " (" + std::to_string(sheet.frames.size()) + " frames)");
  // Shorter names first puts unpadded numbers in counting order: "2.png" comes before "10.png",
  // which plain text order would reverse.
  std::sort(sheet.frames.begin(), sheet.frames.end(), [](const plist::FrameInfo& a, const plist::FrameInfo& b) {
    return a.name.size() != b.name.size() ? a.name.size() < b.name.size() : a.name < b.name;
  });
  for (const auto& info : sheet.frames) {
    Sprite* sprite = Sprite::createWithSpriteFrameName(info.name);
    Size size = sprite->getContentSize();
    // Fits the longer side into 180 without ever enlarging: 360 × 90 is halved to 180 × 45, while
    // 60 × 40 stays as it is.
    float scale = std::min(1.0f, 180 / std::max(size.width, size.height));
    sprite->setScale(scale);
    // The frame's own box, so that trimming and offsets can be judged.
    LayerColor* box = LayerColor::create(Color4B(70, 70, 90, 255), size.width, size.height);
    // Sized before scaling, because a child takes on its parent's scale; place() gets the scaled
    // size instead.
    sprite->addChild(box, -1);
    book.place(sprite, Size(size.width * scale, size.height * scale), info.name);
  }
}

// The HUD's portraits: the hero's, the boss of each big kind, and each city's boss.
void layOutPortraits(Book& book) {
  std::vector<std::string> names = {rules::kHeroPortrait};
  // Starts just after the last soldier kind, so soldiers get no portrait here.
  for (int k = rules::kLastSoldierKind + 1; k <= rules::kEnemyKinds; ++k) names.push_back("head" + std::to_string(k) + ".png");
  for (int city = 0; city < rules::kCities; ++city) names.push_back(rules::cityBossPortrait(city));
  book.caption("portraits: the hero, the big kinds' bosses, the cities' bosses");
  for (const std::string& name : names) {
    Sprite* portrait = Sprite::create(name);
    book.place(portrait, portrait->getContentSize(), name);
  }
}

void layOutMaps(Book& book) {
  book.caption("maps: campaign stages map0 … map63, then city battles level0 … level30");
  for (int level : rules::battleLevels()) {
    std::string file = rules::stageMapFile(level);
    TMXTiledMap* map = TMXTiledMap::create(file);
    // Skips a map that did not load or has no width, which also keeps the division for the scale
    // below away from zero.
    if (!map || map->getContentSize().width <= 0) continue;
    Size size = map->getContentSize();
    const float width = 980;
    // Each map is fitted to the same width and its height follows: 1960 × 640 gives 0.5 and a
    // thumbnail of 980 × 320.
    float scale = width / size.width;
    // A plain node carries background, map and marks, so that place() can move them as one. Its
    // children are laid out in map coordinates times scale.
    Node* thumbnail = Node::create();
    thumbnail->setContentSize(Size(width, size.height * scale));
    // place() positions nodes by their middle.
    thumbnail->setAnchorPoint(Vec2(0.5f, 0.5f));
    // The background of the level, repeated along the map as the battle does.
    std::string picture = rules::backgroundPicture(rules::backgroundOf(level));
    Texture2D* background = TextureCache::getInstance()->addImage(picture);
    const float skyWidth = rules::kBackgroundWidth, skyHeight = rules::kBackgroundHeight;
    for (float x = 0; x < size.width; x += skyWidth) {
      // The last piece is cut to what remains: a map two and a half backgrounds wide gets two
      // whole pieces and one half.
      float piece = std::min(skyWidth, size.width - x);
      Sprite* sky = Sprite::createWithTexture(background, Rect(0, 0, piece, skyHeight));
      sky->setAnchorPoint(Vec2(0, 0));
      sky->setPosition(x * scale, 0);
      // Across, the background shrinks with the map; upwards, it is stretched or squeezed to the
      // map's full height, so its proportions can change.
      sky->setScale(scale, size.height * scale / skyHeight);
      thumbnail->addChild(sky, -1);
    }
    map->setScale(scale);
    thumbnail->addChild(map);
    // Objects as coloured marks: red enemies, gold bosses, green arrow, blue block.
    if (const auto* objects = map->getObjectGroup(rules::kObjectGroup)) {
      for (const auto& object : objects->objects) {
        std::string name = object.string("name");
        Color4B color = name == rules::kBossObject    ? Color4B(255, 200, 0, 200)
                        : name == rules::kEnemyObject ? Color4B(230, 40, 40, 180)
                        : name == rules::kArrowObject ? Color4B(40, 230, 80, 220)
                                                      : Color4B(60, 120, 255, 180);
        // At least 100 map units wide, so that narrow objects still show: at a scale of 0.5, a
        // width of 20 is drawn as 50.
        float w = std::max(100.0f, object.number("width")) * scale;
        LayerColor* mark = LayerColor::create(color, w, 100 * scale);
        mark->setPosition(object.number("x") * scale, (object.number("y") + 32) * scale);
        // Drawn above the map, which is added without a z-order of its own; the see-through
        // colours let the tiles show.
        thumbnail->addChild(mark, 5);
      }
    }
    book.place(thumbnail, thumbnail->getContentSize(), file);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 4 && std::strcmp(argv[1], "--sheet") == 0) {
    return drawSheet(argv[2], std::vector<std::string>(argv + 3, argv + argc));
  }
  if (argc != 3) {
    std::fprintf(stderr, "usage: contactsheet ASSET_ROOT OUT_DIR\n       contactsheet --sheet OUT.png IN.png...\n");
    return 2;
  }
  // Declared before the book, so it is destroyed after it and the book's last page can still be
  // drawn.
  OffscreenPage drawing(kPageWidth, kPageHeight);
  FileUtils::getInstance()->setAssetRoot(argv[1]);
  // Root and search folders must be set before the first sheet is looked up by its bare name.
  FileUtils::getInstance()->setSearchPaths(rules::searchFolders());
  Book book(argv[2]);
  for (const std::string& name : sheetNames()) layOutSheet(book, name);
  layOutPortraits(book);
  layOutMaps(book);  return 0;
}

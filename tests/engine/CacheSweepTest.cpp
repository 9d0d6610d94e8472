// When a scene takes over, the caches let go of what only the scene before used, and keep what
// the new one shows or asked for while it was being built, even what it will only look up by
// name later, and what start-up kept for good.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/app/TransitionFade.h"
#include "engine/platform/Screenshot.h"
#include "engine/resource/Caches.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/FileUtils.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

class CacheSweep : public EngineFixture {
 protected:
  void SetUp() override {
    previousRoot_ = FileUtils::getInstance()->getAssetRoot();
    FileUtils::getInstance()->setAssetRoot(folder_.path());
    for (const char* name : {"a", "b", "d"}) writeSheet(name);
    for (const char* name : {"c", "kept"}) writePicture(std::string(name) + ".png");
    EngineFixture::SetUp();
  }
  void TearDown() override {
    EngineFixture::TearDown();
    FileUtils::getInstance()->setAssetRoot(previousRoot_);
  }
  // Sheet NAME: NAME.png with the frames NAME1.png and NAME2.png side by side.
  void writeSheet(const std::string& name) {
    writePicture(name + ".png");
    std::ofstream(folder_ / (name + ".plist"))
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>"
        << frame(name + "1.png", 0) << frame(name + "2.png", 4)
        << "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
           "<key>size</key><string>{8,4}</string><key>textureFileName</key><string>"
        << name << ".png</string></dict></dict></plist>\n";
  }
  static std::string frame(const std::string& name, int x) {
    return "<key>" + name + "</key><dict><key>frame</key><string>{{" + std::to_string(x) +
           ",0},{4,4}}</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
           "<key>sourceSize</key><string>{4,4}</string></dict>";
  }
  void writePicture(const std::string& name) {
    Image image;
    image.width = 8;
    image.height = 4;
    image.pixels.assign(8 * 4 * 4, 200);
    ASSERT_TRUE(savePng(image, folder_ / name));
  }
  // The running scene hands over to `next` (through a fade when asked) and is gone.
  void handOver(Scene* next, bool fade) {
    Director* director = Director::getInstance();
    director->replaceScene(fade ? TransitionFade::create(0.1f, next) : next);
    step(fade ? 12 : 1);
    ASSERT_EQ(director->getRunningScene(), next);
  }
  static SpriteFrame* frameNamed(const std::string& name) {
    return SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
  }
  TempFolder folder_{"hero-sweep"};
  std::string previousRoot_;
};

TEST_F(CacheSweep, ANewSceneKeepsWhatItShowsOrAskedForAndLetsTheRestGo) {
  for (bool fade : {false, true}) {
    SCOPED_TRACE(fade ? "through a fade" : "at once");
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    TextureCache* textures = TextureCache::getInstance();
    purgeCaches();
    textures->addImage("kept.png");
    keepCachedForGood();

    // The battle before: it loads three sheets, shows a frame of sheet a and picture c, and
    // caches an animation.
    for (const char* sheet : {"a.plist", "b.plist", "d.plist"}) frames->addSpriteFramesWithFile(sheet);
    scene->addChild(Sprite::createWithSpriteFrameName("a1.png"));
    scene->addChild(Sprite::create("c.png"));
    AnimationCache::getInstance()->addAnimation(Animation::create({frameNamed("b1.png")}, 0.1f), "old-walk");

    // The next one, built while the first still runs: it shows a frame of sheet b, asks for
    // sheet d again, and caches an animation that it will only look up later.
    Scene* next = Scene::create();
    next->addChild(Sprite::createWithSpriteFrameName("b1.png"));
    frames->addSpriteFramesWithFile("d.plist");
    AnimationCache::getInstance()->addAnimation(Animation::create({frameNamed("b2.png")}, 0.1f), "new-walk");
    handOver(next, fade);
    scene = next;

    EXPECT_EQ(frameNamed("a1.png"), nullptr);
    EXPECT_EQ(frameNamed("a2.png"), nullptr);
    EXPECT_NE(frameNamed("b2.png"), nullptr);  // sheet b stays whole while one of its frames is shown
    EXPECT_NE(frameNamed("d1.png"), nullptr);  // asked for again, so looked up by name later
    EXPECT_EQ(AnimationCache::getInstance()->getAnimation("old-walk"), nullptr);
    EXPECT_NE(AnimationCache::getInstance()->getAnimation("new-walk"), nullptr);
    EXPECT_EQ(frames->sheetCount(), 2u);  // b and d
    EXPECT_EQ(textures->count(), 3u);     // kept.png, b.png and d.png; a.png and c.png are gone
  }
}

TEST_F(CacheSweep, ASheetLetGoOfLoadsAgainWhenAskedFor) {
  SpriteFrameCache::getInstance()->addSpriteFramesWithFile("a.plist");
  handOver(Scene::create(), false);
  ASSERT_EQ(frameNamed("a1.png"), nullptr);
  EXPECT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("a.plist"));
  EXPECT_NE(frameNamed("a1.png"), nullptr);
}

}  // namespace

namespace {

// Pictures decoded ahead for what a scene may show later stay while nothing else is made, and
// only those asked for by then survive the making of the next scene; a name that is not there
// is left for the request to report.
TEST_F(CacheSweep, PicturesDecodedAheadGoWhenTheNextSceneIsMadeUnlessAskedFor) {
  TextureCache* textures = TextureCache::getInstance();
  purgeCaches();
  textures->prefetch({"c.png", "kept.png", "nowhere.png"});
  EXPECT_EQ(textures->count(), 2u);
  step(3);
  EXPECT_EQ(textures->count(), 2u);
  Texture2D* asked = textures->addImage("kept.png");
  EXPECT_EQ(asked->getPixelsWide(), 8);
  Scene* next = Scene::create();
  EXPECT_EQ(textures->count(), 1u);  // c.png, never asked for, is gone before the scene loads anything
  EXPECT_EQ(textures->findImage("kept.png"), asked);
  handOver(next, false);
}

}  // namespace

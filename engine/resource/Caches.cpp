#include "engine/resource/Caches.h"

#include "engine/base/Log.h"
#include "engine/platform/ImageDecoder.h"
#include "engine/resource/PlistParser.h"
#include "engine/storage/FileUtils.h"

namespace engine {

namespace {

// Empties the map before letting go, so a destructor that looks into the cache sees it empty.
template <class T>
void releaseAll(std::map<std::string, RefPtr<T>>& items) {
  std::map<std::string, RefPtr<T>> old;
  old.swap(items);
}

std::string folderOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

// ---- textures -------------------------------------------------------------------------------

TextureCache* TextureCache::getInstance() {
  static auto* cache = new TextureCache();
  return cache;
}

Texture2D* TextureCache::load(const std::string& name, TextureUse use, bool reportMissing) {
  auto it = textures_.find(name);
  if (it != textures_.end()) return it->second.get();
  FileUtils* files = FileUtils::getInstance();
  std::string path = files->fullPathForFilename(name);
  Image image;
  if (path.empty() || !decodeImage(files->getDataFromFile(path), image, path)) {
    if (reportMissing) reportMissingAsset(name);
    return nullptr;
  }
  Texture2D* texture = Texture2D::createWithImage(image, use);
  textures_[name] = texture;
  return texture;
}

Texture2D* TextureCache::addImage(const std::string& name, TextureUse use) {
  Texture2D* texture = load(name, use, true);
  return texture ? texture : placeholder();
}

Texture2D* TextureCache::findImage(const std::string& name) { return load(name, TextureUse::Picture, false); }

Texture2D* TextureCache::placeholder() {
  if (!placeholder_) placeholder_ = Texture2D::createPlaceholder();
  return placeholder_.get();
}

void TextureCache::removeAllTextures() {
  releaseAll(textures_);
  placeholder_ = nullptr;
}

// ---- sprite frames --------------------------------------------------------------------------

SpriteFrameCache* SpriteFrameCache::getInstance() {
  static auto* cache = new SpriteFrameCache();
  return cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistName, const std::string& textureName) {
  if (loadedSheets_.count(plistName)) return true;
  FileUtils* files = FileUtils::getInstance();
  std::string path = files->fullPathForFilename(plistName);
  if (path.empty()) {
    reportMissingAsset(plistName);
    return false;
  }
  plist::SheetInfo sheet;
  if (!plist::parseSpriteSheet(files->getStringFromFile(path), sheet, path)) return false;
  std::string texturePath = textureName;
  if (texturePath.empty()) {
    // The sheet's own texture name is relative to the sheet's folder in the asset tree.
    std::string folder = folderOf(path).substr(files->getAssetRoot().size());
    texturePath = folder + sheet.textureFileName;
  }
  Texture2D* texture = TextureCache::getInstance()->addImage(texturePath, TextureUse::SpriteSheet);
  for (const plist::FrameInfo& info : sheet.frames) {
    Rect rect = info.rect;
    if (texture->isPlaceholder()) rect = Rect(0, 0, 64, 64);
    addSpriteFrame(SpriteFrame::create(texture, rect, info.rotated, info.offset, info.sourceSize), info.name);
  }
  loadedSheets_.insert(plistName);
  return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
  if (!frame) return;
  frames_[name] = frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
  auto it = frames_.find(name);
  return it == frames_.end() ? nullptr : it->second.get();
}

void SpriteFrameCache::removeSpriteFrames() {
  releaseAll(frames_);
  loadedSheets_.clear();
}

// ---- animations -----------------------------------------------------------------------------

AnimationCache* AnimationCache::getInstance() {
  static auto* cache = new AnimationCache();
  return cache;
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
  if (!animation) return;
  animations_[name] = animation;
}

Animation* AnimationCache::getAnimation(const std::string& name) const {
  auto it = animations_.find(name);
  return it == animations_.end() ? nullptr : it->second.get();
}

void AnimationCache::removeAnimation(const std::string& name) {
  auto it = animations_.find(name);
  if (it == animations_.end()) return;
  animations_.erase(it);
}

void AnimationCache::removeAllAnimations() { releaseAll(animations_); }

void purgeCaches() {
  AnimationCache::getInstance()->removeAllAnimations();
  SpriteFrameCache::getInstance()->removeSpriteFrames();
  TextureCache::getInstance()->removeAllTextures();
}

}  // namespace engine

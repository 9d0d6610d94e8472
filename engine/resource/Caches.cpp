/*
 * Keeps textures, sprite frames, animations and rendered texts by name, and decides when each may
 * go. Every entry carries a stamp, the epoch of the latest request for it, and a reference count
 * of one shows that the cache is its last holder. A sweep releases entries for which both say
 * idle, working from animations through frames down to textures, since each holds the next.
 * Pictures are loaded in two steps: a request reads the file and its size, and settle() later
 * brings in the texels.
 */
#include "engine/resource/Caches.h"

#include <algorithm>
#include <set>

#include "engine/base/Log.h"
#include "engine/platform/CellScaling.h"
#include "engine/platform/ImageDecoder.h"
#include "engine/resource/DecodeQueue.h"
#include "engine/resource/PlistParser.h"
#include "engine/storage/FileUtils.h"

namespace engine {

namespace {

// The largest stamp there is: max() in stamp() never lowers it, and it is not below any epoch, so
// idleSince() is false for it.
constexpr CacheEpoch kForever = UINT64_MAX;
CacheEpoch g_epoch = 1;

// A request now: an entry kept for good stays so.
void stamp(CacheEpoch& entry) { entry = std::max(entry, g_epoch); }

// Nothing but the cache holds it, and nothing asked for it since `epoch`.
bool idleSince(const Ref* item, CacheEpoch stamp, CacheEpoch epoch) {
  // The one reference is the cache's own. The comparison is strict: an entry stamped 5 survives a
  // sweep for epoch 5 and may go in one for epoch 6.
  return stamp < epoch && item->getReferenceCount() == 1;
}

// Empties the map before letting go, so a destructor that looks into the cache sees it empty.
template <class Entries>
void releaseAll(Entries& entries) {
  Entries old;
  old.swap(entries);
}

// Takes the entries out of the map first and lets them go after, for the same reason.
template <class Entries, class Idle>
void releaseWhere(Entries& entries, Idle idle) {
  Entries gone;
  for (auto it = entries.begin(); it != entries.end();) {
    if (idle(it->second)) {
      // The iterator moves on before its node leaves the map, so the loop stays valid; the node
      // itself is handed over without copying the entry.
      gone.insert(entries.extract(it++));
    } else {
      ++it;
    }
  }
}

// Keeps the closing slash, so that a file name can be appended directly: "ui/menu.plist" gives
// "ui/", and a bare name gives an empty string.
std::string folderOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

CacheEpoch beginCacheEpoch() {
  TextureCache::getInstance()->dropUnusedPrefetches();
  return ++g_epoch;
}

// ---- textures -------------------------------------------------------------------------------

TextureCache* TextureCache::getInstance() {
  static auto* cache = new TextureCache();
  return cache;
}

// Reads the whole file but only the picture's size out of it; the bytes move into the texture,
// whose texels are settled later. On failure the result is null and `error` says why.
Texture2D* TextureCache::open(const std::string& path, const std::string& name, TextureUse use, std::string& error) {
  std::vector<uint8_t> bytes = FileUtils::getInstance()->getDataFromFile(path);
  int width = 0, height = 0;
  if (!readImageSize(bytes, width, height, error)) return nullptr;
  return Texture2D::createFromFile(std::move(bytes), width, height, use, name);
}

Texture2D* TextureCache::load(const std::string& name, TextureUse use, bool reportMissing) {
  auto it = textures_.find(name);
  if (it != textures_.end()) {
    stamp(it->second.stamp);
    // A picture decoded ahead is settled in the step that first asks for it, as if loaded then.
    if (it->second.prefetched) unsettled_.push_back(it->second.texture.get());
    // Cleared on the first request, so that later hits do not queue the texture for settling again
    // and dropUnusedPrefetches() leaves it alone.
    it->second.prefetched = false;
    return it->second.texture.get();
  }
  std::string path = FileUtils::getInstance()->fullPathForFilename(name);
  std::string error;
  Texture2D* texture = path.empty() ? nullptr : open(path, name, use, error);
  if (!texture) {
    // A file that was found but cannot be read is logged even for findImage(), which stays silent
    // only about a missing one.
    if (!path.empty()) log("%s: image not decoded: %s", path.c_str(), error.c_str());
    if (reportMissing) reportMissingAsset(name);
    return nullptr;
  }
  textures_[name] = Entry{texture, g_epoch};
  // Held weakly: a texture released before the step ends is skipped by settle() instead of being
  // kept alive for it.
  unsettled_.push_back(texture);
  return texture;
}

void TextureCache::prefetch(const std::vector<std::string>& names) {
  FileUtils* files = FileUtils::getInstance();
  for (const std::string& name : names) {
    // A cached picture is passed over without a new stamp: prefetching does not count as a request
    // for it.
    if (textures_.count(name)) continue;
    std::string path = files->fullPathForFilename(name), error;
    Texture2D* texture = path.empty() ? nullptr : open(path, name, TextureUse::Picture, error);
    // Left out of unsettled_, so settle() does not wait for a picture that nothing has asked for
    // yet; load() adds it on the first request.
    if (texture) textures_[name] = Entry{texture, g_epoch, true};
  }
}

void TextureCache::dropUnusedPrefetches() {
  // The stamp plays no part here: being unrequested and held by the cache alone is enough.
  releaseWhere(textures_, [](const Entry& entry) { return entry.prefetched && entry.texture->getReferenceCount() == 1; });
}

void TextureCache::settle() {
  std::vector<WeakRef<Texture2D>> loaded;
  // The list is taken over first, so a texture loaded while these upload goes to the next call and
  // does not disturb the loop.
  loaded.swap(unsettled_);
  for (const WeakRef<Texture2D>& texture : loaded) {
    if (Texture2D* alive = texture.get()) alive->upload();
  }
}

Texture2D* TextureCache::addImage(const std::string& name, TextureUse use) {
  Texture2D* texture = load(name, use, true);
  // The placeholder is not stored under the name, so the next request looks for the file again.
  return texture ? texture : placeholder();
}

Texture2D* TextureCache::addScaledCharacterMap(const std::string& name, int cellWidth, int cellHeight, int shownWidth,
                                               int shownHeight) {
  // The shown size is part of the key, so one map can be cached at several sizes: "digits.png" at
  // 12 x 16 becomes "digits.png@12x16".
  const std::string scaledName = name + "@" + std::to_string(shownWidth) + "x" + std::to_string(shownHeight);
  auto it = textures_.find(scaledName);
  if (it != textures_.end()) {
    stamp(it->second.stamp);
    return it->second.texture.get();
  }
  std::string path = FileUtils::getInstance()->fullPathForFilename(name);
  Image picture;
  if (path.empty()) reportMissingAsset(name);
  // Decoded at once on the calling thread, since scaleCells() needs the texels; the finished
  // texture therefore never enters unsettled_.
  if (path.empty() || !decodeImage(FileUtils::getInstance()->getDataFromFile(path), picture, path)) return placeholder();
  Image scaled = scaleCells(picture, cellWidth, cellHeight, shownWidth, shownHeight);
  if (scaled.empty()) {
    log("%s: no whole %dx%d cell to redraw at %dx%d", path.c_str(), cellWidth, cellHeight, shownWidth, shownHeight);
    return placeholder();
  }
  Texture2D* texture = Texture2D::createWithImage(scaled, TextureUse::Glyphs);
  textures_[scaledName] = Entry{texture, g_epoch};
  return texture;
}

Texture2D* TextureCache::findImage(const std::string& name) { return load(name, TextureUse::Picture, false); }

Texture2D* TextureCache::placeholder() {
  // Made on first need, and again after removeAllTextures() has let it go.
  if (!placeholder_) placeholder_ = Texture2D::createPlaceholder();
  return placeholder_.get();
}

void TextureCache::forget(const std::string& name) { textures_.erase(name); }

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
  auto loaded = sheets_.find(plistName);
  if (loaded != sheets_.end()) {
    // Only the sheet is stamped, which is enough to keep its frames too, since sweep() judges them
    // together. `textureName` is not looked at for a sheet already loaded.
    stamp(loaded->second.stamp);
    return true;
  }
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
  Sheet& added = sheets_[plistName];
  added.stamp = g_epoch;
  for (const plist::FrameInfo& info : sheet.frames) {
    Rect rect = info.rect;
    // The sheet's rectangles were measured on the picture that is missing, so every frame shows
    // the same 64 x 64 region instead.
    if (texture->isPlaceholder()) rect = Rect(0, 0, 64, 64);
    add(SpriteFrame::create(texture, rect, info.rotated, info.offset, info.sourceSize), info.name, plistName);
    added.frames.push_back(info.name);
  }
  return true;
}

bool SpriteFrameCache::reloadSheet(const std::string& plistName, const std::string& textureName) {
  auto loaded = sheets_.find(plistName);
  if (loaded == sheets_.end()) return true;
  // Saved because loading the sheet again stamps everything with the current epoch.
  CacheEpoch kept = loaded->second.stamp;
  std::set<const Texture2D*> pictures;
  for (const std::string& frame : loaded->second.frames) {
    auto it = frames_.find(frame);
    // A name that another sheet or a single frame has since taken over is left to its new owner.
    if (it == frames_.end() || it->second.sheet != plistName) continue;
    pictures.insert(it->second.frame->getTexture());
    frames_.erase(it);
  }
  sheets_.erase(loaded);
  // The sheet's texture is read again too, and kept as long as it was.
  std::map<std::string, CacheEpoch> textureStamps;
  auto& textures = TextureCache::getInstance()->textures_;
  for (auto it = textures.begin(); it != textures.end();) {
    // Found by pointer rather than by name, since the sheet does not record the name its texture
    // was cached under. The pointers are only compared.
    if (!pictures.count(it->second.texture.get())) {
      ++it;
      continue;
    }
    textureStamps[it->first] = it->second.stamp;
    it = textures.erase(it);
  }
  // The old entries are gone by now, so when this fails the sheet counts as not loaded.
  if (!addSpriteFramesWithFile(plistName, textureName)) return false;
  Sheet& sheet = sheets_[plistName];
  // Assigned directly, not through stamp(), which would keep the newer value: a sheet last asked
  // for in epoch 3 and reloaded in epoch 7 goes back to 3.
  sheet.stamp = kept;
  for (const std::string& frame : sheet.frames) frames_[frame].stamp = kept;
  for (const auto& [name, stamp] : textureStamps) {
    auto it = textures.find(name);
    if (it != textures.end()) it->second.stamp = stamp;
  }
  return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) { add(frame, name, ""); }

void SpriteFrameCache::add(SpriteFrame* frame, const std::string& name, const std::string& sheet) {
  if (!frame) return;
  // Replaces whatever had the name. The sheet that had it before still lists it, which is why
  // sweep() and reloadSheet() check the owner of each listed frame.
  frames_[name] = Entry{frame, sheet, g_epoch};
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
  auto it = frames_.find(name);
  if (it == frames_.end()) return nullptr;
  stamp(it->second.stamp);
  // One frame asked for keeps its whole sheet. at() relies on the sheet being present: wherever a
  // sheet is erased, its frames are taken out first.
  if (!it->second.sheet.empty()) stamp(sheets_.at(it->second.sheet).stamp);
  return it->second.frame.get();
}

void SpriteFrameCache::removeSpriteFrames() {
  releaseAll(frames_);
  sheets_.clear();
}

// A sheet goes whole, or not at all: while one of its frames is shown, the others are still
// looked up by name.
void SpriteFrameCache::sweep(CacheEpoch epoch) {
  // The entry under this name if it still belongs to the sheet, otherwise null.
  auto ofSheet = [this](const std::string& sheet, const std::string& name) {
    auto it = frames_.find(name);
    return it != frames_.end() && it->second.sheet == sheet ? &it->second : nullptr;
  };
  std::vector<std::string> idleSheets;
  for (const auto& [name, sheet] : sheets_) {
    bool idle = sheet.stamp < epoch;
    for (const std::string& frame : sheet.frames) {
      const Entry* entry = ofSheet(name, frame);
      // A frame no longer owned by the sheet does not hold it back. A single owned frame that is
      // in use or was recently asked for does: with 10 frames and one on screen, all 10 stay.
      idle = idle && (!entry || idleSince(entry->frame.get(), entry->stamp, epoch));
    }
    if (idle) idleSheets.push_back(name);
  }
  std::set<std::string> goneSheets(idleSheets.begin(), idleSheets.end());
  releaseWhere(frames_, [&](const Entry& entry) {
    // Frames added on their own are judged one by one, those of a sheet by the verdict on the
    // sheet.
    return entry.sheet.empty() ? idleSince(entry.frame.get(), entry.stamp, epoch) : goneSheets.count(entry.sheet) > 0;
  });
  for (const std::string& name : idleSheets) sheets_.erase(name);
}

// ---- animations -----------------------------------------------------------------------------

AnimationCache* AnimationCache::getInstance() {
  static auto* cache = new AnimationCache();
  return cache;
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
  if (!animation) return;
  animations_[name] = Entry{animation, g_epoch};
}

Animation* AnimationCache::getAnimation(const std::string& name) const {
  auto it = animations_.find(name);
  if (it == animations_.end()) return nullptr;
  stamp(it->second.stamp);
  return it->second.animation.get();
}

void AnimationCache::removeAnimation(const std::string& name) {
  auto it = animations_.find(name);
  if (it == animations_.end()) return;
  animations_.erase(it);
}

void AnimationCache::removeAllAnimations() { releaseAll(animations_); }

// ---- rendered texts ---------------------------------------------------------------------------

namespace {
// Counted at four bytes a texel: 256 x 64 makes 65536, so the budget of 4 MiB holds 64 such
// pictures.
size_t bytesOf(const Texture2D* texture) { return size_t(texture->getPixelsWide()) * texture->getPixelsHigh() * 4; }
}  // namespace

RenderedTextCache* RenderedTextCache::getInstance() {
  static auto* cache = new RenderedTextCache();
  return cache;
}

Texture2D* RenderedTextCache::find(const std::string& key) {
  auto it = entries_.find(key);
  if (it == entries_.end()) return nullptr;
  // A running count rather than the epoch, so that uses within one scene can be told apart when
  // the oldest is looked for.
  it->second.lastUse = ++uses_;
  stamp(it->second.stamp);
  return it->second.texture.get();
}

void RenderedTextCache::add(const std::string& key, Texture2D* texture) {
  // A text already cached keeps its texture. One larger than the whole budget is not stored, as it
  // would push out all the others and still not fit.
  if (!texture || bytesOf(texture) > kBudgetBytes || entries_.count(key)) return;
  bytes_ += bytesOf(texture);
  entries_[key] = Entry{texture, ++uses_, g_epoch};
  // The new entry has the latest use and fits the budget alone, so the loop ends before reaching
  // it. Entries go even while shown; a holder's own reference keeps the texture alive.
  while (bytes_ > kBudgetBytes) {
    auto oldest = std::min_element(entries_.begin(), entries_.end(),
                                   [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; });
    // Subtracted before the erase, which may destroy the texture whose size is read here.
    bytes_ -= bytesOf(oldest->second.texture.get());
    entries_.erase(oldest);
  }
}

void RenderedTextCache::sweep(CacheEpoch epoch) {
  releaseWhere(entries_, [&](const Entry& entry) {
    bool idle = idleSince(entry.texture.get(), entry.stamp, epoch);
    // The test also does the bookkeeping, which works because releaseWhere() asks it exactly once
    // for each entry.
    if (idle) bytes_ -= bytesOf(entry.texture.get());
    return idle;
  });
}

void RenderedTextCache::clear() {
  releaseAll(entries_);
  bytes_ = 0;
}

// ---- all of them ----------------------------------------------------------------------------

void purgeCaches() {
  // Holders go before what they hold: animations, then frames, then textures.
  RenderedTextCache::getInstance()->clear();
  AnimationCache::getInstance()->removeAllAnimations();
  SpriteFrameCache::getInstance()->removeSpriteFrames();
  TextureCache::getInstance()->removeAllTextures();
}

void keepCachedForGood() {
  // Rendered texts are not marked, so they remain subject to sweeps and to their budget.
  for (auto& entry : TextureCache::getInstance()->textures_) entry.second.stamp = kForever;
  SpriteFrameCache* frames = SpriteFrameCache::getInstance();
  for (auto& entry : frames->frames_) entry.second.stamp = kForever;
  for (auto& entry : frames->sheets_) entry.second.stamp = kForever;
  for (auto& entry : AnimationCache::getInstance()->animations_) entry.second.stamp = kForever;
}

// Animations hold frames and frames hold textures, so they are let go of in that order.
void sweepCaches(CacheEpoch epoch) {
  releaseWhere(AnimationCache::getInstance()->animations_, [epoch](const AnimationCache::Entry& entry) {
    return idleSince(entry.animation.get(), entry.stamp, epoch);
  });
  SpriteFrameCache::getInstance()->sweep(epoch);
  RenderedTextCache::getInstance()->sweep(epoch);
  // Last, because the frames released above have dropped their references by now: a texture held
  // only by them and the cache is down to one and can go in this same sweep.
  releaseWhere(TextureCache::getInstance()->textures_, [epoch](const TextureCache::Entry& entry) {
    return idleSince(entry.texture.get(), entry.stamp, epoch);
  });
}

}  // namespace engine

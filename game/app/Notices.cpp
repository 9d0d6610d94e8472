#include "app/Notices.h"

#include <cerrno>
#include <set>
#include <vector>

#include "engine/app/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Settings.h"
#include "engine/storage/WriteLog.h"
#include "screens/FadingNotice.h"
#include "texts/Texts.h"

using namespace engine;

namespace {

struct Pending {
  std::vector<std::string> texts;
  std::set<std::string> told;
};

Pending& pending() {
  static Pending queue;
  return queue;
}

// A failure can happen while a scene is being built or replaced: the notice waits until the scene
// it belongs on is the running one, so it does not go with the scene being left.
void showPending(float) {
  Director* director = Director::getInstance();
  if (!director->getRunningScene() || director->isChangingScene()) return;
  std::vector<std::string> texts;
  texts.swap(pending().texts);
  for (const std::string& text : texts) showNotice(text);
}

// What the player reads, by errno of the failed write.
std::string saveFailedText(int error) {
  const char* reason = texts::kCannotWrite;
  if (error == ENOSPC || error == EDQUOT) reason = texts::kDiskFull;
  if (error == EROFS || error == EACCES || error == EPERM) reason = texts::kSaveFolderLocked;
  if (error == EFBIG) reason = texts::kSaveTooLarge;
  return texts::format(texts::kSaveFailed, texts::tr(reason));
}

void tellOnce(const std::string& text) {
  if (pending().told.insert(text).second) pending().texts.push_back(text);
}

}  // namespace

void showNotice(const std::string& text) {
  Scene* scene = Director::getInstance()->getRunningScene();
  if (!scene) return;
  Node* holder = scene->getChildByName(kNoticesNode);
  if (!holder) {
    holder = Node::create();
    holder->setName(kNoticesNode);
    scene->addChild(holder, kNoticesZOrder);
  }
  showFadingNotice(holder, text, 28, Color3B(255, 0, 0), kNoticeSeconds);
}

void forgetNotices() { pending() = Pending(); }

void watchFailedSaves() {
  forgetNotices();
  WriteLog::getInstance()->setListener([](const WriteFailure& failure) { tellOnce(saveFailedText(failure.error)); });
  // The title says it of the settings file.
  WriteLog::getInstance()->setUnreadableListener([](const std::string& file) {
    if (file != Settings::kFileName) tellOnce(texts::tr(texts::kUnreadableSave));
  });
  static const char kTarget = 0;
  Director::getInstance()->getScheduler()->schedule(showPending, &kTarget, 0, Scheduler::kRepeatForever, 0, false,
                                                     "saveNotices");
}

#include "app/Notices.h"

#include <cerrno>
#include <set>
#include <vector>

#include "engine/app/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Scene.h"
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

// A failure can happen while a scene is being built or replaced: the notice waits for the next
// frame, when the scene it belongs on is the running one.
void showPending(float) {
  if (!Director::getInstance()->getRunningScene()) return;
  std::vector<std::string> texts;
  texts.swap(pending().texts);
  for (const std::string& text : texts) showNotice(text);
}

// What the player reads, by errno of the failed write.
std::string saveFailedText(int error) {
  const char* reason = texts::kCannotWrite;
  if (error == ENOSPC || error == EDQUOT) reason = texts::kDiskFull;
  if (error == EROFS || error == EACCES || error == EPERM) reason = texts::kSaveFolderLocked;
  return std::string(texts::kSaveFailed) + reason;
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
  WriteLog::getInstance()->setListener([](const WriteFailure& failure) {
    std::string text = saveFailedText(failure.error);
    if (pending().told.insert(text).second) pending().texts.push_back(text);
  });
  static const char kTarget = 0;
  Director::getInstance()->getScheduler()->schedule(showPending, &kTarget, 0, Scheduler::kRepeatForever, 0, false,
                                                     "saveNotices");
}

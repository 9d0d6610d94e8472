#pragma once
#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace engine {
class ProgressTimer;
class Sprite;
}  // namespace engine

// A touch button for a skill: it fires when the finger lets go (or slides off it), then locks
// itself for its cooldown while a cooldown picture over it is wiped away like a clock hand.
class SkillButton : public engine::Node {
 public:
  using TimeCallback = std::function<void(float)>;

  static SkillButton* create(const std::string& normalImage, const std::string& coolImage, float coolTime);

  virtual bool isSkillCD() const { return skillCD; }
  virtual void setupNormalImage(const std::string& name);
  virtual void setupCoolImage(const std::string& name);
  virtual void addClickCallback(TimeCallback callback) { clickCallback = std::move(callback); }
  virtual void addTouchBeginCallback(TimeCallback callback) { touchBeginCallback = std::move(callback); }
  virtual void addTouchEndCallback(TimeCallback callback) { touchEndCallback = std::move(callback); }
  // Held presses call back every `interval` seconds; intervals below the 0.1 s step are refused.
  virtual void addTouchUpdateCallback(TimeCallback callback, float interval);
  virtual void addSkillCDEndCallback(std::function<void()> callback) { cdEndCallback = std::move(callback); }
  virtual bool initWithImages(const std::string& normalImage, const std::string& coolImage, float coolTime);
  virtual void addTouchListener();
  // Locations are world points, compared with the button's position directly (its parent sits
  // at the world origin).
  virtual bool doSkillTouchBegin(engine::Vec2 p);
  virtual void doSkillTouchMoved(engine::Vec2 p);
  virtual void doSkillTouchEnd(engine::Vec2 p);
  virtual void startSkillCDAction();
  virtual void resetSkillCDAction();
  virtual void reduceSkillCDTimeAction(float seconds);
  virtual bool getSkillEnable() const { return skillEnable; }
  virtual void setSkillEnable(bool enable);
  virtual float getSkillCoolTime() const { return skillCoolTime; }
  virtual void setSkillCoolTime(float seconds) { skillCoolTime = seconds; }
  virtual bool getUpdateEnable() const { return updateEnable; }
  virtual void setUpdateEnable(bool enable) { updateEnable = enable; }
  virtual float getPressTime() const { return pressTime; }

  engine::Sprite* getNormalSprite() const { return normalSprite; }
  engine::ProgressTimer* getCoolMask() const { return coolMask; }
  const std::string& getNormalImageName() const { return normalImageName; }
  const std::string& getCoolImageName() const { return coolImageName; }

 private:
  friend class engine::Creation;
  SkillButton() = default;
  // A sprite of the sheet frame of that name, or of the picture file when no sheet has it.
  static engine::Sprite* spriteNamed(const std::string& name);
  // The rectangle of the normal picture's size times `factor`, centred on the button.
  bool isNear(engine::Vec2 p, float factor) const;
  // Inside the round picture, which fills the normal picture's size.
  bool isOnPicture(engine::Vec2 p) const;
  void holdUpdate(float dt);
  void runCooldown(float seconds);
  void cooldownEnded();

  engine::Sprite* normalSprite = nullptr;
  engine::ProgressTimer* coolMask = nullptr;
  bool skillEnable = true;
  bool skillCD = false;
  float skillCoolTime = 0;
  bool updateEnable = false;
  float pressTime = 0;
  float updateInterval = 0;
  float updateElapsed = 0;
  std::string normalImageName;
  std::string coolImageName;
  bool touchIgnored = true;
  TimeCallback clickCallback;
  TimeCallback touchBeginCallback;
  TimeCallback touchEndCallback;
  TimeCallback touchUpdateCallback;
  std::function<void()> cdEndCallback;
};

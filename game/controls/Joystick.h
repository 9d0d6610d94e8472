#pragma once
#include <string>

#include "controls/JoystickDelegate.h"
#include "engine/scene/Scene.h"

namespace engine {
class Touch;
}

// The on-screen analogue stick: a fixed base (the dock), a knob (the ball) that follows the
// finger within moveAreaRadius − ballRadius of the centre, and a bar (the stick) stretched from
// the centre to the knob. While held it reports to its delegate every frame.
class Joystick : public engine::Layer {
 public:
  static Joystick* create(int ballRadius, int moveAreaRadius, bool followTouch, bool canVisible, bool autoHide,
                          bool hasAnimation);

  void setBallTexture(const std::string& file);
  void setDockTexture(const std::string& file);
  void setStickTexture(const std::string& file);
  void setHitAreaWithRadius(int radius);
  void setHitAreaWithRect(const engine::Rect& rect);

  // Steering without a finger (arrow keys, a game pad): the knob is pushed as a finger at
  // centre + push × (knob travel) would push it, so a push longer than 1 holds the knob at its
  // limit. The first push starts a hold, as a touch does. A finger on the stick wins: pushes are
  // ignored while one holds it, and a touch that starts on the stick ends a steered hold first.
  void steer(engine::Vec2 push);
  void releaseSteering();
  bool isSteered() const { return steered; }

  bool containsTouchLocation(engine::Touch* touch) const;
  bool isActive() const { return active; }
  bool isShown() const;
  float getPower() const { return power; }
  float getAngle() const { return angle; }
  engine::Vec2 getDirectionVector() const { return directionVector; }
  engine::Vec2 getBallOffset() const { return ballOffset; }
  engine::Node* getDock() const { return dock; }
  engine::Node* getStick() const { return stick; }
  engine::Node* getBall() const { return ball; }

  JoystickDelegate* delegate = nullptr;

 private:
  friend class engine::Creation;
  Joystick(int ballRadius, int moveAreaRadius, bool followTouch, bool canVisible, bool autoHide, bool hasAnimation);
  bool init() override;
  void addTouchListener();
  bool touchBegan(engine::Touch* touch);
  void touchMoved(engine::Touch* touch);
  void touchEnded(engine::Touch* touch);

  void onTouchBegans(engine::Vec2 location);
  void updateTouchPoint(engine::Vec2 location);
  // The end of a hold, by a lifted finger or released keys.
  void endHold();
  void resetTexturePosition();
  void startTimer();
  void stopTimer();
  void timerUpdate(float dt);

  engine::Vec2 worldCentre() const;
  float knobTravel() const { return static_cast<float>(moveAreaRadius - ballRadius); }
  // The pieces are hidden rather than the layer, so that a hidden stick still hears the touch
  // that shows it.
  void setShown(bool shown);
  void replaceImage(engine::Node* holder, const std::string& file);

  engine::Node* dock = nullptr;
  engine::Node* stick = nullptr;
  engine::Node* ball = nullptr;
  int ballRadius;
  int moveAreaRadius;
  bool followTouch;
  bool canVisible;
  bool autoHide;
  bool hasAnimation;
  engine::Rect touchRect;
  int touchRadius = 0;
  engine::Vec2 ballOffset;
  bool active = false;
  float power = 0;
  float angle = 0;
  engine::Vec2 directionVector;
  bool heldByTouch = false;
  bool steered = false;
};

#pragma once
#include <map>
#include <string>

#include "engine/scene/Node.h"

class HudLayer;

// The keyboard and a game pad as a second pair of hands on the HUD: arrow keys or WASD (the
// d-pad, the left stick) push the stick as a finger would, J (a) taps attack, K (b) the potion,
// 1 to 4 (x, y and the shoulders) tap the skill buttons, and Esc (start) pauses or resumes the
// battle. It goes through the HUD's own controls, so cooldowns and counts hold as for touches.
// While the engine is paused (the pause overlay, the game-over panel) presses do nothing.
class DesktopControls : public engine::Node {
 public:
  static DesktopControls* create(HudLayer* hud);

  void keyPressed(const std::string& key);
  void keyReleased(const std::string& key);
  void controllerButton(const std::string& button, bool pressed);
  void controllerAxis(const std::string& axis, float value);

 private:
  friend class engine::Creation;
  explicit DesktopControls(HudLayer* hud) : hud(hud) {}
  bool init() override;
  // A key or pad button going down, with the commands of its device.
  void press(const std::string& name, const std::map<std::string, int>& commands);
  // A steering input going down, by name; false when the name steers nothing.
  bool pressDirection(const std::string& name);
  void releaseDirection(const std::string& name);
  // Pushes the stick toward the held directions, or the left stick's tilt, or lets it go.
  void steer();
  void releaseAll();
  void tapAttack();
  void tapPotion();
  void tapSkill(int slot);
  void togglePause();

  HudLayer* hud;
  std::map<std::string, engine::Vec2> heldDirections;
  engine::Vec2 tilt;
};

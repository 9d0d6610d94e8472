#pragma once
#include <map>
#include <string>

#include "engine/scene/Node.h"

class HudLayer;

// The keyboard and a game pad as a second pair of hands on the HUD. The keys are the player's key
// map (options::keyMap, read at each press, so a change counts at once): by default W A S D push
// the stick as a finger would, J taps attack, K the potion and 1 to 4 the skill buttons; the
// arrows steer as well unless the map gives them another action. On a pad the d-pad and the left
// stick steer, a taps attack, b the potion, x, y and the shoulders the skills. Esc (start) pauses
// the battle as the HUD's pause button does, and over the pause goes back: closes the page open on it or resumes. It goes
// through the HUD's own controls, so cooldowns and counts hold as for touches. While the engine
// is paused (the pause overlay, the game-over panel) nothing else does anything, but b goes back
// as Esc does.
class DesktopControls : public engine::Node {
 public:
  static DesktopControls* create(HudLayer* hud);

  void keyPressed(const std::string& key);
  void keyReleased(const std::string& key);
  void controllerButton(const std::string& button, bool pressed);
  void controllerAxis(const std::string& axis, float value);
  // Lets go of every held key, pad button and stick tilt (the battle is being paused).
  void releaseAll();

 private:
  friend class engine::Creation;
  explicit DesktopControls(HudLayer* hud) : hud(hud) {}
  bool init() override;
  // A key or pad button going down that does `command`.
  void run(int command);
  // A steering input going down, by its name.
  void pressDirection(const std::string& name, engine::Vec2 direction);
  void releaseDirection(const std::string& name);
  // Pushes the stick toward the held directions, or the left stick's tilt, or lets it go.
  void steer();
  void tapAttack();
  void tapPotion();
  void tapSkill(int slot);
  // Presses the HUD's pause button, or over the pause goes back: closes its open page, or else
  // resumes.
  void pauseOrGoBack();

  HudLayer* hud;
  std::map<std::string, engine::Vec2> heldDirections;
  engine::Vec2 tilt;
};

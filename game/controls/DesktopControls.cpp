#include "controls/DesktopControls.h"

#include "controls/HudLayer.h"
#include "controls/Joystick.h"
#include "controls/PauseLayer.h"
#include "controls/SkillButton.h"
#include "options/Options.h"
#include "engine/app/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/scene/Menu.h"

using namespace engine;

namespace {

// Commands: 1 to 4 tap the skill button of that slot.
constexpr int kNoCommand = 0, kAttack = 10, kPotion = 11;

// Game pad buttons by SDL's controller names; "start" pauses.
const std::map<std::string, int> kPadCommands = {{"a", kAttack},      {"b", kPotion},        {"x", 1},
                                                 {"y", 2},            {"leftshoulder", 3},   {"rightshoulder", 4}};
const std::map<std::string, Vec2> kPadDirections = {
    {"dpright", {1, 0}}, {"dpleft", {-1, 0}}, {"dpup", {0, 1}}, {"dpdown", {0, -1}}};
// The arrow keys steer when the key map leaves them free.
const std::map<std::string, Vec2> kArrows = {{"Right", {1, 0}}, {"Left", {-1, 0}}, {"Up", {0, 1}}, {"Down", {0, -1}}};

// A held direction pushes the knob past its limit, as a finger well beyond it would.
constexpr float kFullPush = 2;
// Tilts of the left stick below this are the stick resting, not steering.
constexpr float kDeadZone = 0.25f;
// Up or down alone lean the knob this little toward the way the hero faces: the battle turns him
// by the side the stick leans to, and the stick's rounded degrees put straight up a hair past 90
// (to the left). The drift across it costs him is half a point a minute.
constexpr float kFacingLean = 0.001f;

// The stick's push for a steering action, none for the others.
Vec2 directionOf(options::Action action) {
  switch (action) {
    case options::Action::Up: return {0, 1};
    case options::Action::Down: return {0, -1};
    case options::Action::Left: return {-1, 0};
    case options::Action::Right: return {1, 0};
    default: return {};
  }
}

int commandOf(options::Action action) {
  switch (action) {
    case options::Action::Attack: return kAttack;
    case options::Action::Potion: return kPotion;
    case options::Action::Skill1: return 1;
    case options::Action::Skill2: return 2;
    case options::Action::Skill3: return 3;
    case options::Action::Skill4: return 4;
    default: return kNoCommand;
  }
}

bool isPaused() { return Director::getInstance()->isPaused(); }

}  // namespace

DesktopControls* DesktopControls::create(HudLayer* hud) { return makeAutoreleased<DesktopControls>(hud); }

bool DesktopControls::init() {
  if (!Node::init()) return false;
  EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
  auto* keyboard = EventListenerKeyboard::create();
  keyboard->onKeyPressed = [this](const std::string& key) { keyPressed(key); };
  keyboard->onKeyReleased = [this](const std::string& key) { keyReleased(key); };
  dispatcher->addEventListenerWithSceneGraphPriority(keyboard, this);
  auto* pad = EventListenerController::create();
  pad->onButton = [this](const std::string& button, bool pressed) { controllerButton(button, pressed); };
  pad->onAxis = [this](const std::string& axis, float value) { controllerAxis(axis, value); };
  dispatcher->addEventListenerWithSceneGraphPriority(pad, this);
  return true;
}

// ---- input ----------------------------------------------------------------------------------

void DesktopControls::keyPressed(const std::string& key) {
  if (key == "Escape") {
    pauseOrGoBack();
    return;
  }
  if (isPaused()) return;
  std::optional<options::Action> action = options::keyMap().action(key);
  if (!action) {
    auto arrow = kArrows.find(key);
    if (arrow != kArrows.end()) pressDirection(key, arrow->second);
    return;
  }
  Vec2 direction = directionOf(*action);
  if (direction.length() > 0) pressDirection(key, direction);
  else run(commandOf(*action));
}

// Releases count even while paused, so that a stick held when the pause came lets go.
void DesktopControls::keyReleased(const std::string& key) { releaseDirection(key); }

void DesktopControls::controllerButton(const std::string& button, bool pressed) {
  if (!pressed) {
    releaseDirection(button);
    return;
  }
  if (button == "start") {
    pauseOrGoBack();
    return;
  }
  if (isPaused()) {
    if (button == "b") pauseOrGoBack();  // over the game-over panel, nothing
    return;
  }
  auto direction = kPadDirections.find(button);
  if (direction != kPadDirections.end()) {
    pressDirection(button, direction->second);
    return;
  }
  auto command = kPadCommands.find(button);
  if (command != kPadCommands.end()) run(command->second);
}

void DesktopControls::run(int command) {
  if (command == kAttack) tapAttack();
  if (command == kPotion) tapPotion();
  if (command >= 1 && command <= HudLayer::kSkillSlots) tapSkill(command);
}

void DesktopControls::controllerAxis(const std::string& axis, float value) {
  // SDL's axes grow rightward and downward; the stick's up is positive.
  if (axis == "leftx") tilt.x = value;
  else if (axis == "lefty") tilt.y = -value;
  else return;
  if (!isPaused() || tilt.length() < kDeadZone) steer();
}

void DesktopControls::pressDirection(const std::string& name, Vec2 direction) {
  heldDirections[name] = direction;
  steer();
}

void DesktopControls::releaseDirection(const std::string& name) {
  if (heldDirections.erase(name) > 0) steer();
}

void DesktopControls::steer() {
  Joystick* stick = hud->getJoystick();
  Vec2 sum;
  for (const auto& [name, direction] : heldDirections) sum += direction;
  if (sum.x == 0 && sum.y != 0) sum.x = hud->heroFacesRight() ? kFacingLean : -kFacingLean;
  if (sum.length() > 0) {
    stick->steer(sum.normalized() * kFullPush);
  } else if (tilt.length() >= kDeadZone) {
    stick->steer(tilt);
  } else {
    stick->releaseSteering();
  }
}

void DesktopControls::releaseAll() {
  heldDirections.clear();
  tilt = Vec2();
  hud->getJoystick()->releaseSteering();
}

// ---- commands -------------------------------------------------------------------------------

void DesktopControls::tapAttack() { hud->getAttackItem()->activate(); }

void DesktopControls::tapPotion() { hud->getPotionItem()->activate(); }

// A press and release on the button's centre: it fires and cools down, or refuses while cooling.
void DesktopControls::tapSkill(int slot) {
  SkillButton* button = hud->getSkillButton(slot);
  if (!button) return;
  Vec2 centre = button->getPosition();
  if (button->doSkillTouchBegin(centre)) button->doSkillTouchEnd(centre);
}

void DesktopControls::pauseOrGoBack() {
  auto* battle = dynamic_cast<Scene*>(hud->getParent());
  if (!battle) return;
  if (PauseLayer* overlay = PauseLayer::find(battle)) {
    overlay->goBack();
    return;
  }
  hud->getPauseItem()->activate();
}

/*
 * Keeps one key name for each action and answers both ways, from action to key and from key to
 * action. A map starts from the default keys of the action table and changes only through bind,
 * which swaps keys instead of overwriting them, so every action keeps a key and no two share one.
 * The display labels are a separate lookup that leaves the stored names alone.
 */
#include "options/KeyMap.h"

#include <map>

#include "engine/app/FrameTimeOverlay.h"
#include "texts/Texts.h"

namespace options {

namespace {

constexpr size_t kLongestKeyName = 32;  // SDL's names are far shorter

// The enum's values serve as array positions, so they must stay 0 to kActions - 1 without gaps.
size_t indexOf(Action action) { return static_cast<size_t>(action); }

}  // namespace

const std::array<ActionRow, kActions>& actionRows() {
  static const std::array<ActionRow, kActions> rows = {{
      {Action::Up, "up", "W"},
      {Action::Down, "down", "S"},
      {Action::Left, "left", "A"},
      {Action::Right, "right", "D"},
      {Action::Attack, "attack", "J"},
      {Action::Potion, "potion", "K"},
      {Action::Skill1, "skill1", "1"},
      {Action::Skill2, "skill2", "2"},
      {Action::Skill3, "skill3", "3"},
      {Action::Skill4, "skill4", "4"},
  }};
  return rows;
}

KeyMap::KeyMap() {
  for (const ActionRow& row : actionRows()) keys_[indexOf(row.action)] = row.defaultKey;
}

const std::string& KeyMap::key(Action action) const { return keys_[indexOf(action)]; }

// An unbound key, the empty string included, gives nullopt, since the map never holds an empty
// key.
std::optional<Action> KeyMap::action(const std::string& key) const {
  for (const ActionRow& row : actionRows()) {
    if (keys_[indexOf(row.action)] == key) return row.action;
  }
  return std::nullopt;
}

bool KeyMap::bind(Action action, const std::string& key) {
  if (!canBind(key)) return false;
  // The former holder must get this action's old key before that is overwritten below. From the
  // defaults, binding "J" to Up gives Attack "W". Binding a key to the action that already has it
  // changes nothing.
  if (std::optional<Action> holder = this->action(key)) keys_[indexOf(*holder)] = keys_[indexOf(action)];
  keys_[indexOf(action)] = key;
  return true;
}

// Escape goes back, F11 is the window's, F2 and F3 toggle the makers' overlays and F5 builds
// their battle again: none can steer.
bool KeyMap::canBind(const std::string& key) {
  return !key.empty() && key.size() <= kLongestKeyName && key != "Escape" && key != "F11" &&
         key != engine::FrameTimeOverlay::kToggleKey && key != kBattleBoxesKey && key != kBattleReloadKey;
}

std::string keyLabel(const std::string& key) {
  static const std::map<std::string, std::string> kLabels = {
      {"Left", texts::kKeyLeft},          {"Right", texts::kKeyRight},
      {"Up", texts::kKeyUp},              {"Down", texts::kKeyDown},
      {"Space", texts::kKeySpace},        {"Return", texts::kKeyReturn},
      {"Backspace", texts::kKeyBackspace}, {"Left Shift", texts::kKeyLeftShift},
      {"Right Shift", texts::kKeyRightShift}, {"Left Ctrl", texts::kKeyLeftCtrl},
      {"Right Ctrl", texts::kKeyRightCtrl}, {"Left Alt", texts::kKeyLeftAlt},
      {"Right Alt", texts::kKeyRightAlt},
  };
  auto label = kLabels.find(key);
  // Translated at each call, not when the static table is built, so the label follows a later
  // change of language.
  return label == kLabels.end() ? key : texts::tr(label->second);
}

}  // namespace options

#pragma once
#include <array>
#include <optional>
#include <string>

// Which key of the keyboard does what in a battle: the four ways of steering, the attack, the
// potion and the four skills. Keys go by SDL's names ("J", "Left", "Space"). Every action has
// one key and no key serves two actions.
namespace options {

enum class Action { Up, Down, Left, Right, Attack, Potion, Skill1, Skill2, Skill3, Skill4 };

// The keys that show and hide the battle's boxes for the makers and build their battle again
// from the files on disk; like the frame-time display's, they are never bound to an action.
constexpr const char* kBattleBoxesKey = "F3";
constexpr const char* kBattleReloadKey = "F5";
constexpr int kActions = 10;

struct ActionRow {
  Action action;
  const char* name;  // in its settings key ("opt.key." + name) and the options page's widget names
  const char* defaultKey;
};
// In the order of Action.
const std::array<ActionRow, kActions>& actionRows();

class KeyMap {
 public:
  KeyMap();  // the defaults: W S A D, J, K, 1 to 4
  const std::string& key(Action action) const;
  std::optional<Action> action(const std::string& key) const;
  // Binds `key` to `action`; the action that had the key takes the one `action` had. False,
  // with nothing changed, for a key that cannot be bound.
  bool bind(Action action, const std::string& key);
  // Escape pauses and goes back, F11 switches the window, F2 and F3 toggle the makers' overlays
  // and F5 builds their battle again, so none can be bound.
  static bool canBind(const std::string& key);
  bool operator==(const KeyMap& other) const { return keys_ == other.keys_; }

 private:
  std::array<std::string, kActions> keys_;
};

// How the options page writes a key: arrows as arrows, a few keys in Chinese, the rest as SDL
// names them.
std::string keyLabel(const std::string& key);

}  // namespace options

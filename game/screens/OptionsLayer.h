#pragma once
#include <optional>
#include <string>

#include "engine/core/NotificationCenter.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"
#include "options/KeyMap.h"
#include "screens/UiFiles.h"

// The options page, over the title, the town hub or the paused battle: music and effects volume
// in steps, full screen or a window, the window's scale, the language, and the key map. Every
// change is kept and applied at once (options::). A language chosen is shown at once: the page
// builds itself again, and tells the screen beneath to do the same (kLanguageShown); a battle's
// HUD takes it at its next build. A key of the map changes by choosing it and pressing the new
// key; a key that served another action swaps with it; Esc or the pad's B ends the wait without
// a change, and otherwise closes the page (it is a marked page, see PageConvention.h).
class OptionsLayer : public engine::Layer {
 public:
  static constexpr const char* kFile = "options.json";
  static constexpr int kZOrder = 10;  // over the screen's own buttons and pages
  // Posted when the player has chosen another language and it is shown.
  static constexpr const char* kLanguageShown = "language-shown";

  static OptionsLayer* create();
  // Opens the page over `screen` as its page (tag kPageTag), unless a page is open there; the
  // page, or nullptr when it is not opened.
  static OptionsLayer* openOver(engine::Node* screen);
  // The options button of the title and the hub, a gear in the top-right corner, that calls `open`;
  // hidden while its screen shows a page.
  static engine::Menu* createCornerButton(std::function<void()> open);
  // A page waits for a key: keys are the page's until it is pressed.
  static bool isWaitingForKey();
  // For a screen the page opens over: whenever another language is shown, every child of
  // `screen` but its page (tag kPageTag) goes, and `build` adds them anew in that language. The
  // screen keeps the registration as a member, which stops it when the screen goes.
  [[nodiscard]] static engine::NotificationCenter::Registration rebuildInEachLanguage(engine::Node* screen,
                                                                                       std::function<void()> build);

  std::optional<options::Action> waitingFor() const { return waiting_; }
  engine::ui::Widget* getTree() const { return tree_; }

 private:
  friend class engine::Creation;
  OptionsLayer() = default;
  bool init() override;
  void onExit() override;
  // The page's widgets from its description, their buttons connected; false when it cannot be read.
  bool buildTree();
  void showLanguage(const std::string& code);
  // Connects the button at `slot` (number `n` of a numbered one) to `action`, run when a touch
  // ends on it.
  void onTap(ui_files::options_page::Id slot, std::function<void()> action, int n = 0);
  void stepVolume(bool music, int steps);
  void waitForKey(options::Action action);
  void keyPressed(const std::string& key);
  void back();
  // Every widget from the options as they are now.
  void refresh();
  void showScaleNote();
  void showVolume(ui_files::options_page::Id value, ui_files::options_page::Id fill, int percent);
  void showChosen(engine::ui::Button* button, bool chosen);

  engine::Node* root_ = nullptr;  // what buildTree added
  engine::ui::Widget* tree_ = nullptr;
  float barWidth_ = 0;  // the fill at full volume
  std::optional<options::Action> waiting_;
};

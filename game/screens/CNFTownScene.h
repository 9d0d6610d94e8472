#pragma once
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"

// The town hub between battles: the town picture and, in the bottom-right corner, the row of
// six buttons that each open one page over the hub (one page at a time, see PageConvention.h);
// in the top-right corner the options button, which opens the options the same way. Another
// language chosen on the options page shows at once.
class CNFTownScene : public engine::Layer {
 public:
  static constexpr int kMenuTag = 888;
  static constexpr int kButtons = 6;

  static engine::Scene* CreateTownScene(int first, int second);
  static CNFTownScene* CreateLayer(int first, int second);
  virtual bool Init(int first, int second);

  // Opens the page of the row's button `index` (0 is the leftmost) and returns it; nothing
  // happens while a page is open, or when the button's page cannot be built.
  engine::Node* openPage(int index);
  engine::Node* openOptions();
  engine::Node* getPage() const;
  engine::Menu* getMenu() const { return menu_; }
  void onEnterTransitionDidFinish() override;

 private:
  static void prefetchPages();
  // The town picture and the buttons.
  void build();
  int first_ = 0, second_ = 0;
  engine::Menu* menu_ = nullptr;
  engine::NotificationCenter::Registration languageShown_;
};

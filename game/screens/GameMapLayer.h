#pragma once
#include <string>

#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class ScrollView;
}
class CMapInfoLayer;

// The world map: the realm on a map that scrolls both ways, its 31 cities with their name
// plates and, once conquered, a flag. Tapping a city opens its popup (one at a time, a panel of
// the map, see PageConvention.h); the popup's fight button starts the city's battle.
class GameMapLayer : public engine::Layer {
 public:
  static constexpr int kCities = 31;
  static constexpr int kMapTag = 301;
  static constexpr int kCaptionTag = 201;

  static GameMapLayer* create();
  // The name of city `index` as the map shows it; "" outside 0 … 30.
  static std::string cityName(int index);

  void close(engine::Ref* sender);
  void rightButtonclick();
  void GetInfo(engine::ui::Widget* sender, engine::ui::TouchEventType type);
  void onExit() override;

  // The tree of "mapLayer_1.json"; nullptr when it could not be loaded.
  engine::ui::Widget* getMap() const { return map_; }
  engine::ui::ScrollView* getMapView() const { return view_; }
  CMapInfoLayer* getPopup() const;
  // Opens the popup of city `index`, in place of the one open.
  CMapInfoLayer* openCity(int index);

 private:
  friend class engine::Creation;
  GameMapLayer() = default;
  bool init() override;
  void dressCity(engine::ui::Widget* city, int index);

  engine::ui::Widget* map_ = nullptr;
  engine::ui::ScrollView* view_ = nullptr;
};

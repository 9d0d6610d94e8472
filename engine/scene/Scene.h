#pragma once
#include <functional>

#include "engine/core/EventDispatcher.h"
#include "engine/resource/Caches.h"
#include "engine/scene/Node.h"

namespace engine {

// The root of what is on screen: as large as the window, positioned by its origin.
class Scene : public Node {
 public:
  static Scene* create();
  bool init() override;
  virtual bool isTransition() const { return false; }
  // The cache epoch opened when the scene was made: what it loaded while being built, and
  // everything since, is asked for in this epoch or later.
  CacheEpoch cacheEpoch() const { return cacheEpoch_; }

 private:
  CacheEpoch cacheEpoch_ = beginCacheEpoch();
};

// Tells the event dispatcher about the nodes of the scene that runs now: which of them hear
// input, and in which order they are drawn (the one drawn last hears first).
class RunningSceneNodes : public ListenerNodes {
 public:
  explicit RunningSceneNodes(std::function<Node*()> runningScene) : runningScene_(std::move(runningScene)) {}
  bool hearsInput(const Node* node) const override { return node->isRunning() && node->isVisibleInTree(); }
  std::unordered_map<const Node*, long> drawOrder() const override;

 private:
  std::function<Node*()> runningScene_;
};

// A full-window node that is positioned by its origin.
class Layer : public Node {
 public:
  static Layer* create();
  bool init() override;
  // A swallowing single-touch listener that calls the virtual handlers below.
  void setTouchEnabled(bool enabled);
  bool isTouchEnabled() const { return touchListener_ != nullptr; }
  void setSwallowsTouches(bool swallow);

  virtual bool onTouchBegan(class Touch* touch) { return true; }
  virtual void onTouchMoved(class Touch* touch) {}
  virtual void onTouchEnded(class Touch* touch) {}
  virtual void onTouchCancelled(class Touch* touch) {}

 private:
  class EventListenerTouchOneByOne* touchListener_ = nullptr;
  bool swallow_ = true;
};

// A layer filled with one colour.
class LayerColor : public Layer {
 public:
  static LayerColor* create(const Color4B& color);
  static LayerColor* create(const Color4B& color, float width, float height);
  bool initWithColor(const Color4B& color, float width, float height);
  void draw(Renderer* renderer, const AffineTransform& transform, uint8_t opacity) override;
};

}  // namespace engine

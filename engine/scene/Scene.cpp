/*
 * Builds the full-window nodes and ranks the nodes of the running scene by drawing order for
 * input. Scenes and layers take the design size from Services while they initialise, so Services
 * must be able to answer it by then. A layer hears touches through one listener, which it holds
 * only while touch is enabled and which forwards to its virtual handlers.
 */
#include "engine/scene/Scene.h"

#include "engine/core/EventDispatcher.h"
#include "engine/core/Renderer.h"
#include "engine/core/Services.h"

namespace engine {

namespace {

// Numbers the nodes of a tree in drawing order.
void numberInDrawOrder(Node* node, std::unordered_map<const Node*, long>& order, long& next) {
  // Sorting has to come first: both loops share one index and rely on negative z-orders standing
  // at the front. Childless children at z -1, 0 and 2 give number 0 to the first, 1 to the node
  // itself, then 2 and 3.
  node->sortAllChildren();
  const auto& children = node->getChildren();
  size_t i = 0;
  for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) numberInDrawOrder(children[i], order, next);
  order[node] = next++;
  for (; i < children.size(); ++i) numberInDrawOrder(children[i], order, next);
}

}  // namespace

std::unordered_map<const Node*, long> RunningSceneNodes::drawOrder() const {
  std::unordered_map<const Node*, long> order;
  long next = 0;
  if (Node* scene = runningScene_()) numberInDrawOrder(scene, order, next);
  return order;
}

Scene* Scene::create() { return makeAutoreleased<Scene>(); }

bool Scene::init() {
  ignoreAnchorPointForPosition(true);
  setAnchorPoint(Vec2(0.5f, 0.5f));
  setContentSize(Services::getInstance()->designSize());
  return true;
}

Layer* Layer::create() { return makeAutoreleased<Layer>(); }

bool Layer::init() {
  ignoreAnchorPointForPosition(true);
  setAnchorPoint(Vec2(0.5f, 0.5f));
  setContentSize(Services::getInstance()->designSize());
  return true;
}

void Layer::setTouchEnabled(bool enabled) {
  EventDispatcher* dispatcher = Services::getInstance()->eventDispatcher();
  // Enabling twice would otherwise register a second listener and lose the pointer to the first.
  if (enabled == isTouchEnabled()) return;
  if (!enabled) {
    dispatcher->removeEventListener(touchListener_);
    touchListener_ = nullptr;
    return;
  }
  touchListener_ = EventListenerTouchOneByOne::create();
  touchListener_->setSwallowTouches(swallow_);
  touchListener_->onTouchBegan = [this](Touch* touch) { return onTouchBegan(touch); };
  touchListener_->onTouchMoved = [this](Touch* touch) { onTouchMoved(touch); };
  touchListener_->onTouchEnded = [this](Touch* touch) { onTouchEnded(touch); };
  touchListener_->onTouchCancelled = [this](Touch* touch) { onTouchCancelled(touch); };
  dispatcher->addEventListenerWithSceneGraphPriority(touchListener_, this);
}

void Layer::setSwallowsTouches(bool swallow) {
  // Remembered even without a listener, so that the next setTouchEnabled(true) applies it.
  swallow_ = swallow;
  if (touchListener_) touchListener_->setSwallowTouches(swallow);
}

LayerColor* LayerColor::create(const Color4B& color) {
  Size size = Services::getInstance()->designSize();
  return create(color, size.width, size.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
  return makeAutoreleased<LayerColor>(&LayerColor::initWithColor, color, width, height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
  // Layer::init sets the design size, so the requested size must be set after it.
  Layer::init();
  setContentSize(Size(width, height));
  setColor(Color3B(color.r, color.g, color.b));
  setOpacity(color.a);
  return true;
}

void LayerColor::draw(Renderer* renderer, const AffineTransform& transform, uint8_t opacity) {
  // Alpha comes from the opacity argument; initWithColor stored the colour's own alpha as the
  // node's opacity.
  renderer->fillRect(transform, getContentSize(), Color4B(color_.r, color_.g, color_.b, opacity));
}

}  // namespace engine

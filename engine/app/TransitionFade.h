#pragma once
#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"

namespace engine {

class LayerColor;

// Replaces the running scene through a colour: the old scene fades out to the colour in the
// first half of the duration and the new one fades in from it in the second. The new scene is
// entered at the start, so it already runs behind the colour. Touches are ignored meanwhile.
class TransitionFade : public Scene {
 public:
  static TransitionFade* create(float duration, Scene* scene, const Color3B& color = Color3B::black());

  bool isTransition() const override { return true; }
  void onEnter() override;
  void onExit() override;
  void cleanup() override;
  void visit(Renderer* renderer, const AffineTransform& parentTransform, uint8_t parentOpacity) override;

 private:
  friend class Creation;
  TransitionFade(float duration, Scene* scene);
  void switchScenes();
  void finish();

  float duration_ = 0;
  RefPtr<Scene> inScene_;
  RefPtr<Scene> outScene_;
  LayerColor* overlay_ = nullptr;
  bool showingIn_ = false;
  bool finished_ = false;
};

}  // namespace engine

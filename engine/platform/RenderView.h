#pragma once
#include <memory>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class RenderDevice;

// The surface the game is drawn on: a desktop window, an off-screen picture, or nothing. The
// backend is chosen by the application's run options before the game creates its view.
class RenderView : public Ref {
 public:
  enum class Backend { None, Window, OffScreen };
  enum class ResolutionPolicy { ExactFit };

  static RenderView* create(const std::string& name);
  static void setBackend(Backend backend);
  static Backend backend();

  virtual std::unique_ptr<RenderDevice> createRenderDevice() = 0;
  // Device pixels of the drawable area.
  virtual Size getFrameSize() const = 0;
  void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
  Size getDesignResolutionSize() const { return designSize_; }
  const std::string& name() const { return name_; }

 protected:
  explicit RenderView(const std::string& name) : name_(name) {}

 private:
  std::string name_;
  Size designSize_{960, 640};
};

}  // namespace engine

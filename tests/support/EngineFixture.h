#pragma once
#include <gtest/gtest.h>

#include "engine/app/Director.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/resource/Texture2D.h"
#include "engine/scene/Scene.h"

// A fresh director with no backend and a running scene, stepped by hand one fixed frame at a time.
class EngineFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Director::destroy();
    scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    step();
  }
  void TearDown() override {
    engine::Director::destroy();
    engine::AutoreleasePool::getInstance()->clear();
  }
  // Runs `frames` logic steps of 1/60 s.
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine::Director::getInstance()->stepLogic();
  }
  static constexpr float kFrame = 1.0f / 60;

 public:
  // A plain white texture of the given size.
  static engine::Texture2D* blankTexture(int width = 10, int height = 10) {
    engine::Image image;
    image.width = width;
    image.height = height;
    image.pixels.assign(static_cast<size_t>(width) * height * 4, 255);
    return engine::Texture2D::createWithImage(image);
  }
  engine::Scene* scene = nullptr;
};

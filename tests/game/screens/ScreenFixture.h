#pragma once
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/Trace.h"
#include "engine/storage/Json.h"
#include "engine/ui/Widget.h"
#include "game/app/AppFixture.h"
#include "screens/CNFTownScene.h"
#include "screens/PageConvention.h"

// The town hub in the running scene on the game's assets and a new profile, with the trace
// written so that the pages' openings and closings can be read back.
class ScreenFixture : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    tracePath_ = engine::FileUtils::getInstance()->getWritablePath() + "trace.jsonl";
    engine::trace::open(tracePath_);
  }
  void TearDown() override {
    engine::trace::close();
    AppFixture::TearDown();
  }

  CNFTownScene* openHub() {
    hub_ = CNFTownScene::CreateLayer(1, 1);
    scene->addChild(hub_);
    step();
    return hub_;
  }
  // Opens the page of the hub's button `index` by tapping the button, as a player does.
  engine::Node* tapHubButton(int index) {
    engine::Node* item = hub_->getMenu()->getChildren().at(index);
    tap(item->convertToWorldSpace(engine::Vec2(item->getContentSize().width / 2, item->getContentSize().height / 2)));
    step();
    return hub_->getPage();
  }
  // A tap on the middle of a widget (or any node).
  void tapCentre(engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    tap(node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
    step();
  }
  void pressBack(const std::string& how) {
    if (how == "Escape") input()->keyPressed("Escape");
    else input()->controllerButton(how, true);
    step();
  }
  // The "page" events so far, as "Name open" and "Name closed".
  std::vector<std::string> pageEvents() const {
    std::vector<std::string> events;
    std::ifstream in(tracePath_);
    for (std::string line; std::getline(in, line);) {
      engine::json::Value event = engine::json::Value::parse(line);
      if (event["event"] != "page") continue;
      events.push_back(event["name"].get<std::string>() + (event["open"].get<bool>() ? " open" : " closed"));
    }
    return events;
  }
  engine::Director* director() { return engine::Director::getInstance(); }
  // Runs frames until a scene change and its fade have finished.
  void settle() { step(45); }

  CNFTownScene* hub_ = nullptr;

 private:
  std::string tracePath_;
};

// Every node under `root` of the kind, depth first.
template <class T>
std::vector<T*> descendantsOfKind(engine::Node* root) {
  std::vector<T*> found;
  for (engine::Node* child : root->getChildren()) {
    if (auto* typed = dynamic_cast<T*>(child)) found.push_back(typed);
    for (T* deeper : descendantsOfKind<T>(child)) found.push_back(deeper);
  }
  return found;
}

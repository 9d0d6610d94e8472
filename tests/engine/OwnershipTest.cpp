// Handles that state ownership (RefPtr, WeakRef, the retaining snapshot), and the engine's walks
// over lists that their own callbacks change.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/action/InstantActions.h"
#include "engine/base/RefArray.h"
#include "engine/base/RefPtr.h"
#include "engine/base/WeakRef.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListener.h"
#include "engine/core/Services.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Notes its own end in a shared list.
class Probe : public Ref {
 public:
  Probe(std::vector<std::string>* freed, std::string name) : freed_(freed), name_(std::move(name)) {}
  ~Probe() override { freed_->push_back(name_); }
  const std::string& name() const { return name_; }

 private:
  std::vector<std::string>* freed_;
  std::string name_;
};

// A fresh probe whose only reference is the creator's, as `new` leaves it.
Probe* newProbe(std::vector<std::string>* freed, const std::string& name) { return new Probe(freed, name); }

}  // namespace

TEST(RefHandles, RefPtrRetainsOnCopyReleasesOnDestructionAndMovesWithoutCounting) {
  std::vector<std::string> freed;
  Probe* probe = newProbe(&freed, "a");
  {
    RefPtr<Probe> first(probe);
    probe->release();  // the creator's reference: the handle now holds the only one
    EXPECT_EQ(probe->getReferenceCount(), 1u);
    RefPtr<Probe> copy = first;
    EXPECT_EQ(probe->getReferenceCount(), 2u);
    EXPECT_EQ(copy, first);
    EXPECT_EQ(copy.get(), probe);
    RefPtr<Probe> moved = std::move(copy);
    EXPECT_EQ(probe->getReferenceCount(), 2u);
    EXPECT_EQ(copy, nullptr);
    EXPECT_EQ(moved->name(), "a");
    first.reset();
    EXPECT_TRUE(freed.empty());
    moved.reset(newProbe(&freed, "b"));  // lets go of "a", takes a second reference to "b"
    EXPECT_EQ(freed, std::vector<std::string>{"a"});
    moved->release();  // the creator's reference to "b"
  }
  EXPECT_EQ(freed, (std::vector<std::string>{"a", "b"}));
}

TEST(RefHandles, WeakRefReadsNullOnceItsTargetIsFreed) {
  std::vector<std::string> freed;
  Probe* probe = newProbe(&freed, "boss");
  WeakRef<Probe> weak(probe);
  WeakRef<Probe> copy = weak;
  EXPECT_EQ(weak.get(), probe);
  EXPECT_EQ(probe->getReferenceCount(), 1u);  // a weak handle holds nothing
  probe->release();  // the creator's, the only one
  EXPECT_EQ(freed, std::vector<std::string>{"boss"});
  EXPECT_EQ(weak.get(), nullptr);
  EXPECT_EQ(copy.get(), nullptr);
  EXPECT_FALSE(weak);
}

TEST(RefHandles, SnapshotKeepsWhatAWalkRemovesAliveUntilTheWalkEnds) {
  std::vector<std::string> freed, visited;
  RefPtr<RefArray<Probe>> array = makeRetained<RefArray<Probe>>();
  for (const char* name : {"first", "second", "third"}) {
    Probe* probe = newProbe(&freed, name);
    array->addObject(probe);
    probe->release();  // the array holds the only reference
  }
  {
    RefSnapshot<Probe> walk = array->snapshot();
    for (Probe* probe : walk) {
      if (!array->containsObject(probe)) continue;  // removed earlier in this walk
      visited.push_back(probe->name());
      if (probe->name() != "first") continue;
      array->removeObjectAtIndex(1);  // the next one
      array->removeObject(probe);     // and the current one, which is read again below
      visited.push_back(probe->name() + " again");
    }
    EXPECT_TRUE(freed.empty());
    EXPECT_EQ(array->count(), 1u);
  }
  EXPECT_EQ(visited, (std::vector<std::string>{"first", "first again", "third"}));
  EXPECT_EQ(freed, (std::vector<std::string>{"first", "second"}));
}

namespace {

// Three nodes in a box; visiting the first removes the second (the one visited next) and the
// first itself, which frees both unless the walk holds them.
class Visitor : public Node {
 public:
  std::function<void()> onEntered;
  void onEnter() override {
    Node::onEnter();
    if (onEntered) onEntered();
  }
};

struct Walk {
  const char* name;
  // Makes the walk call `visit` for `node`, the `index`th to be visited.
  std::function<void(Visitor* node, int index, std::function<void()> visit)> wire;
  // Puts the box into the running scene and runs the walk once.
  std::function<void(Scene* scene, Node* box)> run;
};

class EngineWalks : public EngineFixture {};

}  // namespace

TEST_F(EngineWalks, ACallbackMayRemoveTheNextElementAndItsOwn) {
  auto addToScene = [](Scene* scene, Node* box) { scene->addChild(box); };
  auto addAndStep = [this](Scene* scene, Node* box) {
    scene->addChild(box);
    step();
  };
  const Walk walks[] = {
      {"children entering the scene",
       [](Visitor* node, int, std::function<void()> visit) { node->onEntered = visit; }, addToScene},
      {"listeners hearing a key",
       [](Visitor* node, int, std::function<void()> visit) {
         auto* listener = EventListenerKeyboard::create();
         listener->onKeyPressed = [visit](const std::string&) { visit(); };
         Services::getInstance()->eventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
       },
       [](Scene* scene, Node* box) {
         scene->addChild(box);
         Services::getInstance()->eventDispatcher()->keyPressed("J");
       }},
      {"actions stepping", [](Visitor* node, int, std::function<void()> visit) { node->runAction(CallFunc::create(visit)); },
       addAndStep},
      {"timers firing",
       [](Visitor* node, int, std::function<void()> visit) { node->scheduleOnce([visit](float) { visit(); }, 0, "visit"); },
       addAndStep},
  };
  for (const Walk& walk : walks) {
    RefPtr<Node> box = Node::create();
    std::vector<int> visited;
    std::vector<Visitor*> nodes;
    std::vector<WeakRef<Visitor>> alive;
    for (int i = 0; i < 3; ++i) {
      auto* node = makeAutoreleased<Visitor>();
      // Listeners hear the node drawn last first, so the first to visit is drawn on top.
      box->addChild(node, 3 - i);
      nodes.push_back(node);
      alive.emplace_back(node);
    }
    for (int i = 0; i < 3; ++i) {
      walk.wire(nodes[i], i, [&visited, &nodes, i] {
        visited.push_back(i);
        if (i != 0) return;
        nodes[1]->removeFromParent();
        nodes[0]->removeFromParent();
      });
    }
    step();  // the pool lets go: the box holds the only references
    walk.run(scene, box.get());
    EXPECT_EQ(visited, (std::vector<int>{0, 2})) << walk.name;
    step();
    EXPECT_EQ(alive[0].get(), nullptr) << walk.name;
    EXPECT_EQ(alive[1].get(), nullptr) << walk.name;
    EXPECT_NE(alive[2].get(), nullptr) << walk.name;
    box->removeFromParent();
  }
}

#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/core/Action.h"

namespace engine {

class Node;

// Runs the actions of every node, in the order the nodes first got one. Holds a reference to
// each action until it is done or removed.
class ActionManager {
 public:
  ~ActionManager();
  void addAction(Action* action, Node* target, bool paused);
  void removeAction(Action* action);
  void removeActionByTag(int tag, Node* target);
  void removeAllActionsFromTarget(Node* target);
  void removeAllActions();
  Action* getActionByTag(int tag, const Node* target) const;
  size_t getNumberOfRunningActionsInTarget(const Node* target) const;
  void pauseTarget(Node* target);
  void resumeTarget(Node* target);

  void update(float dt);

 private:
  struct Entry {
    RefPtr<Action> action;  // empty once removed
    bool started = false;
    bool removed = false;
  };
  struct Element {
    Node* target;
    std::vector<Entry> actions;
    bool paused = false;
    bool removed = false;
  };
  Element* find(const Node* target) const;
  void release(Element& element);
  void compact();

  std::vector<std::unique_ptr<Element>> elements_;
  std::unordered_map<const Node*, Element*> byTarget_;
  bool updating_ = false;
};

}  // namespace engine

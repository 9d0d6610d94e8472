#include "engine/core/ActionManager.h"

#include <algorithm>

#include "engine/core/Action.h"

namespace engine {

ActionManager::~ActionManager() { removeAllActions(); }

ActionManager::Element* ActionManager::find(const Node* target) const {
  auto it = byTarget_.find(target);
  return it == byTarget_.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
  if (!action || !target) return;
  Element* element = find(target);
  if (!element) {
    elements_.push_back(std::make_unique<Element>());
    element = elements_.back().get();
    element->target = target;
    element->paused = paused;
    byTarget_[target] = element;
  }
  bool idle = std::all_of(element->actions.begin(), element->actions.end(), [](const Entry& e) { return e.removed; });
  if (idle) element->paused = paused;
  element->actions.push_back({action});
}

void ActionManager::release(Element& element) {
  for (Entry& entry : element.actions) {
    if (entry.removed) continue;
    entry.removed = true;
    if (entry.started) entry.action->stop();
    entry.action = nullptr;
  }
}

void ActionManager::removeAction(Action* action) {
  for (auto& element : elements_) {
    for (Entry& entry : element->actions) {
      if (entry.action != action || entry.removed) continue;
      entry.removed = true;
      RefPtr<Action> held = std::move(entry.action);  // `action` may be the last reference
      if (entry.started) action->stop();
      if (!updating_) compact();
      return;
    }
  }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
  if (Action* action = getActionByTag(tag, target)) removeAction(action);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
  Element* element = find(target);
  if (!element) return;
  // The element stays until the next compaction, so actions run from a callback of the
  // removed ones join it and still step this frame.
  release(*element);
  if (!updating_) compact();
}

void ActionManager::removeAllActions() {
  for (auto& element : elements_) {
    release(*element);
    element->removed = true;
  }
  byTarget_.clear();
  if (!updating_) compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
  const Element* element = find(target);
  if (!element) return nullptr;
  for (const Entry& entry : element->actions) {
    if (!entry.removed && entry.action->getTag() == tag) return entry.action.get();
  }
  return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
  const Element* element = find(target);
  if (!element) return 0;
  return std::count_if(element->actions.begin(), element->actions.end(), [](const Entry& e) { return !e.removed; });
}

void ActionManager::pauseTarget(Node* target) {
  if (Element* element = find(target)) element->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
  if (Element* element = find(target)) element->paused = false;
}

void ActionManager::update(float dt) {
  updating_ = true;
  // Steps may run callbacks that add actions, remove nodes or stop other actions, so walk by
  // index over what existed at the start and leave removed entries for compact().
  for (size_t e = 0, ne = elements_.size(); e < ne; ++e) {
    Element* element = elements_[e].get();
    for (size_t a = 0; a < element->actions.size() && !element->paused; ++a) {
      if (element->actions[a].removed) continue;
      RefPtr<Action> action = element->actions[a].action;  // a callback may remove it while it steps
      if (!element->actions[a].started) {
        element->actions[a].started = true;
        action->startWithTarget(element->target);
      }
      action->step(dt);
      // Re-read the entry: the vector may have grown, and the action may have been removed.
      if (!element->actions[a].removed && action->isDone()) {
        element->actions[a].removed = true;
        element->actions[a].action = nullptr;
        action->stop();
      }
    }
  }
  updating_ = false;
  compact();
}

void ActionManager::compact() {
  for (auto& element : elements_) {
    auto& actions = element->actions;
    actions.erase(std::remove_if(actions.begin(), actions.end(), [](const Entry& e) { return e.removed; }),
                  actions.end());
    if (actions.empty() && !element->removed) {
      element->removed = true;
      byTarget_.erase(element->target);
    }
  }
  elements_.erase(std::remove_if(elements_.begin(), elements_.end(),
                                 [](const std::unique_ptr<Element>& e) { return e->removed; }),
                  elements_.end());
}

}  // namespace engine

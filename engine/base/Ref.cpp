/*
 * Counts references and live objects, deletes an object when its last reference goes, and tells
 * weak handles through a shared cell.
 */
#include "engine/base/Ref.h"

#include <cassert>

#include "engine/base/AutoreleasePool.h"

namespace engine {

namespace {
long g_liveObjects = 0;
}

Ref::Ref() { ++g_liveObjects; }

Ref::~Ref() {
  --g_liveObjects;
  // Handles share ownership of the cell, so it outlives the object and they read null.
  if (weakCell_) *weakCell_ = nullptr;
}

void Ref::release() {
  assert(referenceCount_ > 0);
  if (--referenceCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
  AutoreleasePool::getInstance()->addObject(this);
  return this;
}

long Ref::liveObjects() { return g_liveObjects; }

const std::shared_ptr<Ref*>& Ref::weakCell() {
  if (!weakCell_) weakCell_ = std::make_shared<Ref*>(this);
  return weakCell_;
}

}  // namespace engine

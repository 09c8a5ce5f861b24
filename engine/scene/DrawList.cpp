/*
 * Flattens the object trees into one sorted list, composing transforms and draw orders on the way
 * down, then answers hit tests from that list. Results reflect the last build(), whose entries
 * hold plain object pointers.
 */
#include "engine/scene/DrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"

namespace eng {

void DrawList::build(const std::vector<SceneObject*>& roots) {
  entries_.clear();
  for (SceneObject* root : roots) {
    for (std::size_t i = 0; i < root->childCount(); ++i) collect(*root->child(i), Affine2{}, 0);
  }
  std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
    // std::sort is not stable, so sequence keeps tree order among equals.
    return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
  });
}

void DrawList::collect(SceneObject& object, const Affine2& parentWorld, int parentOrder) {
  // Returning here drops the whole subtree too.
  if (!object.activeSelf() || object.destroyed()) return;
  const Affine2 world = parentWorld * object.localTransform();
  const int order = object.hasOwnDrawOrder() ? object.drawOrder() : parentOrder;
  entries_.push_back(Entry{&object, world, object.size(), order, static_cast<std::uint32_t>(entries_.size())});
  for (std::size_t i = 0; i < object.childCount(); ++i) collect(*object.child(i), world, order);
}

SceneObject* DrawList::hitTest(Vec2 world) const {
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
    if (!it->object->hitTest()) continue;
    const auto inverse = it->world.inverse();
    if (!inverse) continue;
    const Vec2 local = inverse->apply(world);
    // The rectangle is centred on the local origin: size 100 x 40 accepts x from -50 to 50.
    if (std::fabs(local.x) <= it->size.x * 0.5f && std::fabs(local.y) <= it->size.y * 0.5f) return it->object;
  }
  return nullptr;
}

}  // namespace eng

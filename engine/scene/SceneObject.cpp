/*
 * Implements the scene tree. Each object owns its children and holds a raw pointer to its parent,
 * and world placement, size, draw order and activity are worked out by walking up those pointers
 * on each query, with nothing cached. The top of a tree is a hidden root: parent_ may point at it,
 * while parent() reports null instead. Moves between parents go through release() and then
 * adopt(), so ownership passes in one step. Changes to the picture move SceneRevision on, and
 * changes of activity end in refreshComponents(), which does nothing while the engine has the
 * lifecycle suspended.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/ComponentLifecycle.h"

namespace eng {

SceneObject::SceneObject(Engine& engine, std::string name, bool isRoot)
    : engine_(&engine), name_(std::move(name)), isRoot_(isRoot) {}

SceneObject::~SceneObject() {
  // Empties the cell that every ObjectRef to this object watches, so a reference holding it locked
  // reads null, not a dangling pointer.
  if (self_) *self_ = nullptr;
}

SceneObject* SceneObject::parent() const { return parent_ && !parent_->isRoot_ ? parent_ : nullptr; }

SceneObject* SceneObject::child(std::size_t index) const {
  return index < children_.size() ? children_[index].get() : nullptr;
}

std::size_t SceneObject::siblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  for (std::size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) return i;
  }
  return 0;
}

void SceneObject::setSiblingIndex(std::size_t index) {
  if (!parent_) return;
  SceneRevision::bump();
  auto& siblings = parent_->children_;
  const std::size_t from = siblingIndex();
  // Clamped to the last slot that exists once the object is taken out. From A B C D, moving A to 2
  // gives B C A D, and moving it to 9 becomes 3 and gives B C D A.
  index = std::min(index, siblings.size() - 1);
  auto self = std::move(siblings[from]);
  siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

SceneObject* SceneObject::findChild(std::string_view name) const {
  for (const auto& c : children_) {
    // A destroyed child stays in children_ for a while, so it is skipped and a live sibling of the
    // same name can be found.
    if (!c->destroyed_ && c->name_ == name) return c.get();
  }
  return nullptr;
}

SceneObject* SceneObject::find(std::string_view path) const {
  const SceneObject* at = this;
  while (!path.empty() && at) {
    const auto slash = path.find('/');
    // Without a slash, substr(0, npos) takes the whole rest as the last name. "Panel/Score" looks
    // up Panel, then Score inside it; a missing step makes the pointer null and ends the loop.
    at = at->findChild(path.substr(0, slash));
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  // An empty path never leaves this object and yields null.
  return const_cast<SceneObject*>(at == this ? nullptr : at);
}

bool SceneObject::isDescendantOf(const SceneObject& other) const {
  for (const SceneObject* p = parent_; p; p = p->parent_) {
    if (p == &other) return true;
  }
  return false;
}

const SceneObject* SceneObject::root() const {
  const SceneObject* r = this;
  while (r->parent_) r = r->parent_;
  return r;
}

SceneObject& SceneObject::adopt(std::unique_ptr<SceneObject> child) {
  SceneRevision::bump();
  child->parent_ = this;
  // Appended last, so among equal draw orders it is drawn after its siblings.
  children_.push_back(std::move(child));
  return *children_.back();
}

// Hands ownership to the caller, who must adopt the object or let it die; null when the object is
// not a direct child.
std::unique_ptr<SceneObject> SceneObject::release(SceneObject& child) {
  SceneRevision::bump();
  for (auto it = children_.begin(); it != children_.end(); ++it) {
    if (it->get() == &child) {
      auto owned = std::move(*it);
      children_.erase(it);
      owned->parent_ = nullptr;
      return owned;
    }
  }
  return nullptr;
}

void SceneObject::setParent(SceneObject* newParent, bool keepWorld) {
  if (isRoot_ || !parent_) return;
  SceneObject* target = newParent;
  // persistent() is judged by the present root, so this has to run while the object is still
  // attached.
  if (!target) target = persistent() ? &engine_->persistentScene().root() : &engine_->scene().root();
  // Parenting into the own subtree would make the object own itself and cut the whole branch off
  // from the scene.
  if (target == this || target->isDescendantOf(*this)) {
    log("Refused to parent " + name_ + " under its own subtree");
    return;
  }
  if (target == parent_) return;
  // World values depend on the chain of parents, so they are all taken before the move.
  const Affine2 world = worldTransform();
  const Vec3 worldRotation = [&] {
    Vec3 r = rotation_;
    // World rotation is taken as the plain sum of the Euler angles up the chain, and the new local
    // one is the difference: a sum of 90 under a parent at 30 stores 60.
    for (const SceneObject* p = parent(); p; p = p->parent()) r = r + p->rotation_;
    return r;
  }();
  const Vec2 oldWorldScale = worldScale();
  const bool wasActive = activeInHierarchy();
  target->adopt(parent_->release(*this));
  if (keepWorld) {
    Vec3 parentRotation;
    for (const SceneObject* p = parent(); p; p = p->parent()) parentRotation = parentRotation + p->rotation_;
    rotation_ = worldRotation - parentRotation;
    const Vec2 parentScale = parent() ? parent()->worldScale() : Vec2{1.0f, 1.0f};
    // World scale 2 under a parent of scale 4 stores 0.5. An axis on which the parent has zero
    // scale keeps its local value, avoiding a division by zero.
    scale_ = {parentScale.x != 0.0f ? oldWorldScale.x / parentScale.x : scale_.x,
              parentScale.y != 0.0f ? oldWorldScale.y / parentScale.y : scale_.y};
    setWorldPosition({world.tx, world.ty});
  }
  if (wasActive != activeInHierarchy()) refreshComponents();
}

SceneObject& SceneObject::createChild(std::string name) { return engine_->createObject(std::move(name), this); }

Vec2 SceneObject::parentSize() const {
  // Top-level objects measure against the visible world, not against the hidden root.
  if (parent_ && !parent_->isRoot_) return parent_->size();
  return engine_->view().worldSize();
}

Vec2 SceneObject::size() const {
  if (canvas_ && !parent()) return engine_->view().canvasSize();
  // Stretching recurses upwards until an ancestor has a size of its own or the view supplies one.
  if (stretch_) return parentSize();
  return size_;
}

Vec2 SceneObject::anchorOffset() const {
  if (anchor_.x == 0.5f && anchor_.y == 0.5f) return {};
  const Vec2 ps = parentSize();
  // The anchor is a fraction of the parent's rectangle measured from its centre: anchor (1, 0.5)
  // in a parent 300 wide gives (150, 0).
  return {(anchor_.x - 0.5f) * ps.x, (anchor_.y - 0.5f) * ps.y};
}

Affine2 SceneObject::localTransform() const {
  // A top-level canvas is scaled from canvas to world units and ignores its anchor;
  // setWorldPosition() must make the same exception.
  if (canvas_ && !parent()) {
    const float s = 1.0f / View::kCanvasUnitsPerWorldUnit;
    return Affine2::trs(position_, rotation_, {scale_.x * s, scale_.y * s});
  }
  return Affine2::trs(position_ + anchorOffset(), rotation_, scale_);
}

Affine2 SceneObject::parentWorldTransform() const {
  const SceneObject* p = parent();
  return p ? p->worldTransform() : Affine2{};
}

Affine2 SceneObject::worldTransform() const { return parentWorldTransform() * localTransform(); }

Vec2 SceneObject::worldPosition() const {
  const Affine2 w = worldTransform();
  return {w.tx, w.ty};
}

void SceneObject::setWorldPosition(Vec2 position) {
  const auto inverse = parentWorldTransform().inverse();
  if (!inverse) return;  // under a zero-scale parent every world point is the same one
  // Undoes localTransform(): the point goes into the parent's space, then the anchor offset that
  // would be added again is taken off.
  SceneRevision::set(position_, inverse->apply(position) - (canvas_ && !parent() ? Vec2{} : anchorOffset()));
}

Vec2 SceneObject::worldScale() const {
  const Affine2 w = worldTransform();
  // Lengths of the transformed axes, so the result is never negative, even for a mirrored object.
  return {std::sqrt(w.a * w.a + w.b * w.b), std::sqrt(w.c * w.c + w.d * w.d)};
}

Rect SceneObject::worldRect() const {
  DrawCommand shape;
  shape.transform = worldTransform();
  shape.size = size();
  return shape.worldBounds();
}

bool SceneObject::containsWorldPoint(Vec2 point) const {
  // Testing in local space makes rotation and scale count exactly, unlike the box from
  // worldRect(). An object squashed to nothing has no inverse and is never hit; edges count as
  // inside.
  const auto inverse = worldTransform().inverse();
  if (!inverse) return false;
  const Vec2 local = inverse->apply(point);
  const Vec2 s = size();
  return std::fabs(local.x) <= s.x * 0.5f && std::fabs(local.y) <= s.y * 0.5f;
}

bool SceneObject::activeInHierarchy() const {
  // Walks parent_, not parent(), so an inactive or destroyed root switches off everything below
  // it.
  for (const SceneObject* o = this; o; o = o->parent_) {
    if (!o->active_ || o->destroyed_) return false;
  }
  return true;
}

void SceneObject::setActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  SceneRevision::bump();
  refreshComponents();
}

void SceneObject::refreshComponents() {
  if (engine_->lifecycleSuspended()) return;
  engine_->refreshSubtree(*this);
}

int SceneObject::drawOrder() const {
  for (const SceneObject* o = this; o && !o->isRoot_; o = o->parent_) {
    // The nearest object with its own order wins, starting with this one.
    if (o->ownDrawOrder_) return o->drawOrder_;
  }
  return 0;
}

TapButton& SceneObject::addButton() {
  if (!button_) button_ = std::make_unique<TapButton>();
  return *button_;
}

Text& SceneObject::addText() {
  if (!text_) text_ = std::make_unique<Text>();
  SceneRevision::bump();  // the caller may assign a whole text
  return *text_;
}

FillBar& SceneObject::addFillBar() {
  if (!fill_) fill_ = std::make_unique<FillBar>();
  SceneRevision::bump();
  return *fill_;
}

Component& SceneObject::attachComponent(std::unique_ptr<Component> component) {
  Component& c = *component;
  // The owner and the cleared flags must be in place before the engine or the lifecycle sees the
  // component.
  c.object_ = this;
  c.awake_ = c.started_ = c.live_ = c.destroyed_ = false;
  components_.push_back(std::move(component));
  engine_->registerComponent(c);
  if (!engine_->lifecycleSuspended()) ComponentLifecycle::refresh(c);
  return c;
}

void SceneObject::setLayout(Orientation orientation, ObjectLayout layout) {
  // One slot per orientation, indexed by the enum's value.
  if (!layouts_) layouts_ = std::make_unique<ObjectLayout[]>(2);
  layouts_[static_cast<int>(orientation)] = std::move(layout);
}

const ObjectLayout* SceneObject::layout(Orientation orientation) const {
  return layouts_ ? &layouts_[static_cast<int>(orientation)] : nullptr;
}

void SceneObject::applyLayout(Orientation orientation) {
  const ObjectLayout* l = layout(orientation);
  if (!l) return;
  SceneRevision::bump();
  // Fields the layout leaves unset keep their present value, including one given earlier by the
  // other orientation's layout.
  if (l->position) position_ = *l->position;
  if (l->scale) scale_ = *l->scale;
  if (l->rotation) rotation_ = *l->rotation;
  if (l->size) size_ = *l->size;
  if (l->anchor) anchor_ = *l->anchor;
  // Comes last, so components woken by it see the new placement.
  if (l->active) setActive(*l->active);
}

void SceneObject::markDestroyed() {
  SceneRevision::bump();
  destroyed_ = true;
  // Only flags the subtree; nothing is freed here, so pointers into it still hold.
  for (auto& c : children_) c->markDestroyed();
}

void SceneObject::destroy() {
  if (destroyed_ || isRoot_) return;
  engine_->queueDestroy(*this);
}

void SceneObject::markPersistent() {
  if (isRoot_ || persistent()) return;
  SceneObject& target = engine_->persistentScene().root();
  const Affine2 world = worldTransform();
  const bool wasActive = activeInHierarchy();
  target.adopt(parent_->release(*this));
  // Only the world position is kept; local rotation and scale are carried over as they are, unlike
  // in setParent().
  setWorldPosition({world.tx, world.ty});
  if (wasActive != activeInHierarchy()) refreshComponents();
}

// Decided by the root, not by a flag, so children of a persistent object are persistent too.
bool SceneObject::persistent() const { return root() == &engine_->persistentScene().root(); }

ObjectRef SceneObject::ref() {
  // Made on first request and shared by all later references.
  if (!self_) self_ = std::make_shared<SceneObject*>(this);
  return ObjectRef(self_);
}

}  // namespace eng

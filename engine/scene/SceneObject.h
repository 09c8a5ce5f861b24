#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Affine2.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"
#include "engine/scene/FillBar.h"
#include "engine/scene/ObjectLayout.h"
#include "engine/scene/TapButton.h"
#include "engine/scene/SceneRevision.h"
#include "engine/scene/Text.h"

namespace eng {

class Engine;
class ObjectRef;

// One element of a scene: a card, a placeholder, an image, a button, a text.
//
// Placement: the local position is relative to the parent's anchor point (the centre of the
// parent's rectangle unless setAnchor says otherwise); local scale and Euler rotation (degrees)
// follow. Its rectangle of size() local units is centred on it; the sprite fills it. Top-level
// objects are placed in world units (1 world unit = 100 canvas units, y up, origin at the centre
// of the screen). A canvas object (setCanvas) is a top-level root in canvas units that always
// covers the whole canvas; a stretched object (setStretch) takes its parent's size.
//
// Drawing: the sprite with its tint (alpha included) at the draw order, which is inherited from
// the parent unless the object has its own; equal orders draw in tree order. The same order
// decides which object a touch hits (hit testing must be switched on with setHitTest).
//
// Objects are made through Engine::createObject / createChild and destroyed with destroy(),
// which takes effect at the end of the frame. Pointers stay valid until then; hold an ObjectRef
// to notice a destruction later.
class SceneObject {
 public:
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;
  ~SceneObject();

  Engine& engine() const { return *engine_; }

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  // Hierarchy. parent() is null for a top-level object.
  SceneObject* parent() const;
  std::size_t childCount() const { return children_.size(); }
  SceneObject* child(std::size_t index) const;
  std::size_t siblingIndex() const;
  void setSiblingIndex(std::size_t index);
  SceneObject* findChild(std::string_view name) const;
  // A path of child names separated by '/', searched from this object ("Panel/Score").
  SceneObject* find(std::string_view path) const;
  // Null parent makes it top-level in the scene it belongs to. keepWorld keeps its world
  // position, rotation and scale as far as the new parent allows.
  void setParent(SceneObject* parent, bool keepWorld = true);
  SceneObject& createChild(std::string name);
  bool isDescendantOf(const SceneObject& other) const;

  // Placement.
  Vec2 localPosition() const { return position_; }
  void setLocalPosition(Vec2 position) { SceneRevision::set(position_, position); }
  Vec2 localScale() const { return scale_; }
  void setLocalScale(Vec2 scale) { SceneRevision::set(scale_, scale); }
  void setLocalScale(float uniform) { setLocalScale(Vec2{uniform, uniform}); }
  Vec3 localRotation() const { return rotation_; }
  void setLocalRotation(Vec3 degrees) { SceneRevision::set(rotation_, degrees); }
  Vec2 size() const;
  void setSize(Vec2 size) { SceneRevision::set(size_, size); }
  Vec2 anchor() const { return anchor_; }
  void setAnchor(Vec2 anchor) { SceneRevision::set(anchor_, anchor); }
  bool stretch() const { return stretch_; }
  void setStretch(bool stretch) { SceneRevision::set(stretch_, stretch); }
  bool canvas() const { return canvas_; }
  void setCanvas(bool canvas) { SceneRevision::set(canvas_, canvas); }

  Vec2 worldPosition() const;
  void setWorldPosition(Vec2 position);
  // The world scale along the object's own axes (ignores shear).
  Vec2 worldScale() const;
  Affine2 localTransform() const;
  Affine2 worldTransform() const;
  // The world-space bounding box of its rectangle.
  Rect worldRect() const;
  bool containsWorldPoint(Vec2 point) const;

  // Visibility.
  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void setActive(bool active);

  // Picture.
  const std::string& sprite() const { return sprite_; }
  void setSprite(std::string sprite) { SceneRevision::set(sprite_, std::move(sprite)); }
  Color tint() const { return tint_; }
  void setTint(Color tint) { SceneRevision::set(tint_, tint); }
  float alpha() const { return tint_.a; }
  void setAlpha(float alpha) { SceneRevision::set(tint_.a, alpha); }

  // Draw order: own, or inherited from the parent (0 at the top).
  int drawOrder() const;
  bool hasOwnDrawOrder() const { return ownDrawOrder_; }
  void setDrawOrder(int order) {
    SceneRevision::set(drawOrder_, order);
    SceneRevision::set(ownDrawOrder_, true);
  }
  void setOwnDrawOrder(bool own) { SceneRevision::set(ownDrawOrder_, own); }

  // Built-in widgets: created on first add, null until then.
  bool hitTest() const { return hitTest_; }
  void setHitTest(bool on) { hitTest_ = on; }
  TapButton* button() const { return button_.get(); }
  TapButton& addButton();
  Text* text() const { return text_.get(); }
  Text& addText();
  FillBar* fillBar() const { return fill_.get(); }
  FillBar& addFillBar();

  // Controllers.
  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    attachComponent(std::move(component));
    return ref;
  }
  Component& attachComponent(std::unique_ptr<Component> component);
  template <class T>
  T* getComponent() const {
    for (const auto& c : components_) {
      if (c->destroyed()) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  T* getComponentInChildren() const {
    if (auto* t = getComponent<T>()) return t;
    for (const auto& child : children_) {
      if (auto* t = child->getComponentInChildren<T>()) return t;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Per-orientation placement, applied by the engine when the orientation changes.
  void setLayout(Orientation orientation, ObjectLayout layout);
  const ObjectLayout* layout(Orientation orientation) const;
  void applyLayout(Orientation orientation);

  // Destroys the object and its children at the end of the frame.
  void destroy();
  bool destroyed() const { return destroyed_; }
  // Survives scene changes; the object becomes top-level among the persistent objects.
  void markPersistent();
  bool persistent() const;

  ObjectRef ref();

 private:
  friend class Engine;
  friend class ObjectRef;
  SceneObject(Engine& engine, std::string name, bool isRoot);

  SceneObject& adopt(std::unique_ptr<SceneObject> child);
  std::unique_ptr<SceneObject> release(SceneObject& child);
  Vec2 parentSize() const;
  Vec2 anchorOffset() const;
  Affine2 parentWorldTransform() const;
  void markDestroyed();
  void refreshComponents();
  const SceneObject* root() const;

  Engine* engine_;
  std::string name_;
  SceneObject* parent_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  Vec2 position_;
  Vec2 scale_{1.0f, 1.0f};
  Vec3 rotation_;
  Vec2 size_;
  Vec2 anchor_{0.5f, 0.5f};
  bool stretch_ = false;
  bool canvas_ = false;
  bool active_ = true;
  std::string sprite_;
  Color tint_;
  int drawOrder_ = 0;
  bool ownDrawOrder_ = false;
  bool hitTest_ = false;
  bool destroyed_ = false;
  bool isRoot_ = false;
  std::unique_ptr<TapButton> button_;
  std::unique_ptr<Text> text_;
  std::unique_ptr<FillBar> fill_;
  std::vector<std::unique_ptr<Component>> components_;
  std::unique_ptr<ObjectLayout[]> layouts_;
  std::shared_ptr<SceneObject*> self_;
};

// A weak reference: get() is null once the object has been destroyed.
class ObjectRef {
 public:
  ObjectRef() = default;
  SceneObject* get() const {
    auto self = self_.lock();
    return self ? *self : nullptr;
  }
  explicit operator bool() const { return get() != nullptr; }

 private:
  friend class SceneObject;
  explicit ObjectRef(std::weak_ptr<SceneObject*> self) : self_(std::move(self)) {}
  std::weak_ptr<SceneObject*> self_;
};

}  // namespace eng

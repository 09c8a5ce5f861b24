/*
 * Turns parsed object specs into scene objects, depth first. An object gets its base placement,
 * then widgets, orientation layouts and children, and last its controllers, so a controller is
 * attached when the objects below its own already exist. build() makes the top-level objects by
 * passing a null parent.
 */
#include "engine/scene/SceneBuilder.h"

#include "engine/Engine.h"

namespace eng {
namespace {

void applyWidgets(SceneObject& object, const ObjectSpec& desc) {
  object.setSprite(desc.sprite);
  object.setTint(desc.tint);
  // Left unset, the object has no order of its own and DrawList takes the parent's.
  if (desc.drawOrder) object.setDrawOrder(*desc.drawOrder);
  object.setHitTest(desc.hitTest);
  // False still adds the button, only not interactable.
  if (desc.button) object.addButton().setInteractable(*desc.button);
  if (desc.text) {
    Text& text = object.addText();
    text.setValue(desc.text->value);
    text.setFontSize(desc.text->size);
    text.setColor(desc.text->color);
    text.setAlign(desc.text->align);
    text.setBold(desc.text->bold);
  }
  if (desc.fill) {
    FillBar& fill = object.addFillBar();
    fill.setAmount(desc.fill->amount);
    fill.setDirection(desc.fill->direction);
  }
}

// An orientation's layout, completed with the object's own values for every field the other
// orientation overrides, so that turning back restores them.
ObjectLayout completeLayout(ObjectLayout own, const ObjectLayout& other, const ObjectSpec& desc) {
  // If landscape alone moves the object from (0, 0) to (5, 0), portrait receives (0, 0) here;
  // without it nothing would bring the object back from (5, 0) on turning to portrait.
  if (other.position && !own.position) own.position = desc.position;
  if (other.scale && !own.scale) own.scale = desc.scale;
  if (other.rotation && !own.rotation) own.rotation = desc.rotation;
  if (other.size && !own.size) own.size = desc.size;
  if (other.anchor && !own.anchor) own.anchor = desc.anchor;
  if (other.active && !own.active) own.active = desc.active;
  return own;
}

}  // namespace

void SceneBuilder::build(Engine& engine, const SceneDocument& document) {
  for (const ObjectSpec& desc : document.objects) buildObject(engine, desc, nullptr);
}

SceneObject& SceneBuilder::buildObject(Engine& engine, const ObjectSpec& desc, SceneObject* parent) {
  SceneObject& object = engine.createObject(desc.name, parent);
  object.setLocalPosition(desc.position);
  object.setLocalScale(desc.scale);
  object.setLocalRotation(desc.rotation);
  object.setSize(desc.size);
  object.setAnchor(desc.anchor);
  object.setStretch(desc.stretch);
  object.setCanvas(desc.canvas);
  object.setActive(desc.active);
  applyWidgets(object, desc);
  if (!desc.portrait.empty() || !desc.landscape.empty()) {
    object.setLayout(Orientation::Portrait, completeLayout(desc.portrait, desc.landscape, desc));
    object.setLayout(Orientation::Landscape, completeLayout(desc.landscape, desc.portrait, desc));
  }
  object.applyLayout(engine.view().orientation());
  for (const ObjectSpec& child : desc.children) buildObject(engine, child, &object);
  for (const ControllerSpec& controller : desc.controllers) {
    if (auto component = engine.controllers().make(controller.type, controller.params)) {
      // The component is still detached, so this only sets the flag; a disabled controller is
      // attached already disabled.
      component->setEnabled(controller.enabled);
      object.attachComponent(std::move(component));
    }
  }
  // A nested object's persistent flag is ignored.
  if (desc.persistent && !parent) object.markPersistent();
  return object;
}

}  // namespace eng

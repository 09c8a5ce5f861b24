#include "engine/scene/SceneBuilder.h"

#include "engine/Engine.h"

namespace eng {
namespace {

void applyWidgets(SceneObject& object, const ObjectSpec& spec) {
  object.setSprite(spec.sprite);
  object.setTint(spec.tint);
  if (spec.drawOrder) object.setDrawOrder(*spec.drawOrder);
  object.setHitTest(spec.hitTest);
  if (spec.button) object.addButton().setInteractable(*spec.button);
  if (spec.text) {
    Text& text = object.addText();
    text.setValue(spec.text->value);
    text.setFontSize(spec.text->size);
    text.setColor(spec.text->color);
    text.setAlign(spec.text->align);
    text.setBold(spec.text->bold);
  }
  if (spec.fill) {
    FillBar& fill = object.addFillBar();
    fill.setAmount(spec.fill->amount);
    fill.setDirection(spec.fill->direction);
  }
}

}  // namespace

void SceneBuilder::build(Engine& engine, const SceneDocument& document) {
  for (const ObjectSpec& spec : document.objects) buildObject(engine, spec, nullptr);
}

SceneObject& SceneBuilder::buildObject(Engine& engine, const ObjectSpec& spec, SceneObject* parent) {
  SceneObject& object = engine.createObject(spec.name, parent);
  object.setLocalPosition(spec.position);
  object.setLocalScale(spec.scale);
  object.setLocalRotation(spec.rotation);
  object.setSize(spec.size);
  object.setAnchor(spec.anchor);
  object.setStretch(spec.stretch);
  object.setCanvas(spec.canvas);
  object.setActive(spec.active);
  applyWidgets(object, spec);
  if (!spec.portrait.empty()) object.setLayout(Orientation::Portrait, spec.portrait);
  if (!spec.landscape.empty()) object.setLayout(Orientation::Landscape, spec.landscape);
  object.applyLayout(engine.view().orientation());
  for (const ObjectSpec& child : spec.children) buildObject(engine, child, &object);
  for (const ControllerSpec& controller : spec.controllers) {
    if (auto component = engine.controllers().make(controller.type, controller.params)) {
      component->setEnabled(controller.enabled);
      object.attachComponent(std::move(component));
    }
  }
  if (spec.persistent && !parent) object.markPersistent();
  return object;
}

}  // namespace eng

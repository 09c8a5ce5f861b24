/*
 * Builds a canvas with a background and ten columns of cards, giving a benchmark a steady load of
 * sprites, hit tests and tweens. Each card carries a component that restarts its own tweens, so
 * the load goes on without outside calls once the engine starts the components.
 */
#include "CardTable.h"

#include "engine/input/DragHandler.h"

namespace {

// Overrides nothing, so a drag on a card gets only the behaviour DragHandler itself has.
class CardDrag : public eng::Component, public eng::DragHandler {};

// Keeps one card moving: when its move ends it starts the next one.
class Wanderer : public eng::Component {
 protected:
  void start() override { next(); }

 private:
  void next() {
    eng::Random& random = engine().random();
    const eng::Vec2 target{static_cast<float>(random.range(-300, 300)), static_cast<float>(random.range(-900, 100))};
    // Only the move chains the next round. It lasts 0.2 s plus 0.4 times a random value, so it may
    // end before or after the 0.3 s scale and rotation.
    engine().tweens().move(object(), target, 0.2f + random.value() * 0.4f).onComplete([this] { next(); });
    engine().tweens().scale(object(), eng::Vec2{1.0f, 1.0f} * (0.9f + random.value() * 0.3f), 0.3f);
    engine().tweens().rotate(object(), {0.0f, random.value() * 180.0f, 0.0f}, 0.3f);
  }
};

}  // namespace

void buildCardTable(eng::Engine& engine) {
  eng::SceneObject& canvas = engine.createObject("Canvas");
  canvas.setCanvas(true);
  eng::SceneObject& background = canvas.createChild("Background");
  background.setStretch(true);
  background.setSprite("background");
  for (int c = 0; c < 10; ++c) {
    eng::SceneObject& column = canvas.createChild("Column " + std::to_string(c));
    // Columns run from -324 to 324, centred on 0; a width of 250 at scale 0.28 is 70, which leaves
    // 2 between neighbours.
    column.setLocalPosition({-324.0f + 72.0f * c, 400.0f});
    column.setLocalScale(0.28f);
    column.setSize({250, 350});
    column.setSprite("placeholder");
    // 104 cards over ten columns give 10 each with 4 left over, so columns 0 to 3 hold 11.
    for (int k = 0; k < 104 / 10 + (c < 104 % 10 ? 1 : 0); ++k) {
      eng::SceneObject& card = column.createChild("Card");
      card.setSize({250, 350});
      card.setSprite("card_" + std::to_string((c * 11 + k) % 52));
      card.setDrawOrder(400 + k);
      card.setHitTest(true);
      card.addButton();
      card.addComponent<CardDrag>();
      card.addComponent<Wanderer>();
      eng::SceneObject& highlight = card.createChild("Highlight");
      highlight.setSize({260, 360});
      highlight.setSprite("highlight");
      highlight.setActive(false);
      eng::SceneObject& glow = card.createChild("Glow");
      glow.setSize({280, 380});
      glow.setSprite("glow");
      // One below its own card, which puts it level with the card before it.
      glow.setDrawOrder(399 + k);
      glow.setAlpha(0.5f);
    }
  }
}

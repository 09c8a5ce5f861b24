#pragma once
#include <vector>

#include "engine/input/DragHandler.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "spider_play/SPIColumn.h"

namespace VOK::SPIDER {

class SPIGamePlayManagerUI;

// The input of one Spider card: a tap sends the run from this card upward to the best column, a
// drag drops it on the nearest column or returns it.
class SPIDragDrop : public eng::ClonableComponent<SPIDragDrop>, public eng::DragHandler {
 public:
  static constexpr float kDropRadiusLandscape = 1.0f;
  static constexpr float kDropRadiusPortrait = 0.5f;

  void Setup(SPIGamePlayManagerUI* ui) { _SPIGamePlayManagerUI = ui; }

  void onBeginDrag(const eng::PointerEvent& event) override { OnBeginDrag(event); }
  void onDrag(const eng::PointerEvent& event) override { OnDrag(event); }
  void onEndDrag(const eng::PointerEvent& event) override { OnEndDrag(event); }
  void CardClick();
  void OnBeginDrag(const eng::PointerEvent& event);
  void OnDrag(const eng::PointerEvent& event);
  void OnEndDrag(const eng::PointerEvent& event);

 protected:
  void awake() override;

 private:
  bool _Ready() const;
  void _MoveFollow();
  // The drop column, or -1.
  int _GetParentNearest() const;
  // The move of the lifted run to _columnEnd, with its turns; the run goes back when refused.
  void _Move(bool tap);

  SPIGamePlayManagerUI* _SPIGamePlayManagerUI = nullptr;
  eng::SceneObject* _parent = nullptr;
  eng::Vec2 _localPosition;
  eng::Vec2 _localScale{1.0f, 1.0f};
  SPIColumn _columnBegin = SPIColumn::_1;
  SPIColumn _columnEnd = SPIColumn::_1;
  bool _dragging = false;
};

}  // namespace VOK::SPIDER

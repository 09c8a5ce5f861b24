#pragma once
#include <vector>

#include "engine/scene/SceneObject.h"
#include "spider_play/SPIColumn.h"

namespace VOK::SPIDER {

// One undo record: a dealt row (Deck to Playing), a moved run (Playing to Playing) or a
// completed run (Playing to Complete), and the card turned face up after it, if any.
class SPIUndo {
 public:
  SPIUndo(SPIArea start, SPIArea end) : _areaStart(start), _areaEnd(end) {}

  void ChangeColumn(SPIColumn start, SPIColumn end) {
    _columnStart = start;
    _columnEnd = end;
  }

  std::vector<eng::SceneObject*> ListObject;
  SPIArea AreaStart() const { return _areaStart; }
  SPIArea AreaEnd() const { return _areaEnd; }
  bool DeckPress = false;
  SPIColumn ColumnStart() const { return _columnStart; }
  SPIColumn ColumnEnd() const { return _columnEnd; }
  void SetColumnStart(SPIColumn column) { _columnStart = column; }
  eng::SceneObject* StartParent = nullptr;
  eng::SceneObject* ObjectFlip = nullptr;
  // True while no card has been turned face up after this record.
  bool PreviousObjectFlip = true;

 private:
  SPIArea _areaStart;
  SPIArea _areaEnd;
  SPIColumn _columnStart = SPIColumn::_1;
  SPIColumn _columnEnd = SPIColumn::_1;
};

}  // namespace VOK::SPIDER

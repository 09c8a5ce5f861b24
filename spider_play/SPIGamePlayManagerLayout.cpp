/*
 * Turns a card's place in its column into an offset below the column's placeholder, and puts the
 * card there at once or by a flight. Offsets come from the plain spacing, a compressed landscape
 * rule or the large-index spacing, and can be squeezed to the room above the board's bottom. A
 * lifted run stays in its column list while it hangs on the canvas, so putting it back needs only
 * its unchanged column and index. Parents, columns and indexes must be up to date before a flight
 * or a layout pass, because both rely on them.
 */
#include <algorithm>

#include "engine/Engine.h"
#include "play/Motion.h"
#include "spider_play/SPIConfig.h"
#include "spider_play/SPIDragDrop.h"
#include "spider_play/SPIGameLogic.h"
#include "shell/PlayerOptions.h"
#include "spider_play/SPIGamePlayManager.h"

// Column layout: offsets, draw order, which cards take input, lifting, putting back and the
// change of orientation.
namespace VOK::SPIDER {
namespace {

constexpr eng::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr eng::Color kGrey{0.8f, 0.8f, 0.8f, 1.0f};

}  // namespace

void SPIGamePlayManager::SetCardInput(Object& obj, bool on) {
  if (obj.button()) obj.button()->setEnabled(on);
  if (auto* handler = obj.getComponent<SPIDragDrop>()) handler->setEnabled(on);
  obj.setHitTest(on);
}

// Each step depends on the face of the card above, so the sum runs over the cards before obj. The
// first card, or one without an index, gets zero.
float SPIGamePlayManager::GetOldDistanceCard(const Object* obj, Resolution resolution) const {
  const int position = GetPosition(obj);
  const Objects& column = Column(GetColumn(obj));
  float distance = 0.0f;
  for (int p = 0; p < position && p < static_cast<int>(column.size()); ++p) {
    const std::optional<SPICard> card = GetCard(column[static_cast<std::size_t>(p)]);
    distance += SPIConfig::SPIDistance::Card(resolution, card && IsFlip(*card));
  }
  return distance;
}

float SPIGamePlayManager::GetNewDistanceCard(const Object* obj, Resolution resolution) const {
  // The room can be measured only for the placeholders in use, so the other orientation gets the
  // unfitted offset.
  if (resolution != CurrentResolution) return _CompressedDistanceCard(obj, resolution);
  if (PlayerOptions::Get(PlayerOption::LargeIndices)) return GetLargeIndexDistanceCard(obj);
  // A column that would still run past the board's bottom has all its steps shortened alike.
  const float offset = _CompressedDistanceCard(obj, resolution);
  const SPIColumn c = GetColumn(obj);
  const Object* top = GetLastCardPlay(c);
  if (!top) return offset;
  // Offsets are negative downwards, so the last card's offset negated is the column's length. With
  // offset -300, length 600 and room 450 the card goes to -225, and the last card comes to lie
  // exactly at -450.
  const float length = -_CompressedDistanceCard(top, resolution);
  const float room = ColumnRoom(c, *obj);
  return length > room ? offset * room / length : offset;
}

float SPIGamePlayManager::_CompressedDistanceCard(const Object* obj, Resolution resolution) const {
  const int s = GetSizeCardPlay(GetColumn(obj));
  if (resolution != Resolution::Landscape || s <= 17) return GetOldDistanceCard(obj, resolution);
  const int p = GetPosition(obj);
  // With 20 cards s - 13 is 7: the first 7 steps are 20 long and the later ones 80, so position 10
  // lies at -(140 + 240) = -380. The last 13 cards thus keep the wide spacing, whatever their
  // faces.
  return -(20.0f * static_cast<float>(std::min(p, s - 13)) + 80.0f * static_cast<float>(std::max(0, p - (s - 13))));
}

// With large indices a column keeps its plain spacing while it fits above the board's bottom;
// a longer one is squeezed to fit (SPIColumnFan), so that no card leaves the screen or runs
// under the bottom panel and every face-up card keeps an even share of the room.
float SPIGamePlayManager::GetLargeIndexDistanceCard(const Object* obj) const {
  const SPIColumn c = GetColumn(obj);
  const Objects& column = Column(c);
  std::vector<bool> faceUp;
  // There is one step fewer than there are cards. Comparing p + 1 keeps the unsigned size of an
  // empty column from wrapping round.
  for (std::size_t p = 0; p + 1 < column.size(); ++p) {
    const std::optional<SPICard> card = GetCard(column[p]);
    faceUp.push_back(card && IsFlip(*card));
  }
  const std::vector<float> steps =
      SPIColumnFan::Steps(faceUp, ColumnRoom(c, *obj), SPIConfig::SPIDistance::LargeIndexSpacing(CurrentResolution));
  const int position = std::min(GetPosition(obj), static_cast<int>(steps.size()));
  float distance = 0.0f;
  for (int p = 0; p < position; ++p) distance += steps[static_cast<std::size_t>(p)];
  return -distance;
}

float SPIGamePlayManager::ColumnRoom(SPIColumn column, const Object& card) const {
  constexpr float kUnbounded = 1.0e9f;
  const auto at = static_cast<std::size_t>(At(column));
  if (!BoardBottom || at >= _stayParents.size() || !_stayParents[at]) return kUnbounded;
  const Object& parent = *_stayParents[at];
  const float scale = parent.worldScale().y;
  if (scale <= 0.0f) return kUnbounded;
  // Dividing the world height by the placeholder's scale gives column units, and half a card is
  // taken off for the part below its middle. A placeholder at 2, a bottom at -4, scale 0.01 and a
  // card 200 high leave 600 - 100 = 500.
  return std::max(0.0f, (parent.worldPosition().y - BoardBottom()) / scale - 0.5f * card.size().y);
}

void SPIGamePlayManager::UpdatePositionCard(SPIColumn column) {
  for (Object* obj : Column(column)) obj->setLocalPosition({0.0f, GetNewDistanceCard(obj, CurrentResolution)});
}

void SPIGamePlayManager::UpdatePositionCard() {
  for (int c = 0; c < kSPIColumnCount; ++c) UpdatePositionCard(ColumnAt(c));
}

void SPIGamePlayManager::SortLayer(SPIColumn column) {
  const Objects& objects = Column(column);
  for (std::size_t p = 0; p < objects.size(); ++p) {
    // Lifted cards are still in the column list and must keep the draw order AddCardMoving gave
    // them.
    if (std::find(_ListObjectMoving.begin(), _ListObjectMoving.end(), objects[p]) != _ListObjectMoving.end()) continue;
    objects[p]->setDrawOrder(SPIConfig::SPILayer::layerCardStart + static_cast<int>(p));
  }
}

// Walks up from the last card and closes the first card that does not fit and everything above it.
// In 9 of hearts, 8 of spades, 7 of spades the two spades stay open and the 9 turns grey.
void SPIGamePlayManager::CardCanMove(SPIColumn column) {
  const Objects& objects = Column(column);
  std::vector<SPICard> run;
  bool open = true;
  for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
    const std::optional<SPICard> card = GetCard(*it);
    if (open && card) {
      run.insert(run.begin(), *card);
      open = IsFlip(*card) && SPIGameLogic::IsStraightSameSuit(run);
    } else {
      open = false;
    }
    SetCardInput(**it, open);
    (*it)->setTint(open ? kWhite : kGrey);
  }
}

// posEnd is local to the parent, so the parent must be set first. Input goes off here and stays
// off until a call such as CardCanMove turns it on.
void SPIGamePlayManager::MoveLocalTo(Object* obj, eng::Vec2 posEnd, int layer, float time) {
  if (!obj) return;
  time = PLAY::Motion::Card(time);
  obj->setDrawOrder(layer);
  SetCardInput(*obj, false);
  eng::TweenManager& tweens = _engine.tweens();
  tweens.stop(*obj, false);
  tweens.move(*obj, posEnd, time);
  obj->setLocalScale(1.2f);
  // The sort is asked for the column registered for the card, so after a move that entry must
  // already name the new column.
  if (SortColumnAfter) SortColumnAfter(GetColumn(obj), time);
  if (ScaleAfter) ScaleAfter(obj, 1.0f, 0.0f, time);
}

float SPIGamePlayManager::_LandingSlot(const Object* obj, int i, int n, float y) const {
  if (PlayerOptions::Get(PlayerOption::LargeIndices)) return GetNewDistanceCard(obj, CurrentResolution);
  if (n < 18) return GetOldDistanceCard(obj, CurrentResolution);
  // The first card lands one face-up step below the old top, the second two steps, and so on.
  return y + static_cast<float>(i + 1) * SPIConfig::SPIDistance::Card(CurrentResolution, true);
}

void SPIGamePlayManager::_FlyRun(const Objects& run, int n, float y, float baseTime) {
  for (int i = 0; i < static_cast<int>(run.size()); ++i) {
    Object* obj = run[static_cast<std::size_t>(i)];
    MoveLocalTo(obj, {0.0f, _LandingSlot(obj, i, n, y)}, SPIConfig::SPILayer::layerFlight + i,
                baseTime + 0.05f * static_cast<float>(i));
  }
}

// Takes the card and everything below it in the column. Clearing the list first means that a
// refused lift leaves nothing from an earlier one.
void SPIGamePlayManager::AddCardMoving(Object* obj) {
  _ListObjectMoving.clear();
  if (!obj || GetArea(obj) != SPIArea::Playing) return;
  const Objects& column = Column(GetColumn(obj));
  const auto it = std::find(column.begin(), column.end(), obj);
  if (it == column.end()) return;
  _ListObjectMoving.assign(it, column.end());
  for (std::size_t i = 0; i < _ListObjectMoving.size(); ++i) {
    Object* card = _ListObjectMoving[i];
    card->setLocalScale(card->localScale() * 1.1f);
    if (Canvas) card->setParent(Canvas, true);
    card->setDrawOrder(SPIConfig::SPILayer::layerMoving + static_cast<int>(i));
  }
}

void SPIGamePlayManager::EndCardMove(Object* parent) {
  // The list is copied and emptied before the flights start, because SortLayer passes over cards
  // that are still on it.
  const Objects group = _ListObjectMoving;
  _ListObjectMoving.clear();
  for (std::size_t i = 0; i < group.size(); ++i) {
    Object* card = group[i];
    const float offset = GetNewDistanceCard(card, CurrentResolution);
    card->setParent(parent, true);
    MoveLocalTo(card, {0.0f, offset}, SPIConfig::SPILayer::layerFlight + static_cast<int>(i),
                0.3f + 0.05f * static_cast<float>(i));
  }
}

// Restores the size only; parent, place and draw order are left as they are.
void SPIGamePlayManager::ClearEndMove() {
  for (std::size_t i = 0; i < _ListObjectMoving.size(); ++i)
    _engine.tweens().scale(*_ListObjectMoving[i], {1.0f, 1.0f}, PLAY::Motion::Card(0.3f + 0.03f * static_cast<float>(i)));
  _ListObjectMoving.clear();
}

void SPIGamePlayManager::SetParentCardStay(const Objects& listParent) {
  // Stored first because UpdatePositionCard below measures each column's room from these
  // placeholders.
  _stayParents = listParent;
  for (int c = 0; c < kSPIColumnCount && c < static_cast<int>(listParent.size()); ++c) {
    for (Object* obj : Column(ColumnAt(c))) {
      obj->setParent(listParent[static_cast<std::size_t>(c)], true);
      // A flight still running would overwrite the position that is set after the loop.
      if (_engine.tweens().isTweening(*obj)) _engine.tweens().stop(*obj, false);
      obj->setLocalScale(1.0f);
    }
    UpdatePositionCard(ColumnAt(c));
  }
}

void SPIGamePlayManager::SetParentCardComplete(const Objects& listParent) {
  for (std::size_t k = 0; k < _CardComplete.size(); ++k) {
    // For an empty list size() - 1 wraps to the largest value, which does no harm because the
    // return below comes before pile is used. With runs of thirteen, card 27 belongs to pile 2.
    const std::size_t pile = std::min<std::size_t>(k / kSPIRunSize, listParent.size() - 1);
    if (listParent.empty()) return;
    Object* obj = _CardComplete[k];
    obj->setParent(listParent[pile], true);
    if (_engine.tweens().isTweening(*obj)) _engine.tweens().stop(*obj, false);
    obj->setLocalPosition({});
    obj->setLocalScale(1.0f);
  }
}

}  // namespace VOK::SPIDER

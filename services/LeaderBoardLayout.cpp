/*
 * Creates the object tree of the leaderboards screen and returns pointers to the parts that change
 * later. Small helpers each make one piece: Sprite and Label are the base, Button adds tapping to
 * a Sprite, and the tabs, rows and empty message combine these. Positions are relative to the
 * parent, so moving the panel or a row carries its contents along. The object names also serve as
 * lookup paths, since LeaderBoardScreen finds the window and the tabs by them.
 */
#include "services/LeaderBoardLayout.h"

#include <string>

#include "engine/scene/SceneObject.h"

namespace VOK {
namespace {

constexpr int kDimOrder = 500;
// Above kDimOrder, so that the dimmer covers the screen behind but not the window.
constexpr int kWindowOrder = 510;
constexpr float kRowTop = 55.0f;
// A row's bar is 52 high, so this step leaves a gap of 6 between neighbours.
constexpr float kRowStep = 58.0f;
constexpr eng::Color kInk{0.33f, 0.22f, 0.13f, 1.0f};

eng::SceneObject& Sprite(eng::SceneObject& parent, const std::string& name, const std::string& sprite, eng::Vec2 at,
                         eng::Vec2 size) {
  eng::SceneObject& o = parent.createChild(name);
  o.setSprite(sprite);
  o.setLocalPosition(at);
  o.setSize(size);
  return o;
}

eng::SceneObject& Label(eng::SceneObject& parent, const std::string& name, eng::Vec2 at, eng::Vec2 size,
                        const std::string& value, float fontSize, eng::Color colour,
                        eng::TextAlign align = eng::TextAlign::Center, bool bold = true) {
  eng::SceneObject& o = parent.createChild(name);
  o.setLocalPosition(at);
  o.setSize(size);
  eng::Text& text = o.addText();
  text.setValue(value);
  text.setFontSize(fontSize);
  text.setColor(colour);
  text.setAlign(align);
  text.setBold(bold);
  return o;
}

eng::SceneObject& Button(eng::SceneObject& parent, const std::string& name, const std::string& sprite, eng::Vec2 at,
                         eng::Vec2 size) {
  eng::SceneObject& o = Sprite(parent, name, sprite, at, size);
  o.setHitTest(true);
  o.addButton();
  return o;
}

eng::SceneObject& Tab(eng::SceneObject& panel, const std::string& name, const std::string& label, float x) {
  eng::SceneObject& tab = Button(panel, name, "button_blue", {x, 190.0f}, {250.0f, 80.0f});
  Label(tab, "Label", {0.0f, 4.0f}, {230.0f, 64.0f}, label, 34.0f, eng::Color::white());
  return tab;
}

// The x positions, widths and alignments repeat those of the labels in Row, so that each head
// stands over its column; change both together.
void Heads(eng::SceneObject& panel) {
  eng::SceneObject& heads = panel.createChild("Heads");
  heads.setLocalPosition({0.0f, 115.0f});
  Label(heads, "Rank", {-215.0f, 0.0f}, {90.0f, 36.0f}, "RANK", 24.0f, kInk);
  Label(heads, "Player", {10.0f, 0.0f}, {260.0f, 36.0f}, "PLAYER", 24.0f, kInk, eng::TextAlign::Left);
  Label(heads, "Score", {145.0f, 0.0f}, {160.0f, 36.0f}, "SCORE", 24.0f, kInk, eng::TextAlign::Right);
}

LeaderBoardRow Row(eng::SceneObject& panel, std::size_t index) {
  // Rows run downwards: row 0 is at 55, row 1 at -3 and row 5 at -235, where its bar ends at -261.
  // The panel's lower edge is at -300, which leaves no room for a seventh row.
  const float y = kRowTop - kRowStep * static_cast<float>(index);
  LeaderBoardRow row;
  row.row = &Sprite(panel, "Row" + std::to_string(index), "shape_square", {0.0f, y}, {570.0f, 52.0f});
  // The medal and the rank number share one spot, so just one of the two may be active at a time.
  row.medal = &Sprite(*row.row, "Medal", "icon_trophy", {-215.0f, 0.0f}, {44.0f, 44.0f});
  row.rank = &Label(*row.row, "Rank", {-215.0f, 0.0f}, {90.0f, 44.0f}, "", 30.0f, kInk);
  row.name = &Label(*row.row, "Name", {10.0f, 0.0f}, {260.0f, 44.0f}, "", 30.0f, kInk, eng::TextAlign::Left, false);
  // The score keeps clear of the bar's rounded right end.
  row.score = &Label(*row.row, "Score", {145.0f, 0.0f}, {160.0f, 44.0f}, "", 30.0f, kInk, eng::TextAlign::Right);
  return row;
}

// Stands in the same area as the rows (its trophy is at panel height -60 + 90 = 30), so it must
// not be active together with filled rows.
eng::SceneObject& Empty(eng::SceneObject& panel) {
  eng::SceneObject& empty = panel.createChild("Empty");
  empty.setLocalPosition({0.0f, -60.0f});
  Sprite(empty, "Trophy", "icon_trophy", {0.0f, 90.0f}, {110.0f, 110.0f}).setTint({1.0f, 0.78f, 0.15f, 1.0f});
  Label(empty, "Message", {0.0f, -10.0f}, {520.0f, 50.0f}, "No scores yet", 36.0f, kInk);
  Label(empty, "Detail", {0.0f, -60.0f}, {520.0f, 40.0f}, "Win a game to put your score here.", 26.0f, kInk,
        eng::TextAlign::Center, false);
  return empty;
}

eng::SceneObject& Window(eng::SceneObject& root) {
  eng::SceneObject& dim = root.createChild("Dim");
  dim.setSprite("background_0");
  dim.setTint(eng::Color::clear());
  dim.setStretch(true);
  // Once active, the dimmer catches taps that would otherwise reach the screen behind.
  dim.setHitTest(true);
  dim.setActive(false);
  dim.setDrawOrder(kDimOrder);
  eng::SceneObject& window = root.createChild("Window");
  window.setLocalScale(0.0f);
  window.setDrawOrder(kWindowOrder);
  return window;
}

}  // namespace

// The returned pointers do not own anything: the objects belong to the scene below root, and the
// pointers are good only as long as it keeps them.
LeaderBoardParts LeaderBoardLayout::Build(eng::SceneObject& root, std::size_t rows) {
  eng::SceneObject& panel = Sprite(Window(root), "Panel", "panel", {0.0f, 0.0f}, {620.0f, 600.0f});
  // Makes the panel's bare areas take taps themselves, so that these do not fall through to the
  // dimmer.
  panel.setHitTest(true);
  eng::SceneObject& ribbon = Sprite(panel, "Ribbon", "ribbon", {0.0f, 290.0f}, {560.0f, 110.0f});
  Label(ribbon, "Title", {0.0f, 8.0f}, {400.0f, 70.0f}, "LEADERBOARDS", 44.0f, eng::Color::white());
  LeaderBoardParts parts;
  // The order matters, as the screen picks the marked tab by index. At 250 wide, the tabs leave 30
  // units between them, from -15 to 15.
  parts.tabs = {&Tab(panel, "TabKlondike", "KLONDIKE", -140.0f), &Tab(panel, "TabSpider", "SPIDER", 140.0f)};
  Heads(panel);
  for (std::size_t i = 0; i < rows; ++i) parts.rows.push_back(Row(panel, i));
  parts.empty = &Empty(panel);
  parts.close = &Button(panel, "Close", "button_round_red", {285.0f, 268.0f}, {84.0f, 84.0f});
  Sprite(*parts.close, "Icon", "icon_close", {0.0f, 0.0f}, {46.0f, 46.0f});
  return parts;
}

}  // namespace VOK

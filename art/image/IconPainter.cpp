/*
 * Draws named icons in white from small functions that share a 100 x 100 grid with y pointing
 * down. table() links each name to its function, names() lists the keys, and paint() scales the
 * grid to the wanted size and sets the colour before the call. The functions may change the matrix
 * and line settings freely, because paint() restores them. Cut-outs clear the target itself, so
 * they also erase whatever lay beneath the icon.
 */
#include "art/image/IconPainter.h"

#include <cmath>
#include <functional>
#include <map>

#include "art/image/Shapes.h"
#include "art/image/SlotPainter.h"

namespace art {
namespace {

// Every icon is designed on a 100 x 100 grid.
void strokeRound(cairo_t* cr, double width) {
    // Round caps reach half the width beyond the end points, so icon coordinates must leave room
    // for them.
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// Removes the current path from what has been drawn (for holes and cut-outs).
void cut(cairo_t* cr) {
    // The restore brings back the normal operator, so later shapes draw again. The fill consumes
    // the path.
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_restore(cr);
}

void undo(cairo_t* cr) {
    cairo_move_to(cr, 34, 36);
    cairo_line_to(cr, 60, 36);
    // The half circle starts at (60, 36) and ends at (60, 82), exactly where the two straight
    // lines meet it.
    cairo_arc(cr, 60, 59, 23, -M_PI / 2, M_PI / 2);
    cairo_line_to(cr, 36, 82);
    strokeRound(cr, 11);
    // The arrowhead reaches back to x 38 and so covers the round start of the stroke at x 34.
    cairo_move_to(cr, 12, 36);
    cairo_line_to(cr, 38, 16);
    cairo_line_to(cr, 38, 56);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void redo(cairo_t* cr) {
    // Mirrors x to 100 - x, so the arrow's tip moves from 12 to 88. paint() undoes the matrix.
    cairo_translate(cr, 100, 0);
    cairo_scale(cr, -1, 1);
    undo(cr);
}

void hint(cairo_t* cr) {
    shapes::circle(cr, 50, 40, 23);
    cairo_fill(cr);
    cairo_move_to(cr, 36, 52);
    cairo_line_to(cr, 64, 52);
    cairo_line_to(cr, 60, 68);
    cairo_line_to(cr, 40, 68);
    cairo_close_path(cr);
    cairo_fill(cr);
    shapes::roundedRect(cr, 39, 72, 22, 7, 3);
    shapes::roundedRect(cr, 42, 82, 16, 7, 3);
    cairo_fill(cr);
    cairo_move_to(cr, 44, 44);
    cairo_line_to(cr, 50, 52);
    cairo_line_to(cr, 56, 44);
    cairo_set_line_width(cr, 3.5);
    // The filament is a line, so it clears with a stroke here instead of using cut(), which fills.
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_stroke(cr);
    cairo_restore(cr);
    for (int i = -2; i <= 2; ++i) {
        // Five rays fan out around straight up (-90 degrees) in steps of 0.6 radians, from radius
        // 31 to 40, clear of the bulb's 23.
        const double a = -M_PI / 2 + i * 0.6;
        cairo_move_to(cr, 50 + 31 * std::cos(a), 40 + 31 * std::sin(a));
        cairo_line_to(cr, 50 + 40 * std::cos(a), 40 + 40 * std::sin(a));
    }
    strokeRound(cr, 6);
}

void play(cairo_t* cr) {
    const double pts[] = {30, 16, 84, 50, 30, 84};
    shapes::roundedPolygon(cr, pts, 3, 9);
    cairo_fill(cr);
}

void newGame(cairo_t* cr) {
    SlotPainter::recyclePath(cr, 50, 52, 28, 11);
    cairo_fill(cr);
}

void settings(cairo_t* cr) {
    const int teeth = 8;
    cairo_new_sub_path(cr);
    // Four points per tooth, 11.25 degrees apart: the middle two lie at radius 44, the others at
    // 33. The first tooth's top runs from about 5.6 to 16.9 degrees.
    for (int i = 0; i < teeth * 4; ++i) {
        const double a = i * M_PI / (teeth * 2) - M_PI / (teeth * 4);
        const double r = (i % 4 == 1 || i % 4 == 2) ? 44 : 33;
        cairo_line_to(cr, 50 + r * std::cos(a), 50 + r * std::sin(a));
    }
    cairo_close_path(cr);
    cairo_fill(cr);
    shapes::circle(cr, 50, 50, 14);
    cut(cr);
}

void back(cairo_t* cr) {
    cairo_move_to(cr, 84, 50);
    cairo_line_to(cr, 22, 50);
    cairo_move_to(cr, 46, 24);
    cairo_line_to(cr, 20, 50);
    cairo_line_to(cr, 46, 76);
    strokeRound(cr, 12);
}

void home(cairo_t* cr) {
    cairo_move_to(cr, 10, 50);
    cairo_line_to(cr, 50, 14);
    cairo_line_to(cr, 90, 50);
    strokeRound(cr, 10);
    const double body[] = {24, 46, 50, 24, 76, 46, 76, 86, 24, 86};
    shapes::roundedPolygon(cr, body, 5, 5);
    cairo_fill(cr);
    // The door is cut after the body is filled, or the fill would close it again. It runs to y 88,
    // past the body's base at 86, so it is open at the bottom.
    shapes::roundedRect(cr, 42, 60, 16, 28, 4);
    cut(cr);
}

void speaker(cairo_t* cr) {
    const double pts[] = {10, 38, 28, 38, 50, 18, 50, 82, 28, 62, 10, 62};
    shapes::roundedPolygon(cr, pts, 6, 4);
    cairo_fill(cr);
}

void soundOn(cairo_t* cr) {
    speaker(cr);
    // Starting a new sub-path keeps cairo from joining the arcs with a straight line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 52, 50, 16, -0.9, 0.9);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 52, 50, 32, -0.9, 0.9);
    strokeRound(cr, 8);
}

void soundOff(cairo_t* cr) {
    speaker(cr);
    cairo_move_to(cr, 64, 36);
    cairo_line_to(cr, 88, 64);
    cairo_move_to(cr, 88, 36);
    cairo_line_to(cr, 64, 64);
    strokeRound(cr, 8);
}

void trophy(cairo_t* cr) {
    cairo_move_to(cr, 26, 14);
    cairo_line_to(cr, 74, 14);
    cairo_curve_to(cr, 74, 48, 64, 60, 50, 60);
    cairo_curve_to(cr, 36, 60, 26, 48, 26, 14);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 26, 30, 13, M_PI / 2, 3 * M_PI / 2);
    cairo_new_sub_path(cr);
    // Runs backwards from 90 to -90 degrees so that it passes through the right side, mirroring
    // the left handle.
    cairo_arc_negative(cr, 74, 30, 13, M_PI / 2, -M_PI / 2);
    strokeRound(cr, 6);
    cairo_rectangle(cr, 45, 58, 10, 16);
    shapes::roundedRect(cr, 30, 74, 40, 12, 4);
    cairo_fill(cr);
}

void leaderboard(cairo_t* cr) {
    // The three bars differ in height but share a base at y 88.
    shapes::roundedRect(cr, 36, 30, 28, 58, 4);
    shapes::roundedRect(cr, 8, 50, 26, 38, 4);
    shapes::roundedRect(cr, 66, 60, 26, 28, 4);
    cairo_fill(cr);
    shapes::star(cr, 50, 16, 12, 5, 5);
    cairo_fill(cr);
}

void star(cairo_t* cr) {
    shapes::star(cr, 50, 54, 44, 19, 5);
    // Stroking the filled outline rounds the tips and widens the star by 3 units all round.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 6);
    cairo_fill_preserve(cr);
    cairo_stroke(cr);
}

void closeX(cairo_t* cr) {
    cairo_move_to(cr, 22, 22);
    cairo_line_to(cr, 78, 78);
    cairo_move_to(cr, 78, 22);
    cairo_line_to(cr, 22, 78);
    strokeRound(cr, 14);
}

void theme(cairo_t* cr) {
    cairo_move_to(cr, 50, 10);
    cairo_curve_to(cr, 80, 10, 94, 32, 90, 52);
    cairo_curve_to(cr, 86, 68, 68, 60, 64, 72);
    cairo_curve_to(cr, 60, 84, 66, 90, 50, 90);
    cairo_curve_to(cr, 24, 90, 8, 72, 8, 50);
    cairo_curve_to(cr, 8, 28, 24, 10, 50, 10);
    cairo_close_path(cr);
    cairo_fill(cr);
    const double dots[4][2] = {{30, 38}, {48, 26}, {68, 32}, {28, 60}};
    for (const auto& d : dots) shapes::circle(cr, d[0], d[1], 7);
    cut(cr);
}

void pause(cairo_t* cr) {
    shapes::roundedRect(cr, 24, 16, 18, 68, 6);
    shapes::roundedRect(cr, 58, 16, 18, 68, 6);
    cairo_fill(cr);
}

void moreGames(cairo_t* cr) {
    // The remainder gives the column and the quotient the row, so i = 3 lands at (54, 54).
    for (int i = 0; i < 4; ++i) shapes::roundedRect(cr, 12 + (i % 2) * 42, 12 + (i / 2) * 42, 34, 34, 8);
    cairo_fill(cr);
}

void rate(cairo_t* cr) {
    shapes::heart(cr, 50, 52, 88);
    cairo_fill(cr);
}

void clock(cairo_t* cr) {
    shapes::circle(cr, 50, 50, 38);
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
    cairo_move_to(cr, 50, 26);
    cairo_line_to(cr, 50, 50);
    cairo_line_to(cr, 66, 60);
    strokeRound(cr, 8);
}

void menu(cairo_t* cr) {
    // A radius of 5.5 is half the height of 11, which makes the bar ends full half circles.
    for (int i = 0; i < 3; ++i) shapes::roundedRect(cr, 14, 20 + i * 25, 72, 11, 5.5);
    cairo_fill(cr);
}

void check(cairo_t* cr) {
    cairo_move_to(cr, 18, 52);
    cairo_line_to(cr, 40, 74);
    cairo_line_to(cr, 84, 28);
    strokeRound(cr, 13);
}

void stats(cairo_t* cr) {
    shapes::roundedRect(cr, 14, 54, 18, 32, 5);
    shapes::roundedRect(cr, 41, 30, 18, 56, 5);
    shapes::roundedRect(cr, 68, 12, 18, 74, 5);
    cairo_fill(cr);
}

// One step forward: a play triangle against a bar.
void step(cairo_t* cr) {
    const double pts[] = {16, 18, 62, 50, 16, 82};
    shapes::roundedPolygon(cr, pts, 3, 8);
    shapes::roundedRect(cr, 68, 18, 16, 64, 5);
    cairo_fill(cr);
}

// Built on the first call and then shared by names() and paint(), so an icon added here appears in
// both.
const std::map<std::string, std::function<void(cairo_t*)>>& table() {
    static const std::map<std::string, std::function<void(cairo_t*)>> icons = {
        {"undo", undo},   {"redo", redo},       {"hint", hint},         {"play", play},
        {"new_game", newGame}, {"settings", settings}, {"back", back}, {"home", home},
        {"sound_on", soundOn}, {"sound_off", soundOff}, {"trophy", trophy},
        {"leaderboard", leaderboard}, {"star", star}, {"close", closeX}, {"theme", theme},
        {"pause", pause}, {"more_games", moreGames}, {"rate", rate}, {"clock", clock},
        {"menu", menu},   {"check", check}, {"stats", stats}, {"step", step}};
    return icons;
}

}  // namespace

const std::vector<std::string>& IconPainter::names() {
    // The map is ordered, so the names come out alphabetically, from "back" to "undo".
    static const std::vector<std::string> list = [] {
        std::vector<std::string> v;
        for (const auto& [name, draw] : table()) v.push_back(name);
        return v;
    }();
    return list;
}

void IconPainter::paint(cairo_t* cr, const std::string& name, double size) const {
    cairo_save(cr);
    // A size of 48 scales the grid by 0.48. Size must not be zero, since cairo rejects a matrix it
    // cannot invert.
    cairo_scale(cr, size / 100, size / 100);
    cairo_set_source_rgb(cr, 1, 1, 1);
    // An unknown name throws std::out_of_range.
    table().at(name)(cr);
    cairo_restore(cr);
}

}  // namespace art

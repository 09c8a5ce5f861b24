/*
 * Builds closed outlines that callers then fill or stroke, so several shapes can be gathered into
 * one path. Each builder starts a new sub-path, without which cairo would draw a line from the
 * previous shape to the first point. Only fillVertical paints, and it consumes the path.
 */
#include "art/image/Shapes.h"

#include <cmath>

namespace art::shapes {

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Limits the radius to half the shorter side so that opposite corners cannot overlap: a 20
    // wide box with r = 16 gets 10.
    r = std::fmin(r, std::fmin(w, h) / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
          double rotation) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Starts at the top and alternates outer and inner vertices; five points give ten vertices
        // 36 degrees apart.
        double a = rotation - M_PI / 2 + i * M_PI / points;
        double r = (i % 2 == 0) ? outer : inner;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void circle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_close_path(cr);
}

// Cuts each corner back along both of its edges and bridges the cut with a curve. Neighbouring
// points must differ, because the edge vectors are divided by their lengths.
void roundedPolygon(cairo_t* cr, const double* xy, int count, double r) {
    const double k = 0.5523;  // cubic handle length for a quarter circle
    cairo_new_sub_path(cr);
    for (int i = 0; i < count; ++i) {
        const double* a = xy + 2 * ((i + count - 1) % count);
        const double* p = xy + 2 * i;
        const double* b = xy + 2 * ((i + 1) % count);
        double ax = a[0] - p[0], ay = a[1] - p[1], bx = b[0] - p[0], by = b[1] - p[1];
        double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
        // A cut takes at most half of the shorter edge, so cuts at both ends of an edge still fit:
        // edges of 10 and 30 with r = 8 give t = 5.
        double t = std::fmin(r, std::fmin(la, lb) / 2);
        ax /= la; ay /= la; bx /= lb; by /= lb;
        cairo_line_to(cr, p[0] + ax * t, p[1] + ay * t);
        cairo_curve_to(cr, p[0] + ax * t * (1 - k), p[1] + ay * t * (1 - k), p[0] + bx * t * (1 - k),
                       p[1] + by * t * (1 - k), p[0] + bx * t, p[1] + by * t);
    }
    cairo_close_path(cr);
}

void heart(cairo_t* cr, double cx, double cy, double s) {
    // Unit heart spanning about -0.5..0.5 in both axes, point at the bottom.
    auto px = [&](double x) { return cx + x * s; };
    auto py = [&](double y) { return cy + y * s; };
    cairo_new_sub_path(cr);
    cairo_move_to(cr, px(0), py(-0.28));
    cairo_curve_to(cr, px(0.08), py(-0.52), px(0.5), py(-0.56), px(0.5), py(-0.2));
    cairo_curve_to(cr, px(0.5), py(0.08), px(0.14), py(0.26), px(0), py(0.5));
    cairo_curve_to(cr, px(-0.14), py(0.26), px(-0.5), py(0.08), px(-0.5), py(-0.2));
    cairo_curve_to(cr, px(-0.5), py(-0.56), px(-0.08), py(-0.52), px(0), py(-0.28));
    cairo_close_path(cr);
}

void fillVertical(cairo_t* cr, double y0, double y1, Color top, Color bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    top.addStop(p, 0);
    bottom.addStop(p, 1);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this only drops the local one. The
    // gradient stays set as the source.
    cairo_pattern_destroy(p);
}

}  // namespace art::shapes

#pragma once
// Look-ups in a recorder's operations for drawing tests: a text at a point, a line between two
// points (either way round), a box by its corners, in the coordinates of the call.
#include <cmath>
#include <string>
#include <vector>

#include "platform/RecorderOutput.h"

namespace torvel::platform::test {

inline bool near(double a, double b, double tol = 1e-3) { return std::abs(a - b) < tol; }

// The drawn texts equal to text; with a point, only those whose top left lies there.
inline std::vector<DrawOp> textsOf(const RecorderOutput& r, const std::string& text) {
    std::vector<DrawOp> found;
    for (const DrawOp& op : r.opsOf(DrawOp::Kind::Text))
        if (op.text == text) found.push_back(op);
    return found;
}

inline bool textAt(const RecorderOutput& r, const std::string& text, double x, double y) {
    for (const DrawOp& op : textsOf(r, text))
        if (near(op.x, x) && near(op.y, y)) return true;
    return false;
}

// Width of the line between the points; -1 when there is none.
inline int lineWidth(const RecorderOutput& r, double x1, double y1, double x2, double y2) {
    for (const DrawOp& op : r.opsOf(DrawOp::Kind::Line))
        if ((near(op.x, x1) && near(op.y, y1) && near(op.x2, x2) && near(op.y2, y2)) ||
            (near(op.x, x2) && near(op.y, y2) && near(op.x2, x1) && near(op.y2, y1)))
            return op.drawWidth;
    return -1;
}

// Width of the box with these opposite corners; -1 when there is none.
inline int boxWidth(const RecorderOutput& r, double x1, double y1, double x2, double y2) {
    for (const DrawOp& op : r.opsOf(DrawOp::Kind::Box)) {
        const double ax = std::min(op.x, op.x2), bx = std::max(op.x, op.x2);
        const double ay = std::min(op.y, op.y2), by = std::max(op.y, op.y2);
        if (near(ax, std::min(x1, x2)) && near(bx, std::max(x1, x2)) &&
            near(ay, std::min(y1, y2)) && near(by, std::max(y1, y2)))
            return op.drawWidth;
    }
    return -1;
}

}  // namespace torvel::platform::test

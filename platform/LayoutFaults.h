#pragma once
// The layout check of a window as a reader sees it: no shown control covers another, every
// caption fits its label, check box or option button, and every entry of a
// shown list fits its box. The tests assert on it; the smoke run records it for every window it
// brings up.
#include <QRect>
#include <string>
#include <vector>

class QWidget;

namespace torvel::platform {

// How shown frames count: Hide takes a frame as hiding what lies entirely behind it;
// SeeThrough only a frame that paints its background, as the screen shows it.
enum class Frames { Hide, SeeThrough };

namespace layout {

struct Item {
    const QWidget* w;
    QRect r;
};

// "name "caption"" of a control.
std::string describe(const QWidget* w);
QRect rectIn(const QWidget* window, const QWidget* w);
// The shown controls of a window that a reader sees, with their places in it.
void collect(const QWidget* window, const QWidget* w, std::vector<Item>& items,
             Frames frames = Frames::Hide);

}  // namespace layout

// The faults of the shown controls of a window, one line each.
std::vector<std::string> layoutFaults(const QWidget* window, Frames frames = Frames::Hide);

// The shown controls that reach beyond the window, "outside: name "caption"" each. A window
// widens to what it holds only as far as its screen allows, so this holds on a screen of the
// size the windows are made for.
std::vector<std::string> outsideFaults(const QWidget* window);

// The entries of the shown combo boxes and list boxes of a window that are wider than the box
// shows them, "name "entry"" each: a chosen entry is read in the closed box.
std::vector<std::string> entryFaults(const QWidget* window);

}  // namespace torvel::platform

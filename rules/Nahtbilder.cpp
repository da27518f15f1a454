#include "rules/Nahtbilder.h"

#include <algorithm>
#include <cmath>

#include "platform/Drawing.h"

namespace torvel::rules {

namespace {

constexpr platform::BgrColor blech = 0xD0D0D0;
constexpr platform::BgrColor naht = 0x404040;

// Drawing in a unit square (0..100) mapped onto the page.
class Skizze {
  public:
    explicit Skizze(platform::DrawingOutput& a) : a_(a) {
        a_.Cls();
        a_.setDrawWidth(1);
        a_.setForeColor(platform::vbBlack);
        sx_ = a_.PageWidth() / 100;
        sy_ = a_.PageHeight() / 100;
    }
    void platte(double x, double y, double b, double h) {
        a_.setFillStyle(platform::vbFSSolid);
        a_.setFillColor(blech);
        a_.Box(x * sx_, y * sy_, (x + b) * sx_, (y + h) * sy_);
        a_.setFillStyle(platform::vbFSTransparent);
    }
    // A fillet weld in the corner at (x, y), its legs along dx and dy.
    void kehlnaht(double x, double y, double dx, double dy) {
        a_.setForeColor(naht);
        const int schritte = 8;
        for (int i = 0; i <= schritte; ++i) {
            const double t = static_cast<double>(i) / schritte;
            a_.Line((x + dx * t) * sx_, y * sy_, x * sx_, (y + dy * (1 - t)) * sy_);
        }
        a_.setForeColor(platform::vbBlack);
    }
    // A butt weld seam between two plates: a V from (x, y1) to (x, y2).
    void stumpfnaht(double x, double y1, double y2, double breite) {
        a_.setForeColor(naht);
        for (double y = y1; y <= y2; y += (y2 - y1) / 8)
            a_.Line((x - breite * (y2 - y) / (y2 - y1)) * sx_, y * sy_,
                    (x + breite * (y2 - y) / (y2 - y1)) * sx_, y * sy_);
        a_.setForeColor(platform::vbBlack);
    }
    // Stress direction: a double arrow.
    void spannung(double x1, double y1, double x2, double y2) {
        a_.setDrawWidth(2);
        a_.Line(x1 * sx_, y1 * sy_, x2 * sx_, y2 * sy_);
        spitze(x1, y1, x1 - x2, y1 - y2);
        spitze(x2, y2, x2 - x1, y2 - y1);
        a_.setDrawWidth(1);
    }

  private:
    void spitze(double x, double y, double dx, double dy) {
        const double l = std::max(1e-9, std::hypot(dx, dy));
        const double ux = dx / l * 4, uy = dy / l * 4;
        a_.Line(x * sx_, y * sy_, (x - ux - uy * 0.5) * sx_, (y - uy + ux * 0.5) * sy_);
        a_.Line(x * sx_, y * sy_, (x - ux + uy * 0.5) * sx_, (y - uy - ux * 0.5) * sy_);
    }

    platform::DrawingOutput& a_;
    double sx_ = 1, sy_ = 1;
};

void tstoß(Skizze& s, bool unten) {
    const double gurt = unten ? 70 : 20;
    s.platte(10, gurt, 80, 10);
    s.platte(45, unten ? 10 : 30, 10, 60);
    const double y = unten ? gurt : gurt + 10;
    const double dy = unten ? -8 : 8;
    s.kehlnaht(45, y, -8, dy);
    s.kehlnaht(55, y, 8, dy);
}

void stumpfstoß(Skizze& s, double dicke2, bool unterlage) {
    s.platte(5, 45, 43, 12);
    s.platte(52, 45 + (12 - dicke2) / 2, 43, dicke2);
    s.stumpfnaht(50, 45, 57, 5);
    if (unterlage) s.platte(40, 57, 20, 3);
    s.spannung(8, 30, 92, 30);
}

}  // namespace

bool zeichnenahtbild(platform::DrawingOutput& a, int code) {
    Skizze s(a);
    switch (code) {
        case 101:
            tstoß(s, false);
            s.spannung(10, 92, 90, 92);
            return true;
        case 501:
            tstoß(s, true);
            s.spannung(10, 5, 90, 5);
            return true;
        case 201:
            stumpfstoß(s, 12, false);
            return true;
        case 203:
            stumpfstoß(s, 12, true);
            return true;
        case 205:
            stumpfstoß(s, 8, false);
            return true;
        case 301:
        case 401:
            stumpfstoß(s, 12, false);
            return true;
        case 303:
        case 403:
            stumpfstoß(s, 12, true);
            return true;
        case 305:
            stumpfstoß(s, 8, false);
            return true;
        case 307:
            stumpfstoß(s, 8, true);
            return true;
        case 701:
            tstoß(s, true);
            a.Circle(a.PageWidth() * 0.25, a.PageHeight() * 0.55, a.PageHeight() * 0.12);
            return true;
        case 1201:
        case 1801:
            s.platte(10, 10, 10, 80);
            s.platte(20, 45, 70, 10);
            s.kehlnaht(20, 45, 8, -8);
            s.kehlnaht(20, 55, 8, 8);
            s.spannung(40, 20, 90, 20);
            return true;
        case 1301:
            tstoß(s, false);
            s.spannung(15, 10, 85, 10);
            return true;
        case 1401:
        case 1701:
            s.platte(10, 10, 10, 80);
            s.platte(20, 30, 40, 8);
            s.kehlnaht(20, 30, 6, -6);
            s.kehlnaht(20, 38, 6, 6);
            s.spannung(50, 60, 50, 95);
            return true;
        case 2101:
        case 2201:
            s.platte(45, 5, 10, 90);
            s.platte(10, 40, 35, 10);
            s.kehlnaht(45, 40, -8, -8);
            s.kehlnaht(45, 50, -8, 8);
            s.spannung(5, 20, 40, 20);
            return true;
        case 2301:
            s.platte(10, 60, 80, 12);
            s.platte(46, 10, 8, 50);
            s.platte(30, 5, 40, 5);
            s.kehlnaht(46, 60, -7, -7);
            s.kehlnaht(54, 60, 7, -7);
            s.spannung(10, 85, 90, 85);
            return true;
        default:
            return false;
    }
}

}  // namespace torvel::rules

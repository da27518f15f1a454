#include "duo/report/Stabskizzen.h"

#include <string>

#include "common/Druckausgabe.h"
#include "common/Zeichenelemente.h"
#include "platform/Drawing.h"

namespace torvel::duo {

namespace {

// The sketch's font and line widths; what the output held comes back at the end.
class Skizze {
  public:
    Skizze()
        : a_(common::ausgabe()),
          name_(a_.FontName()),
          größe_(a_.FontSize()),
          fett_(a_.FontBold()),
          kursiv_(a_.FontItalic()),
          breite_(a_.DrawWidth()) {
        a_.setFontName("Times New Roman");
        a_.setFontSize(12);
        a_.setFontBold(false);
        a_.setFontItalic(false);
    }
    ~Skizze() {
        a_.setFontName(name_);
        a_.setFontSize(größe_);
        a_.setFontBold(fett_);
        a_.setFontItalic(kursiv_);
        a_.setDrawWidth(breite_);
    }
    Skizze(const Skizze&) = delete;
    Skizze& operator=(const Skizze&) = delete;

    void breite(int16_t n) { a_.setDrawWidth(common::strichstärke(n)); }
    void linie(double x1, double y1, double x2, double y2) { a_.Line(x1, y1, x2, y2); }
    void kasten(double x1, double y1, double x2, double y2) { a_.Box(x1, y1, x2, y2); }
    void bogen(double x, double y, double r, double von, double bis) { a_.Arc(x, y, r, von, bis); }
    void kreis(double x, double y, double r) { a_.Circle(x, y, r); }

  private:
    platform::DrawingOutput& a_;
    std::string name_;
    double größe_;
    bool fett_, kursiv_;
    int breite_;
};

}  // namespace

void Zeichneendstab(float fall) {
    Skizze s;
    s.breite(3);
    s.linie(51.8, 5, 51.8, 0);
    s.linie(51.8, 55, 51.8, 60);
    s.linie(131.8, 5, 131.8, 0);
    s.linie(131.8, 55, 131.8, 60);
    s.breite(2);
    s.kasten(50, 5, 54, 55);
    s.kasten(130, 5, 134, 55);
    for (const double y : {15.0, 41.0}) {
        s.kasten(25, y, 50, y + 4);
        s.linie(54, y, 130, y);
        s.linie(54, y + 4, 130, y + 4);
        s.kasten(134, y, 159, y + 4);
    }
    s.kasten(21, 15, 25, 45);
    s.kasten(159, 15, 163, 45);
    s.breite(3);
    s.kasten(58, 13.5, 68, 15);
    s.kasten(58, 19, 68, 40.5);
    s.kasten(58, 45.5, 68, 47);
    s.breite(1);
    s.linie(58, 15, 58, 46);
    s.linie(68, 15, 68, 46);
    s.breite(3);
    common::zeichneschrittlinie(12, 32, 21, 3, 0, 1, 0);
    common::zeichnepfeil(14, 31.5, 4);
    common::zeichnepfeil(31, 31.5, 4);
    s.linie(14, 25, 14, 30);
    s.linie(31, 25, 31, 30);
    common::druckexy(10, 25, "A");
    common::druckexy(33, 25, "A");
    common::druckexy(175, 2, "A - A");
    if (fall == 0 || fall == 2) {
        s.linie(174, 32, 184, 32);
        s.linie(178.8, 32, 178.8, 44);
        s.linie(174, 44, 184, 44);
    }
    if (fall == 0 || fall == 1) {
        s.kasten(174, 15, 184, 23);
        s.breite(1);
        common::zeichnemaßhilfslinien(184, 18, 184, 18, "ts", 1);
        common::zeichnemaßhilfslinien(173, 15, 173, 23, "H   ", 5);
        common::zeichnemaßlinie(174, 15, 184, 15, " B", 3);
        common::zeichnemaßhilfslinien(182, 23, 182, 23, "", 4);
        common::druckexy(182.5, 23.5, "tg");
    }
}

namespace {

// Both end-carriage ends with their wheel arcs, the plate or the bar between them.
void kopfträgerenden(Skizze& s, double rechts) {
    s.linie(10, 15, 30, 15);
    s.linie(8, 35, 30, 35);
    s.linie(30, 15, 30, 35);
    s.linie(rechts, 15, rechts + 20, 15);
    s.linie(rechts, 35, rechts + 22, 35);
    s.linie(rechts, 15, rechts, 35);
}

void zeichnekoppelblech(Skizze& s) {
    s.breite(2);
    kopfträgerenden(s, 60);
    s.kasten(20, 12, 70, 15);
    s.kasten(22, 10, 27, 12);
    s.kasten(63, 10, 68, 12);
    s.bogen(15, 30, 8, 3.83274224, 5.59203376);
    s.bogen(75, 30, 8, 3.83274224, 5.59203376);
    s.kasten(92, 15, 112, 35);
    s.kasten(92.5, 12, 111.5, 15);
    s.kasten(93.5, 10, 98.5, 12);
    s.kasten(105.5, 10, 110.5, 12);
    s.kasten(97, 35, 107, 38);
    s.breite(1);
    s.kasten(97, 22, 107, 35);
    common::zeichneschrittlinie(10, 15, 20, 0, 2, 0, 0);
    common::zeichneschrittlinie(80, 15, 20, 0, 2, 0, 0);
    common::zeichneschrittlinie(95, 30, 12, 3, 0, 1, 0);
    common::zeichneschrittlinie(45, 14, 20, 0, 2, 0, 1);
    common::zeichnemaßlinie(24.5, 11, 65.5, 11, "LS", 3);
    s.linie(10, 12, 20, 12);
    common::zeichnemaßhilfslinien(10, 12, 10, 15, "TP", 4);
    common::zeichnemaßlinie(92.5, 11, 111.5, 11, "BP", 3);
}

void zeichnekoppelstange(Skizze& s) {
    s.breite(2);
    kopfträgerenden(s, 80);
    s.linie(80, 18.2, 75, 18.2);
    s.linie(80, 32, 75, 32);
    s.linie(30, 18.2, 35, 18.2);
    s.linie(30, 32, 35, 32);
    s.bogen(74.5, 25, 7, 1.570796, 4.712388);
    s.bogen(35, 25, 7, 4.712388, 1.570796);
    s.bogen(15, 30, 8, 3.83274224, 5.59203376);
    s.bogen(95, 30, 8, 3.83274224, 5.59203376);
    s.kreis(35, 25, 4);
    s.kreis(74.5, 25, 4);
    s.linie(41, 22, 68, 22);
    s.linie(41, 28, 68, 28);
    common::zeichnepfeil(55, 16, 1);
    common::zeichnepfeil(55, 34, 1);
    s.linie(50, 16, 55, 16);
    s.linie(50, 34, 55, 34);
    common::druckexy(47, 13.5, "A");
    common::druckexy(47, 31.5, "A");
    common::druckexy(115, 2, "A - A");
    s.kasten(114, 15, 124, 23);
    s.breite(1);
    common::zeichneschrittlinie(10, 15, 20, 0, 2, 0, 0);
    common::zeichneschrittlinie(100, 15, 20, 0, 2, 0, 0);
    common::zeichneschrittlinie(35, 10, 20, 0, 2, 0, 1);
    common::zeichneschrittlinie(74.5, 10, 20, 0, 2, 0, 1);
    common::zeichneschrittlinie(25, 25, 60, 4, 0, 1, 0);
    common::zeichnemaßlinie(35, 11, 75, 11, "LS", 3);
    common::zeichnemaßhilfslinien(124, 18, 124, 18, "t", 1);
    common::zeichnemaßhilfslinien(113, 15, 113, 23, "H   ", 5);
    common::zeichnemaßlinie(114, 15, 124, 15, " B", 3);
    s.breite(3);
    common::zeichneschrittlinie(55, 15, 18, 0, 3, 0, 1);
}

}  // namespace

void zeichnekoppel(int16_t art) {
    Skizze s;
    if (art == 1)
        zeichnekoppelblech(s);
    else
        zeichnekoppelstange(s);
}

}  // namespace torvel::duo

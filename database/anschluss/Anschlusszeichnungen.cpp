#include "database/anschluss/Anschlusszeichnungen.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <numbers>
#include <span>
#include <vector>

#include "common/Druckausgabe.h"
#include "common/Zeichenelemente.h"
#include "database/anschluss/Anschlussdaten.h"
#include "platform/Drawing.h"

namespace torvel::database {

namespace {

constexpr double pi = std::numbers::pi;

struct Rechteck {
    double x1, x2, y1, y2;
    double cbis = 1e9;  // hatching lines above this c stay out of the rectangle
};

// The drawing calls of the sketches; the font size found at the start comes back at the end.
class Skizze {
  public:
    Skizze() : o_(common::ausgabe()), schriftgröße_(o_.FontSize()) {}
    ~Skizze() { o_.setFontSize(schriftgröße_); }

    void schrift(double größe) { o_.setFontSize(größe); }
    void breite(int16_t n) { o_.setDrawWidth(common::strichstärke(n)); }
    void linie(double x1, double y1, double x2, double y2) { o_.Line(x1, y1, x2, y2); }
    void schritt(double x, double y, double dx, double dy) { o_.Line(x, y, x + dx, y + dy); }
    void waagrecht(double y, double x1, double x2) { linie(x1, y, x2, y); }
    void senkrecht(double x, double y1, double y2) { linie(x, y1, x, y2); }
    void rechteck(double x1, double y1, double x2, double y2) { o_.Box(x1, y1, x2, y2); }
    void kreis(double x, double y) { o_.Circle(x, y, 1); }
    // Two bolt columns at x1 and x2, bolts at the heights ys.
    void spalten(double x1, double x2, std::span<const double> ys) {
        for (double y : ys) {
            kreis(x1, y);
            kreis(x2, y);
        }
    }
    void bogen(double x, double y, double r, double von, double bis) { o_.Arc(x, y, r, von, bis); }
    void text(double x, double y, const std::string& t) {
        common::druckexy(static_cast<float>(x), static_cast<float>(y), t);
    }
    void pfeil(double x, double y, int16_t richtung) {
        common::zeichnepfeil(static_cast<float>(x), static_cast<float>(y), richtung);
    }
    void maß(double x1, double y1, double x2, double y2, const std::string& t, int16_t art) {
        common::zeichnemaßlinie(static_cast<float>(x1), static_cast<float>(y1),
                                static_cast<float>(x2), static_cast<float>(y2), t, art);
    }
    // A horizontal dimension as maß's form 0, its text centred at mitte: clear of a line that
    // crosses the dimension.
    void maßmittextbei(double x1, double x2, double y, double mitte, const std::string& t) {
        const double w = o_.TextWidth(t);
        linie(x1, y, mitte - 0.6 * w, y);
        linie(x2, y, mitte + 0.6 * w, y);
        pfeil(x1, y, 2);
        pfeil(x2, y, 1);
        text(mitte - w / 2, y - 2.5, t);
    }
    void kurzmaß(double x1, double y1, double x2, double y2, const std::string& t, int16_t art) {
        common::zeichnemaßhilfslinien(static_cast<float>(x1), static_cast<float>(y1),
                                      static_cast<float>(x2), static_cast<float>(y2), t, art);
    }
    // A vertical dimension at x between y1 and y2, with its extension lines from von to bis.
    void höhenmaß(double x, double y1, double y2, double von, double bis, const std::string& t) {
        waagrecht(y1, von, bis);
        waagrecht(y2, von, bis);
        maß(x, y1, x, y2, t, 1);
    }
    // The same dimension with its text moved by dx, dy from the middle of the gap: clear of the
    // bolt axis that runs through the gap.
    void höhenmaßtextbei(double x, double y1, double y2, double von, double bis,
                         const std::string& t, double dx, double dy) {
        waagrecht(y1, von, bis);
        waagrecht(y2, von, bis);
        const double mitte = (y1 + y2) / 2;
        linie(x, y1, x, mitte - 2.5);
        linie(x, y2, x, mitte + 2.5);
        pfeil(x, y1, 3);
        pfeil(x, y2, 4);
        text(x - o_.TextWidth(t) / 2 + dx, mitte - o_.TextHeight(t) / 2 + dy, t);
    }
    double textbreite(const std::string& t) const { return o_.TextWidth(t); }
    double texthöhe(const std::string& t) const { return o_.TextHeight(t); }
    // Beside the line, right of it, the text's foot on the bolt axis through the gap's middle.
    void höhenmaßrechtsüberachse(double x, double y1, double y2, double von, double bis,
                                 const std::string& t) {
        const double w = o_.TextWidth(t), h = o_.TextHeight(t);
        höhenmaßtextbei(x, y1, y2, von, bis, t, w / 2 + 0.6, -h / 2 - 0.2);
    }
    // The numbers of a bolt column at x: from each bolt a leader to bis, its number with the
    // top-left at (textx, y - hoch).
    void beziffern(double x, double bis, double textx, double hoch, std::span<const double> ys,
                   std::span<const char* const> nummern) {
        for (std::size_t i = 0; i < ys.size(); ++i) {
            waagrecht(ys[i], x, bis);
            text(textx, ys[i] - hoch, nummern[i]);
        }
    }
    // Dash-dot centre lines and dashed hidden lines.
    void mittelliniewaagrecht(double x, double y, double länge) {
        kette(x, y, länge, 4, 0, 0.5, 0);
    }
    void mittelliniesenkrecht(double x, double y, double länge) {
        kette(x, y, länge, 0, 4, 0, 0.5);
    }
    void verdeckt(double x, double y, double länge) { kette(x, y, länge, 0, 3.1, 0, 0); }

    // Hatching lines x + y = c (steigend) or x - y = c, each drawn only inside the rectangles.
    void schraffur(double von, double bis, double abstand, bool steigend,
                   std::initializer_list<Rechteck> flächen) {
        for (double c = von; c <= bis + 1e-9; c += abstand) {
            for (const Rechteck& r : flächen) {
                if (c > r.cbis + 1e-9) continue;
                // y on the line at x: steigend c - x, else x - c.
                const double lo = steigend ? std::max(r.x1, c - r.y2) : std::max(r.x1, r.y1 + c);
                const double hi = steigend ? std::min(r.x2, c - r.y1) : std::min(r.x2, r.y2 + c);
                if (lo >= hi) continue;
                const auto y = [&](double x) { return steigend ? c - x : x - c; };
                linie(lo, y(lo), hi, y(hi));
            }
        }
    }

  private:
    void kette(double x, double y, double l, double dx1, double dy1, double dx2, double dy2) {
        common::zeichneschrittlinie(static_cast<float>(x), static_cast<float>(y),
                                    static_cast<float>(l), static_cast<float>(dx1),
                                    static_cast<float>(dy1), static_cast<float>(dx2),
                                    static_cast<float>(dy2));
    }

    platform::DrawingOutput& o_;
    double schriftgröße_;
};

constexpr const char* nummern[] = {"1", "2", "3", "i", "n"};
constexpr double reihe[] = {45, 37.5, 30, 22.5, 15};  // bolts 1 to n from the bottom

}  // namespace

void zeichneanschlussB(int16_t richtung, const std::string& sprache) {
    Skizze s;
    s.schrift(8);
    s.breite(2);
    s.waagrecht(10, 3, 93);
    s.waagrecht(50, 3, 93);
    s.senkrecht(6, 0, 62);
    s.senkrecht(60, 0, 62);
    const bool yrichtung = richtung == 1;
    if (yrichtung) {
        s.spalten(9, 55, reihe);
        s.breite(1);
        s.beziffern(9, 12, 12, 2.5, reihe, nummern);
    } else {
        for (int i = 0; i < 5; ++i) {
            const double x = 11 + 11 * i;
            s.kreis(x, 15);
            s.kreis(x, 45);
            s.text(x - 0.5, 10.5, nummern[i]);
        }
        s.schritt(55, 45, 2.5, 0);
    }
    s.breite(1);
    s.schritt(33, 30, 5, 0);
    s.pfeil(38, 30, 1);
    s.text(37, 31, "X");
    s.schritt(33, 30, 0, -5);
    s.pfeil(33, 25, 3);
    s.text(30, 22, "Y");
    s.schrift(10);
    if (yrichtung) {
        s.mittelliniesenkrecht(9, 6, 52);
        s.mittelliniesenkrecht(55, 6, 52);
        s.maß(9, 55, 55, 55, "BL", 0);
        s.kurzmaß(51, 22.5, 51, 30, "yi>0", 5);
        s.schritt(57, 22.5, -6, 0);
        s.schritt(57, 30, -13, 0);
        s.kurzmaß(44, 30, 44, 37.5, "yi<0", 5);
        s.schritt(57, 37.5, -13, 0);
    } else {
        s.mittelliniewaagrecht(6, 15, 58);
        s.mittelliniewaagrecht(6, 45, 58);
        s.maß(65, 15, 65, 45, "BL", 1);
        s.schrift(8);
        s.kurzmaß(33, 42, 44, 42, "xi>0", 0);
        s.senkrecht(44, 46, 40);
        s.senkrecht(33, 46, 35);
        s.kurzmaß(22, 38, 33, 38, "xi<0", 0);
        s.senkrecht(22, 46, 35);
    }
    s.schrift(10);
    const bool deutsch = sprache == "D", französisch = sprache == "F";
    s.text(70, 30, deutsch ? "Brücke" : französisch ? "Pont" : "Bridge");
    s.text(25, 2, deutsch ? "Kopfträger" : französisch ? "Sommier" : "End carriage");
}

namespace {

// What the bolt-row view shows: the database editor's form has the flanges, every web line
// and no section points; the project form takes them from the girder's section type.
struct Reihenansicht {
    bool flansche = true;
    bool innen = true;  // the inner columns with their numbers, axes and BLm
    std::vector<double> stege;
    int punkte = 0;              // 0 none, 10 two webs, 6 one central web
    bool plattenkanten = false;  // the plate's edges beside the flanges, not its outline
};

struct Schnittpunkt {
    const char* name;
    double x, y, dx, dy, tx, ty;  // point, leader step, label position
};

// P1 to P10 at the girder end with two webs; one central web keeps P1, P4, P5 and names
// the corner of P8 P6 and the web ends P2 and P3.
constexpr Schnittpunkt zweiStege[] = {
    {"P1", 60, 50, 3, 3, 64, 52},  {"P4", 60, 10, 3, -3, 64, 4},   {"P5", 10, 50, -3, 3, 3, 52},
    {"P8", 10, 10, -3, -3, 3, 4},  {"P2", 50, 50, -3, -3, 43, 45}, {"P6", 20, 50, 3, -3, 24, 45},
    {"P3", 50, 10, -3, 3, 43, 12}, {"P7", 20, 10, 3, 3, 24, 12},   {"P9", 50, 30, -3, 3, 43, 32},
    {"P10", 20, 30, 3, 3, 24, 32}};
constexpr Schnittpunkt einSteg[] = {{"P1", 60, 50, 3, 3, 64, 52},   {"P4", 60, 10, 3, -3, 64, 4},
                                    {"P5", 10, 50, -3, 3, 3, 52},   {"P6", 10, 10, -3, -3, 3, 4},
                                    {"P2", 35, 50, -3, -3, 28, 45}, {"P3", 35, 10, -3, 3, 28, 12}};

void reihenansicht(const Reihenansicht& a) {
    Skizze s;
    s.schrift(10);
    s.breite(2);
    if (a.flansche) {
        s.rechteck(10, 8, 60, 10);
        s.rechteck(10, 50, 60, 52);
    }
    if (a.plattenkanten) {
        s.waagrecht(10, 4, 10);
        s.waagrecht(10, 60, 66);
        s.waagrecht(50, 4, 10);
        s.waagrecht(50, 60, 66);
        s.senkrecht(4, 10, 50);
        s.senkrecht(66, 10, 50);
    } else {
        s.rechteck(4, 10, 66, 50);
    }
    constexpr double innen[] = {40.7, 33.2, 25.7, 18.2};  // inner bolts 1 to m from the bottom
    s.spalten(9, 61, reihe);
    if (a.innen) s.spalten(12.5, 57.5, innen);
    s.breite(1);
    s.beziffern(9, 7, 5, 2.5, reihe, nummern);
    constexpr const char* innennummern[] = {"1", "2", "i", "m"};
    if (a.innen) s.beziffern(12.5, 14.5, 15, 2.2, innen, innennummern);
    for (double x : a.stege) s.verdeckt(x, 10, 39);
    s.mittelliniesenkrecht(35, 6, 50);
    s.mittelliniewaagrecht(9, 30, 65);
    s.mittelliniesenkrecht(9, 6, 58);
    s.mittelliniesenkrecht(61, 6, 58);
    if (a.innen) {
        s.mittelliniesenkrecht(12.5, 8, 51);
        s.mittelliniesenkrecht(57.5, 8, 51);
    }
    common::zeichneachsenkreuz(35, 30, 0);
    s.maß(9, 62, 61, 62, "BL", 0);
    if (a.innen) s.maß(12.5, 57, 57.5, 57, "BLm", 0);
    s.maß(86, 10, 86, 50, "HS", 1);
    s.waagrecht(10, 66, 86);
    s.waagrecht(50, 66, 86);
    s.kurzmaß(71, 22.5, 71, 30, "zi>0", 5);
    s.waagrecht(22.5, 61, 71);
    s.kurzmaß(78, 30, 78, 37.5, "zi<0", 5);
    s.waagrecht(37.5, 61, 78);
    const std::span<const Schnittpunkt> punkte =
        a.punkte == 10  ? std::span<const Schnittpunkt>(zweiStege)
        : a.punkte == 6 ? std::span<const Schnittpunkt>(einSteg)
                        : std::span<const Schnittpunkt>();
    for (const Schnittpunkt& p : punkte) {
        s.schritt(p.x, p.y, p.dx, p.dy);
        s.text(p.tx, p.ty, p.name);
    }
}

}  // namespace

void zeichneanschluss() { reihenansicht({true, true, {20, 50, 21, 49, 33, 37}, 0, true}); }

void zeichneanschluss(int16_t fall, int16_t fall1, core::Querschnittscode qtyp) {
    zeichneanschluss(fall, fall1, qtyp, Anschlussskizzenform{});
}

void zeichneanschluss(int16_t fall, int16_t fall1, core::Querschnittscode qtyp,
                      const Anschlussskizzenform& form) {
    Reihenansicht a;
    a.flansche = !form.flanschebis300 || core::einzellig(qtyp);
    a.innen = fall1 == 0;
    a.plattenkanten = form.plattenkanten;
    const bool nach100 = form.stegenach100;
    const bool zweiStege = core::vorWalzprofilen(qtyp) ||
                           (!nach100 && core::überGewalztemHProfil(qtyp) && core::einzellig(qtyp));
    // The double girder's rolled H-profile 110 draws no web.
    const bool einSteg = nach100 ? core::jenseitsBlechkasten(qtyp)
                                 : core::walzprofil(qtyp) && !core::gewalztesHProfil(qtyp);
    if (zweiStege) a.stege = {20, 50, 21, 49};
    if (einSteg) a.stege = {33, 37};
    const bool sechsPunkte = core::jenseitsBlechkasten(qtyp) && (nach100 || core::einzellig(qtyp));
    if (fall == 1 && core::vorWalzprofilen(qtyp)) a.punkte = 10;
    if (fall == 1 && sechsPunkte) a.punkte = 6;
    reihenansicht(a);
}

namespace {

// Thin dimension lines of the nut form: bolt end, thread, L2, M and the nut-side washer.
void mutterbemaßung(Skizze& s) {
    s.waagrecht(26, 10, 13.5);
    s.waagrecht(34, 10, 13.5);
    s.waagrecht(26, 24, 29);
    s.waagrecht(33.7, 24, 29);
    s.senkrecht(29, 35, 4);
    s.senkrecht(21.5, 18, 4);
    s.kurzmaß(21.5, 5, 29, 5, "L2", 2);
    // M stands left of where the bolt axis begins.
    s.höhenmaßtextbei(5, 25, 35, 4, 10, "M", -0.8, 0);
    s.senkrecht(24, 54, 61);
    s.senkrecht(21.5, 42, 67);
    s.kurzmaß(21.5, 50, 24, 50, "tw", 2);
}

// Thin dimensions of A and B: hole, washer, plates, spacer, clamp length.
void plattenbemaßung(Skizze& s, bool b, bool mutter) {
    if (b) {
        s.höhenmaß(92, 14, 46, 48, 93, "dS");
    }
    s.höhenmaßrechtsüberachse(79, 24, 36, 64, 80, "dh");
    s.höhenmaßrechtsüberachse(85, 22, 38, 64, 86, "dw");
    s.senkrecht(64, 54, 61);
    s.senkrecht(66.5, 42, 67);
    s.kurzmaß(64, 50, 66.5, 50, "tw", 1);
    if (!b) s.senkrecht(44, 54, 61);
    if (mutter) s.maß(21.5, 66, 66.5, 66, "Lk", 0);
    const double trennung = b ? 42 : 44;
    const double kopfplatte = b ? 46 : 44;
    if (mutter) s.maß(24, 61, trennung, 61, "Tc", 0);
    s.maß(kopfplatte, 61, 64, 61, "TI", 0);
    if (b) {
        s.senkrecht(40, 4, 14);
        s.senkrecht(48, 4, 14);
        if (mutter) {
            s.kurzmaß(40, 5, 48, 5, "tS", 1);
            s.senkrecht(42, 54, 61);
        }
        s.senkrecht(46, 54, 61);
    }
}

// Bolt end, nut-side washer and nut, drawn thick.
void mutter(Skizze& s) {
    s.rechteck(10, 25, 13.5, 35);
    s.senkrecht(24, 9, 54);
    s.senkrecht(21.5, 18, 42);
    s.linie(21.5, 18, 22.5, 17);
    s.linie(21.5, 42, 22.5, 43);
    s.waagrecht(17, 22.5, 24);
    s.waagrecht(43, 22.5, 24);
    s.senkrecht(22.5, 17, 43);
    for (double y : {20.5, 25.0, 35.0, 39.5}) s.waagrecht(y, 14.5, 20);
    s.senkrecht(13.5, 22.75, 37.25);
    s.linie(13.5, 22.5, 14.5, 20);
    s.linie(13.5, 37.5, 14.5, 39.7);
    s.bogen(25, 30, 11.5, 0.85 * pi, 1.14 * pi);
    s.bogen(9.6, 30, 11.5, 1.86 * pi, 0.14 * pi);
    s.bogen(20, 22.75, 6, 0.85 * pi, 1.14 * pi);
    s.bogen(20, 37.25, 6, 0.85 * pi, 1.14 * pi);
    s.bogen(15.5, 22.75, 5.5, 1.86 * pi, 0.14 * pi);
    s.bogen(15.5, 37.25, 5.5, 1.86 * pi, 0.14 * pi);
}

// Head and its washer, moved right by o.
void kopf(Skizze& s, double o) {
    s.senkrecht(66.7 + o, 18, 42);
    s.linie(66.7 + o, 18, 65.7 + o, 17);
    s.linie(66.7 + o, 42, 65.7 + o, 43);
    s.waagrecht(17, 65.5 + o, 64 + o);
    s.waagrecht(43, 65.5 + o, 64 + o);
    s.senkrecht(65.5 + o, 17, 43);
    for (double y : {20.5, 25.0, 35.0, 39.5}) s.waagrecht(y, 73 + o, 67 + o);
    s.senkrecht(74 + o, 22.75, 37.25);
    s.linie(74 + o, 22.5, 73 + o, 20);
    s.linie(74 + o, 37.5, 73 + o, 39.7);
    s.bogen(62.5 + o, 30, 11.5, 1.86 * pi, 0.14 * pi);
    s.bogen(68.3 + o, 22.75, 5.5, 1.86 * pi, 0.14 * pi);
    s.bogen(68.3 + o, 37.25, 5.5, 1.86 * pi, 0.14 * pi);
}

// The two plates of A or B with their hatching, and the spacer of B.
void platten(Skizze& s, bool b, bool biszumdistanzstück) {
    s.breite(1);
    if (b) {
        // Stopping at the spacer's corner leaves the strip above it to the lines up to 50.
        const double streifen = biszumdistanzstück ? 50 : 1e9;
        s.schraffur(
            38, 94, 4, true,
            {{24, 40, 9, 24}, {24, 40, 36, 54}, {40, 42, 9, 13, streifen}, {40, 42, 47, 54}});
        s.schraffur(-6, 50, 4, false,
                    {{48, 64, 9, 24}, {48, 64, 36, 54}, {46, 48, 9, 13}, {46, 48, 47, 54}});
        s.schraffur(56, 70, 2, true, {{40, 48, 14, 24}});
        s.schraffur(78, 92, 2, true, {{40, 48, 36, 46}});
    } else {
        s.schraffur(38, 94, 4, true, {{24, 44, 9, 24}, {24, 44, 36, 54}});
        s.schraffur(-6, 50, 4, false, {{44, 64, 9, 24}, {44, 64, 36, 54}});
    }
    s.breite(2);
    s.senkrecht(64, 9, 54);
    if (!b) {
        s.senkrecht(44, 9, 24);
        s.senkrecht(44, 36, 54);
        return;
    }
    for (double x : {42.0, 46.0}) {
        s.senkrecht(x, 9, 14);
        s.senkrecht(x, 46, 54);
    }
    s.rechteck(40, 14, 48, 24);
    s.rechteck(40, 36, 48, 46);
    s.linie(40, 46, 40, 47);
    s.linie(40, 47, 42, 47);
    s.linie(48, 46, 48, 47);
    s.linie(48, 47, 46, 47);
    s.linie(40, 14, 40, 13);
    s.linie(40, 13, 42, 13);
    s.linie(48, 14, 48, 13);
    s.linie(48, 13, 46, 13);
}

// A or B screwed into the left plate.
void gewindeform(Skizze& s, bool b) {
    s.breite(2);
    s.senkrecht(24, 9, 54);
    s.rechteck(24, 25, 64, 35);
    const double bohrung = b ? 40 : 44;
    s.waagrecht(24, bohrung, 64);
    s.waagrecht(36, bohrung, 64);
    s.rechteck(24, 26, 30, 33.5);
    s.linie(30, 26, 31, 25);
    s.linie(30, 33.5, 31, 34.5);
    s.breite(1);
    s.rechteck(24, 26, 54, 33.5);
    s.linie(54, 26, 55, 25);
    s.linie(54, 33.5, 55, 34.5);
    // The bolt axis runs through the gap: M stands left of the line, above the axis.
    s.höhenmaßtextbei(20, 25, 35, 19, 24, "M", -s.textbreite("M") / 2 - 0.6,
                      -s.texthöhe("M") / 2 - 0.2);
    if (!b) {
        s.maß(44, 66, 66, 66, "Lk", 0);
        s.senkrecht(44, 67, 59);
        s.maß(44, 6, 55, 6, "L2", 0);
        s.senkrecht(44, 5, 15);
        s.senkrecht(55, 5, 35);
        return;
    }
    s.maß(40, 66, 66, 66, "Lk", 0);
    s.senkrecht(40, 67, 47);
    // TI's extension line at the head plate (46) crosses L2: its text stands right of it.
    s.maßmittextbei(40, 55, 57, (46 + 55) / 2.0, "L2");
    s.senkrecht(55, 25, 58);
    s.kurzmaß(40, 5, 48, 5, "ts", 2);
}

// C: plate, tube welded into a U-shaped member, with its dimensions.
void rohrform(Skizze& s) {
    s.breite(2);
    s.senkrecht(40, 9, 24);
    s.senkrecht(40, 36, 51);
    for (double y : {17.0, 22.0, 38.0, 43.0}) s.waagrecht(y, 40, 79);
    s.senkrecht(79, 17, 43);
    for (double x : {43.0, 48.0, 70.0, 75.0}) {
        s.senkrecht(x, 17, 14);
        s.senkrecht(x, 43, 51);
    }
    for (double r : {7.0, 2.0}) {
        s.bogen(50, 14, r, 0.5 * pi, pi);
        s.bogen(68, 14, r, 0, 0.5 * pi);
    }
    s.waagrecht(7, 50, 68);
    s.waagrecht(12, 50, 68);
    s.breite(3);
    for (const auto& [x1, y1, x2, y2] : {std::array{41.0, 17.0, 43.0, 15.0},
                                         {42.0, 17.0, 43.0, 16.0},
                                         {41.0, 43.0, 43.0, 45.0},
                                         {42.0, 43.0, 43.0, 44.0},
                                         {77.0, 17.0, 75.0, 15.0},
                                         {76.0, 17.0, 75.0, 16.0},
                                         {77.0, 43.0, 75.0, 45.0},
                                         {76.0, 43.0, 75.0, 44.0}}) {
        s.linie(x1, y1, x2, y2);
    }
    s.breite(1);
    s.schraffur(35, 63, 4, true, {{24, 40, 9, 24}});
    s.schraffur(62, 90, 4, true, {{24, 40, 36, 51}});
    for (double oben : {17.0, 38.0}) {
        const double unten = oben + 5;
        for (int k = 0; k <= 11; ++k) s.linie(40 + 3 * k, oben, 45 + 3 * k, unten);
        s.linie(40, oben + 3, 42, unten);
        s.linie(77, oben, 79, oben + 2);
    }
    s.senkrecht(40, 51, 61);
    s.senkrecht(79, 42, 61);
    s.senkrecht(81.7, 42, 67);
    s.höhenmaß(100, 17, 43, 75, 101, "dS");
    s.höhenmaß(94, 21.5, 38.5, 82, 95, "dw");
    s.maß(60, 22, 60, 38, "dh", 1);
    s.maß(24, 59, 40, 59, "Tc", 0);
    s.maß(21.5, 65, 81.7, 65, "Lk", 0);
    s.maß(40, 59, 79, 59, "LS", 0);
    s.kurzmaß(79.2, 53, 81.7, 53, "tw", 1);
}

}  // namespace

void zeichneanschluss1(int16_t variante, int16_t gewinde) {
    zeichneanschluss1(variante, gewinde, Anschlussskizzenform{});
}

void zeichneanschluss1(int16_t variante, int16_t gewinde, const Anschlussskizzenform& form) {
    const bool c = variante == varianteC;
    const bool b = variante == varianteB;
    // The welded variant, and any unknown one, shows only the bolt: nut side, shank and head,
    // or the head alone.
    const bool platten2 = b || variante == varianteA;
    // The nut form: nut-side dimensions, shank and hole.
    const bool mutterform = gewinde == 0 || (c && !form.gewindenachcode);
    const bool mutterzeichnen = form.gewindenachcode ? gewinde != 1 : mutterform;
    const bool gewindezeichnen = form.gewindenachcode ? gewinde == 1 : !mutterform;
    const double o = c ? 15 : 0;
    Skizze s;
    s.schrift(10);
    s.breite(1);
    s.mittelliniewaagrecht(6, 30, 80);
    if (mutterform) mutterbemaßung(s);
    if (platten2) plattenbemaßung(s, b, mutterform);
    s.breite(2);
    if (mutterzeichnen) mutter(s);
    kopf(s, o);
    if (mutterform) {
        s.rechteck(24, 25, 64 + o, 35);
        if (c) {
            s.waagrecht(24, 24, 40);
            s.waagrecht(36, 24, 40);
        } else if (platten2) {
            s.rechteck(24, 24, 64, 36);
        }
    }
    if (platten2) platten(s, b, form.schraffurbiszumdistanzstück);
    if (gewindezeichnen && platten2) gewindeform(s, b);
    if (c) rohrform(s);
}

}  // namespace torvel::database

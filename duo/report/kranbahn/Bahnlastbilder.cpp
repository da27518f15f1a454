/*
 * Draws two schematic plan pictures of a crane on its runway, one with the wheel loads and one
 * with the horizontal forces. Each shows the crane twice side by side, the trolley near rail 1 on
 * the left and near rail 2 on the right. The coordinates are fixed: crane type, guide, travel
 * direction and end-bar flag choose what is drawn, while wheelbase and guide distance are merely
 * compared with each other. The helpers share one output whose pen width and font stay set until
 * changed, so the order of calls matters.
 */
#include "duo/report/kranbahn/Bahnlastbilder.h"

#include <string>

#include "common/Druckausgabe.h"
#include "common/Zeichenelemente.h"
#include "platform/Drawing.h"
#include "project/report/Bahnlastpfeile.h"

namespace torvel::duo::kranbahn {

using core::Krantyp;

using common::ausgabe;
using common::druckexy;
using common::zeichnemaßlinie;
using common::zeichnepfeil;
using common::zeichneschrittlinie;

namespace {

constexpr float zweipi = 6.283184f, halbpi = 1.570796f;

void stärke(int16_t n) { ausgabe().setDrawWidth(common::strichstärke(n)); }
void größe(double punkte) { ausgabe().setFontSize(punkte); }
void linie(float x1, float y1, float x2, float y2) { ausgabe().Line(x1, y1, x2, y2); }
void kasten(float x1, float y1, float x2, float y2) { ausgabe().Box(x1, y1, x2, y2); }
void kreis(float x, float y) { ausgabe().Circle(x, y, 1); }

// Bold and italic are switched off as well, since the output may still carry them from earlier
// printing.
void schrift(double punkte) {
    auto& a = ausgabe();
    a.setFontName("Times New Roman");
    a.setFontSize(punkte);
    a.setFontBold(false);
    a.setFontItalic(false);
}

// A wheel row from y1 to y2: one box, or two narrow ones for the suspension crane.
void rad(core::Krantyp krantyp, float achse, float y1, float y2) {
    if (!core::hängekran(krantyp)) {
        kasten(achse - 1, y1, achse + 1, y2);
    } else {
        // Two boxes 1 wide leave a gap of 1 on the rail's centre line, which the single box above
        // covers.
        kasten(achse - 1.5f, y1, achse - 0.5f, y2);
        kasten(achse + 0.5f, y1, achse + 1.5f, y2);
    }
}

// Dash-dot bogie centre line, the two bogie lines and the middle wheels of an
// eight-wheel end carriage.
void drehgestell(float achse) {
    // The parts lie symmetrically about y 19, the middle of the carriage box from 4 to 34: the
    // wheels at 13 to 16 mirror those at 22 to 25. The pen is left at 1.
    stärke(2);
    linie(achse - 2, 17.5f, achse + 2, 17.5f);
    linie(achse - 2, 20.5f, achse + 2, 20.5f);
    stärke(1);
    zeichneschrittlinie(achse - 4, 19, 8, 2, 0, 1, 0);
    kasten(achse - 1, 13, achse + 1, 16);
    kasten(achse - 1, 22, achse + 1, 25);
}

// The angles run from a quarter turn to a full turn, in radians, so the circle stays open and
// reads as a hook.
void haken(float x, float y) { ausgabe().Arc(x, y, 0.8, halbpi, zweipi); }

// A shaft from x1 to x2 at y with its head at xs pointing by code.
void pfeil(float x1, float x2, float y, float xs, int16_t code) {
    // xs has to be the end the head belongs to: code 1 goes with the larger x, code 2 with the
    // smaller. The travel arrows use 3 towards small y and 4 towards large y.
    linie(x1, y, x2, y);
    zeichnepfeil(xs, y, code);
}

// ---- wheel-load picture ----

void radlastendwagen(core::Krantyp krantyp, float achse, bool rollen) {
    // The wheel centres lie at y 6.5 and 31, the rollers at 3 and 35. The dimensions R and F in
    // zeichneradlastbild repeat these values, so a shift here has to be made there too.
    stärke(1);
    linie(achse, 0, achse, 38);
    stärke(2);
    if (rollen)
        for (float y : {3.0f, 35.0f}) {
            kreis(achse - 2, y);
            kreis(achse + 2, y);
        }
    kasten(achse - 2, 4, achse + 2, 34);
    stärke(1);
    rad(krantyp, achse, 5, 8);
    rad(krantyp, achse, 29.5f, 32.5f);
}

// The columns are rails 1 and 2 of the left crane, then of the right one. On the left the trolley
// stands near rail 1, which therefore has max and rail 2 min; on the right it is the other way
// round.
void radlastnamen4() {
    struct Name {
        float y;
        const char* text[4];
    };
    static constexpr Name namen[] = {
        {0, {"Qc1.2max", "Qc2.2min", "Qc1.2,min", "Qc2.2,max"}},
        {4, {"Qh1.2max", "Qh2.2min", "Qh1.2,min", "Qh2.2,max"}},
        {29, {"Qc1.1max", "Qc2.1min", "Qc1.1,min", "Qc2.1,max"}},
        {33, {"Qh1.1max", "Qh2.1min", "Qh1.1,min", "Qh2.1,max"}},
    };
    static constexpr float x[] = {0, 55, 96, 150};
    größe(12);
    for (const Name& n : namen)
        for (int i = 0; i < 4; ++i) druckexy(x[i], n.y, n.text[i]);
}

// The rows run from wheel 4 at the small y to wheel 1 at the large one. One name covers Qc and Qh
// together, so that a single line per wheel is enough.
void radlastnamen8() {
    struct Name {
        float y;
        const char* text[4];
    };
    static constexpr Name namen[] = {
        {4, {"Qc,h,1.4max", "Qc,h,2.4min", "Qc,h,1.4min", "Qc,h,2.4max"}},
        {13, {"Qc,h,1.3max", "Qc,h,2.3min", "Qc,h,1.3min", "Qc,h,2.3max"}},
        {21, {"Qc,h,1.2max", "Qc,h,2.2min", "Qc,h,1.2min", "Qc,h,2.2max"}},
        {29, {"Qc,h,1.1max", "Qc,h,2.1,min", "Qc,h,1.1min", "Qc,h,2.1,max"}},
    };
    static constexpr float x[] = {2, 55, 95, 149};
    größe(10);
    for (const Name& n : namen)
        for (int i = 0; i < 4; ++i) druckexy(x[i], n.y, n.text[i]);
}

// ---- horizontal-force picture ----

struct Horizontal {
    core::Krantyp krantyp;
    // g is the guide as it takes effect, not always the führung passed in:
    // zeichnehorizontalkraftbild may set it to 0. The helpers have to go by g.
    int16_t fahrtrichtung, hlfall, g;
    bool rollen1, rollen2, endstab;
};

void horizontalendwagen(const Horizontal& h, float achse, bool rollen) {
    stärke(1);
    linie(achse, 0, achse, 38);
    if (rollen)
        for (float y : {2.5f, 35.5f}) {
            // The rollers sit at y 2.5 and 35.5, the rows in which führungskraft puts the guide
            // force when g is not 0.
            kreis(achse - 2, y);
            kreis(achse + 2, y);
            linie(achse - 4, y, achse + 4, y);
        }
    stärke(2);
    kasten(achse - 2, 4, achse + 2, 34);
    stärke(3);
    // These stubs reach from -2 to 40, past the rail line's 0 to 38, so the picture needs room on
    // both sides of its origin.
    linie(achse, 2, achse, -2);
    linie(achse, 36, achse, 40);
    stärke(1);
    rad(h.krantyp, achse, 5, 8);
    rad(h.krantyp, achse, 29.5f, 32.5f);
}

void horizontalträger(const Horizontal& h) {
    stärke(2);
    kasten(20, 9, 70, 13);
    kasten(20, 25, 70, 29);
    kasten(104, 9, 154, 13);
    kasten(104, 25, 154, 29);
    // What follows are the overhangs beyond the rails. They join the carriage boxes without a gap:
    // the carriage at 18 covers 16 to 20, and its overhang runs from 6 to 16.
    if (!core::hängekran(h.krantyp)) return;
    for (float x : {6.0f, 74.0f, 90.0f, 158.0f}) {
        kasten(x, 9, x + 10, 13);
        kasten(x, 25, x + 10, 29);
    }
    if (h.endstab)
        for (float x : {5.0f, 84.0f, 89.0f, 168.0f}) kasten(x, 9, x + 1, 29);
}

void katzen(const Horizontal& h) {
    stärke(3);
    größe(12);
    // On a standing crane the trolley is between the rails, on a suspension crane in the outer
    // overhang: 7 to 14 lies within 6 to 16.
    if (!core::hängekran(h.krantyp)) {
        kasten(21, 12, 33, 25.5f);
        druckexy(24, 16, "A1");
        kasten(140.5f, 12, 152.5f, 25.5f);
        druckexy(143, 16, "A2");
    } else {
        kasten(7, 13, 14, 24.5f);
        druckexy(8, 16, "A1");
        kasten(160, 13, 167, 24.5f);
        druckexy(161, 16, "A2");
    }
}

void fahrpfeil(const Horizontal& h) {
    größe(8);
    stärke(2);
    for (float x : {45.0f, 129.0f}) {
        // 1 means travel towards small y and is labelled +X; any other value is drawn as -X.
        if (h.fahrtrichtung == 1) {
            linie(x, 10, x, 1);
            zeichnepfeil(x, 1, 3);
        } else {
            linie(x, 28, x, 37);
            zeichnepfeil(x, 37, 4);
        }
    }
    const char* text = h.fahrtrichtung == 1 ? "+X" : "-X";
    const float y = h.fahrtrichtung == 1 ? 0 : 34;
    druckexy(40, y, text);
    druckexy(131, y, text);
}

// The couple of the drive moment at the outer wheels of every end carriage.
void querkräfte(const Horizontal& h) {
    // The shared call gets direction and load case; the labels below are the same for each of
    // them. No font size is set here, so they take the one in force.
    project::querkraftpfeile(h.fahrtrichtung, h.hlfall);
    for (float y : {1.5f, 32.5f}) {
        druckexy(8, y, "HT1");
        druckexy(92, y, "HT1");
        druckexy(77, y, "HT2");
        druckexy(161, y, "HT2");
    }
}

void schräglaufpfeile() {
    stärke(3);
    // Both rails of one crane are pushed the same way, towards larger x on the left and smaller x
    // on the right. führungskraft draws its arrows against these.
    for (float y : {6.3f, 31.0f}) {
        pfeil(21, 25, y, 25, 1);
        pfeil(64, 68, y, 68, 1);
        pfeil(106, 110, y, 106, 2);
        pfeil(147, 151, y, 147, 2);
    }
}

// The wheel-1 and top-wheel labels of one rail, standard or guided placement. Guided, the
// guide force's label takes the standard place; rail 1's labels then stand right of it, just
// clear of the rail's centre line.
void schräglaufnamen(const Horizontal& h, int schiene, bool geführt, float x, bool oben) {
    const std::string s = "HS" + std::to_string(schiene) + ".";
    // Example: rail 1 guided with x 26 puts its labels at x 33, with y 31.4 and 3.0. Rail 2 guided
    // keeps its x and takes 29.5 and 4.5; the standard rows are 32.5 and 1.5.
    const bool daneben = geführt && schiene == 1;
    if (daneben) x += 7;
    const float unten = daneben ? 31.4f : geführt ? 29.5f : 32.5f;
    const float über = daneben ? 3.0f : geführt ? 4.5f : 1.5f;
    // Wheel 1 is labelled in each case. On the eight-wheel crane the top wheel is number 4 and is
    // labelled whatever oben says; otherwise it is number 2 and depends on oben.
    druckexy(x, unten, s + "1");
    if (h.krantyp == Krantyp::zweiträgerAchtrad)
        druckexy(x, über, s + "4");
    else if (oben)
        druckexy(x, über, s + "2");
}

void schräglaufbeschriftung(const Horizontal& h) {
    größe(8);
    const int16_t g = h.g;
    const bool hänge = core::hängekran(h.krantyp);
    // Four wheels, and four wheels standing on the runway.
    const bool vierrad = h.krantyp == Krantyp::zweiträger || core::mitHängekatze(h.krantyp);
    const bool vierradstehend = core::vierradstehend(h.krantyp);
    if (g != 1)
        schräglaufnamen(h, 1, false, 21, vierrad);
    else
        schräglaufnamen(h, 1, true, 26, vierrad);
    if (g != 2)
        schräglaufnamen(h, 2, false, 61, vierradstehend || (hänge && g == 0));
    else
        schräglaufnamen(h, 2, true, 56, vierradstehend);
    if (g != 1)
        schräglaufnamen(h, 1, false, 106, vierrad);
    else
        schräglaufnamen(h, 1, true, 111, vierradstehend);
    // On the right-hand crane, rail 2 of a suspension crane counts as guided for g 1 as well as g
    // 2, matching the rollers drawn there; a standing crane needs g 2.
    if ((g != 2 && !hänge) || (hänge && g == 0))
        schräglaufnamen(h, 2, false, 145, vierradstehend || hänge);
    else if (g == 2 || (hänge && g == 1))
        schräglaufnamen(h, 2, true, 139, vierrad);
}

// The guide force, opposite to the skewing forces of its picture.
void führungskraft(const Horizontal& h) {
    stärke(3);
    größe(8);
    // The force acts at the leading end: travel +X goes towards small y, so the small y values
    // belong to it.
    const bool vorn = h.fahrtrichtung == 1;
    // Without separate rollers the force acts in a wheel row, at y 6.3 or 31, and needs no choice
    // of rail.
    if (h.g == 0) {
        // The label in the wheel labels' row, off the rail's centre line.
        const float y = vorn ? 6.3f : 31, ys = vorn ? 1.5f : 32.5f;
        pfeil(27, 31, y, 27, 2);
        druckexy(33, ys, "S");
        pfeil(141, 145, y, 145, 1);
        druckexy(138, ys, "S");
        return;
    }
    const float y = vorn ? 2.5f : 35.5f, ys = vorn ? 1 : 34;
    if (h.g == 1) {
        pfeil(23, 27, y, 23, 2);
        druckexy(28.5f, ys, "S");
        if (!core::hängekran(h.krantyp)) {
            pfeil(106, 110, y, 110, 1);
            druckexy(111.5f, ys, "S");
        }
    }
    // A suspension crane with g 1 passes through both blocks and gets one arrow on rail 1 at the
    // left and one on rail 2 at the right. A standing crane has both arrows on the same rail, at x
    // 23 and 110 for g 1 or at 63 and 151 for g 2.
    if (h.g == 2 || core::hängekran(h.krantyp)) {
        pfeil(147, 151, y, 151, 1);
        druckexy(144, ys, "S");
        if (!core::hängekran(h.krantyp)) {
            pfeil(63, 67, y, 63, 2);
            druckexy(61, ys, "S");
        }
    }
}

void mittelräder() {
    for (float a : {18.0f, 72.0f, 102.0f, 156.0f}) drehgestell(a);
    stärke(3);
    // 14.5 and 23.5 are the centres of the wheels that drehgestell draws at 13 to 16 and 22 to 25.
    for (float y : {14.5f, 23.5f}) {
        pfeil(11, 15, y, 15, 1);
        pfeil(75, 79, y, 79, 1);
        pfeil(95, 99, y, 95, 2);
        pfeil(159, 163, y, 159, 2);
    }
    größe(8);
    for (float x : {7.0f, 76.0f, 91.0f, 160.0f}) {
        // The comparison with == is exact here, because these whole numbers are represented in
        // float without rounding.
        const std::string s = (x == 76 || x == 160) ? "HS2." : "HS1.";
        druckexy(x, 15.5f, s + "3");
        druckexy(x, 19.5f, s + "2");
    }
}

}  // namespace

void zeichneradlastbild(core::Krantyp krantyp, int16_t führung, float radstand, float führungsmass,
                        int16_t endstabflag) {
    // With equal distances on a suspension crane the guide coincides with the wheels, so it gets
    // no dimension F. Example with führung 1: 2500 and 2500 give neither F nor rollers, 2500 and
    // 2800 give F and rollers on both rails.
    const bool gleich = core::hängekran(krantyp) && führungsmass == radstand;
    const bool maßF = führung != 0 && !gleich;
    const bool rollen1 = führung == 1 && !gleich;
    const bool rollen2 =
        führung == 2 || (führung == 1 && core::hängekran(krantyp) && führungsmass != radstand);

    schrift(12);
    stärke(1);
    zeichnemaßlinie(22, 11, 76, 11, "L", 0);
    zeichnemaßlinie(82.5f, 6.5f, 82.5f, 31, "R", 4);
    linie(74, 6.5f, 83.5f, 6.5f);
    linie(74, 31, 83.5f, 31);
    if (maßF) {
        zeichnemaßlinie(85.5f, 3, 85.5f, 35, " F", 4);
        // The extension lines lead to the rail that carries the rollers: to 91 beside rail 1 of
        // the right crane, or to 77 beside rail 2 of the left one.
        if (führung == 1) {
            linie(91, 3, 84, 3);
            linie(91, 35, 84, 35);
        } else if (führung == 2) {
            linie(77, 3, 85.5f, 3);
            linie(77, 35, 85.5f, 35);
        }
    }
    // The eight-wheel names are wider spread and follow at the end, together with the bogies.
    if (krantyp != Krantyp::zweiträgerAchtrad) radlastnamen4();

    radlastendwagen(krantyp, 22, rollen1);
    radlastendwagen(krantyp, 76, rollen2);
    stärke(2);
    kasten(24, 9, 74, 13);
    kasten(24, 25, 74, 29);
    kasten(94, 9, 144, 13);
    kasten(94, 25, 144, 29);
    if (core::hängekran(krantyp)) {
        kasten(10, 9, 20, 13);
        kasten(10, 25, 20, 29);
        kasten(148, 9, 158, 13);
        kasten(148, 25, 158, 29);
        if (endstabflag == 1) {
            kasten(9, 9, 10, 29);
            kasten(158, 9, 159, 29);
        }
        // The inner overhangs are broken off after 2. Between the carriages there is room from 78
        // to 90, 12 in all, and two overhangs of 10 would not fit.
        for (float y : {9.0f, 13.0f, 25.0f, 29.0f}) {
            linie(78, y, 80, y);
            linie(90, y, 88, y);
        }
        stärke(1);
        zeichneschrittlinie(80, 8, 24, 0, 1, 0, 0.5f);
        zeichneschrittlinie(88, 8, 24, 0, 1, 0, 0.5f);
    }
    radlastendwagen(krantyp, 146, rollen2);
    radlastendwagen(krantyp, 92, rollen1);

    stärke(3);
    if (!core::hängekran(krantyp)) {
        kasten(25, 12.5f, 37, 25.5f);
        kasten(130.5f, 12.5f, 142.5f, 25.5f);
        größe(12);
        druckexy(29, 17, "A1");
        druckexy(134, 17, "A2");
        stärke(2);
        linie(33, 25, 33, 32);
        linie(135, 25, 135, 32);
        haken(33, 32);
        haken(135, 32);
        stärke(1);
        größe(10);
        linie(33, 32, 33, 37);
        linie(135, 32, 135, 37);
        // H1 and H2 run from the rail line at 22 or 146 to the hook at 33 or 135; moving a hook
        // means moving its dimension too.
        zeichnemaßlinie(22, 36, 33, 36, " H1", 0);
        zeichnemaßlinie(135, 36, 146, 36, " H2", 0);
    } else {
        kasten(11, 12.5f, 18.5f, 25.5f);
        kasten(149.5f, 12.5f, 157, 25.5f);
        größe(12);
        druckexy(4, 17, "A1");
        druckexy(160, 17, "A2");
        stärke(2);
        linie(13, 16, 13, 22);
        linie(155, 16, 155, 22);
        haken(13, 22);
        haken(155, 22);
        stärke(1);
        // The hook hangs outside the rail here, 9 away from it. The dimension gets an empty text,
        // and its name is printed separately above.
        zeichnemaßlinie(13, 19.5f, 22, 19.5f, "", 0);
        zeichnemaßlinie(146, 19.5f, 155, 19.5f, "", 0);
        größe(10);
        druckexy(13.5f, 15, "H1");
        druckexy(150.5f, 15, "H2");
    }

    if (krantyp == Krantyp::zweiträgerAchtrad) {
        for (float a : {22.0f, 76.0f, 92.0f, 146.0f}) drehgestell(a);
        radlastnamen8();
        // R1 spans the two wheels of one bogie, from centre to centre: 6.5 to 14.5 and 23.5 to 31.
        zeichnemaßlinie(87, 6.5f, 87, 14.5f, "  R1", 4);
        zeichnemaßlinie(87, 23.5f, 87, 31, "  R1", 4);
        for (float y : {6.5f, 14.5f, 23.5f, 31.0f}) linie(86, y, 93, y);
    }
    // Leaves size 12 and pen 1 behind, whereas the horizontal-force picture ends with size 8 and
    // pen 3.
    schrift(12);
    stärke(1);
}

void zeichnehorizontalkraftbild(core::Krantyp krantyp, int16_t fahrtrichtung, int16_t hlfall,
                                int16_t führung, float radstand, float führungsmass,
                                int16_t endstabflag) {
    Horizontal h{krantyp, fahrtrichtung, hlfall, führung, false, false, false};
    // Has to come before the roller flags, which are taken from g. With g at 0 both stay false,
    // the names take their standard places and the guide force moves into the wheel row.
    if (core::hängekran(krantyp) && führungsmass == radstand) h.g = 0;
    h.rollen1 = h.g == 1 && führungsmass != radstand;
    h.rollen2 = h.g == 2 || (h.g == 1 && core::hängekran(krantyp) && führungsmass != radstand);
    h.endstab = core::hängekran(krantyp) && endstabflag == 1;

    schrift(8);
    stärke(1);
    horizontalendwagen(h, 18, h.rollen1);
    stärke(1);
    zeichneschrittlinie(6, 31, 159, 2, 0, 1, 0);
    zeichneschrittlinie(6, 6.5f, 159, 2, 0, 1, 0);
    horizontalendwagen(h, 72, h.rollen2);
    horizontalträger(h);
    horizontalendwagen(h, 156, h.rollen2);
    horizontalendwagen(h, 102, h.rollen1);
    katzen(h);
    fahrpfeil(h);
    project::längskraftpfeile(h.fahrtrichtung, h.hlfall);
    querkräfte(h);
    schräglaufpfeile();
    schräglaufbeschriftung(h);
    führungskraft(h);
    if (krantyp == Krantyp::zweiträgerAchtrad) mittelräder();
    ausgabe().setFontName("Times New Roman");
    größe(8);
    stärke(3);
}

}  // namespace torvel::duo::kranbahn

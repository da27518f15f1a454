#pragma once
// Scaled drawings of the double-girder box and two-cell sections from plain values. The report
// and the optimisation page fill the structs themselves; the cross-section page fills them from
// its boxes (Kastenbild.h).
#include <array>
#include <filesystem>
#include <string>

namespace torvel::sectioncalc {

// Stiffener slots 1 to 5; index 0 is not used.
using Steifenwerte = std::array<float, 6>;

// A welded box girder (codes 1 to 6, 11 to 29, 31 to 99, 111 to 119).
struct Kastenquerschnitt {
    float qtyp = 0;
    int brindex = 1;  // 1: the rail web is the right-hand web, 2: the left-hand one
    float brog = 0, brug = 0, dog = 0, dug = 0;
    float dst1 = 0, dst2 = 0;  // rail web and other web; dst2 0 means dst1
    float hst0 = 0;            // web height along the web
    float abst = 0;            // clear web spacing at the bottom flange
    float bsch = 0, hosch = 0, bschfuss = 0;
    float alfasteg0 = 0;  // web angle in degrees
    float ys = 0, zs = 0, apsi = 0;
    // Stiffener code (0 none, k = St<k>), height in % of the web, legs and thickness per slot.
    Steifenwerte stindex{}, sth{}, stl1{}, stl2{}, stdi{};
    std::string ASchieneT = "A-Sch";
    // Rolled top chord of codes 111 to 119: profile height, flange width, web and flange
    // thickness, and its two designation texts.
    float H = 0, B = 0, S = 0, T = 0;
    std::string Htext1, Htext2;
};

// The report's and the optimisation page's drawing, centred on x = 135 mm. cy0: in the paper y
// of the rail top, out the top edge of the top flange; cy1: out the y 5 mm below the drawing.
// brog comes back as the full top chord for codes 111 to 119 and dst2 as the thickness drawn. A
// failure shows "Printererror" and ends the drawing.
void zeichnequerschnitt0(Kastenquerschnitt& q, float& cy0, float& cy1);

// The cross-section page's drawing of a computed box: mirrored by fall (2: rail web on the
// left), ystart moved below the rail for codes above 10, yende 5 mm below the drawing.
void zeichnekastenpunkte(const Kastenquerschnitt& q, float& ystart, float& yende, int fall);

// The single-girder result sheet's form of it: variant 1 puts the first web (TS1, St1, St3,
// P1 to P4) on the right, 2 on the left with the rail over it; no rail is drawn over the axis,
// and Htext1 is the half profile's series as typed.
void zeichnekastenpunkteeinträger(const Kastenquerschnitt& q, float& ystart, float& yende,
                                  int variante);

// A two-cell box girder (codes 311 to 319).
struct Zweizellerquerschnitt {
    float qtyp = 0;
    int fall1 = 1;  // girder 1, or 2 for the mirror image
    float brog = 0, brug = 0, dog = 0, dug = 0, dst1 = 0, dst2 = 0, hst = 0, abst = 0;
    float bsch = 0, hosch = 0, bschfuss = 0;
    float ys = 0, zs = 0, apsi = 0;
    Steifenwerte st0{}, sth{}, stl1{}, stl2{}, stdi{};
    std::string ASchieneT = "A-Sch";
    float brog3 = 0, dog3 = 0, hst3 = 0, dst3 = 0, abst3 = 0;
    // Where a named rail is looked up; its head width, height and foot width replace bsch,
    // hosch and bschfuss.
    std::filesystem::path pathtext;
};

// Where the section calculator's two-cell drawing differs from the double-girder program's.
struct Zweizellervariante {
    bool obergurtImMaß = false;       // the top flange competes for the width measure
    float zellenhöhe = 3;             // the second cell's height dimension beyond the far edge
    float zellenplattendicke = 0.3f;  // the second cell's plate thickness, as a share of abst3
};

// The report's two-cell drawing, centred on x = 133 mm, from the top edge cy0; cy1 out 10 mm
// below the drawing. A section of no size or a failing output throws, for the caller to report.
void zeichnequerschnitt01(Zweizellerquerschnitt& q, float cy0, float& cy1,
                          const Zweizellervariante& v = {});

}  // namespace torvel::sectioncalc

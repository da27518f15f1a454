#pragma once
// The tables that the runway-action chapters (EN 1991-3) of both project programs print
// alike on the current output object: class box, dynamic factors, vertical wheel loads of
// four wheels, HL, HB, HT, the skewing tables of four wheels and the closing table of the
// self-weight wheel loads. Positions in mm from the chapter's origin (x = 0 at the table's
// left border), each table 175 mm wide; values come computed from the chapter.
#include <array>
#include <cstdint>
#include <string>

namespace torvel::project {

// A runway chapter's first line: at the top of the page, Times New Roman 20, x = 0 20 mm
// from the left edge, an empty line and the title.
void bahnkapitelkopf(int titel);

// Wheel loads and forces: "###,###,###0.#0" of the single's text; skewing forces "###0.#0".
std::string lastzahl(float wert);
std::string schräglaufzahl(float wert);

// The text ending at x on line y; the current line is not ended.
void rechtsbündigbei(float x, float y, const std::string& text);

// Box of the classes S and C with its top at y.
void klassenkasten(float y, const std::string& sklasse, const std::string& cklasse);

// Table of phi1 to phi7 with its top at t and the footnote below it; ends in size 16.
void faktorentabelle(float t, float fi2, float fi3, float fi5, float fi7);

// Qc and Qh of the four wheels (1.1, 1.2, 2.1, 2.2) at the trolley positions A1 and A2.
struct Radlasten4 {
    std::array<float, 4> qcA1{}, qhA1{}, qcA2{}, qhA2{};
};
// The four-wheel table with its top at t: eight rows, or nine with an undivided last row
// for a suspension crane (neunte). Returns nothing of the current line.
void radlasttabelle4(float t, const Radlasten4& q, bool neunte);

// HL with its top at y; the current line ends on the value's line.
void hltabelle(float y, float hl);
// HB1max, HB1min, HB2max, HB2min, 4 mm below the current line.
void hbtabelle(float hbmax, float hbmin);
// HT1 and HT2 for the trolleys at A1 and at A2, rows captioned by the texts textA1, textA2.
void httabelle(const std::array<float, 2>& a1, const std::array<float, 2>& a2, int textA1,
               int textA2);

// One skewing table of four wheels 4 mm below the current line: the heading with the
// direction (" +X ; ") and the caption text, then S and HS1.1, HS1.2, HS2.1, HS2.2 as given.
struct Schräglaufzeile {
    float S = 0;
    std::array<float, 4> HS{};
};
void schräglauftabelle4(const std::string& richtung, int fallText, const Schräglaufzeile& z);

// Qc of the four wheels at A1 and at A2 without the hook's dead-load share, 3 mm below the
// current line; höhe 32 or 40 (an empty fifth row).
void qctabelle4(const std::array<float, 4>& a1, const std::array<float, 4>& a2, float höhe);

// phi2, the largest, and phi3, the smallest of the trolleys' factors (slot 0 always, slot 1
// from two trolleys on, slot 2 with three).
struct Katzfaktoren {
    float fi2 = 0, fi3 = 0;
};
Katzfaktoren katzfaktoren(const std::array<float, 3>& fi2, const std::array<float, 3>& fi3,
                          int16_t anzahlkatzen);

// Text 13 6 mm below the current line, then size 14; returns the line 8 mm lower, where the
// wheel-load plan goes.
float lastbildzeile();

// Heading of a pass of the runway-action chapter: the title, in pass 1 the design-value lines
// (the one of the hook's dead load when hakenlast) and text 13; an empty line. Returns the
// current line; ends in size 12.
float bahnaktionskopf(int16_t fall1, bool hakenlast);

// The two dimension lines from x: L, R, R1 (when mitR1), F (when mitF), then H1 and H2;
// numbers as the system's plain number text.
void längenzeilen(float x, float L, float R, bool mitR1, float R1, bool mitF, float F, float H1,
                  float H2);

// Heading of the horizontal forces (pass 0 after a page-break test, pass 1 5 mm lower) with the
// governing longitudinal force (kraftfall 1 drive, 2 brake); returns the top of the plans.
float horizontalkopf(int16_t fall1, int16_t kraftfall);

// Draws a plan with its y 0 on line y; ScaleTop comes back as it was.
template <class Zeichne>
void planbei(float y, Zeichne zeichne);

// Thick box and thin line weights.
void dick();
void dünn();

double ausgabescaletop();
void ausgabescaletopsetzen(double wert);

template <class Zeichne>
void planbei(float y, Zeichne zeichne) {
    const double oben = ausgabescaletop();
    ausgabescaletopsetzen(oben - y);
    zeichne();
    ausgabescaletopsetzen(oben);
}

}  // namespace torvel::project

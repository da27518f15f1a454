#pragma once
// Proof lines of an end-carriage section for one load combination, as both project programs
// print them: von Mises stresses at the proof points, the longitudinal welds (ratio rows, or
// shear rows of the 2025 edition) and the plate-buckling panels.
// Stresses in N/mm² (compression negative), lengths in mm; sigma and tau by point number.
#include <array>
#include <cstdint>
#include <span>

#include "project/report/Beulnachweis.h"
#include "project/report/Spannungsnachweise.h"

namespace torvel::project {

struct Kopfträgerlinienwerte {
    std::span<const float> sigma, tau;
    int16_t punktanzahl = 4;  // 4 box, 6 rolled H-profile, npukt of a suspension crane
    int16_t hkttyp = 0;       // end-carriage type 0..3 of a suspension crane
    float fystegkt = 0, fystegaussenkt = 0, fyogurtkt = 0;
    float fyktnaht = 0;             // weld design strength, already divided by 1.1 (2025 edition)
    std::array<float, 2> ktnaht{};  // throats of weld 0 and weld 1
    std::array<int16_t, 2> ktnahttyp{};  // weld types
    float stegdickekt = 0, stegaussenkt = 0, ogurtdickekt = 0, ugurtdickekt = 0;
    float steghöhekt = 0;
    float schottbreitekt = 0;       // top-flange panel: diaphragm width (box) or KtrAS
    int16_t misesfehlertext = 497;  // print text naming a failed von Mises block
    // The buckling rules of the program; the single-girder program prints no line for a
    // panel without stress and prints the heading of beulausgabe2 itself.
    Beulvariante beulen = zweiträgerbeulen;
};

// Von Mises rows against fy / 1.045: box and H-profile end carriages (points 1 to 6), and
// the suspension-crane end carriage by hkttyp. "Nur  Max" prints the worst point of each
// limit group and every failing point.
void vergleichsspannungausgabe3(const Kopfträgerlinienwerte& w, Berichtsziel& ziel);
void kopfträgerspannungsausgabe(const Kopfträgerlinienwerte& w, Berichtsziel& ziel);

// Weld rows before the 2025 edition: |τw|, |σ| and their interaction against 0.6 fy/1.1,
// fy/1.1 and 1.0, box (points 1 to 4) and suspension crane of hkttyp 1 or 2.
void spannungsausgabe6(const Kopfträgerlinienwerte& w, Berichtsziel& ziel);
void kopfträgerverhältnisausgabe(const Kopfträgerlinienwerte& w, Berichtsziel& ziel);
// Weld rows of the 2025 edition: √3 |τw| against fyktnaht.
void schubausgabe1(const Kopfträgerlinienwerte& w, Berichtsziel& ziel);
void schubausgabe2(const Kopfträgerlinienwerte& w, Berichtsziel& ziel);

// Plate buckling of the compressed panels: box end carriage (both webs and the top flange
// between them; the caller prints the heading) and suspension crane of hkttyp 2 or 3.
void beulausgabe1(const Kopfträgerlinienwerte& w, Berichtsziel& ziel);
void beulausgabe2(const Kopfträgerlinienwerte& w, Berichtsziel& ziel);

// The weld values of one proof point, for the tests and the printers.
struct Kopfträgernahtwerte {
    bool geprüft = false;  // the point's weld has a throat
    bool gültig = false;   // throat, plates and strengths usable, values finite
    float a = 0;           // effective throat of the ratio rows
    float tauw = 0, tauR = 0, sigmaR = 0, U = 0;
    bool versagt = false;
};
Kopfträgernahtwerte kopfträgernahtverhältnis(const Kopfträgerlinienwerte& w, bool hängekran,
                                             int punkt);

}  // namespace torvel::project

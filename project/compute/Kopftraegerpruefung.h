#pragma once
// The von Mises, weld and plate-buckling proofs of an end-carriage section for one load
// combination, as both project programs prove them: per point or panel the values and the
// verdict, the rows a block prints and the block's verdict. Stresses in N/mm² (compression
// negative), lengths in mm; sigma and tau by point number. Plain C++.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "project/compute/Beulgrenzen.h"

namespace torvel::project {

struct Kopfträgerprüfwerte {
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
};

// One von Mises point against fy / 1.045.
struct Kopfträgermisespunkt {
    float sigma = 0, tau = 0, svm = 0, fRd = 0;
    bool gültig = false, versagt = false;
};
// The von Mises block: the points 1 to n (index 0 unused), which of them print ("Nur  Max":
// the worst point of each limit group and every failing point) and whether a printed one fails.
struct Kopfträgermisesbefund {
    std::vector<Kopfträgermisespunkt> punkte;
    std::vector<bool> gedruckt;
    bool versagt = false;
};
// Box and H-profile end carriages (points 1 to 6).
Kopfträgermisesbefund kastenmisesbefund(const Kopfträgerprüfwerte& w, bool nurMax);
// The suspension-crane end carriage by hkttyp.
Kopfträgermisesbefund hängekranmisesbefund(const Kopfträgerprüfwerte& w, bool nurMax);

// The weld values of one proof point before the 2025 edition: |τw|, |σ| and their
// interaction against 0.6 fy/1.1, fy/1.1 and 1.0.
struct Kopfträgernahtwerte {
    bool geprüft = false;  // the point's weld has a throat
    bool gültig = false;   // throat, plates and strengths usable, values finite
    float a = 0;           // effective throat of the ratio rows
    float tauw = 0, tauR = 0, sigmaR = 0, U = 0;
    bool versagt = false;
};
Kopfträgernahtwerte kopfträgernahtverhältnis(const Kopfträgerprüfwerte& w, bool hängekran,
                                             int punkt);

// One weld of the 2025 edition: √3 |τw| against fyktnaht.
struct Kopfträgerschubwert {
    bool gültig = false;
    float tauw = 0, v = 0;
    bool versagt = false;
};

// A weld block, box (points 1 to 4) or suspension crane of hkttyp 1 or 2: whether it prints
// (a box end carriage without welds prints nothing), the points printed in order ("Nur  Max":
// the largest values and every failing point) and whether a printed one fails.
struct Kopfträgerverhältnispunkt {
    int punkt = 0;
    float sigma = 0;
    Kopfträgernahtwerte n;
};
struct Kopfträgerverhältnisbefund {
    bool gedruckt = false;
    std::vector<Kopfträgerverhältnispunkt> punkte;
    bool versagt = false;
};
Kopfträgerverhältnisbefund kopfträgerverhältnisbefund(const Kopfträgerprüfwerte& w, bool hängekran,
                                                      bool nurMax);
struct Kopfträgerschubpunkt {
    int punkt = 0;
    Kopfträgerschubwert s;
};
struct Kopfträgerschubbefund {
    bool gedruckt = false;
    std::vector<Kopfträgerschubpunkt> punkte;
    bool versagt = false;
};
Kopfträgerschubbefund kopfträgerschubbefund(const Kopfträgerprüfwerte& w, bool hängekran,
                                            bool nurMax);

// One compressed panel: the compressed edge c with its stress sigma, the other edge o and the
// limit R. A panel without a limit or with values that are not finite fails unproved.
struct Kopfträgerbeulfeld {
    int c = 0, o = 0;
    float sigma = 0, R = 0;
    bool gültig = false, versagt = false;
    bool programmierfehler = false;  // the outstand's "Programmierfehler Beulen1"
};
// The panels in print order and whether one fails. A panel in tension at its edge has no row,
// nor has one without stress where the variant proves none.
struct Kopfträgerbeulbefund {
    std::vector<Kopfträgerbeulfeld> felder;
    bool versagt = false;
};
// Box end carriage: both webs (points 1-2 and 3-4) and the top flange between them (2-4).
Kopfträgerbeulbefund kastenbeulbefund(const Kopfträgerprüfwerte& w, const Beulvariante& v);
// Suspension crane of hkttyp 2 or 3: the web, the top flange (an outstand for hkttyp 3) and
// for hkttyp 2 the outer web.
Kopfträgerbeulbefund hängekranbeulbefund(const Kopfträgerprüfwerte& w, const Beulvariante& v);

}  // namespace torvel::project

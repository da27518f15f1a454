#pragma once
// The static crane-wheel proof of both project programs: its heading, the walk over the load
// combinations of groups A, B and C, and the check of a combination's wheel forces against
// the design contact forces of crane wheel and guide roller. What each program prints of its
// own (the wheel-load table, the wheel heads and columns, the legend) comes from the caller.
#include <functional>
#include <optional>
#include <string>

#include "project/compute/Radkombinationen.h"
#include "project/report/Berichtslauf.h"
#include "project/report/Faktorenlegende.h"

namespace torvel::project {

// The heading of the proof (text 440); the font size is 14 after it.
void kranradüberschrift();

// Which combinations the walk takes.
struct Kranradgang {
    bool hallenbetrieb = true;
    bool rollen = false;  // guide rollers to prove: group B also in a hall, and its B5
    bool mitC1 = true;    // some trolley has a φ2,C
};

// Whether combination nummer of group gruppe runs in pass 15 (+X) or 16 (-X): A1 and A3, B1
// and B3 outside a hall, C4, C5 and C7 in both; B5 (number 9, with guide rollers), C1 (with
// mitC1), C3 and C8 in pass 15 only.
bool kranradkombinationläuft(const Kranradgang& g, int gruppe, int nummer, int pass);

// The groups' headings and, for each combination that runs, bilde(gruppe, nummer, pass), the
// font at 14 with an empty line after the first of a group, drucke(gruppe, nummer, pass) and
// the page-break test at 240 (not after C8). B5 takes bilde(2, 9, 15) and b5() in place of
// drucke.
void kranradkombinationen(const Kranradgang& g,
                          const std::function<void(int gruppe, int nummer, int pass)>& bilde,
                          const std::function<void(int gruppe, int nummer, int pass)>& drucke,
                          const std::function<void()>& b5);

// The legend's factors of the combinations' values; the caller adds the accelerations.
Legendenfaktoren kranradlegende(const Kranradlastwerte& w, float risikobeiwert);

// The title of combination nummer: for A and B after the page-break test at 240, "+ X" in
// pass 15 when start (the start acceleration governs), for C as kranradtitelC.
void kranradtitel(int gruppe, int nummer, int pass, bool start, bool unterKopfC);

// The checks of one proof and what they print against.
struct Kranradprüfung {
    float FRdRad = 0, FRdFR = 0;  // design contact forces [kN]; FRdFR 0: no guide rollers
    std::string FRdRadtext, FRdFRtext;
    Berichtslauf* lauf = nullptr;  // where a lifting wheel is entered
    // A force passes only below its contact force, so that one that cannot be compared fails;
    // false: it fails only at or above.
    bool nurUnterhalbErfüllt = false;
    bool versagt = false;    // out: a force failed its check
    bool abgehoben = false;  // out: a wheel lifted
};
Kranradprüfung kranradprüfung(float FRdRad, float FRdFR, Berichtslauf* lauf,
                              bool nurUnterhalbErfüllt);

// The guide roller's line: text 465, the force F and "<" or ">" FRdFR with its utilisation;
// a failed check prints text 49 in red.
void kranradrollenzeile(Kranradprüfung& p, float F);

// One combination's result in row zeile after the page-break test at 250, at font size 12:
// zeilen(zeile) prints the program's wheel heads and values and gives the values' line; the
// largest of wheels 1..räder against FRdRad, a lifting wheel (text 458 in red and a failure
// entry), and with guide rollers the line of rolle where it is given.
void kranradergebnis(Kranradprüfung& p, const Radkrafttafel& t, int zeile, int räder,
                     const std::function<float(int zeile)>& zeilen, std::optional<float> rolle);

// B5: print text titeltext as its title, the legend of γp6 1.16 and γn, and the guide roller's line
// for the design guide force F.
void kranradb5(Kranradprüfung& p, int titeltext, float risikowert, float F);

// After the walk: one failure entry (text 37) when a check failed.
void kranradabschluss(const Kranradprüfung& p);

}  // namespace torvel::project

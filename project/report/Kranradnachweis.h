#pragma once
// The static crane-wheel proof of both project programs: its heading, the walk over the load
// combinations of groups A, B and C, and the check of a combination's wheel forces against
// the design contact forces of crane wheel and guide roller. What each program prints of its
// own (the wheel-load table, the wheel heads and columns, the legend) comes from the caller.
#include <functional>
#include <string>

#include "project/compute/Kranradpruefung.h"
#include "project/compute/Radkombinationen.h"
#include "project/report/Berichtslauf.h"
#include "project/report/Faktorenlegende.h"

namespace torvel::project {

// The heading of the proof (text 440); the font size is 14 after it.
void kranradüberschrift();

// The groups' headings and, for each combination of the walk n, vorher(k) where given, the
// font at 14 with an empty line after the first of a group, drucke(k) and the page-break
// test at 240 (not after C8). B5 takes b5(k) in place of drucke.
void kranradkombinationen(const Kranradnachweis& n,
                          const std::function<void(const Kranradkombinationsnachweis&)>& vorher,
                          const std::function<void(const Kranradkombinationsnachweis&)>& drucke,
                          const std::function<void(const Kranradkombinationsnachweis&)>& b5);

// The legend's factors of the combinations' values; the caller adds the accelerations.
Legendenfaktoren kranradlegende(const Kranradlastwerte& w, float risikobeiwert);

// The title of combination nummer: for A and B after the page-break test at 240, "+ X" in
// pass 15 when start (the start acceleration governs), for C as kranradtitelC.
void kranradtitel(int gruppe, int nummer, int pass, bool start, bool unterKopfC);

// What the checks print against, and what the printout has met.
struct Kranradprüfung {
    float FRdRad = 0, FRdFR = 0;  // design contact forces [kN]; FRdFR 0: no guide rollers
    std::string FRdRadtext, FRdFRtext;
    Berichtslauf* lauf = nullptr;  // where a lifting wheel is entered
    bool versagt = false;          // out: a failed check was printed
    bool abgehoben = false;        // out: a lifting wheel was printed
};
Kranradprüfung kranradprüfung(float FRdRad, float FRdFR, Berichtslauf* lauf);

// The guide roller's line: text 465, the force and "<" or ">" FRdFR with its utilisation;
// a failed check prints text 49 in red.
void kranradrollenzeile(Kranradprüfung& p, const Kontaktvergleich& v);

// One combination's result after the page-break test at 250, at font size 12: zeilen(k)
// prints the program's wheel heads and values and gives the values' line; the largest wheel
// force against FRdRad, a lifting wheel (text 458 in red and a failure entry), and the guide
// roller's line where it is proved.
void kranradergebnis(Kranradprüfung& p, const Kranradkombinationsnachweis& k,
                     const std::function<float(const Kranradkombinationsnachweis& k)>& zeilen);

// B5: print text titeltext as its title, the legend of γp6 1.16 and γn, and the guide
// roller's line for the design guide force.
void kranradb5(Kranradprüfung& p, int titeltext, float risikowert, const Kontaktvergleich& v);

// After the walk: one failure entry (text 37) when a check failed.
void kranradabschluss(const Kranradprüfung& p);

}  // namespace torvel::project

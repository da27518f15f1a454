#pragma once
// The checks of the static crane-wheel proof of both project programs: which load
// combinations of groups A, B and C run, and per combination the largest wheel force and the
// guide roller's force against the design contact forces of crane wheel and guide roller.
// Plain C++; nothing is read or printed.
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "project/compute/Radkombinationen.h"

namespace torvel::project {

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
// Group B runs outside a hall or with guide rollers.
bool kranradgruppeläuft(const Kranradgang& g, int gruppe);
// The highest combination number of the group: A 3, B 3 (9 with guide rollers), C 8.
int kranradletztekombination(const Kranradgang& g, int gruppe);

// Contact width b [mm] of a crane wheel: a suspension crane's running width, else the rail
// head bh less its edge radii r3, for point contact (kontakt 1) at most the wheel's width W
// less its own radii r3w.
float kranradkontaktbreite(bool hängekran, float laufbreite, float bh, float r3, float W, float r3w,
                           int kontakt);

// One force against its design contact force.
struct Kontaktvergleich {
    float F = 0;           // [kN]
    float auslastung = 0;  // F / FRd · 100 [%]
    bool versagt = false;
};
// With nurUnterhalbErfüllt a force passes only below FRd, so that one that cannot be compared
// fails; without it the force fails only at or above FRd.
Kontaktvergleich kontaktvergleich(float F, float FRd, bool nurUnterhalbErfüllt);

// The design wheel forces of one table column row, column 0..10.
using Radkraftzeile = std::array<float, 11>;
Radkraftzeile radkraftzeile(const Radkrafttafel& t, int zeile);

// One combination of the walk.
struct Kranradkombinationsnachweis {
    int gruppe = 0, nummer = 0, pass = 15;
    Kranradlastwerte werte;  // what the combination was formed with
    Radkraftzeile F{};       // the combination's design wheel forces (row pass)
    Kontaktvergleich rad;    // the largest of the proved wheels, at least 0
    bool abgehoben = false;  // a proved wheel's force is negative
    // The guide roller where it is proved; B5 (group 2, number 9) proves only this.
    std::optional<Kontaktvergleich> rolle;
};

// What a program's proof hands to the walk.
struct Kranradnachweisauftrag {
    Kranradgang gang;
    float FRdRad = 0, FRdFR = 0;  // [kN]; FRdFR 0: no guide rollers
    bool nurUnterhalbErfüllt = false;
    int räder = 4;            // wheel columns 1..räder are proved
    float führungskraft = 0;  // B5: the design guide force of skewing [kN]
};

struct Kranradnachweis {
    Kranradgang gang;
    std::vector<Kranradkombinationsnachweis> kombinationen;  // in the order of the walk
    bool versagt = false;                                    // some check failed
    bool abgehoben = false;                                  // some wheel lifted
};

// The checks of combination k formed in row k.pass of t: wheels 1..räder, and the guide
// roller's force rolle where it is given and FRdFR is not 0.
void kranradprüfen(const Kranradnachweisauftrag& a, const Radkrafttafel& t,
                   std::optional<float> rolle, Kranradkombinationsnachweis& k);

// The walk: each pass of a combination that runs, B5 included, is formed into rows 15 and 16
// of t with werte(gruppe, nummer) (called in the walk's order), and its wheels and, where
// rolle(t, pass) gives a force and FRdFR is not 0, its guide roller are checked.
Kranradnachweis kranradnachweis(
    const Kranradnachweisauftrag& a, Radkrafttafel& t,
    const std::function<Kranradlastwerte(int gruppe, int nummer)>& werte,
    const std::function<std::optional<float>(const Radkrafttafel& t, int pass)>& rolle);

}  // namespace torvel::project

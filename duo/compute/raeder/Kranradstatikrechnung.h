#pragma once
// The static proof of the crane wheels and guide rollers of a double-girder crane computed:
// the design contact forces of wheel and guide roller, the characteristic rows as the proof
// takes them, and the combinations of groups A, B and C checked against the contact forces.
#include <array>
#include <cstdint>
#include <vector>

#include "core/Krantyp.h"
#include "duo/compute/kranbahnwerte/Kranbahnwerte.h"
#include "duo/files/Raddateien.h"
#include "project/compute/Kranradpruefung.h"
#include "project/compute/Radkombinationen.h"

namespace torvel::duo::statik {

// Design contact forces of crane wheel and guide roller [kN]; FRdFR 0: no guide rollers.
struct Kranradwiderstand {
    float FRdRad = 0, FRdFR = 0;
    int16_t anzahlFR = 1;
};

// The crane wheel's contact factors: f1 of the edge radius over the wheel's width W, the
// radius the suspension crane's wheel r3w (it runs on the girder's flange), else the rail
// head's r3; f2 of the rail's tolerance class and bedding, whatever the crane type. Both 1 for
// point contact.
struct Kranradfaktoren {
    float f1 = 1, f2 = 1;
};
Kranradfaktoren kranradfaktoren(core::Krantyp krantyp, const Kranraddaten& d);

// From the wheel block of `Kranrad` and the wheel diameter Dw and rail head bh [mm];
// führung: the crane has guide rollers, whose block then counts; hkttyp the suspension-crane
// end carriage's type.
Kranradwiderstand kranradwiderstand(core::Krantyp krantyp, const Kranraddaten& d, float Dw,
                                    float bh, bool führung, int16_t hkttyp);

// Contact width b [mm] of the crane wheel: the suspension crane's running width, else the
// rail head bh less its edge radii, for point contact at most the wheel's B less its own.
float kranradkontaktbreite(core::Krantyp krantyp, const Kranraddaten& d, float bh);

// Wheel columns of the crane type: 8 on the eight-wheel crane, else 4.
int kranradräder(core::Krantyp krantyp);

// The characteristic rows of the wheel-force table: dead weight 1, hoist load 2.. and
// trolley 6.. per trolley, crane 5.
std::vector<int> kranradlastzeilen(int16_t anzahlkatzen);

// What the printout reads of the computation half.
struct Kranraddruck {
    project::Radkrafttafel tafel;
    Schräglauftabelle ykraft{};
    Kranradwiderstand widerstand;
    int16_t anzahlkatzen = 1;
    bool hallenbetrieb = true;
    std::array<float, 3> fi2{}, fi2c{};
    std::array<project::Hubfaktoren, 3> hub{};
    float fipos = 1, fstatpl = 1.25f, fdynpl = 1.1f, fi7 = 0, fi5kr = 0, fiL = 0;
    float beschleunigung = 0, gesamtmasse = 0, gesamtlastmasse = 0;
    float acc = 0, verz = 0, fantr = 0, fbrems = 0, notverz = 0, fahrwiderstand = 0;
    float beschleunigungp = 0;  // buffer deceleration of the crane
    int16_t starreführung = 0;
    float ktl10 = 0;
};

// The proof: on a suspension crane the characteristic rows (and outdoors the wind rows) are
// halved first, again with ktl10; then the walk, wheels failing at or above FRdRad, the
// guide roller 9 where its force passes 0.01, and B5 the largest guide force of skewing times
// 1.16 γn. Group B's accelerations are taken with its combinations, the test load's with C4.
// The form of the wheel-force table's stored crane type.
core::Krantyp kranform(const Kranraddruck& d);

project::Kranradnachweis kranradstatikrechnung(Kranraddruck& d);

}  // namespace torvel::duo::statik

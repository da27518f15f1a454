#pragma once
// The static proof of the two end carriages, computed before the chapter prints it: the
// basic internal forces and, for every load combination of groups A, B and C, the design
// forces and the stresses at the points of each of the five sections. Plain C++; the chapter
// prints the tables and proves the stresses with the end-carriage lines.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "duo/compute/Kopftraegerpuffer.h"
#include "duo/compute/Kraeftetafel.h"
#include "duo/compute/Kranbahnwerte.h"
#include "duo/compute/rahmen/Rahmenargumente.h"
#include "project/compute/Punktspannung.h"
#include "project/files/Antriebsleser.h"
#include "project/files/Katzsatz.h"
#include "project/files/Kopftraegerleser.h"

namespace torvel::duo::statik {

// What the proof reads from the chapter.
struct Kopfträgerbeweisdaten {
    const rahmen::Kopfträgertafel* rahmen = nullptr;  // frame results, N and Nmm
    int16_t ktwahl = 0;                               // 0 both, 1 or 2 only that end carriage
    float span = 0;                                   // crane type 3: less both cantilevers
    int16_t anzahlkatzen = 1;
    std::span<const project::Katzwerte> katzen;  // fi2, fi2c, fi5ka, deltaf per trolley
    // Wheel positions [trolley 0..2][end carriage 1..2][wheel 1..2] [mm].
    std::array<std::array<std::array<float, 3>, 3>, 3> radort{};
    std::array<float, 3> katzmasse{}, lastwert{};  // per trolley [kg]
    int16_t führung = 0;                           // 0 wheel flanges, 1 or 2 guide rollers
    float klassenfaktor = 1, risikobeiwert = 1;
    float statischeprüflast = 0, dynamischeprüflast = 0;              // test-load factors (% / 100)
    bool ohnewind = true;                                             // crane in a hall
    float windkraft = 0;                                              // on the crane [kN]
    float gesamtkatzmasse = 0, gesamtmasse = 0, gesamtlastmasse = 0;  // [kg]
    project::Antriebswerte antrieb;                                   // the project's drive data
    Schräglauftabelle schräglaufkraft{};
    int16_t hkttyp = 0;  // box end carriage of a suspension crane: type 0..3
    project::Spannungspunkte ehskt;
    project::Spannungspunkte ehsktöffnung;  // at the opening d of a box, where there is one
    float psikt = 0;
    float ktrbreite = 0;
};

// The two buffer impacts the proof works with.
Kopfträgerpuffer kopfträgerpuffer(const Kopfträgerbeweisdaten& d);

// One pass of a combination slot: the row it proves, what its label and legend show, and
// the design table with the point stresses of sections 1..5.
struct Kopfträgerdurchgang {
    int16_t gruppe = 0, nummer = 0;
    int zeile = zeile14;
    bool erster = true;     // the slot's first pass
    bool anfahren = false;  // groups A and B: the label names the starting acceleration
    float fi7 = 0, accA = 0, accB = 0, accprobe = 0;
    Kopfträgertafel T;
    std::array<project::Punktspannungen, 6> spannungen;  // index: section
};

struct Kopfträgerende {
    int n = 1;                                    // end carriage of the report
    Kopfträgertafel T;                            // the basic rows 1..19 at the five sections
    std::vector<Kopfträgerdurchgang> durchgänge;  // in the order proved
};

struct Kopfträgerbeweis {
    Kopfträgerpuffer puffer;
    std::vector<Kopfträgerende> enden;  // the chosen end carriages in their order
};

// The proof of the chosen end carriages with punktanzahl stress points (at least 8 are held);
// krantyp as the report run has it.
Kopfträgerbeweis kopfträgerbeweis(const Kopfträgerbeweisdaten& d, int16_t krantyp,
                                  int16_t punktanzahl);

}  // namespace torvel::duo::statik

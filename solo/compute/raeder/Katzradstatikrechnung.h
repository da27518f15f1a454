#pragma once
// The static proof of the trolley wheels of a single-girder crane, computed: per trolley the
// basic wheel forces from its record, the design contact force on the girder flange or the
// angle trolley's rail, and per combination of groups A, B and C the design wheel forces and
// their check. No window; the static chapter prints the record.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "core/Krantyp.h"
#include "project/compute/Katzradpruefung.h"
#include "project/compute/Radkombinationen.h"
#include "solo/files/Kopftraegerdaten.h"
#include "solo/files/Laufkatzen.h"

namespace torvel::solo::statik {

// What the static chapter hands to the proof (its argument names; arrays per trolley).
struct Katzradstatikeingaben {
    core::Krantyp krantyp = core::Krantyp::einträgerUntergurtkatze;
    bool hallenbetrieb = true;
    std::array<float, 3> fi2{}, fi2c{};  // fi2c 0: no C1 for that trolley
    float fi7 = 0, fiL = 0, fipos = 1, fstatpl = 0, fdynpl = 0, fi5kr = 0;
    std::array<project::Hubfaktoren, 3> hub{};                // fi5ka and deltaf
    std::array<float, 3> katzmasse{}, lastwert{}, katzlam{};  // [kg]
    float acc = 0, verz = 0, fantr = 0, fbrems = 0, notverz = 0;
    float gesamtmasse = 0, gesamtlastmasse = 0, gesamtwindlast = 0;
    std::array<float, 3> katzwindfläche{};
    float lastwindfläche = 0, v3 = 0, cabrücke = 0, calast = 0;
    float ugurtbreite = 0;  // [mm]
    std::array<float, 3> katzl7{}, katzl8{}, katzl9{}, katzl10{};
    float beschleunigungprad = 0;
    int16_t starreführung = 0;
    float gammarisk = 1;
};

// What the proof reads of gelesen's project: trolleys and wheel loads, the wheels page's Katzrad
// and the strength value of the running surface (girder material, crane types 0 and 2).
struct Katzradwerte {
    Katzräder räder;
    Katzradeingaben rad;
    float sR = 0;
};
std::optional<Katzradwerte> katzradwertelesen(const Datenbankpfade& db,
                                              const std::filesystem::path& pathdbmaterial,
                                              core::Krantyp krantyp,
                                              const Berichtsdateien& gelesen);

// Which trolley's proof covers trolley k: k itself, 0 when equal to the first, 1 when the third
// equals the second (same record, wheel material, W unless point contact, b_r, r3w).
std::array<int16_t, 3> nachweiskatzen(const Katzradwerte& w);

// The accelerations of the proof: governing a (acc or verz, else from the larger drive force),
// and under wind start a_A, brake a_B and governing a_W (0 in a hall).
struct Katzbeschleunigungen {
    float a = 0, aA = 0, aB = 0, aW = 0;
};
Katzbeschleunigungen katzbeschleunigungen(const Katzradstatikeingaben& e);

// Basic wheel forces of trolley k (columns 1..5); its lever e in hebel. Nothing when a
// wheel-force sum it divides by is 0.
std::optional<project::Katzradkrafttafel> katzradgrundkräfte(const Katzradstatikeingaben& e,
                                                             const Katzradwerte& w, int k,
                                                             float& hebel);

// F_Rd [kN] of trolley k's wheel on its running surface.
float katzradwiderstand(const Katzradstatikeingaben& e, const Katzradwerte& w, int k);

// One combination proved: group, number and sign as project::katzradkombinationsfolge walks
// them, the signed acceleration it takes [m/s²], the table with its design wheel forces in
// row 6 and their check.
struct Katzradkombination {
    int16_t gruppe = 0, nummer = 0;
    float s = 1;
    float a = 0;
    project::Katzradkrafttafel tafel;
    project::Katzradurteil urteil;
};

// The proof of one trolley: its basic forces (nothing when a wheel-load sum is 0: the trolley
// fails unproved), lever and F_Rd, and its combinations in order.
struct Katzradprobe {
    std::optional<project::Katzradkrafttafel> grundkräfte;
    float hebel = 0, FRd = 0;
    std::vector<Katzradkombination> kombinationen;
};

// Trolley k of the section: without wheel hardness it has no wheel data and nothing is
// proved; with it, its own proof unless another trolley's covers it (nachweis).
struct Katzradkatze {
    bool raddaten = true;
    std::optional<Katzradprobe> probe;
};

struct Katzradbeweis {
    Katzbeschleunigungen b;
    std::array<int16_t, 3> nachweis{0, 1, 2};
    std::vector<Katzradkatze> katzen;  // the first three trolleys
    // A force reaching F_Rd, no F_Rd, or a trolley whose forces cannot be shared.
    bool versagt = false;
    bool abgehoben = false;  // a wheel lifts in some combination
    bool bestanden() const { return !versagt && !abgehoben; }
};

Katzradbeweis katzradbeweis(const Katzradstatikeingaben& e, const Katzradwerte& w);

}  // namespace torvel::solo::statik

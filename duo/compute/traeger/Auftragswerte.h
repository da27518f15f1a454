#pragma once
// The order values file auftragswerte0.dat of the double-girder optimiser: the values
// gathered from the project, the girder load values, and the writer. Plain C++.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Krantyp.h"
#include "duo/files/Nachschlagen.h"
#include "project/compute/Ermuedungsfestigkeit.h"
#include "statics/Radkontaktformeln.h"

namespace torvel::duo {

// One trolley as the order file takes it; cases and loads are 1-based as in the records.
struct Auftragskatze {
    std::array<std::array<float, 3>, 4> radort{};    // [case 1..3][wheel 1..2]
    std::array<std::array<float, 13>, 4> radlast{};  // [case 1..3][load 1..12], kN
    float katzL7 = 0, KatzL9 = 0, katzLa = 0, katzLi = 0, katzspur = 0, katzraddm = 0;
    int16_t führungsindex = 0;
    float katzmasse = 0, katzlam = 0, lastwert = 0, katzwindfläche = 0;
    float fi2 = 0, fi2c = 0, fi3 = 0, fi5ka1 = 0, fi5ka2 = 0;
    std::array<float, 3> deltaf{};
    float abwurfmasse = 0;
};

// The governing trolley wheel of each girder side.
struct Radwerte {
    std::array<std::array<float, 4>, 2>
        seite{};  // katzeig0, katzlast0, katzdeltaeig, katzdeltalast
    int16_t maxkatze1 = 1, maxkatze2 = 1;
};

struct Auftragsdaten {
    core::Krantyp krantyp = core::Krantyp::zweiträger;
    float span = 0;
    int16_t führung = 0;
    float führungsweite = 0, l2 = 0, katzspur = 0, radstand = 0, höhe = 0, ktrbreite = 0;
    double Axkt = 0, Iykt = 0, Izkt = 0, Itkt = 0;
    float versatz = 0;
    float a = 0, b = 0;  // overhangs of a suspension crane
    bool endstab = false;
    float strebenhöhe = 0;
    std::array<double, 4> strebenwerte{};  // A, It, Iy, Iz of the strut section
    std::vector<std::array<float, 6>> strecken;
    std::vector<std::array<float, 5>> einzel;
    float antriebsmasse = 0, antriebslage = 0;
    int16_t antriebsindex = 0;
    std::vector<Auftragskatze> katzen;
    Radwerte rad;
    bool hallenbetrieb = true;
    float V3 = 0, AL = 0, cS = 0, cL = 0;
    float gesamtmasse = 0, gesamtlastmasse = 0, acc = 0, verz = 0, fantr = 0, fbrems = 0,
          fnotaus = 0, fi5kr = 0, fiL = 0, prüflaststatisch = 0, prüflastdynamisch = 0, risiko = 0;
    double positionierfaktor = 1;
    int16_t starreführung = 0;
    float vmax = 0, vpuffer = 0, fpumax = 0, uMax = 0, schi = 0;
    // Weld details 1..22: Δσc, m, γMf; the three stress-history parameters.
    std::array<std::array<float, 3>, 23> naht{};
    std::array<float, 3> swert{0.002f, 0.002f, 0.002f};
    // The trolley wheels' fatigue proofs of the report, per trolley; none without wheel data.
    std::vector<std::optional<project::Katzradermüdungsnachweis>> katzradnachweise;
    bool V2025 = true;
    std::string bearbeiter, datum;
};

// E·I times the mid-span deflection of a unit load at x, times 6.
float mittendurchbiegung(float L, float x);

// The load-values line (S1, S2, S3) and, for crane type 3, the overhang line (B1, B2, B3)
// of girder k.
struct Trägerlastwerte {
    double S1 = 0;
    float S2 = 0, S3 = 0;
    float B1 = 0, B2 = 0, B3 = 0;
};
std::array<Trägerlastwerte, 2> durchbiegungswerte(const Auftragsdaten& d);

using project::ermüdungsgrenze;

// Why the file was refused; keiner when it was written.
enum class Auftragsfehler {
    keiner,
    spannweite,    // span (or the span between the suspension points) not above 0
    radlasten,     // a trolley without own-weight or hoist-load wheel loads outdoors, or
                   // without hoisted mass
    puffer,        // buffer travel or exponent 0
    nichtendlich,  // any other value not finite
    schreibfehler  // the file could not be written
};

// Writes the file through a temporary name. A refusal or failure leaves no order file, not
// even an earlier one.
Auftragsfehler auftragswerteschreiben(const std::filesystem::path& datei, const Auftragsdaten& d);

// The governing wheel of each girder side over the trolleys in their mid-span case.
Radwerte katzraddatenlesen(const Auftragsdaten& d);

// What the project gives; nothing with the message number (21 names the crane-data tab,
// 0 none) when a project file is missing.
struct Auftragssammlung {
    std::optional<Auftragsdaten> daten;
    int16_t meldung = 0;
};
struct Auftragsprojekt {
    std::filesystem::path pathakt;
    core::Krantyp krantyp = core::Krantyp::zweiträger;
    int16_t hkttyp = 0;
    bool V2025 = true;
    std::string bearbeiter, datum;
    // The weld-detail table, asked for once the end carriage is known: the caller refreshes
    // and saves the fatigue data of the structure first.
    std::function<Nahtdatenladung()> nahtdaten;
    // The trolley wheels' fatigue proofs as the report makes them, asked for with the rest of
    // the values read; none when not given.
    std::function<std::vector<std::optional<project::Katzradermüdungsnachweis>>(
        const Auftragsdaten&)>
        katzradnachweise;
};
// The strut of a suspension crane from the project's Endstab: height from line 6, section
// values 1, 4, 5, 6 of line 8; false when the file is missing or short.
bool endstablesen(const std::filesystem::path& datei, Auftragsdaten& d);

Auftragssammlung auftragswertesammeln(const Auftragsprojekt& p, const Datenbankordner& db);

}  // namespace torvel::duo

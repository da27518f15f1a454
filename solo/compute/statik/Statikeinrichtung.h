#pragma once
// The set-up of the static chapter: the project's data through the readers, the checks of the
// girder against the trolley wheels and its welds, the derived geometry, the yield strengths
// and the governing trolley position. No window; what it cannot read it reports, it prints
// nothing.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "core/Krantyp.h"
#include "solo/compute/statik/Statikkontext.h"
#include "solo/files/Berichtsdateien.h"
#include "solo/files/Kopftraegerdaten.h"

namespace torvel::solo::statik {

// The main window's folders and settings a run reads.
struct Statikauftrag {
    std::filesystem::path pathakt, pathtext, pathdbmaterial;
    Datenbankpfade db;
    core::Krantyp krantyp = core::Krantyp::einträgerUntergurtkatze;
    bool v2025 = true;
    std::string heute;                 // dd.mm.yyyy
    std::array<std::string, 4> hwert;  // the rail boxes of the section page; empty: the file's
    // The project's files as the report run read them; never null.
    std::shared_ptr<const Berichtsdateien> dateien;
    project::Listentext listentext;  // the program's combo texts (the connection's factors)
};

// How a step of the set-up ends: the data-missing exit (message 21), message 265 (the wheels
// do not fit the bottom flange), 254 (weld below its limit), 341 (a plate's material is
// not in the material file, text names it) or 342 (a value outside the range the kernels
// take, text names it).
struct Statikstand {
    int16_t meldung = 0;  // 0 read
    std::string text;
    explicit operator bool() const { return meldung != 0; }
};
inline constexpr int16_t meldungDatenfehlen = 21, meldungRadpassung = 265, meldungNahtdicke = 254,
                         meldungWerkstoff = 341, meldungWertebereich = 342;

// Base data and crane data from the run's files, end carriage (crane type 0: ktanschluss from its
// record), connection, trolleys and girder, then the checks of the girder against the wheels and
// welds.
Statikstand eingabeteil1(const Statikauftrag& a, Statikkontext& k);
// Derived values, drives and buffers, yield strengths.
Statikstand eingabeteil2(const Statikauftrag& a, Statikkontext& k);

// Codes below 10: the bottom flange's outstand beside the web, (b − a − 2 s) / 2, must be
// greater than each trolley's wheel distance L9 from the flange edge. False when a wheel does
// not fit.
bool radpassung(const Statikkontext& k);
// Before the 2025 edition: the throat 0.7 t12 (twice with double fillet welds) against the
// section's limit (codes below 10 and 11..29, 211..219). False when it is below.
bool nahtausreichend(const Statikkontext& k);
// L, SR, a1, a2, the cantilever resets, KtAsymm, zträger, zkopfträger, ylage, the girder mass
// and fybrnaht / 1.1. The girder's mass joins gesamtmasse for every crane type, so the
// drives' accelerations and the buffer energy take the whole moving crane.
void ableiten(Statikkontext& k);

// What the kernels take for granted, checked before the first of them runs: support
// distance, wheel base, span, end-carriage bending and girder torsion stiffness positive;
// 1 to 3 trolleys; at most 10 masses a kind; both buffers with 0 < ξ ≤ 1, positive stroke
// and force; crane and trolley masses positive; on the angle-trolley crane the connection
// between the wheels and, with lateral supports, between the guide points. The first value
// outside its range ends the run with message 342 naming it.
Statikstand kernvoraussetzungen(const Statikkontext& k);

// The design moment of the governing combination of a girder table: the larger magnitude of
// the two travel directions (single precision, the first on a tie).
float bemessungsmoment(const Statikkontext& k, const Schnittkrafttabelle& t);
// The girder kernel at x_K into T and at L/2 into Tmitte; when the mid-span moment is
// strictly larger the position becomes L/2 and Tmitte's components 1..5 of rows 1..16 replace
// T's. Returns the trolley position.
float stellungwählen(Statikkontext& k);
// The mid-span decision on two tables alone: true when the second governs.
bool mitteistmaßgebend(const Statikkontext& k, const Schnittkrafttabelle& T,
                       const Schnittkrafttabelle& Tmitte);

}  // namespace torvel::solo::statik

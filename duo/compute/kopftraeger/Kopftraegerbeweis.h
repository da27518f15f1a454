#pragma once
// The static proof of the two end carriages, computed before the chapter prints it: the
// basic internal forces and, for every load combination of groups A, B and C, the design
// forces, the stresses at the points of each of the five sections, the buffer travels and the
// findings of the end-carriage lines. Plain C++; the chapter prints the tables and the lines.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/Krantyp.h"
#include "duo/compute/kastenbeulgruppe/Kastenbeulgruppe.h"
#include "duo/compute/kopftraegerpuffer/Kopftraegerpuffer.h"
#include "duo/compute/kraeftetafel/Kraeftetafel.h"
#include "duo/compute/kranbahnwerte/Kranbahnwerte.h"
#include "duo/compute/rahmen/Rahmen.h"
#include "duo/compute/statik/Statik.h"
#include "project/compute/Beulgrenzen.h"
#include "project/compute/Kopftraegerpruefung.h"
#include "project/compute/Puffermodell.h"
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
    // Section, plates, yield strengths and welds of the lines (their stresses are the proof's).
    project::Kopfträgerprüfwerte linien;
};

// The proof's inputs as the static chapter's data and its run record (with the frame solved)
// hold them; ktwahl the report's choice of end carriages. The inputs' trolleys point to katzen.
struct Kopfträgerlauf {
    std::array<project::Katzwerte, 3> katzen{};
    Kopfträgerbeweisdaten daten;

    Kopfträgerlauf() = default;
    Kopfträgerlauf(const Kopfträgerlauf&) = delete;
    Kopfträgerlauf& operator=(const Kopfträgerlauf&) = delete;
};
void kopfträgerdaten(const Statikdaten& d, const Statikrechnung& r, int16_t ktwahl,
                     Kopfträgerlauf& l);

// The two buffer impacts the proof works with.
Kopfträgerpuffer kopfträgerpuffer(const Kopfträgerbeweisdaten& d);

// Whether the chapter proves section p (1..5): "Nur  Max" leaves the middle section out, but
// for crane type 2.
bool kopfträgerabschnittgezeigt(core::Krantyp krantyp, bool nurmax, int p);

// The lines of one section in one pass, each block with its verdict.
struct Kopfträgerlinien {
    project::Kopfträgermisesbefund mises;
    // The welds: shear rows of the 2025 edition or ratio rows; neither for a rolled H-profile
    // and a suspension crane of type 0 or 3.
    std::optional<project::Kopfträgerschubbefund> schub;
    std::optional<project::Kopfträgerverhältnisbefund> verhältnis;
    // Plate buckling, one of: the I-section (rolled H-profile, suspension crane of type 0),
    // the box group of a suspension crane of type 1, or the box panels (box end carriage,
    // suspension crane of type 2 or 3).
    std::optional<project::Iprofilbeulergebnis> iprofil;
    std::optional<Kastenbeulergebnis> kasten;
    std::optional<project::Kopfträgerbeulbefund> felder;

    bool nahtversagt() const {
        return (schub && schub->versagt) || (verhältnis && verhältnis->versagt);
    }
};

// The buffer travel of a C4 pass against its limit; katze: the trolley's ("umaxka").
struct Kopfträgerpufferweg {
    float weg = 0, grenze = 0;
    bool katze = false;
    project::Pufferwegbefund befund;
};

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
    // The trolley-buffer pass of the end carriage without guide rollers proves nothing.
    bool geprüft = true;
    std::optional<Kopfträgerpufferweg> pufferweg;  // C4
    // Index: section; none for a section the chapter leaves out.
    std::array<std::optional<Kopfträgerlinien>, 6> linien;
};

struct Kopfträgerende {
    int n = 1;                                    // end carriage of the report
    Kopfträgertafel T;                            // the basic rows 1..19 at the five sections
    std::vector<Kopfträgerdurchgang> durchgänge;  // in the order proved
};

struct Kopfträgerbeweis {
    Kopfträgerpuffer puffer;
    std::vector<Kopfträgerende> enden;    // the chosen end carriages in their order
    project::Kopfträgerprüfwerte linien;  // the proof's line values, without stresses
};

// The proof of the chosen end carriages with punktanzahl stress points (at least 8 are held);
// krantyp, "Nur  Max" and the 2025 edition as the report run has them.
Kopfträgerbeweis kopfträgerbeweis(const Kopfträgerbeweisdaten& d, core::Krantyp krantyp,
                                  int16_t punktanzahl, bool nurmax = true, bool v2025 = false);

}  // namespace torvel::duo::statik

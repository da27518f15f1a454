#pragma once
// The static proof of the two end carriages, computed: for every load combination of groups
// A, B and C the design forces of both sides at the connection (A and B), the stresses at the
// section's points and the findings of their von Mises, weld and plate-buckling lines. Plain
// C++; the static chapter prints them with the buffer strokes.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/Krantyp.h"
#include "project/compute/Beulgrenzen.h"
#include "project/compute/Kopftraegerpruefung.h"
#include "project/compute/Punktspannung.h"
#include "project/files/Kopftraegerleser.h"
#include "solo/compute/analyse/Analyse.h"
#include "solo/compute/statik/Statik.h"

namespace torvel::solo::statik {

// The section of the end carriage and its yield strengths, by the set-up's names.
struct Kopfträgerquerschnitt {
    project::Spannungspunkte ehskt;  // point 1..n as index 0..n-1, coefficient 1..7
    std::array<float, 2> ktnaht{};
    std::array<int16_t, 2> ktnahttyp{};
    float stegdickekt = 0, stegaussenkt = 0, ogurtdickekt = 0, ugurtdickekt = 0;
    float steghöhekt = 0, schottbreitekt = 0, ktrbreite = 0, kthöhe = 0, KtrAS = 0;
    float fyktog = 0, fyktsteg = 0, fyktug = 0, fyktstegaussen = 0;
    float fyktnaht = 0;  // weld limit of the 2025 edition, already divided by 1.1
};

struct Kopfträgernachweisdaten {
    int16_t Ktwahl = 0;  // 0 both, 1 or 2 only that end carriage printed
    core::Krantyp krantyp = core::Krantyp::einträgerUntergurtkatze;
    bool KtAsymm = false;
    int16_t führung = 0;
    int16_t anzahlkatzen = 1;
    Radorte radort = {};
    int16_t kttyp = 0;   // 0 box, 3 rolled H-profile
    int16_t indexe = 4;  // points of a suspension end carriage
    int16_t hkttyp = 0;  // suspension end carriage kind 0, 1, 2 and above
    bool v2025 = false;
    Kopfträgerquerschnitt querschnitt;
    float pufferweg = 0, umaxka = 0;  // trolley buffer stroke and its limit [mm]
};

// The proof's input from the record and the frame passes' trolley buffer stroke.
Kopfträgernachweisdaten kopfträgernachweisdaten(const Statikkontext& k, float pufferweg);

int16_t kopfträgerpunkte(int16_t kttyp, core::Krantyp krantyp, int16_t indexe);

// The panels of a suspension end carriage of kind 1 as the box panel proof takes them: both
// webs alike, the web between the flanges, KtrAS between the webs, no stiffeners.
Stegbeulwerte hängebeulwerte(const Kopfträgerquerschnitt& q);

// The line blocks of one side's table, in their order.
enum class Kopfträgerdrucker : int16_t {
    vergleichsspannungausgabe3,
    spannungsausgabe6,
    schubausgabe1,
    beulausgabe1,
    beulzeileausgabe,
    kopfträgerspannungsausgabe,
    kopfträgerverhältnisausgabe,
    schubausgabe2,
    beulnachweisausgabe,
    beulausgabe2,
};
// Those before and after the buckling heading (text 58).
struct Kopfträgerdruckfolge {
    std::vector<Kopfträgerdrucker> spannung, beulen;
};
Kopfträgerdruckfolge kopfträgerdrucker(int16_t kttyp, core::Krantyp krantyp, int16_t hkttyp,
                                       bool v2025);

// The findings of one side's line blocks, each set where kopfträgerdrucker prints it: von
// Mises, the ratio welds (before the 2025 edition) or the shear welds, the panels of a box or
// of a suspension end carriage of kind 2 or 3, the I-section proof and the panels of kind 1,
// proved as the girder's box section (either none when the section lacks the points it reads:
// the chapter stops there).
struct Kopfträgerlinien {
    project::Kopfträgermisesbefund mises;
    std::optional<project::Kopfträgerverhältnisbefund> verhältnis;
    std::optional<project::Kopfträgerschubbefund> schub;
    std::optional<project::Kopfträgerbeulbefund> beulen;
    std::optional<project::Iprofilbeulergebnis> iprofil;
    std::optional<Stegbeulergebnis> steg;
};

// One side of the end carriage in a combination: its table with the combination in rows 15
// and 16, σ, τ at the points of the row proved (zero where the section has fewer points) and
// the findings of its lines.
struct Kopfträgerseite {
    Schnittkrafttabelle T;
    project::Punktspannungen s;
    Kopfträgerlinien linien;
};

struct Kopfträgerkombination {
    // The loop's state after building both sides: group, running number, row proved (from
    // side A), direction factor, buffer stroke and the values its label and legend show.
    Kombinationszustand z;
    Kopfträgerseite A, B;
};

struct Kopfträgerende {
    bool gewählt = false;                              // the end-carriage choice proves it
    std::array<int16_t, 4> anzahl{};                   // running numbers of groups 1..3
    std::vector<Kopfträgerkombination> kombinationen;  // in the order built
};

// Both end carriages' tables with the trolleys at the far end (index 1, 2, as
// kopfträgerlastfälle's sgrktAfern and sgrktBfern).
struct Fernlastfälle {
    Schnittkrafttabelle (*A)[3] = nullptr;
    Schnittkrafttabelle (*B)[3] = nullptr;
};

// The chosen end carriages (index 1, 2); sgrktA and sgrktB are both end carriages' tables as
// kopfträgerlastfälle left them; the chosen ones' rows 15 and 16 are rewritten. nurmax ("Nur
// Max"): the lines keep the worst rows and every failing one. With fern B5 is proved with
// the trolleys at either end (Schräglaufrolle::katzen), the far position in fern's tables.
struct Kopfträgerbeweis {
    int16_t punkte = 0;  // points proved per side
    std::array<Kopfträgerende, 3> enden;
};
Kopfträgerbeweis kopfträgerbeweis(const Kopfträgernachweisdaten& d, const Kombinationswerte& w,
                                  Schnittkrafttabelle (&sgrktA)[3],
                                  Schnittkrafttabelle (&sgrktB)[3], bool nurmax = true,
                                  Fernlastfälle fern = {});

}  // namespace torvel::solo::statik

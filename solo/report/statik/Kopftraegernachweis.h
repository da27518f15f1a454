#pragma once
// The static proof of the two end carriages: per end carriage its internal forces at the
// connection (side A and B) and, for every load combination of groups A, B and C, the design
// forces, the stresses at the section's points with their von Mises, weld and plate-buckling
// lines, and the crane and trolley buffer strokes, on the report's output object.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "project/files/Kopftraegerleser.h"
#include "project/report/Berichtslauf.h"
#include "solo/compute/analyse/Kernfelder.h"
#include "solo/compute/analyse/Schnittkrafttabelle.h"
#include "solo/report/statik/Beulnachweise.h"
#include "solo/report/statik/Kopftraegerkombination.h"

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

// The panels of a suspension end carriage of kind 1 as the box panel proof takes them: both
// webs alike, the web between the flanges, KtrAS between the webs, no stiffeners.
Stegbeulwerte hängebeulwerte(const Kopfträgerquerschnitt& q);

struct Kopfträgernachweisdaten {
    int16_t Ktwahl = 0;  // 0 both, 1 or 2 only that end carriage printed
    int16_t krantyp = 0;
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

// The printers of one table, in their order.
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
Kopfträgerdruckfolge kopfträgerdrucker(int16_t kttyp, int16_t krantyp, int16_t hkttyp, bool v2025);
int16_t kopfträgerpunkte(int16_t kttyp, int16_t krantyp, int16_t indexe);

// Shared with the connection proof: the trolleys' wheel positions at end carriage kt on one
// line, the labels of the basic load cases and the rows they go with.
void katzpositionen(int16_t anzahlkatzen, const Radorte& radort, int16_t kt);
void grundlastmarken(int16_t anzahlkatzen);
std::vector<int16_t> grundlastzeilen(int16_t anzahlkatzen);

// The proof of the chosen end carriages; sgrktA and sgrktB (index 1, 2) are both end
// carriages' tables as kopfträgerlastfälle left them; rows 15 and 16 are rewritten.
void kopfträgernachweis(const Kopfträgernachweisdaten& d, const Kombinationswerte& w,
                        Schnittkrafttabelle (&sgrktA)[3], Schnittkrafttabelle (&sgrktB)[3],
                        project::Berichtslauf& lauf, int16_t& deltasumme, bool nurmax);

}  // namespace torvel::solo::statik

#pragma once
// The cantilever proof of a suspension crane, computed: what the cantilevers allow, per side
// the root section with its load cases and every load combination of groups A, B and C built
// into the cantilever table, and at each root the girder's proof lines computed on the
// combination's table. Plain C++; the static chapter prints it.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/Querschnittscode.h"
#include "project/compute/Nahtpruefung.h"
#include "project/compute/Punktspannung.h"
#include "solo/compute/analyse/Analyse.h"
#include "solo/compute/statik/Statik.h"
#include "solo/compute/traeger/Steifenbefunde.h"
#include "solo/compute/traeger/Traegerbemessung.h"
#include "solo/compute/traeger/Traegerbeulfelder.h"

namespace torvel::solo::statik {

// What the cantilevers allow: text 380 with a height correction, 378 when both are shorter
// than 0.15 L_s (one of exactly 0.15 L_s is long enough), else a proof per side.
enum class Kragarmbefund : int16_t { höhenkorrektur, zukurz, prüfen };
Kragarmbefund kragarmbefund(float kragarm1, float kragarm2, float stützweite, float Hkorrwert);
// A side shorter than 0.2 L_s is not proved (text 379).
bool kragarmseiteprüfen(float Lk, float stützweite);
// The root section: L_k − ktrbreite/2 on side 1, L_s + kragarm1 + ktrbreite/2 on side 2.
float kragarmwurzel(int16_t seite, float Lk, float stützweite, float kragarm1, float ktrbreite);
// 0 when a wheel stands inside the cantilever less than 500 mm from the root (0 < d < 500),
// else 1.
float wurzelradfaktor(int16_t seite, float span, float kragarm1, float kragarm2, float ktrbreite,
                      const Radorte& radort, int16_t anzahlkatzen);

struct Kragarmnachweisdaten {
    Kragarmdaten kern;  // seite and x0 are set per side
    float kragarm1 = 0, kragarm2 = 0, ktrbreite = 0, Hkorrwert = 0;
    core::Querschnittscode qtyp;
    bool v2025 = false;
    int16_t anzahlkatzen = 1;
};

// The input from the record; side and root abscissa are set per side.
Kragarmnachweisdaten kragarmnachweisdaten(const Statikkontext& k);

// The girder's proof lines at a root for one combination: the point stresses of its row (the
// cantilever table carries no angle-trolley vector), their von Mises proof, in A1 the
// stiffener check on the girder file, the weld blocks (none for codes 100 to 200) and the
// buckling finding.
struct Wurzelbefund {
    project::Punktspannungen spannungen;
    Trägervergleich vergleich;
    Steifenprüfung steifen;
    std::vector<project::Nahtblock> nähte;
    Trägerbeulbefund beulen;

    bool nahtversagt() const;
    bool versagt() const;  // one of the blocks fails
};

// One load combination built: the loop's state after building it and the cantilever table
// with the combination in rows 15 and 16; the root's findings once wurzelbefunde ran.
struct Kragarmkombination {
    Kombinationszustand z;
    Schnittkrafttabelle T;
    std::optional<Wurzelbefund> wurzel;
};

struct Kragarmseite {
    bool geprüft = false;  // long enough to be proved
    float x0 = 0;          // the root section [mm]
    float wurzelradfaktor = 1;
    Schnittkrafttabelle T;            // the load cases at the root, the wind row 11 outdoors
    std::array<int16_t, 4> anzahl{};  // running numbers of groups 1..3
    // Per group: the accelerations under wind came out negative (message 190).
    std::array<bool, 4> beschleunigungnegativ{};
    std::vector<Kragarmkombination> kombinationen;  // in the order built
};

// nachgewiesen: a suspension crane (w's crane type 2) with a cantilever; then w's boolkragarm
// is set. Sides 1 and 2 are computed when the befund is prüfen.
struct Kragarmbeweis {
    bool nachgewiesen = false;
    Kragarmbefund befund = Kragarmbefund::prüfen;
    std::array<Kragarmseite, 3> seiten;
};
Kragarmbeweis kragarmbeweis(const Kragarmnachweisdaten& d, Kombinationswerte& w);

// The root's findings of combination c on side e, on the girder's context k.
Wurzelbefund wurzelbefund(const Statikkontext& k, const Kragarmseite& e,
                          const Kragarmkombination& c);
// Every combination of the sides proved receives its root's findings.
void wurzelbefunde(const Statikkontext& k, Kragarmbeweis& b);

}  // namespace torvel::solo::statik

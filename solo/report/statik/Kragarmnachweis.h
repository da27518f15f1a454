#pragma once
// The cantilever proof of a suspension crane: per cantilever the root section with its load
// cases and, for every load combination of groups A, B and C, the design forces and the
// girder's stress, weld and plate-buckling lines, on the report's output object.
#include <cstdint>
#include <string>

#include "project/report/Berichtslauf.h"
#include "project/report/Nachweisdruck.h"
#include "solo/compute/analyse/Kragarm.h"
#include "solo/compute/analyse/Schnittkrafttabelle.h"
#include "solo/report/statik/Kopftraegerkombination.h"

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

// The girder's proof lines at the root, as the girder proof prints them; the chapter plugs in
// its stress points, materials and section.
class Kragarmprüfer {
  public:
    virtual ~Kragarmprüfer() = default;
    // Point stresses and von Mises (after A1 also the section's proportions).
    virtual void spannungen(const Schnittkrafttabelle& T, int16_t kombizeile, bool nachA1,
                            project::Berichtsziel& ziel) = 0;
    // The weld and stress-ratio lines: before the 2025 edition with the root-wheel factor
    // (its wheel forces count only when the factor is 0), else the 2025 lines. z is the
    // combination being proved.
    virtual void nähte(float wurzelradfaktor, bool v2025, const Kombinationszustand& z,
                       project::Berichtsziel& ziel) = 0;
    // The buckling lines under text 58.
    virtual void beulen(project::Berichtsziel& ziel) = 0;
};

struct Kragarmnachweisdaten {
    Kragarmdaten kern;  // seite and x0 are set per side
    float kragarm1 = 0, kragarm2 = 0, ktrbreite = 0, Hkorrwert = 0;
    int16_t qtyp = 0;
    bool v2025 = false;
    int16_t anzahlkatzen = 1;
};

// Sets boolkragarm when the section is entered; does nothing unless crane type 2 with a
// cantilever. T is the cantilever table, filled anew per side.
void kragarmnachweis(const Kragarmnachweisdaten& d, Kombinationswerte& w, Kragarmprüfer& p,
                     Schnittkrafttabelle& T, project::Berichtslauf& lauf, int16_t& deltasumme,
                     bool nurmax);

}  // namespace torvel::solo::statik

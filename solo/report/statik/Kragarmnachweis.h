#pragma once
// The cantilever proof of a suspension crane printed: per cantilever the root section with its
// load cases and, for every load combination of groups A, B and C that
// solo/compute/traeger/Kragarmbeweis builds, the design forces and the girder's stress, weld and
// plate-buckling lines, on the report's output object.
#include <cstdint>
#include <optional>
#include <string>

#include "project/report/Berichtslauf.h"
#include "project/report/Nachweisdruck.h"
#include "solo/compute/analyse/Analyse.h"
#include "solo/compute/traeger/Traeger.h"
#include "solo/report/statik/Kopftraegerkombination.h"

namespace torvel::solo::statik {

// The girder's proof lines at the root, as the girder proof prints them; wurzel holds the
// root's findings of the combination when the record carries them (wurzelbefunde).
class Kragarmprüfer {
  public:
    virtual ~Kragarmprüfer() = default;
    // Point stresses and von Mises (after A1 also the section's proportions).
    virtual void spannungen(const Schnittkrafttabelle& T, int16_t kombizeile, bool nachA1,
                            const std::optional<Wurzelbefund>& wurzel,
                            project::Berichtsziel& ziel) = 0;
    // The weld and stress-ratio lines: before the 2025 edition with the root-wheel factor
    // (its wheel forces count only when the factor is 0), else the 2025 lines. z is the
    // combination being proved.
    virtual void nähte(float wurzelradfaktor, bool v2025, const Kombinationszustand& z,
                       const std::optional<Wurzelbefund>& wurzel, project::Berichtsziel& ziel) = 0;
    // The buckling lines under text 58.
    virtual void beulen(const std::optional<Wurzelbefund>& wurzel, project::Berichtsziel& ziel) = 0;
};

// Sets boolkragarm when the section is entered; does nothing unless crane type 2 with a
// cantilever. T is the cantilever table: each combination's before its proof lines.
void kragarmnachweis(const Kragarmnachweisdaten& d, Kombinationswerte& w, Kragarmprüfer& p,
                     Schnittkrafttabelle& T, project::Berichtslauf& lauf, int16_t& deltasumme,
                     bool nurmax);
// The same on the proof e computed from d and w (kragarmbeweis).
void kragarmnachweis(const Kragarmbeweis& e, const Kragarmnachweisdaten& d,
                     const Kombinationswerte& w, Kragarmprüfer& p, Schnittkrafttabelle& T,
                     project::Berichtslauf& lauf, int16_t& deltasumme, bool nurmax);

}  // namespace torvel::solo::statik

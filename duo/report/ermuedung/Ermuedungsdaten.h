#pragma once
// The set-up of the chapter "Ermüdungsfestigkeit": the gates, the weld-detail table and the
// stress history, the chapter data shared with the static chapter, the bridge geometry of
// the frame model and the crane wheel loads. It prints nothing; a gate that ends the
// chapter comes back as the message the chapter shows.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "duo/compute/raeder/Raeder.h"
#include "duo/compute/statik/Statik.h"
#include "duo/report/Berichtszustand.h"
#include "project/files/Katzwege.h"
#include "rules/Nahtdaten.h"

namespace torvel::duo::ermuedung {

inline constexpr int16_t MELDUNG_PRÜFEN = statik::MELDUNG_EINGABEN;
inline constexpr int16_t MELDUNG_UNVOLLSTÄNDIG = 21;

// Arrays marked b are indexed by bridge 1 and 2, t by trolley 0..2.
struct Ermüdungsdaten {
    // Base, crane, end-carriage, connection, trolley, girder and drive data with the bridge
    // geometry (trägerlage = trägerlagey, höhenversatz = trägerlagez, lasthöhe =
    // schienenhebel, radabstand = radgeometrie), as the static chapter reads them.
    statik::Statikdaten s;
    float lastkollektivwert = 0;
    int16_t pklassenziffer = 0;
    rules::Nahttabelle nahttabelle{};
    std::array<float, 3> swert{0.002f, 0.002f, 0.002f};
    bool nahtdatenvorhanden = false;
    std::optional<project::Katzwege> wege;  // none without the file katzwege
    std::array<int16_t, 3> quertyp{};       // b: the codes 111..119 as 11..19
    Maßgebenderad rad;                      // the governing trolley wheel of each rail
    float a = 0;                            // the larger of verz and acc [m/s²]
    double ktrbreite = 0;  // the frame analysis's: 0 for a type-1 connection and crane type 3
    float ktzusatzmasse = 0;
    double trägerabstand = 0;
    std::array<std::array<float, 9>, 3> radlasttabelle{};
    bool rahmenok = true;  // false when the chapter's own frame analysis failed
};

// How the set-up ends the chapter: message `meldung` with `text` after it, or (liste) only
// the text of message 280 in the failure list, or (still) nothing at all; zurück: back to
// the main window's tab 5.
struct Ermüdungsende {
    int16_t meldung = 0;
    std::string text;
    bool liste = false, still = false, zurück = false;
    explicit operator bool() const { return meldung != 0 || still; }
};

// Everything of the set-up up to the wheel loads, in the chapter's order; the frame
// analysis is the driver's.
Ermüdungsende ermüdungsdatenlesen(Berichtszustand& z, Ermüdungsdaten& d);

}  // namespace torvel::duo::ermuedung

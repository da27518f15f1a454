#pragma once
// The check of a connection record before it is saved: hole rows present and filled,
// dimensions filled and not zero, bolt pitch, column distance, edge distance, clamp
// length, hole, washer and spacer diameters and a bolt size with a stress area. It sorts
// the hole rows ascending in place.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "database/anschluss/Anschlussdaten.h"

namespace torvel::database {

struct Anschlusseingaben {
    Anschlussart art = Anschlussart::seitlich;
    bool zweiSpalten = false;  // "2 Spalten" (kind "Seitl" only)
    int16_t variante = varianteA;
    bool gewinde = false;
    // The hole rows as typed; nullopt while the row's grid is hidden (no count entered).
    std::optional<std::vector<std::string>> löcher;
    std::optional<std::vector<std::string>> löcher2;
    std::vector<std::string> maße;  // the dimension row of the layout of maßköpfe
};

struct Prüfeintrag {
    int16_t meldung = 0;
    std::string zusatz;  // " n" or " m" after message 52
    bool operator==(const Prüfeintrag&) const = default;
};

struct Prüfergebnis {
    // An empty dimension cell: message 20 with text 53, nothing else is checked.
    bool maßfehlt = false;
    std::vector<Prüfeintrag> einträge;  // in step order; shown together under message 54
    bool gültig() const { return !maßfehlt && einträge.empty(); }
};

// prüfeanschluss on the editor's inputs; the hole rows are left sorted (partly, when a
// pitch finding stops the sorting).
Prüfergebnis prüfeanschluss(Anschlusseingaben& e);

}  // namespace torvel::database

#pragma once
// Fatigue look-ups of the weld-detail page: the partial factor γMf by access and hazard,
// the stress-history class of an sm value, the shift of a detail category and the weld
// catalogue (pictures, detail and condition lists of each weld number).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/Querschnittsformen.h"

namespace torvel::rules {

// γMf of EN 13001-3-1 for the positions of the access (rows) and hazard entries (columns);
// 1.0 outside the table; none for access 2 with hazard 2 (refused, message 55).
std::optional<float> gammamf(int zugang, int gefährdung);
// γMf as the page shows it: "1.0" for 1.
std::string gammamftext(float gammamf);

// Stress-history classes S02, S01, S0, S1 ... S9 (index 0 to 11).
inline constexpr int anzahlsklassen = 12;
const std::array<const char*, anzahlsklassen>& sklassen();
// Class index of an sm value: a value on a bound belongs to the lower class.
int sklasse(float sm);
// The sm text a chosen class writes: its upper bound, "4" for S9.
std::string smtext(std::string_view klasse);
// Class texts of an sm value: S02 ... S9, and Sc0 ... Sc9 of the wheel/rail values; a value
// on a bound, in the precision it was typed, belongs to the lower class.
std::string sklassentext(float sm);
std::string scklassentext(float sm);

// Check of a typed sm: the text with "," as "." and its class, or the refusing message
// (1 not a number, 12 not above 0, 2 above 8).
struct Smprüfung {
    std::string text;
    std::optional<int> klasse;
    int16_t meldung = 0;
};
Smprüfung prüfesm(std::string_view eingabe);

// Detail categories Δσc of the category series, position 1 to 24.
const std::array<float, 25>& kerbfallreihe();
// The category moved by a number of steps along the series; a value not in the series is
// returned unchanged, a shift past either end stops at the end (position 0 is "0").
std::string kerbfallverschieben(float wert, int schritte);

// Δσc of a detail entry: the number before its first ":" (0 without one).
float detailwert(std::string_view eintrag);
// Shift of a condition entry: the whole number before "NC:", 0 without it.
int bedingungsverschiebung(std::string_view eintrag);

// What choosing a weld loads.
struct Nahtkatalogeintrag {
    std::vector<int> bilder;  // more than one: the user clicks the one that applies
    int detailliste = 0;      // 0: none; with a choice, the clicked picture's code
    int bedingungsliste = 0;  // 0: none; with a choice, the clicked code + 1
    int m = 3;
    bool schub = false;  // Δτ in place of Δσ
};
// The project programs' catalogue differs: weld 24 takes the picture of weld 1, welds 21 and
// 22 the picture of the edition in force (2201 for 2025, else 2101), weld 23 none unless the
// program's girder has it (the single girder's picture 2301).
struct Katalogvariante {
    bool projekt = false;
    bool V2025 = true;
    bool naht23 = false;
};
Nahtkatalogeintrag nahtkatalog(int naht, Katalogvariante variante = {});

// Welds the family's girder does not have.
bool nahtangeboten(Familie familie, int naht);

// Size of the stored weld-detail pictures in twips; {0, 0} for an unknown code.
struct Bildgröße {
    int breite = 0;
    int höhe = 0;
};
Bildgröße nahtbildgröße(int code);

}  // namespace torvel::rules

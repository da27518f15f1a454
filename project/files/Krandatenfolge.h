#pragma once
// The pieces both programs' crane-data files are made of: trolley slots, mass tables and
// a reader that takes the items in order. Plain C++.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/Checked.h"
#include "core/Krandatensatz.h"
#include "core/SeqText.h"

namespace torvel::project {

struct Katzplatz {
    std::string name = "0";  // "0": no trolley
    bool plusY = true;
    bool minusY = false;
};

using core::Massenzeile;

// Trolleys of the crane data: how many (at most 3), their names and direction codes.
struct Katzenwahl {
    int16_t anzahlkatzen = 0;
    std::string katzname[3];
    int16_t Richtung[3] = {0, 0, 0};
};

// The trolleys named in the file in slot order, closed up over empty slots, direction 1 for
// "- Y"; no file: none. A damaged file gives the slots read before the damage.
Katzenwahl suchekatze(const std::filesystem::path& krandaten, const core::Krandatenblöcke& b);

// A typed number: blanks dropped, "," or "."; no number counts 0.
float eingabezahl(const std::string& text);

// "," as "."; an empty text stays empty.
std::string mitpunkt(std::string text);

// The file, or nothing when it does not exist.
std::optional<core::SeqReader> krandatei(const std::filesystem::path& datei);

// Reads items in order; the first item missing or unreadable ends the reading, and every
// later item reads empty.
struct Krandatenfolge {
    core::SeqReader& r;
    bool gut = true;

    std::string text();
    bool flag();
    float zahl();
    // A number taken whole, its fraction dropped; one beyond Int's range is damage.
    template <class Int>
    Int ganzzahl() {
        return ganz<Int>(zahl());
    }
    // `wert` taken whole in the same way.
    template <class Int>
    Int ganz(float wert) {
        const auto v = core::truncateTo<Int>(wert);
        if (!v) gut = false;
        return gut ? *v : 0;
    }
    // A count of table rows; negative counts as damage.
    int16_t anzahl();
    void überspringen(int felder);
};

void katzplatzlesen(Krandatenfolge& f, Katzplatz& k);
// An empty name is stored as "0", on the slot too.
void katzplatzschreiben(core::SeqWriter& w, Katzplatz& k);

// A mass table: the count, then per row its text and `werte` numbers.
void massenschreiben(core::SeqWriter& w, const std::vector<Massenzeile>& zeilen, int werte);
std::vector<Massenzeile> massenlesen(Krandatenfolge& f, int werte);

}  // namespace torvel::project

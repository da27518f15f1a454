#pragma once
// The pieces both programs' crane-data files are made of: trolley slots, mass tables and
// a taker of the items of a file already read. Plain C++.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/Feldfolge.h"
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
// The same on a file read before; nothing read: none.
Katzenwahl suchekatze(const std::optional<core::Krandatensatz>& satz);

// "," as "."; an empty text stays empty.
std::string mitpunkt(std::string text);

// Takes items of a crane-data file already read, by block and place in the order the caller
// asks for them, as core::Feldfolge takes them in order: the first one missing or
// unreadable ends the taking, and every later one reads empty.
struct Krandatenwerte : core::Feldnahme {
    using Block = std::vector<std::string>;
    using Feldnahme::flag;
    using Feldnahme::text;
    using Feldnahme::zahl;

    std::string text(const Block& block, std::size_t i) { return text(feld(block, i)); }
    bool flag(const Block& block, std::size_t i) { return flag(feld(block, i)); }
    float zahl(const Block& block, std::size_t i) { return zahl(feld(block, i)); }
    std::string text(const std::optional<std::string>& t) { return text(t ? &*t : nullptr); }
    int16_t anzahl(const std::optional<std::string>& t) {
        return Feldnahme::anzahl(t ? &*t : nullptr);
    }
    // The first N numbers of a mass row after its name.
    template <std::size_t N>
    std::array<float, N> zahlen(const Massenzeile& zeile) {
        std::array<float, N> werte{};
        for (std::size_t k = 0; k < N; ++k) werte[k] = zahl(zeile.werte, k);
        return werte;
    }
    // Gives `zeile` each row of a mass table as far as the file goes; a table the file
    // breaks off in ends the taking after the rows read of it.
    template <class Zeile>
    void zeilen(const std::optional<std::vector<Massenzeile>>& tabelle,
                const std::vector<Massenzeile>& angefangen, Zeile&& zeile) {
        if (!gut()) return;
        for (const Massenzeile& z : tabelle ? *tabelle : angefangen) {
            if (!gut()) break;
            zeile(z);
        }
        if (!tabelle) enden();
    }

  private:
    static const std::string* feld(const Block& block, std::size_t i) {
        return core::Krandatensatz::feld(block, i);
    }
};

// An empty name is stored as "0", on the slot too.
void katzplatzschreiben(core::SeqWriter& w, Katzplatz& k);

// A mass table: the count, then per row its text and `werte` numbers.
void massenschreiben(core::SeqWriter& w, const std::vector<Massenzeile>& zeilen, int werte);

}  // namespace torvel::project

#pragma once
// Trolley records for the tests of the readers that take part of one: the shipped records and
// records written of the kind, each whole, cut after every line and with every line replaced.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/Feldwert.h"
#include "database/katzen/Katzdaten.h"
#include "project/tests/Dateitext.h"

namespace torvel::project::test {

struct Katzvariante {
    std::string fall;
    std::string text;  // the file as written
};

// Texts a line is replaced by: no number, empty, a fraction, beyond 16 bits, beyond single
// precision, two items.
inline constexpr std::array<const char*, 6> katzersätze = {"x", "", "1.7", "70000", "1E39", "a,b"};

// The records of the kind: the shipped ones (the sample projects hold copies of them) and one
// written for each arrangement, with values that differ from line to line.
// The written ones pass through a file in ordner.
inline std::vector<std::pair<std::string, std::vector<std::string>>> katzsätze(
    database::Katzenart art, const std::filesystem::path& ordner) {
    namespace fs = std::filesystem;
    std::vector<std::pair<std::string, std::vector<std::string>>> sätze;
    const fs::path daten = fs::path(TORVEL_SOURCE_DIR) / "data";
    for (const auto& e : fs::directory_iterator(daten / "DATENBANK" / katzordner(art)))
        sätze.emplace_back(e.path().filename().string(), zeilen(lies(e.path())));
    for (int16_t anordnung : {0, 1}) {
        database::Katzeingaben e;
        e.bearbeiter = "Meier?? Anna";
        e.datum = "18.12.2026";
        for (std::size_t i = 0; i < e.maße.size(); ++i) e.maße[i] = std::to_string(100 * i + 150);
        for (std::size_t i = 1; i < e.werte.size(); ++i) e.werte[i] = std::to_string(10 * i + 3);
        e.werte[7] = "1.25";
        e.anordnung = anordnung;
        e.betrieb = 1;
        e.hubklasse = "HC3";
        e.antriebsklasse = "HD2";
        e.antriebsart = 4;
        e.führung = 1;
        e.führungswerte = {"2400", "12", "14"};
        const std::filesystem::path datei = ordner / "geschrieben";
        if (!database::schreibeKatze(datei, art, e)) continue;
        sätze.emplace_back("written " + std::to_string(anordnung), zeilen(lies(datei)));
    }
    return sätze;
}

// The record whole, cut after each of its lines, and each line replaced by each text.
inline std::vector<Katzvariante> katzvarianten(const std::string& name,
                                               const std::vector<std::string>& z) {
    std::vector<Katzvariante> v{{name + " whole", zeilentext(z)}};
    for (std::size_t n = 0; n < z.size(); ++n)
        v.push_back({name + " cut to " + std::to_string(n) + " lines",
                     zeilentext(std::vector<std::string>(z.begin(), z.begin() + n))});
    for (std::size_t i = 0; i < z.size(); ++i)
        for (const char* ersatz : katzersätze) {
            std::vector<std::string> g = z;
            g[i] = ersatz;
            v.push_back(
                {name + " line " + std::to_string(i) + " \"" + ersatz + "\"", zeilentext(g)});
        }
    return v;
}

// Field i of the items as a number the way the file readers take one; nothing when missing or
// unreadable.
inline std::optional<float> feldzahl(const std::vector<std::string>& felder, std::size_t i) {
    return i < felder.size() ? core::fieldFloat(felder[i]) : std::nullopt;
}

// Whether fields von to bis all read as numbers.
inline bool zahlenlesbar(const std::vector<std::string>& felder, std::size_t von, std::size_t bis) {
    for (std::size_t i = von; i <= bis; ++i)
        if (!feldzahl(felder, i)) return false;
    return true;
}

}  // namespace torvel::project::test

/*
 * Saves trolley paths as a text file with one value per line, loads them again, and works out how
 * far up to three trolleys can travel. Writer and reader must keep the same line order: four head
 * lines, then for each combination a row count and its four columns one after another. The limits
 * take two steps: katzgrenzen gives the range of each trolley, and kombinationsgrenzen turns that
 * array into the range of a combination.
 */
#include "project/files/Katzwege.h"

#include <algorithm>
#include <cmath>

#include "core/NumberFormat.h"
#include "core/SeqText.h"

namespace torvel::project {

namespace fs = std::filesystem;

namespace {

std::string zahlzeile(int n) { return (n < 0 ? "" : " ") + std::to_string(n) + " "; }

// List text as stored: "." for ",", no blanks, "0" for nothing.
std::string wertzeile(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    std::erase(text, ' ');
    return text.empty() ? "0" : text;
}

std::optional<int> ganzzahl(const std::string& zeile) {
    const auto wert = core::parseFileNumber(zeile);
    // Refuses 2.5, 40000 and also NaN, which differs from its own floor, so the cast below stays
    // in range.
    if (!wert || *wert != std::floor(*wert) || std::fabs(*wert) > 32767) return std::nullopt;
    return static_cast<int>(*wert);
}

std::string ohneRänder(const std::string& s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

}  // namespace

bool schreibeKatzwege(const fs::path& datei, const Katzwege& wege) {
    core::SeqWriter w(datei, core::SeqWriter::Mode::Atomic);
    w.line(core::encodeCommas(wege.bearbeiter));
    w.line(wege.datum);
    w.line(zahlzeile(wege.einheit));
    w.line(zahlzeile(wege.überlagert ? 1 : 0));
    for (const Fahrtliste& k : wege.kombinationen) {
        // The first column sets the row count: longer columns are cut to it, shorter ones filled
        // with "0".
        const size_t n = k[0].size();
        w.line(zahlzeile(static_cast<int>(n)));
        for (const auto& spalte : k)
            for (size_t j = 0; j < n; ++j) w.line(wertzeile(j < spalte.size() ? spalte[j] : ""));
    }
    return w.close();
}

bool mitFahrt(const Katzwege& wege) {
    return std::any_of(wege.kombinationen.begin(), wege.kombinationen.end(),
                       [](const Fahrtliste& l) { return !l[0].empty() && !l[0].front().empty(); });
}

std::optional<Katzwege> leseKatzwege(const fs::path& datei) {
    std::error_code fehler;
    if (!fs::is_regular_file(datei, fehler)) return std::nullopt;
    core::SeqReader r(datei);
    if (!r.isOpen()) return std::nullopt;
    Katzwege wege;
    std::string zeile;
    // An empty file gives the default values, not nothing.
    if (!r.readLine(zeile)) return wege;
    wege.bearbeiter = core::decodeCommas(zeile);
    if (!r.readLine(wege.datum)) return wege;
    std::optional<int> wert;
    if (!r.readLine(zeile) || !(wert = ganzzahl(zeile))) return wege;
    wege.einheit = *wert == 1 ? 1 : 0;
    if (!r.readLine(zeile) || !(wert = ganzzahl(zeile))) return wege;
    wege.überlagert = *wert != 0;
    for (Fahrtliste& k : wege.kombinationen) {
        if (!r.readLine(zeile) || !(wert = ganzzahl(zeile))) return wege;
        // With a count of 2 and only three lines left, the first column keeps two entries and the
        // second one; a count of 0 or less leaves all four empty.
        Fahrtliste gelesen;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < *wert; ++j) {
                if (!r.readLine(zeile)) {
                    k = gelesen;
                    return wege;
                }
                gelesen[i].push_back(ohneRänder(zeile));
            }
        k = gelesen;
    }
    return wege;
}

std::array<Katzgrenze, 3> katzgrenzen(float span, float P1, float P2, int anzahlkatzen,
                                      const std::array<float, 3>& laenge,
                                      const std::array<float, 3>& bezug) {
    std::array<Katzgrenze, 3> g{};
    const int n = std::clamp(anzahlkatzen, 0, 3);
    for (int t = 0; t < n; ++t) {
        float davor = 0, dahinter = 0;
        for (int s = 0; s < t; ++s) davor += laenge[s];
        // Starts at t itself because bezug counts from the trolley's P1 end. Span 10000, P1 500,
        // P2 400, lengths 1000 and 2000, bezug 500 and 800 give 1000 to 7100 and 2300 to 8400.
        for (int s = t; s < n; ++s) dahinter += laenge[s];
        g[t].unten = P1 + davor + bezug[t];
        g[t].oben = span - dahinter + bezug[t] - P2;
    }
    return g;
}

Katzgrenze kombinationsgrenzen(const std::array<Katzgrenze, 3>& g, int kombination) {
    auto mittel = [&](int a, int b) {
        return Katzgrenze{(g[a].unten + g[b].unten) / 2, (g[a].oben + g[b].oben) / 2};
    };
    switch (kombination) {
        case 3:
            return mittel(0, 1);
        case 4:
            return mittel(1, 2);
        case 5:
            return mittel(0, 2);
        default:
            // Numbers out of range fall on the nearest trolley: -1 takes entry 0, 6 takes entry 2.
            return g[std::clamp(kombination, 0, 2)];
    }
}

}  // namespace torvel::project

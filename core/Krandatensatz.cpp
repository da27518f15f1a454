#include "core/Krandatensatz.h"

#include "core/SeqText.h"

namespace torvel::core {

namespace {

// Appends up to n fields; false when the file ends first.
bool felder(SeqReader& r, std::vector<std::string>& block, int n) {
    for (int i = 0; i < n; ++i) {
        std::string feld;
        if (!r.readField(feld)) return false;
        block.push_back(std::move(feld));
    }
    return true;
}

std::optional<std::vector<Massenzeile>> massen(SeqReader& r, int felderjezeile,
                                               std::vector<Massenzeile>& angefangen) {
    int16_t anzahl = 0;
    if (!r.readInt16(anzahl) || anzahl < 0) return std::nullopt;
    std::vector<Massenzeile> zeilen;
    for (int16_t i = 0; i < anzahl; ++i) {
        Massenzeile zeile;
        const bool benannt = r.readField(zeile.text);
        if (!benannt || !felder(r, zeile.werte, felderjezeile - 1)) {
            if (benannt) zeilen.push_back(std::move(zeile));
            angefangen = std::move(zeilen);
            return std::nullopt;
        }
        zeilen.push_back(std::move(zeile));
    }
    return zeilen;
}

}  // namespace

std::optional<Krandatensatz> krandatensatzlesen(const std::filesystem::path& datei,
                                                const Krandatenblöcke& b) {
    std::error_code fehler;
    if (!std::filesystem::is_regular_file(datei, fehler)) return std::nullopt;
    SeqReader r(datei);
    if (!r.isOpen()) return std::nullopt;
    Krandatensatz s;
    if (!felder(r, s.kopf, 2 + b.werte) || !felder(r, s.katzen, 3 * b.katzen)) return s;
    s.einzelmassen = massen(r, b.einzelmassefelder, s.angefangen);
    if (!s.einzelmassen) return s;
    s.streckenmassen = massen(r, b.streckenmassefelder, s.angefangen);
    if (!s.streckenmassen) return s;
    std::string kopfträger;
    if (!r.readField(kopfträger)) return s;
    s.kopfträger = kopfträger;
    felder(r, s.schluss, b.führungsflags + b.zahlenvortext + 1 + b.restzahlen);
    return s;
}

}  // namespace torvel::core

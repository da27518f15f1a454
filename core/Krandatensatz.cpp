#include "core/Krandatensatz.h"

#include "core/Feldwert.h"
#include "core/FileBytes.h"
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
                                               Massenanzahl zeilenzahl,
                                               std::optional<std::string>& anzahltext,
                                               std::vector<Massenzeile>& angefangen) {
    std::string text;
    if (!r.readField(text)) return std::nullopt;
    anzahltext = text;
    const std::optional<int> anzahl = zeilenzahl(text);
    if (!anzahl) return std::nullopt;
    std::vector<Massenzeile> zeilen;
    for (int i = 0; i < *anzahl; ++i) {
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

// The blocks as far as the file or a bad count lets them go.
void blöckelesen(SeqReader& r, const Krandatenblöcke& b, Massenanzahl anzahl, Krandatensatz& s) {
    if (!felder(r, s.kopf, 2 + b.werte) || !felder(r, s.katzen, 3 * b.katzen)) return;
    s.einzelmassen = massen(r, b.einzelmassefelder, anzahl, s.einzelanzahl, s.angefangen);
    if (!s.einzelmassen) return;
    s.streckenmassen = massen(r, b.streckenmassefelder, anzahl, s.streckenanzahl, s.angefangen);
    if (!s.streckenmassen) return;
    std::string kopfträger;
    if (!r.readField(kopfträger)) return;
    s.kopfträger = kopfträger;
    felder(r, s.schluss, b.führungsflags + b.zahlenvortext + 1 + b.restzahlen);
}

void anhängen(std::vector<std::string>& folge, const std::vector<std::string>& block) {
    folge.insert(folge.end(), block.begin(), block.end());
}

}  // namespace

std::vector<std::string> Krandatensatz::folge() const {
    std::vector<std::string> f = kopf;
    anhängen(f, katzen);
    const auto tabelle = [&](const std::optional<std::string>& anzahl,
                             const std::optional<std::vector<Massenzeile>>& zeilen) {
        if (!anzahl) return;
        f.push_back(*anzahl);
        for (const Massenzeile& zeile : zeilen ? *zeilen : angefangen) {
            f.push_back(zeile.text);
            anhängen(f, zeile.werte);
        }
    };
    tabelle(einzelanzahl, einzelmassen);
    if (einzelmassen) tabelle(streckenanzahl, streckenmassen);
    if (kopfträger) f.push_back(*kopfträger);
    anhängen(f, schluss);
    anhängen(f, danach);
    return f;
}

std::optional<int> gespeicherteanzahl(std::string_view anzahl) {
    const std::optional<int16_t> n = fieldInt16(anzahl);
    if (!n || *n < 0) return std::nullopt;
    return *n;
}

std::optional<std::string> krandatenbytes(const std::filesystem::path& datei) {
    std::error_code fehler;
    if (!std::filesystem::is_regular_file(datei, fehler)) return std::nullopt;
    return readFileBytes(datei);
}

std::optional<Krandatensatz> krandatensatzlesen(const std::filesystem::path& datei,
                                                const Krandatenblöcke& b, Massenanzahl anzahl) {
    auto bytes = krandatenbytes(datei);
    if (!bytes) return std::nullopt;
    return krandatensatzaus(std::move(*bytes), b, anzahl);
}

Krandatensatz krandatensatzaus(std::string bytes, const Krandatenblöcke& b, Massenanzahl anzahl) {
    SeqReader r = SeqReader::fromBytes(std::move(bytes));
    Krandatensatz s;
    blöckelesen(r, b, anzahl, s);
    for (std::string feld; r.readField(feld);) s.danach.push_back(std::move(feld));
    return s;
}

}  // namespace torvel::core

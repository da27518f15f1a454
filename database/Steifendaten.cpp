#include "database/Steifendaten.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "core/SeqText.h"
#include "database/Tabellendatei.h"

namespace torvel::database {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t steifenzeilen = 5;

bool einWert(const Tabellenzeile& zeile) { return zeile.size() == 1; }

std::optional<Steife> steifelesen(const std::vector<Tabellenzeile>& zeilen, std::size_t anfang) {
    for (std::size_t k = anfang; k < anfang + steifenzeilen; ++k) {
        if (!einWert(zeilen[k])) return std::nullopt;
    }
    Steife steife{zeilen[anfang][0], zeilen[anfang + 1][0], zeilen[anfang + 2][0],
                  zeilen[anfang + 3][0], zeilen[anfang + 4][0]};
    // A lost line moves the display text into a value, or a value into the display text.
    for (const std::string* maß : {&steife.l1, &steife.l2, &steife.t}) {
        if (!feldzahl(*maß)) return std::nullopt;
    }
    if (!feldzahl(steife.kosten) || !schlüsselwert(steife.kosten)) return std::nullopt;
    if (feldzahl(steife.anzeige)) return std::nullopt;
    return steife;
}

}  // namespace

std::optional<Steifentabelle> leseSteifendaten(const fs::path& datei) {
    const std::optional<std::vector<Tabellenzeile>> zeilen = tabellenzeilen(datei);
    if (!zeilen) return std::nullopt;
    Steifentabelle tabelle;
    if (zeilen->empty()) return tabelle;
    const auto beschädigt = [&] {
        tabelle.schaden = Tabellenschaden{datei, static_cast<int>(tabelle.steifen.size()) + 1};
        return tabelle;
    };
    if (zeilen->size() < 2 || !einWert((*zeilen)[0]) || !einWert((*zeilen)[1])) return beschädigt();
    tabelle.bearbeiter = (*zeilen)[0][0];
    tabelle.datum = (*zeilen)[1][0];
    for (std::size_t anfang = 2; anfang < zeilen->size(); anfang += steifenzeilen) {
        if (zeilen->size() - anfang < steifenzeilen) return beschädigt();
        std::optional<Steife> steife = steifelesen(*zeilen, anfang);
        if (!steife) return beschädigt();
        tabelle.steifen.push_back(std::move(*steife));
    }
    return tabelle;
}

bool schreibeSteifendaten(const fs::path& datei, const Steifentabelle& tabelle) {
    return schreibeTabelle(datei, [&](core::SeqWriter& schreiber) {
        const auto zeile = [&](const std::string& wert) {
            schreiber.field(wert);
            schreiber.endRecord();
        };
        zeile(tabelle.bearbeiter);
        zeile(tabelle.datum);
        for (const Steife& steife : tabelle.steifen) {
            for (const std::string* wert :
                 {&steife.l1, &steife.l2, &steife.t, &steife.kosten, &steife.anzeige}) {
                zeile(*wert);
            }
        }
    });
}

std::string steifenanzeige(const std::string& l1, const std::string& l2, const std::string& t,
                           const std::string& kosten) {
    std::string maße = l1 + "*" + l2 + "*" + t;
    maße.erase(std::remove(maße.begin(), maße.end(), ' '), maße.end());
    return maße + "  (" + kosten + ")";
}

std::optional<int32_t> schlüsselwert(const std::string& kosten) {
    const double schlüssel = std::nearbyint(static_cast<double>(zahlwert(kosten)) * 100.0);
    if (!(schlüssel >= INT32_MIN && schlüssel <= INT32_MAX)) return std::nullopt;
    return static_cast<int32_t>(schlüssel);
}

int32_t gespeicherterSchlüssel(const std::string& kosten) {
    return schlüsselwert(kosten).value_or(0);
}

std::optional<int16_t> steifenschlüssel(const std::string& kosten) {
    const std::optional<int32_t> schlüssel = schlüsselwert(kosten);
    if (!schlüssel || *schlüssel < INT16_MIN || *schlüssel > INT16_MAX) return std::nullopt;
    return static_cast<int16_t>(*schlüssel);
}

std::optional<Steifenmaße> anzeigeZerlegen(const std::string& anzeige) {
    const auto p1 = anzeige.find('*');
    if (p1 == std::string::npos) return std::nullopt;
    const auto p2 = anzeige.find('*', p1 + 1);
    if (p2 == std::string::npos) return std::nullopt;
    const auto p3 = anzeige.find('(', p2 + 1);
    if (p3 == std::string::npos) return std::nullopt;
    std::string t = anzeige.substr(p2 + 1, p3 - p2 - 1);
    t.erase(std::remove(t.begin(), t.end(), ' '), t.end());
    return Steifenmaße{anzeige.substr(0, p1), anzeige.substr(p1 + 1, p2 - p1 - 1), t};
}

Steifenspeicherung steifeEinsetzen(Steifentabelle& tabelle, const Steife& neu,
                                   std::optional<std::size_t> ausgewählt) {
    auto& steifen = tabelle.steifen;
    if (std::any_of(steifen.begin(), steifen.end(),
                    [&](const Steife& s) { return s.anzeige == neu.anzeige; })) {
        return Steifenspeicherung::schonVorhanden;
    }
    if (ausgewählt && *ausgewählt < steifen.size()) {
        steifen.erase(steifen.begin() + static_cast<std::ptrdiff_t>(*ausgewählt));
    }
    const int32_t schlüssel = gespeicherterSchlüssel(neu.kosten);
    const auto stelle = std::find_if(steifen.begin(), steifen.end(), [&](const Steife& s) {
        return gespeicherterSchlüssel(s.kosten) > schlüssel;
    });
    steifen.insert(stelle, neu);
    return Steifenspeicherung::geschrieben;
}

namespace {

std::optional<Steifentabelle> mitKopfSchreiben(const fs::path& datei, Steifentabelle tabelle,
                                               const Steifenkopf& kopf) {
    tabelle.bearbeiter = kopf.bearbeiter;
    tabelle.datum = kopf.datum;
    if (!schreibeSteifendaten(datei, tabelle)) return std::nullopt;
    return tabelle;
}

}  // namespace

std::optional<Steifentabelle> steifeSpeichern(const fs::path& datei, const Steifenkopf& kopf,
                                              const Steife& neu,
                                              std::optional<std::size_t> ausgewählt,
                                              Steifenspeicherung& ergebnis) {
    std::optional<Steifentabelle> tabelle = leseSteifendaten(datei);
    if (tabelle && tabelle->schaden) return std::nullopt;
    if (!tabelle) {
        std::error_code fehler;
        if (fs::exists(datei, fehler)) return std::nullopt;
        tabelle.emplace();
    }
    ergebnis = steifeEinsetzen(*tabelle, neu, ausgewählt);
    if (ergebnis == Steifenspeicherung::schonVorhanden) return tabelle;
    return mitKopfSchreiben(datei, std::move(*tabelle), kopf);
}

std::optional<Steifentabelle> steifeLöschen(const fs::path& datei, const Steifenkopf& kopf,
                                            std::size_t index) {
    std::optional<Steifentabelle> tabelle = leseSteifendaten(datei);
    if (!tabelle || tabelle->schaden) return std::nullopt;
    if (index < tabelle->steifen.size()) {
        tabelle->steifen.erase(tabelle->steifen.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return mitKopfSchreiben(datei, std::move(*tabelle), kopf);
}

}  // namespace torvel::database

#include "database/Werkstoffdaten.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <system_error>

#include "core/SeqText.h"
#include "database/Tabellendatei.h"

namespace torvel::database {

namespace fs = std::filesystem;

std::string werkstoffschlüssel(const std::string& text) {
    std::string schlüssel;
    for (char c : text) {
        if (c != ' ') schlüssel += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return schlüssel;
}

bool sortiertVor(const Stahlsorte& a, const Stahlsorte& b) {
    const std::string normA = werkstoffschlüssel(a.norm), normB = werkstoffschlüssel(b.norm);
    if (normA != normB) return normA < normB;
    return werkstoffschlüssel(a.name) < werkstoffschlüssel(b.name);
}

namespace {

bool zahlOderLeer(const std::string& feld) { return feldzahlOderLeer(feld).has_value(); }

}  // namespace

std::optional<Werkstofftabelle> leseWerkstoffdaten(const fs::path& datei) {
    const std::optional<std::vector<Tabellenzeile>> zeilen = tabellenzeilen(datei);
    if (!zeilen) return std::nullopt;
    Werkstofftabelle tabelle;
    const auto beschädigt = [&] {
        tabelle.schaden = Tabellenschaden{datei, static_cast<int>(tabelle.sorten.size()) + 1};
        return tabelle;
    };
    for (std::size_t i = 0; i < zeilen->size();) {
        const Tabellenzeile& kopf = (*zeilen)[i];
        const std::size_t folgende = zeilen->size() - i - 1;
        // The trailer has two fields and ends the file.
        if (kopf.size() == 2 && folgende == 0) {
            tabelle.nachsatz = Nachsatz{kopf[0], kopf[1]};
            break;
        }
        if (kopf.size() != 3) return beschädigt();
        const std::optional<int> n =
            feldanzahl(kopf[2], static_cast<int>(std::min<std::size_t>(folgende, INT16_MAX)));
        if (!n) return beschädigt();
        Stahlsorte sorte{kopf[0], kopf[1], {}};
        sorte.zeilen.reserve(static_cast<std::size_t>(*n));
        for (std::size_t k = i + 1; k <= i + static_cast<std::size_t>(*n); ++k) {
            const Tabellenzeile& zeile = (*zeilen)[k];
            if (zeile.size() != 3 || !std::all_of(zeile.begin(), zeile.end(), zahlOderLeer))
                return beschädigt();
            sorte.zeilen.push_back({zeile[0], zeile[1], zeile[2]});
        }
        tabelle.sorten.push_back(std::move(sorte));
        i += static_cast<std::size_t>(*n) + 1;
    }
    return tabelle;
}

std::optional<std::vector<Stahlsorte>> leseWerkstofffolge(const fs::path& datei) {
    core::SeqReader leser(datei);
    if (!leser.isOpen()) return std::nullopt;
    std::vector<Stahlsorte> sorten;
    std::string name, norm;
    int16_t n = 0;
    while (leser.readField(name) && leser.readField(norm) && leser.readInt16(n) && n >= 0) {
        Stahlsorte sorte{name, norm, std::vector<Festigkeitszeile>(static_cast<std::size_t>(n))};
        for (Festigkeitszeile& zeile : sorte.zeilen)
            for (std::string& feld : zeile)
                if (!leser.readField(feld)) return sorten;
        sorten.push_back(std::move(sorte));
    }
    return sorten;
}

bool schreibeWerkstoffdaten(const fs::path& datei, const Werkstofftabelle& tabelle) {
    return schreibeTabelle(datei, [&](core::SeqWriter& schreiber) {
        for (const Stahlsorte& sorte : tabelle.sorten) {
            schreiber.field(sorte.name);
            schreiber.field(sorte.norm);
            schreiber.field(static_cast<int32_t>(sorte.zeilen.size()));
            schreiber.endRecord();
            for (const Festigkeitszeile& zeile : sorte.zeilen) {
                for (const std::string& feld : zeile) schreiber.field(feld);
                schreiber.endRecord();
            }
        }
        if (tabelle.nachsatz) schreibeNachsatz(schreiber, *tabelle.nachsatz);
    });
}

bool werkstoffdatenBereitstellen(const fs::path& material) {
    return fabrikdateiBereitstellen(material / "Werkstoffdaten", material / "Werkstoffgrunddaten");
}

namespace {

bool gleicheSorte(const Stahlsorte& sorte, const std::string& name, const std::string& norm) {
    return sorte.name == name && sorte.norm == norm;
}

}  // namespace

Werkstofftabelle werkstoffEinsetzen(const Werkstofftabelle& alt, const Stahlsorte& bearbeitet,
                                    const Nachsatz& nachsatz) {
    bool neu = std::none_of(alt.sorten.begin(), alt.sorten.end(), [&](const Stahlsorte& s) {
        return gleicheSorte(s, bearbeitet.name, bearbeitet.norm);
    });
    Werkstofftabelle ergebnis;
    for (const Stahlsorte& sorte : alt.sorten) {
        if (neu && sortiertVor(bearbeitet, sorte)) {
            ergebnis.sorten.push_back(bearbeitet);
            neu = false;
        }
        ergebnis.sorten.push_back(gleicheSorte(sorte, bearbeitet.name, bearbeitet.norm) ? bearbeitet
                                                                                        : sorte);
    }
    if (neu) ergebnis.sorten.push_back(bearbeitet);
    ergebnis.nachsatz = nachsatz;
    return ergebnis;
}

Werkstofftabelle werkstoffEntfernen(const Werkstofftabelle& alt, const std::string& name,
                                    const std::string& norm, const Nachsatz& nachsatz) {
    Werkstofftabelle ergebnis;
    for (const Stahlsorte& sorte : alt.sorten) {
        if (!gleicheSorte(sorte, name, norm)) ergebnis.sorten.push_back(sorte);
    }
    ergebnis.nachsatz = nachsatz;
    return ergebnis;
}

bool werkstoffdateischreiben(const fs::path& datei, Dateimodus modus, const Stahlsorte& sorte,
                             const Nachsatz& nachsatz) {
    std::error_code fehler;
    if (!fs::exists(datei, fehler)) {
        if (modus == Dateimodus::löschen) return true;
        return schreibeWerkstoffdaten(datei, Werkstofftabelle{{sorte}, std::nullopt, std::nullopt});
    }
    const std::optional<Werkstofftabelle> alt = leseWerkstoffdaten(datei);
    if (!alt || alt->schaden) return false;
    return schreibeWerkstoffdaten(datei,
                                  modus == Dateimodus::speichern
                                      ? werkstoffEinsetzen(*alt, sorte, nachsatz)
                                      : werkstoffEntfernen(*alt, sorte.name, sorte.norm, nachsatz));
}

namespace {

bool zeileBelegt(const Festigkeitszeile& zeile) {
    return std::any_of(zeile.begin(), zeile.end(), [](const std::string& s) { return !s.empty(); });
}

std::string getrimmt(const std::string& text) {
    const auto anfang = text.find_first_not_of(' ');
    if (anfang == std::string::npos) return {};
    return text.substr(anfang, text.find_last_not_of(' ') - anfang + 1);
}

}  // namespace

Zeilenbefund festigkeitszeilenVorbereiten(std::array<Festigkeitszeile, werkstoffzeilenMax>& zeilen,
                                          int& n) {
    // Marked rows move up in their order; the rows freed at the end are emptied.
    std::vector<Festigkeitszeile> belegt;
    for (const auto& zeile : zeilen) {
        if (zeileBelegt(zeile)) belegt.push_back(zeile);
    }
    n = static_cast<int>(belegt.size());
    for (int i = 0; i < werkstoffzeilenMax; ++i) {
        zeilen[i] = i < n ? belegt[i] : Festigkeitszeile{};
        for (auto& feld : zeilen[i]) std::replace(feld.begin(), feld.end(), ',', '.');
    }
    // Bubble order from the top; an empty or zero limit neither moves nor lets a row pass.
    for (bool getauscht = true; getauscht;) {
        getauscht = false;
        for (int k = 0; k + 1 < n; ++k) {
            const float oben = zahlwert(zeilen[k][0]), unten = zahlwert(zeilen[k + 1][0]);
            if (oben != 0 && unten != 0 && oben > unten) {
                std::swap(zeilen[k], zeilen[k + 1]);
                getauscht = true;
                break;
            }
        }
    }
    if (n > 1 && getrimmt(zeilen[0][0]).empty()) return Zeilenbefund::ersteDickeFehlt;
    for (int k = 0; k + 1 < n; ++k) {
        if (zeilen[k][0] == zeilen[k + 1][0]) return Zeilenbefund::gleicheDicken;
    }
    return Zeilenbefund::gültig;
}

std::string normNormalisieren(const std::string& norm) {
    if (norm.size() < 2 || std::toupper(static_cast<unsigned char>(norm[0])) != 'E' ||
        std::toupper(static_cast<unsigned char>(norm[1])) != 'N') {
        return norm;
    }
    const std::string rest = norm.substr(2);
    if (!rest.empty() && rest[0] == ' ') return "EN" + rest;
    return "EN " + rest;
}

}  // namespace torvel::database

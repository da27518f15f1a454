#include "database/Blechdickendaten.h"

#include <algorithm>
#include <cstdint>
#include <system_error>

#include "core/NumberFormat.h"
#include "core/SeqText.h"
#include "core/Zahltext.h"
#include "database/Tabellendatei.h"

namespace torvel::database {

namespace fs = std::filesystem;

namespace {

// A row: the grade key and cost, max. width and max. length; an empty number is 0.
std::optional<Blechangebot> angebotlesen(const Tabellenzeile& zeile) {
    if (zeile.size() != 4) return std::nullopt;
    const auto kosten = feldzahlOderLeer(zeile[1]), breite = feldzahlOderLeer(zeile[2]),
               länge = feldzahlOderLeer(zeile[3]);
    if (!kosten || !breite || !länge) return std::nullopt;
    return Blechangebot{zeile[0], *kosten, *breite, *länge};
}

}  // namespace

std::optional<Blechtabelle> leseBlechdickendaten(const fs::path& datei) {
    const std::optional<std::vector<Tabellenzeile>> zeilen = tabellenzeilen(datei);
    if (!zeilen) return std::nullopt;
    Blechtabelle tabelle;
    const auto beschädigt = [&] {
        tabelle.schaden = Tabellenschaden{datei, static_cast<int>(tabelle.dicken.size()) + 1};
        return tabelle;
    };
    for (std::size_t i = 0; i < zeilen->size();) {
        const Tabellenzeile& kopf = (*zeilen)[i];
        const std::size_t folgende = zeilen->size() - i - 1;
        if (kopf.size() != 2) return beschädigt();
        const std::optional<float> dicke = feldzahl(kopf[0]);
        // The trailer's date is no number, and the trailer ends the file.
        if (!dicke && folgende == 0) {
            tabelle.nachsatz = Nachsatz{kopf[0], kopf[1]};
            break;
        }
        const std::optional<int> n =
            feldanzahl(kopf[1], static_cast<int>(std::min<std::size_t>(folgende, INT16_MAX)));
        if (!dicke || !n) return beschädigt();
        Blechdicke record{*dicke, kopf[0], {}};
        record.angebote.reserve(static_cast<std::size_t>(*n));
        for (std::size_t k = i + 1; k <= i + static_cast<std::size_t>(*n); ++k) {
            const std::optional<Blechangebot> angebot = angebotlesen((*zeilen)[k]);
            if (!angebot) return beschädigt();
            record.angebote.push_back(*angebot);
        }
        tabelle.dicken.push_back(std::move(record));
        i += static_cast<std::size_t>(*n) + 1;
    }
    return tabelle;
}

bool schreibeBlechdickendaten(const fs::path& datei, const Blechtabelle& tabelle) {
    return schreibeTabelle(datei, [&](core::SeqWriter& schreiber) {
        for (const Blechdicke& dicke : tabelle.dicken) {
            schreiber.field(dicke.dicke);
            schreiber.field(static_cast<int32_t>(dicke.angebote.size()));
            schreiber.endRecord();
            for (const Blechangebot& angebot : dicke.angebote) {
                schreiber.field(angebot.stahl);
                schreiber.field(angebot.kosten);
                schreiber.field(angebot.breite);
                schreiber.field(angebot.länge);
                schreiber.endRecord();
            }
        }
        if (tabelle.nachsatz) schreibeNachsatz(schreiber, *tabelle.nachsatz);
    });
}

bool blechdickendatenBereitstellen(const fs::path& material) {
    return fabrikdateiBereitstellen(material / "Blechdickendaten",
                                    material / "Blechdickengrunddaten");
}

std::string stahlschlüssel(const std::string& name, const std::string& norm) {
    return core::entferneleerzeichen(name + "," + norm);
}

std::string kurzzahl(float wert) { return core::numberTextSingle(wert); }

std::string blechlistentext(const Blechdicke& dicke) {
    const float t = dicke.dicke;
    if (t < 0) return dicke.dickentext;
    std::size_t blanks = 11;
    if (t > 99) {
        blanks = 7;
    } else if (t > 9) {
        blanks = 9;
    }
    return std::string(blanks, ' ') + kurzzahl(t);
}

std::vector<Angebotszeile> stahlzeilen(const Werkstofftabelle& werkstoffe) {
    std::vector<Angebotszeile> zeilen;
    const Stahlsorte* vorige = nullptr;
    for (const Stahlsorte& sorte : werkstoffe.sorten) {
        if (!vorige || sorte.name != vorige->name || sorte.norm != vorige->norm) {
            zeilen.push_back({sorte.name + " , " + sorte.norm, "", "", ""});
        }
        vorige = &sorte;
    }
    return zeilen;
}

bool angebotszeileEinfügen(std::vector<Angebotszeile>& zeilen, std::size_t i) {
    if (zeilen[i][2].empty() && zeilen[i][3].empty()) return false;
    zeilen.insert(zeilen.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                  Angebotszeile{zeilen[i][0], "", "", ""});
    return true;
}

namespace {

void werteEintragen(Angebotszeile& zeile, const Blechangebot& angebot) {
    const float werte[3] = {angebot.kosten, angebot.breite, angebot.länge};
    for (int k = 0; k < 3; ++k) {
        if (werte[k] != 0) zeile[k + 1] = kurzzahl(werte[k]);
    }
}

}  // namespace

void blechdickeLaden(std::vector<Angebotszeile>& zeilen, const Blechdicke& dicke) {
    std::string vorigerSchlüssel;
    std::optional<std::size_t> letzteZeile;  // last grid row filled for the previous key
    for (const Blechangebot& angebot : dicke.angebote) {
        if (!letzteZeile || angebot.stahl != vorigerSchlüssel) {
            letzteZeile.reset();
            for (std::size_t i = 0; i < zeilen.size(); ++i) {
                if (core::entferneleerzeichen(zeilen[i][0]) == angebot.stahl) {
                    letzteZeile = i;
                    break;
                }
            }
        } else {
            zeilen.insert(zeilen.begin() + static_cast<std::ptrdiff_t>(*letzteZeile) + 1,
                          Angebotszeile{zeilen[*letzteZeile][0], "", "", ""});
            ++*letzteZeile;
        }
        vorigerSchlüssel = angebot.stahl;
        if (letzteZeile) werteEintragen(zeilen[*letzteZeile], angebot);
    }
}

void angeboteOrdnen(std::vector<Angebotszeile>& zeilen) {
    std::size_t anfang = 0;
    while (anfang < zeilen.size()) {
        std::size_t ende = anfang + 1;
        while (ende < zeilen.size() && zeilen[ende][0] == zeilen[anfang][0]) ++ende;
        for (bool getauscht = true; getauscht;) {
            getauscht = false;
            for (std::size_t k = anfang; k + 1 < ende; ++k) {
                const float oben = zahlwert(zeilen[k][2]), unten = zahlwert(zeilen[k + 1][2]);
                if (unten != 0 && unten < oben) {
                    std::swap_ranges(zeilen[k].begin() + 1, zeilen[k].end(),
                                     zeilen[k + 1].begin() + 1);
                    getauscht = true;
                    break;
                }
            }
        }
        anfang = ende;
    }
}

Blechdicke blechdickeAusZeilen(float dicke, const std::vector<Angebotszeile>& zeilen) {
    Blechdicke ergebnis;
    ergebnis.dicke = dicke;
    ergebnis.dickentext = kurzzahl(dicke);
    for (const Angebotszeile& zeile : zeilen) {
        if (zeile[1].empty() && zeile[2].empty() && zeile[3].empty()) continue;
        ergebnis.angebote.push_back({core::entferneleerzeichen(zeile[0]), zahlwert(zeile[1]),
                                     zahlwert(zeile[2]), zahlwert(zeile[3])});
    }
    return ergebnis;
}

Blechtabelle blechdickeEinsetzen(const Blechtabelle& alt, const Blechdicke& bearbeitet,
                                 const Nachsatz& nachsatz) {
    Blechtabelle ergebnis;
    bool geschrieben = false;
    float letzte = 0;
    for (const Blechdicke& dicke : alt.dicken) {
        if (dicke.dicke == bearbeitet.dicke) {
            ergebnis.dicken.push_back(bearbeitet);
            geschrieben = true;
        } else {
            if (!geschrieben && letzte < bearbeitet.dicke && bearbeitet.dicke < dicke.dicke) {
                ergebnis.dicken.push_back(bearbeitet);
                geschrieben = true;
            }
            ergebnis.dicken.push_back(dicke);
        }
        letzte = dicke.dicke;
    }
    if (!geschrieben && bearbeitet.dicke > 0) ergebnis.dicken.push_back(bearbeitet);
    ergebnis.nachsatz = nachsatz;
    return ergebnis;
}

Blechtabelle blechdickeEntfernen(const Blechtabelle& alt, float dicke, const Nachsatz& nachsatz) {
    Blechtabelle ergebnis;
    for (const Blechdicke& d : alt.dicken) {
        if (d.dicke != dicke) ergebnis.dicken.push_back(d);
    }
    ergebnis.nachsatz = nachsatz;
    return ergebnis;
}

bool blechdateischreiben(const fs::path& datei, Dateimodus modus, const Blechdicke& dicke,
                         const Nachsatz& nachsatz) {
    std::error_code fehler;
    Blechtabelle alt;
    if (fs::exists(datei, fehler)) {
        std::optional<Blechtabelle> gelesen = leseBlechdickendaten(datei);
        if (!gelesen || gelesen->schaden) return false;
        alt = std::move(*gelesen);
    }
    return schreibeBlechdickendaten(datei, modus == Dateimodus::speichern
                                               ? blechdickeEinsetzen(alt, dicke, nachsatz)
                                               : blechdickeEntfernen(alt, dicke.dicke, nachsatz));
}

}  // namespace torvel::database

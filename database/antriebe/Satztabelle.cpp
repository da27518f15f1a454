#include "database/antriebe/Satztabelle.h"

#include <cmath>
#include <cstdint>
#include <system_error>

#include "core/Checked.h"
#include "core/SeqText.h"
#include "database/Tabellendatei.h"
#include "database/antriebe/Antriebsdaten.h"

namespace torvel::database {

namespace fs = std::filesystem;

namespace {

struct Satzdatei {
    std::vector<std::vector<std::string>> sätze;  // the lines of the whole records
    std::optional<Tabellenschaden> schaden;
};

bool optionszeile(const std::string& wert, int höchstens) {
    return feldanzahl(wert, höchstens).has_value();
}

bool zahlenOderLeer(const std::vector<std::string>& werte, std::size_t von) {
    for (std::size_t i = von; i < werte.size(); ++i) {
        if (!feldzahlOderLeer(werte[i])) return false;
    }
    return true;
}

bool satzpasst(const std::vector<std::string>& zeilen, int zeilenJeSatz) {
    std::vector<std::string> werte;
    for (const std::string& zeile : zeilen) {
        Tabellenzeile felder = zeilenfelder(zeile);
        if (felder.size() != 1) return false;
        werte.push_back(std::move(felder.front()));
    }
    if (zeilenJeSatz == antriebszeilen) {
        return !werte[satzName].empty() && optionszeile(werte[antriebFahrart], 1) &&
               optionszeile(werte[antriebGetriebespiel], 1) &&
               optionszeile(werte[antriebMotorart], INT16_MAX) &&
               zahlenOderLeer(werte, antriebWerte);
    }
    if (zeilenJeSatz == pufferzeilen) {
        return !werte[satzName].empty() && optionszeile(werte[pufferKennlinie], 2) &&
               zahlenOderLeer(werte, pufferWerte);
    }
    return true;
}

// The lines of the file grouped into records, up to the first that does not fit.
std::optional<Satzdatei> sätze(const fs::path& datei, int zeilenJeSatz) {
    core::SeqReader leser(datei);
    if (!leser.isOpen()) return std::nullopt;
    Satzdatei tabelle;
    std::vector<std::string> satz;
    std::string zeile;
    while (leser.readLine(zeile)) {
        satz.push_back(zeile);
        if (static_cast<int>(satz.size()) < zeilenJeSatz) continue;
        if (!satzpasst(satz, zeilenJeSatz)) break;
        tabelle.sätze.push_back(std::move(satz));
        satz.clear();
    }
    if (!satz.empty())
        tabelle.schaden = Tabellenschaden{datei, static_cast<int>(tabelle.sätze.size()) + 1};
    return tabelle;
}

std::string satzname(const std::vector<std::string>& satz) {
    return core::decodeCommas(zeilenwert(satz.front()));
}

std::vector<std::string> werteDerZeilen(const std::vector<std::string>& satz) {
    std::vector<std::string> werte;
    for (const std::string& zeile : satz) werte.push_back(zeilenwert(zeile));
    return werte;
}

}  // namespace

std::string zeilenwert(const std::string& zeile) {
    core::SeqReader leser = core::SeqReader::fromBytes(zeile);
    std::string wert;
    return leser.readField(wert) ? wert : std::string();
}

int ganzzahl(const std::string& wert) {
    return core::roundAwayTo<int>(zahlwert(wert)).value_or(-1);
}

std::optional<Tabellenschaden> satzschaden(const fs::path& datei, int zeilenJeSatz) {
    const auto alle = sätze(datei, zeilenJeSatz);
    return alle ? alle->schaden : std::nullopt;
}

std::optional<std::vector<std::vector<std::string>>> satzwerte(const fs::path& datei,
                                                               int zeilenJeSatz) {
    const auto alle = sätze(datei, zeilenJeSatz);
    if (!alle) return std::nullopt;
    std::vector<std::vector<std::string>> werte;
    for (const auto& satz : alle->sätze) werte.push_back(werteDerZeilen(satz));
    return werte;
}

std::vector<std::string> satznamen(const fs::path& datei, int zeilenJeSatz) {
    std::vector<std::string> namen;
    if (const auto alle = sätze(datei, zeilenJeSatz)) {
        for (const auto& satz : alle->sätze) namen.push_back(satzname(satz));
    }
    return namen;
}

std::optional<std::vector<std::string>> satzlesen(const fs::path& datei, int zeilenJeSatz,
                                                  const std::string& name) {
    const auto alle = sätze(datei, zeilenJeSatz);
    if (!alle) return std::nullopt;
    for (const auto& satz : alle->sätze) {
        if (satzname(satz) == name) return werteDerZeilen(satz);
    }
    return std::nullopt;
}

bool satztabelleschreiben(const fs::path& datei, int zeilenJeSatz,
                          const std::optional<std::string>& ersetzt,
                          const std::vector<std::string>* neu) {
    std::vector<std::vector<std::string>> alle;
    std::error_code fehler;
    if (fs::exists(datei, fehler)) {
        auto gelesen = sätze(datei, zeilenJeSatz);
        if (!gelesen || gelesen->schaden) return false;
        alle = std::move(gelesen->sätze);
    }
    core::SeqWriter schreiber(datei, core::SeqWriter::Mode::Atomic);
    if (!schreiber.isOpen()) return false;
    for (const auto& satz : alle) {
        if (ersetzt && satzname(satz) == *ersetzt) continue;
        for (const std::string& zeile : satz) schreiber.line(zeile);
    }
    if (neu) {
        for (const std::string& wert : *neu) schreiber.line(wert);
    }
    return schreiber.close();
}

}  // namespace torvel::database

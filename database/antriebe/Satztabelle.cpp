#include "database/antriebe/Satztabelle.h"

#include <cmath>
#include <system_error>

#include "core/SeqText.h"
#include "database/Tabellendatei.h"

namespace torvel::database {

namespace fs = std::filesystem;

namespace {

// The lines of the file grouped into records; the last one may be short.
std::optional<std::vector<std::vector<std::string>>> sätze(const fs::path& datei,
                                                           int zeilenJeSatz) {
    core::SeqReader leser(datei);
    if (!leser.isOpen()) return std::nullopt;
    std::vector<std::vector<std::string>> alle;
    std::string zeile;
    while (leser.readLine(zeile)) {
        if (alle.empty() || static_cast<int>(alle.back().size()) == zeilenJeSatz)
            alle.emplace_back();
        alle.back().push_back(zeile);
    }
    return alle;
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

int ganzzahl(const std::string& wert) { return static_cast<int>(std::lround(zahlwert(wert))); }

std::optional<std::vector<std::vector<std::string>>> satzwerte(const fs::path& datei,
                                                               int zeilenJeSatz) {
    const auto alle = sätze(datei, zeilenJeSatz);
    if (!alle) return std::nullopt;
    std::vector<std::vector<std::string>> werte;
    for (const auto& satz : *alle) werte.push_back(werteDerZeilen(satz));
    return werte;
}

std::vector<std::string> satznamen(const fs::path& datei, int zeilenJeSatz) {
    std::vector<std::string> namen;
    if (const auto alle = sätze(datei, zeilenJeSatz)) {
        for (const auto& satz : *alle) namen.push_back(satzname(satz));
    }
    return namen;
}

std::optional<std::vector<std::string>> satzlesen(const fs::path& datei, int zeilenJeSatz,
                                                  const std::string& name) {
    const auto alle = sätze(datei, zeilenJeSatz);
    if (!alle) return std::nullopt;
    for (const auto& satz : *alle) {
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
        if (!gelesen) return false;
        alle = std::move(*gelesen);
    }
    core::SeqWriter schreiber(datei, core::SeqWriter::Mode::Atomic);
    if (!schreiber.isOpen()) return false;
    for (auto& satz : alle) {
        if (ersetzt && satzname(satz) == *ersetzt) continue;
        satz.resize(static_cast<std::size_t>(zeilenJeSatz));
        for (const std::string& zeile : satz) schreiber.line(zeile);
    }
    if (neu) {
        for (const std::string& wert : *neu) schreiber.line(wert);
    }
    return schreiber.close();
}

}  // namespace torvel::database

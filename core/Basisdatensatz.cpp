#include "core/Basisdatensatz.h"

#include "core/Feldwert.h"
#include "core/SeqText.h"

namespace torvel::core {

namespace {

// Reads from its own copy of the reader.
std::vector<std::string> felder(SeqReader r, std::size_t höchstens) {
    std::vector<std::string> gelesen;
    std::string feld;
    while (gelesen.size() < höchstens && r.readField(feld)) gelesen.push_back(feld);
    return gelesen;
}

}  // namespace

std::optional<Basisdatensatz> basisdatensatzlesen(const std::filesystem::path& datei,
                                                  int typflags) {
    SeqReader r(datei);
    if (!r.isOpen()) return std::nullopt;
    Basisdatensatz s;
    s.kopf = felder(r, Basisdatensatz::flagbeginn + typflags + 1);
    std::string zeile;
    while (r.readLine(zeile)) s.zeilen.push_back(zeile);
    return s;
}

std::optional<std::vector<bool>> kopfflags(const Basisdatensatz& s, int typflags) {
    std::vector<bool> flags;
    for (std::size_t i = Basisdatensatz::flagbeginn; i < Basisdatensatz::flagbeginn + typflags;
         ++i) {
        const std::optional<bool> flag = i < s.kopf.size() ? fieldBool(s.kopf[i]) : std::nullopt;
        if (!flag) return std::nullopt;
        flags.push_back(*flag);
    }
    return flags;
}

std::optional<std::vector<std::string>> zusatzdatensatzlesen(const std::filesystem::path& datei) {
    SeqReader r(datei);
    if (!r.isOpen()) return std::nullopt;
    return felder(std::move(r), 2);
}

}  // namespace torvel::core

#include "database/Tabellendatei.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "core/NumberFormat.h"
#include "core/SeqText.h"

namespace torvel::database {

namespace fs = std::filesystem;

bool schreibeTabelle(const fs::path& datei, const std::function<void(core::SeqWriter&)>& inhalt) {
    core::SeqWriter schreiber(datei, core::SeqWriter::Mode::Atomic);
    if (!schreiber.isOpen()) return false;
    inhalt(schreiber);
    return schreiber.close();
}

void schreibeNachsatz(core::SeqWriter& schreiber, const Nachsatz& nachsatz) {
    schreiber.field(nachsatz.datum);
    schreiber.field(nachsatz.bearbeiter);
    schreiber.endRecord();
}

bool fabrikdateiBereitstellen(const fs::path& datei, const fs::path& fabrikdatei) {
    std::error_code fehler;
    if (fs::exists(datei, fehler)) return true;
    if (!fs::exists(fabrikdatei, fehler)) return false;
    return fs::copy_file(fabrikdatei, datei, fs::copy_options::overwrite_existing, fehler);
}

namespace {

std::string_view ohneRandleerzeichen(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

}  // namespace

Tabellenzeile zeilenfelder(const std::string& zeile) {
    // A quote never stands inside a field, so an odd count means a field left open.
    if (std::count(zeile.begin(), zeile.end(), '"') % 2 != 0) return {};
    core::SeqReader leser = core::SeqReader::fromBytes(zeile + "\n");
    Tabellenzeile felder;
    std::string feld;
    while (!leser.atEnd() && leser.readField(feld)) felder.push_back(std::move(feld));
    return felder;
}

std::optional<std::vector<Tabellenzeile>> tabellenzeilen(const fs::path& datei) {
    core::SeqReader leser(datei);
    if (!leser.isOpen()) return std::nullopt;
    std::vector<Tabellenzeile> zeilen;
    std::string zeile;
    while (leser.readLine(zeile)) zeilen.push_back(zeilenfelder(zeile));
    return zeilen;
}

std::optional<float> feldzahl(const std::string& feld) {
    if (ohneRandleerzeichen(feld).empty()) return std::nullopt;
    return feldzahlOderLeer(feld);
}

std::optional<float> feldzahlOderLeer(const std::string& feld) {
    const std::optional<double> zahl = core::parseFileNumber(feld);
    if (!zahl || !std::isfinite(*zahl) || std::fabs(*zahl) > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(*zahl);
}

std::optional<int> feldanzahl(const std::string& feld, int max) {
    const std::string_view text = ohneRandleerzeichen(feld);
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    long long wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    if (fehler != std::errc{} || ende != text.data() + text.size() || wert > max)
        return std::nullopt;
    return static_cast<int>(wert);
}

std::string schadenstelle(const Tabellenschaden& schaden, const std::string& satzwort) {
    return schaden.datei.string() + "\r\n" + satzwort + " " + std::to_string(schaden.satz);
}

float zahlwert(const std::string& text) {
    std::string zahl = text;
    zahl.erase(std::remove(zahl.begin(), zahl.end(), ' '), zahl.end());
    if (zahl.empty()) return 0;
    return static_cast<float>(core::parseFileNumber(zahl).value_or(0));
}

}  // namespace torvel::database

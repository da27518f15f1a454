#include "project/files/KranradSmc.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "core/NumberFormat.h"
#include "core/SeqText.h"
#include "core/Zahltext.h"
#include "rules/Ermuedung.h"

namespace torvel::project {

namespace fs = std::filesystem;

namespace {

std::string punkt(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

// A typed number: blanks removed, "," or "." as decimal sign, 0 for no number.
float zahl(const std::string& text) {
    std::string t;
    for (char c : text)
        if (c != ' ') t += c;
    return static_cast<float>(core::parseFileNumber(t).value_or(0));
}

std::optional<float> positiv(const std::string& feld) {
    const auto v = core::parseFileNumber(feld);
    if (!v || !(*v > 0) || !std::isfinite(static_cast<float>(*v))) return std::nullopt;
    return static_cast<float>(*v);
}

}  // namespace

fs::path kranradsmcpfad(const fs::path& pathakt) { return pathakt / "KranradSmc"; }

namespace {

// Lines 3 to 16 of the stored file, as they stand; fewer when it is short or missing.
std::vector<std::string> gespeichertezeilen(const fs::path& datei) {
    std::vector<std::string> zeilen;
    core::SeqReader r(datei);
    if (!r.isOpen()) return zeilen;
    std::string zeile;
    for (int z = 1; z <= 16 && r.readLine(zeile); ++z)
        if (z >= 3) zeilen.push_back(zeile);
    return zeilen;
}

// A row whose sc is empty keeps the sc and class the file holds: an empty line reads back as
// sc 0, and a row the page hides cannot be typed again.
void leerezeilenbehalten(const fs::path& datei, Radseite& seite) {
    const auto leer = [&seite](int i) {
        return core::entferneleerzeichen(seite.SmWert[i]).empty();
    };
    bool eine = false;
    for (int i = 4; i <= 10; ++i) eine = eine || leer(i);
    if (!eine) return;
    const std::vector<std::string> zeilen = gespeichertezeilen(datei);
    for (int i = 4; i <= 10; ++i) {
        const std::size_t z = static_cast<std::size_t>(i - 4) * 2;
        if (!leer(i) || z + 1 >= zeilen.size()) continue;
        seite.SmWert[i] = zeilen[z];
        seite.SCombo[i] = zeilen[z + 1];
    }
}

}  // namespace

bool kranradsmcschreiben(const fs::path& pathakt, Radseite& seite, const std::string& heute) {
    for (int i = 1; i <= 3; ++i) seite.ADKrRad[i] = punkt(seite.ADKrRad[i]);
    leerezeilenbehalten(kranradsmcpfad(pathakt), seite);
    core::SeqWriter w(kranradsmcpfad(pathakt), core::SeqWriter::Mode::Atomic);
    if (!w.isOpen()) return false;
    w.line(core::encodeCommas(seite.bearbeiter));
    w.line(heute);
    for (int i = 4; i <= 10; ++i) {
        w.line(seite.SmWert[i]);
        w.line(seite.SCombo[i]);
    }
    for (int i = 1; i <= 3; ++i) w.line(seite.ADKrRad[i]);
    if (!w.close()) return false;
    seite.datum = heute;
    return true;
}

Radsmclesung Radsmcrücklesen(const fs::path& pathakt) {
    Radsmclesung l;
    core::SeqReader r(kranradsmcpfad(pathakt));
    if (!r.isOpen()) return l;
    Radsmclesung gelesen;
    std::string feld;
    if (!r.readLine(feld)) return l;
    gelesen.bearbeiter = core::decodeCommas(feld);
    if (!r.readLine(gelesen.datum)) return l;
    for (int i = 1; i <= 7; ++i) {
        if (!r.readFloat(gelesen.smc[i]) || !std::isfinite(gelesen.smc[i])) return l;
        if (!r.readField(gelesen.smcklasse[i])) return l;
    }
    for (int i = 1; i <= 3; ++i) {
        if (!r.readField(feld)) break;
        const auto v = positiv(feld);
        // A runway share above 100 % is no share: the page never lets one in.
        if (v && !(i == 2 && *v > 100)) gelesen.ADKrRadwert[i] = *v;
    }
    gelesen.ok = true;
    return gelesen;
}

std::string smctext(float sc) { return punkt(core::formatMaskSingle(sc, "#0.0###0")); }

bool smwertübernehmen(Radseite& seite, int index, const std::string& text) {
    const std::string t = punkt(text);
    const auto v = core::parseNumber(t, core::NumberLocale{".", ""});
    if (!v || !(*v > 0)) return false;
    seite.SmWert[index] = t;
    seite.SCombo[index] = rules::scklassentext(static_cast<float>(*v));
    return true;
}

int adkrradprüfen(int index, std::string& text) {
    std::string t = punkt(text);
    const std::string ohne = core::entferneleerzeichen(t);
    if (!ohne.empty() && !core::parseNumber(ohne, core::NumberLocale{".", ""})) return 1;
    text = t;
    const float wert = zahl(ohne);
    if (index == 2) return wert >= 1 && wert <= 100 ? 0 : 2;
    const bool ganz = !ohne.empty() && ohne.find('.') == std::string::npos;
    return ganz && wert >= 1 ? 0 : 2;
}

void adkrradskalieren(Radseite& seite, int index, float neu, float alt,
                      const std::array<bool, 11>& sichtbar) {
    // The value left as it was scales nothing: the texts stand in the form they were stored.
    if (!(alt > 0) || !(neu > 0) || neu == alt) return;
    const float q = neu / alt;
    auto neusetzen = [&](int i, float sc, const char* maske) {
        if (!std::isfinite(sc)) return;
        seite.SmWert[i] = punkt(core::formatMaskSingle(sc, maske));
        seite.SCombo[i] = rules::scklassentext(sc);
    };
    if (index == 1) neusetzen(4, zahl(seite.SmWert[4]) / q, "#0.0##0");
    if (index == 2) neusetzen(5, zahl(seite.SmWert[5]) * q, "#0.0###0");
    if (index == 3)
        for (int i = 8; i <= 10; ++i)
            if (sichtbar[i]) neusetzen(i, zahl(seite.SmWert[i]) / q, "#0.0##0");
}

}  // namespace torvel::project

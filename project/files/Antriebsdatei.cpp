#include "project/files/Antriebsdatei.h"

#include <cstdlib>
#include <utility>

#include "core/Feldfolge.h"
#include "core/SeqText.h"

namespace torvel::project {

namespace {

std::string vorne(std::string s) {
    const auto a = s.find_first_not_of(" \t");
    return a == std::string::npos ? std::string() : s.substr(a);
}

// Whole number of a line: leading blanks skipped, the number ends at a blank.
bool ganzzahl(const std::string& zeile, int& v) {
    const std::string t = vorne(zeile);
    const auto e = t.find_first_of(" \t");
    const std::string z = t.substr(0, e);
    if (z.empty() || z.size() > 6) return false;
    char* ende = nullptr;
    const long n = std::strtol(z.c_str(), &ende, 10);
    if (*ende != '\0') return false;
    v = static_cast<int>(n);
    return true;
}

}  // namespace

std::string ganzzahlzeile(int v) { return (v >= 0 ? " " : "") + std::to_string(v) + " "; }

int16_t anordnungfürkrantyp(int16_t gespeichert, int16_t krantyp) {
    if (krantyp == 1 && gespeichert == 3) return 0;
    if (krantyp == 2 && (gespeichert == 1 || gespeichert == 2)) return 0;
    return gespeichert;
}

int16_t fahrantriebszahl(int16_t gespeichert, int16_t krantyp) {
    const int16_t anordnung = anordnungfürkrantyp(gespeichert, krantyp);
    if (krantyp == 2) return anordnung == 3 ? 8 : 4;
    return anordnung == 0 ? 4 : 2;
}

std::string antriebsdatentext(const Antriebsdaten& a) {
    using S = Antriebsstelle;
    std::array<std::string, S::ende> zeilen;
    zeilen[S::bearbeiter] = core::encodeCommas(a.bearbeiter);
    zeilen[S::datum] = a.datum;
    zeilen[S::anordnung] = ganzzahlzeile(a.anordnung);
    zeilen[S::kranpuffer] = ganzzahlzeile(a.kranpuffer);
    zeilen[S::katzpuffer] = ganzzahlzeile(a.katzpuffer);
    zeilen[S::reserviert] = ganzzahlzeile(a.reserviert);
    zeilen[S::lastführung] = ganzzahlzeile(a.lastführung);
    zeilen[S::koppelung] = ganzzahlzeile(a.koppelung);
    zeilen[S::getriebespiel] = ganzzahlzeile(a.getriebespiel);
    zeilen[S::antriebsart] = ganzzahlzeile(a.antriebsart);
    for (std::size_t i = 0; i < a.wert.size(); ++i) zeilen[S::wert + i] = punktzahl(a.wert[i]);
    for (std::size_t i = 0; i < a.satz.size(); ++i) zeilen[S::satz + i] = a.satz[i];
    std::string text;
    for (const std::string& z : zeilen) text += z + "\r\n";
    return text;
}

bool antriebsdatenschreiben(const std::filesystem::path& datei, const Antriebsdaten& a) {
    return textdateischreiben(datei, antriebsdatentext(a));
}

std::optional<Antriebsfelder> antriebsfelderlesen(const std::filesystem::path& datei) {
    auto felder = core::felderlesen(datei);
    if (!felder) return std::nullopt;
    return Antriebsfelder{std::move(*felder)};
}

Dateilesung antriebsdatenlesen(const std::filesystem::path& datei, Antriebsdaten& a) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(datei, ec)) return {Dateilesung::Stand::fehlt, 0};
    core::SeqReader r(datei);
    if (!r.isOpen()) return {Dateilesung::Stand::fehlt, 0};
    int nr = 0;
    std::string z;
    auto nächste = [&]() {
        ++nr;
        return r.readLine(z);
    };
    const Dateilesung fehler{Dateilesung::Stand::fehlerhaft, 0};
    auto fehlerbei = [&]() { return Dateilesung{fehler.stand, nr}; };

    if (!nächste()) return fehlerbei();
    a.bearbeiter = core::decodeCommas(vorne(z));
    if (!nächste()) return fehlerbei();
    a.datum = vorne(z);
    int16_t* ganze[] = {&a.anordnung, &a.kranpuffer, &a.katzpuffer, &a.reserviert};
    const int bereich[][2] = {{-1, 3}, {0, 2}, {3, 5}, {-32768, 32767}};
    for (int i = 0; i < 4; ++i) {
        int v = 0;
        if (!nächste() || !ganzzahl(z, v) || v < bereich[i][0] || v > bereich[i][1])
            return fehlerbei();
        *ganze[i] = static_cast<int16_t>(v);
    }
    int v = 0;
    for (int16_t* b : {&a.lastführung, &a.koppelung}) {
        if (!nächste() || !ganzzahl(z, v) || v < -32768 || v > 32767) return fehlerbei();
        *b = static_cast<int16_t>(v);
    }
    if (!nächste() || !ganzzahl(z, v) || v < 0 || v > 1) return fehlerbei();
    a.getriebespiel = static_cast<int16_t>(v);
    if (!nächste() || !ganzzahl(z, v) || v < -32768 || v > 32767) return fehlerbei();
    a.antriebsart = static_cast<int16_t>(v);
    for (auto& w : a.wert) {
        if (!nächste()) return fehlerbei();
        w = vorne(z);
        while (!w.empty() && w.back() == ' ') w.pop_back();
    }
    // Record names are read whole: a name may hold a comma.
    a.ohneSatznamen = true;
    for (auto& s : a.satz) {
        if (!nächste()) break;
        s = vorne(z);
        a.ohneSatznamen = false;
    }
    return {};
}

}  // namespace torvel::project

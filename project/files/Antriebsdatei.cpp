/*
 * Converts the drive data to and from a text in which each item has a fixed line, given by
 * Antriebsstelle for both directions. Writing fills an array by place and joins it; reading
 * collects the lines first, then takes the items in order and stops at the first bad one. The
 * crane type is applied by two separate functions, so the file keeps the arrangement as it was
 * chosen.
 */
#include "project/files/Antriebsdatei.h"

#include <cstdlib>
#include <utility>

#include "core/Feldfolge.h"
#include "core/FileBytes.h"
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
    // Six characters are enough for "-32768" and keep the number well inside long and int, so
    // neither strtol nor the cast can overflow.
    if (z.empty() || z.size() > 6) return false;
    char* ende = nullptr;
    const long n = std::strtol(z.c_str(), &ende, 10);
    // The number must fill the whole piece: "12a" and "3.0" fail, and so does a lone "-". Text
    // after a blank was cut off before, so "4 x" gives 4.
    if (*ende != '\0') return false;
    v = static_cast<int>(n);
    return true;
}

}  // namespace

std::string ganzzahlzeile(int v) { return (v >= 0 ? " " : "") + std::to_string(v) + " "; }

// An arrangement that does not fit falls back to 0 and not to -1, so "none chosen" stays
// recognisable: -1 passes through for each type.
int16_t anordnungfürkrantyp(int16_t gespeichert, core::Krantyp krantyp) {
    using core::Krantyp;
    if (krantyp == Krantyp::zweiträger && gespeichert == 3) return 0;
    if (krantyp == Krantyp::zweiträgerAchtrad && (gespeichert == 1 || gespeichert == 2)) return 0;
    return gespeichert;
}

int16_t fahrantriebszahl(int16_t gespeichert, core::Krantyp krantyp) {
    // The mapping has to come first: a stored 3 on the type zweiträger becomes 0 and gives 4
    // drives, where the raw 3 would give 2. A stored -1 gives 4 on eight wheels and 2 elsewhere.
    const int16_t anordnung = anordnungfürkrantyp(gespeichert, krantyp);
    if (krantyp == core::Krantyp::zweiträgerAchtrad) return anordnung == 3 ? 8 : 4;
    return anordnung == 0 ? 4 : 2;
}

std::string antriebsdatentext(const Antriebsdaten& a) {
    using S = Antriebsstelle;
    // Sized by the places, so an item left unassigned would still go out as an empty line and the
    // later ones keep their position.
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
    // A decimal comma would split the line in two for a field reader and move the items behind it.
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
    return antriebsfelderlesen(core::readFileBytes(datei));
}

std::optional<Antriebsfelder> antriebsfelderlesen(const std::optional<std::string>& bytes) {
    if (!bytes) return std::nullopt;
    return Antriebsfelder{core::bytefelder(*bytes)};
}

Dateilesung antriebsdatenlesen(const std::filesystem::path& datei, Antriebsdaten& a) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(datei, ec)) return {Dateilesung::Stand::fehlt, 0};
    return antriebsdatenlesen(core::readFileBytes(datei), a);
}

Dateilesung antriebsdatenlesen(const std::optional<std::string>& bytes, Antriebsdaten& a) {
    using S = Antriebsstelle;
    if (!bytes) return {Dateilesung::Stand::fehlt, 0};
    core::SeqReader r = core::SeqReader::fromBytes(*bytes);
    std::vector<std::string> zeilen;
    // The size is tested before readLine, so reading stops after the last known place and further
    // lines are ignored.
    for (std::string z; zeilen.size() < S::ende && r.readLine(z);) zeilen.push_back(z);
    // The line of a place; nullptr where the file ends before it.
    const auto zeile = [&zeilen](std::size_t stelle) {
        return stelle < zeilen.size() ? &zeilen[stelle] : nullptr;
    };
    const auto fehlerbei = [](std::size_t stelle) {
        return Dateilesung{Dateilesung::Stand::fehlerhaft, static_cast<int>(stelle) + 1};
    };

    // Items are taken in file order: the first one missing or out of its range fails.
    const std::string* z = zeile(S::bearbeiter);
    if (!z) return fehlerbei(S::bearbeiter);
    a.bearbeiter = core::decodeCommas(vorne(*z));
    if (!(z = zeile(S::datum))) return fehlerbei(S::datum);
    a.datum = vorne(*z);
    struct Ganzes {
        std::size_t stelle;
        int16_t Antriebsdaten::*ziel;
        int von, bis;
    };
    // The rows stand in file order because the loop reports the first failure it meets. All bounds
    // lie within int16_t, so the cast after the range test loses nothing.
    constexpr Ganzes ganze[] = {
        {S::anordnung, &Antriebsdaten::anordnung, -1, 3},
        {S::kranpuffer, &Antriebsdaten::kranpuffer, 0, 2},
        {S::katzpuffer, &Antriebsdaten::katzpuffer, 3, 5},
        {S::reserviert, &Antriebsdaten::reserviert, -32768, 32767},
        {S::lastführung, &Antriebsdaten::lastführung, -32768, 32767},
        {S::koppelung, &Antriebsdaten::koppelung, -32768, 32767},
        {S::getriebespiel, &Antriebsdaten::getriebespiel, 0, 1},
        {S::antriebsart, &Antriebsdaten::antriebsart, -32768, 32767},
    };
    for (const Ganzes& g : ganze) {
        int v = 0;
        // A missing line, a bad number and a value out of range end alike, before the assignment,
        // so the field keeps what it held on entry.
        if (!(z = zeile(g.stelle)) || !ganzzahl(*z, v) || v < g.von || v > g.bis)
            return fehlerbei(g.stelle);
        a.*g.ziel = static_cast<int16_t>(v);
    }
    for (std::size_t i = 0; i < a.wert.size(); ++i) {
        if (!(z = zeile(S::wert + i))) return fehlerbei(S::wert + i);
        // `w` refers to the stored text itself, so the loop below trims trailing blanks in place.
        std::string& w = a.wert[i] = vorne(*z);
        while (!w.empty() && w.back() == ' ') w.pop_back();
    }
    // Record names are read whole: a name may hold a comma.
    a.ohneSatznamen = !zeile(S::satz);
    // Stops at the first missing name without failing; the remaining entries keep what the caller
    // passed in. ohneSatznamen is set only if the first name is already missing.
    for (std::size_t k = 0; k < a.satz.size() && zeile(S::satz + k); ++k)
        a.satz[k] = vorne(*zeile(S::satz + k));
    return {};
}

}  // namespace torvel::project

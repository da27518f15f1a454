#include "solo/Raddaten.h"

#include "core/FileLookup.h"
#include "core/NumberFormat.h"
#include "core/SeqText.h"
#include "project/files/Zeilendatei.h"

namespace torvel::solo {

namespace fs = std::filesystem;

namespace {

using Zeilen = project::Zeilendatei;
using Leser = project::Zeilenleser;

constexpr int listenmax = 32767;

fs::path datei(const fs::path& pathakt, const char* name) {
    if (auto f = core::findNoCase(pathakt, name)) return *f;
    return pathakt / name;
}

}  // namespace

std::string kranradtext(const Kranraddaten& d, int16_t krantyp) {
    Zeilen z;
    project::kranradkopfschreiben(z, d, krantyp == 2, true);
    if (d.führung) {
        const Führungsrollensatz& f = *d.führung;
        if (krantyp != 2)
            z.text("1");
        else if (f.kontakt == 2 || f.kontakt == 3)
            z.ganz(f.kontakt);
        for (const std::string& m : f.mass) z.text(m);
        z.ganz(f.werkstoffart);
        z.ganz(f.werkstoffindex);
        z.text(f.werkstoff);
    }
    return z.ergebnis();
}

std::string katzradtext(const Katzraddaten& d, int16_t krantyp) {
    Zeilen z;
    project::katzradkopfschreiben(z, d, true);
    z.ganz(d.sauberkeit);
    if (krantyp == 1) {
        z.ganz(d.schienenwerkstoffindex);
        z.text(d.schienenwerkstoff);
        z.text(d.hbwSchiene);
        z.text(d.r3);
    }
    for (int j = 0; j < 3; ++j) project::katzradsatzschreiben(z, d.satz[j], j, true);
    return z.ergebnis();
}

bool kranradschreiben(const fs::path& pathakt, const Kranraddaten& d, int16_t krantyp) {
    return project::textdateischreiben(datei(pathakt, "Kranrad"), kranradtext(d, krantyp));
}

bool katzradschreiben(const fs::path& pathakt, const Katzraddaten& d, int16_t krantyp) {
    return project::textdateischreiben(datei(pathakt, "Katzrad"), katzradtext(d, krantyp));
}

Dateilesung kranradrücklesen(const fs::path& pathakt, int16_t krantyp, bool ohneKontaktzeile,
                             Kranraddaten& d) {
    d = Kranraddaten{};
    const auto f = core::findNoCase(pathakt, "Kranrad");
    if (!f) return {Dateilesung::Stand::fehlt, 0};
    Leser l(*f);
    if (!l.offen()) return {Dateilesung::Stand::fehlt, 0};
    project::kranradkopflesen(l, d, krantyp == 2);
    if (!l.stand().ok() || !l.weiter()) return l.stand();
    // A short or damaged guide-roller block leaves the wheel values read and no block.
    Führungsrollensatz r;
    if (krantyp != 2) {
        std::string eins;
        l.text(eins);
        r.kontakt = 1;
    } else if (!ohneKontaktzeile) {
        l.zahl(r.kontakt, 2, 3);
    }
    for (std::string& m : r.mass) l.text(m);
    l.zahl(r.werkstoffart, 3, 5);
    l.zahl(r.werkstoffindex, -1, listenmax);
    l.text(r.werkstoff);
    if (l.stand().ok()) d.führung = r;
    return l.stand();
}

Dateilesung katzradrücklesen(const fs::path& pathakt, int16_t krantyp, Katzraddaten& d) {
    d = Katzraddaten{};
    const auto f = core::findNoCase(pathakt, "Katzrad");
    if (!f) return {Dateilesung::Stand::fehlt, 0};
    Leser l(*f);
    if (!l.offen()) return {Dateilesung::Stand::fehlt, 0};
    Katzraddaten& n = d;
    project::katzradkopflesen(l, n, 4);
    l.zahl(n.sauberkeit, 2, 3);
    if (krantyp == 1) {
        l.zahl(n.schienenwerkstoffindex, -1, listenmax);
        l.text(n.schienenwerkstoff);
        l.text(n.hbwSchiene);
        l.text(n.r3);
    }
    for (int j = 0; j < 3; ++j) project::katzradsatzlesen(l, n.satz[j], j);
    return l.stand();
}

bool kranradlesen(const fs::path& pathakt, int16_t krantyp) {
    const auto f = core::findNoCase(pathakt, "Kranrad");
    if (!f) return false;
    Leser l(*f);
    if (!l.offen()) return false;
    std::string v;
    const int zeilen = krantyp == 2 ? 20 : 19;  // up to the two empty lines, without line 1
    for (int i = 0; i <= zeilen; ++i) l.text(v);
    return l.stand().ok() && l.weiter();
}

std::optional<Führungsrollenwerte> führungsrollenlesen(const fs::path& pathakt, int16_t krantyp,
                                                       bool ohneKontaktzeile) {
    if (!kranradlesen(pathakt, krantyp)) return std::nullopt;
    Leser l(*core::findNoCase(pathakt, "Kranrad"));
    std::string v;
    for (int i = 0; i <= (krantyp == 2 ? 20 : 19); ++i) l.text(v);
    if (krantyp != 2 || !ohneKontaktzeile) l.text(v);
    // Roller hardness, Dw, then five more fields up to the count; a block cut short keeps
    // what it holds.
    std::array<std::string, 8> mass{};
    for (std::string& m : mass) l.text(m);
    Führungsrollenwerte w;
    w.D = static_cast<float>(core::parseFileNumber(mass[1]).value_or(0));
    const auto n = core::parseFileNumber(mass[7]);
    if (!mass[7].empty() && n && *n > 0) w.anzahl = static_cast<float>(*n);
    return w;
}

}  // namespace torvel::solo

/*
 * Gathers the data on the trolley's wheels, the rail under them and their loads. katzradlesen
 * takes the wheel file and, for suspension cranes, replaces its rail data with the girder's
 * through schienenwerkstofflesen. trägerlesenkatzrad takes the trolley names from the crane data
 * and looks up the record of up to three of them. Missing input shows as an empty optional or a
 * default value, so a caller has to test before use. Nothing is kept between calls.
 */
#include "duo/files/Katzradleser.h"

#include <cmath>

#include "core/Girderkopf.h"
#include "core/Girdersatz.h"
#include "core/Querschnittscode.h"
#include "core/Zahltext.h"
#include "database/Werkstoffdaten.h"
#include "database/katzen/Katzdaten.h"
#include "duo/files/Komponentenleser.h"
#include "duo/files/Krandatenleser.h"
#include "duo/files/Raddateien.h"
#include "duo/files/Traegerdatei.h"
#include "project/files/Krandatenfolge.h"
#include "project/files/Werkstoffwerte.h"

namespace torvel::duo::bericht {

namespace fs = std::filesystem;

namespace {

// The material of the flange the trolley runs on, by the girder file's description: a rolled
// profile's (for 110 the lower one's), a box's first one stored (below code 10 the bottom
// flange's).
std::optional<std::string> trägerwerkstoff(const Girderdatei& girder, core::Querschnittscode c) {
    // The lookup goes by address: feld must be a member of the very object passed as lesung, or
    // count finds nothing. That is why the text below is taken from the copy l, not from girder.
    const auto gelesen = [](auto& lesung, auto felder, const std::string& feld) {
        return felder(lesung).count(&feld) ? std::optional(feld) : std::nullopt;
    };
    if (core::walzträgercode(c, true)) {
        auto l = girder.walz;
        const auto& w = l.satz.werkstoff;
        return gelesen(l, core::walzträgerfelder, w[l.satz.unterprofil() ? 1 : 0]);
    }
    auto l = girder.kasten;
    return gelesen(l, core::girderfelder, l.satz.werkstoff[0]);
}

// Lines of Katzrad: 12 of the rail, then 8 for each wheel set.
constexpr int schienenzeilen = 12, satzzeilen = 8;

bool gelesenbis(const project::Dateilesung& d, int zeile) { return d.ok() || d.zeile > zeile; }

}  // namespace

Schienenwerkstoff schienenwerkstofflesen(const fs::path& pathakt, const fs::path& pathdbmaterial,
                                         const Berichtsdateien& gelesen) {
    const auto girder = satzpfad(pathakt, "girder");
    if (!girder) return {};
    return schienenwerkstoff(girderdatei(gelesen, *girder), pathdbmaterial);
}

Schienenwerkstoff schienenwerkstoff(const std::optional<Girderdatei>& girder,
                                    const fs::path& pathdbmaterial) {
    Schienenwerkstoff s;
    // Set before the checks: a girder file that cannot be read, or has no code, returns with
    // girder true and werkstoff empty.
    s.girder = true;
    if (!girder) return s;
    if (!girder->code) return s;
    s.qtyp = *girder->code;
    const auto werkstoff = trägerwerkstoff(*girder, std::abs(s.qtyp.wert()));
    if (!werkstoff) return s;
    s.werkstoff = *werkstoff;
    s.materialdatei = database::werkstoffdatenBereitstellen(pathdbmaterial);
    if (!s.materialdatei) return s;
    const auto tabelle = database::leseWerkstoffdaten(pathdbmaterial / "Werkstoffdaten");
    // fy counts only when the search succeeds, so an unknown material keeps its name with hbw 0. A
    // strength of 240 gives 0.6 × 240 = 144.
    float fy = 0;
    if (tabelle && project::streckgrenzesuchen(*tabelle, s.werkstoff, 10, fy))
        s.hbw = static_cast<float>(0.6 * fy);
    return s;
}

std::optional<Katzradwerte> katzradlesen(const fs::path& pathakt, const fs::path& pathdbmaterial,
                                         core::Krantyp krantyp, const Berichtsdateien& gelesen) {
    const auto datei = satzpfad(pathakt, "Katzrad");
    if (!datei) return std::nullopt;
    Katzraddaten d;
    const auto lesung = duo::katzradlesen(*datei, d, bytequelle(gelesen));
    if (!gelesenbis(lesung, schienenzeilen)) return std::nullopt;
    Katzradwerte w;
    w.kontakt = d.kontakt;
    w.toleranzklasse = d.toleranzklasse;
    w.lagerung = core::mitHängekatze(krantyp) ? 1 : d.lagerung;
    w.radtoleranz = d.radtoleranz;
    w.umgebung = d.oberfläche;
    w.schienenwerkstoff = d.schienenwerkstoff;
    w.schienenhbw = core::textzuzahl(d.hbwSchiene);
    w.r3 = d.r3;
    w.rk = d.rk;
    for (std::size_t k = 0; k < 3; ++k) {
        if (!gelesenbis(lesung, schienenzeilen + satzzeilen * static_cast<int>(k + 1))) break;
        const Katzradsatz& s = d.satz[k];
        w.satz[k] = Katzradsatzwerte{
            s.w, s.bb, s.r3wrk, s.werkstoffart, s.werkstoff, core::textzuzahl(s.hbw)};
    }
    if (core::mitHängekatze(krantyp)) {
        const Schienenwerkstoff s = schienenwerkstofflesen(pathakt, pathdbmaterial, gelesen);
        w.materialdatei = s.materialdatei;
        w.schienenhbw = s.hbw;
        // A girder file that exists but yields no material empties the text taken from the wheel
        // file.
        if (s.girder) w.schienenwerkstoff = s.werkstoff;
    }
    return w;
}

namespace {

// Crane types 1 and 2: the rail width the girder file stores by its code's layout.
std::optional<float> schienenbreite(const Berichtsdateien& dateien) {
    const auto girder = satzpfad(dateien.pathakt, "Girder");
    if (!girder) return std::nullopt;
    const auto s = trägerschienelesen(girderdatei(dateien, *girder));
    if (!s) return std::nullopt;
    // A negative value is an A-rail by its size, which stands for the head width.
    return std::abs(s->wert);
}

std::optional<Laufkatzwerte> katzelesen(const Berichtsdateien& dateien, const fs::path& ordner,
                                        const std::string& name, core::Krantyp krantyp) {
    const auto pfad = satzpfad(ordner, name);
    if (!pfad) return std::nullopt;
    const auto r = project::katzsatz(&dateien.katzdateien, *pfad, katzenart(krantyp));
    if (!r) return std::nullopt;
    Laufkatzwerte k;
    k.D = r->maße[database::spalteD];
    const float l2 = r->maße[1];
    // radlasten is a flat list counted from 1 with four wheels to a row: row 2, wheel 3 is at 4 ×
    // 1 + 3 = 7.
    for (std::size_t z = 1; z <= 3; ++z)
        for (std::size_t w = 1; w <= 4; ++w) k.lasten[z][w] = r->radlasten[4 * (z - 1) + w];
    // Row 1 is combined with the larger of rows 2 and 3, and the largest sum of the four wheels
    // governs. Loads of 10, 4 and 6 give 10 + 6 = 16.
    for (std::size_t w = 1; w <= 4; ++w) {
        float s = k.lasten[1][w] + k.lasten[2][w];
        if (k.lasten[3][w] > k.lasten[2][w]) s = k.lasten[1][w] + k.lasten[3][w];
        if (s > k.FSd) k.FSd = s;
    }
    if (core::mitHängekatze(krantyp)) {
        k.führungsbasis = l2;
        // Halved once, and again when the La column is not zero: 16 becomes 8, then 4. The early
        // return leaves führung and spiel at 0.
        k.FSd /= 2;
        if (r->maße[database::spalteLa] != 0) k.FSd /= 2;
        return k;
    }
    k.führung = r->führung;
    k.führungsbasis = core::textzuzahl(r->führungswerte[0]);
    k.spiel = core::textzuzahl(r->führungswerte[1]);
    const float c2 = core::textzuzahl(r->führungswerte[2]);
    // Here L2 replaces the base read above, and the smaller of the two clearances counts: 12 and 8
    // give 8.
    if (k.führung == 0) {
        k.führungsbasis = l2;
        if (c2 < k.spiel) k.spiel = c2;
    }
    return k;
}

}  // namespace

Katzradträger trägerlesenkatzrad(const Berichtsdateien& dateien, const Datenbankordner& db,
                                 core::Krantyp krantyp) {
    Katzradträger t;
    std::array<int16_t, 3> flags{};
    katzenanzahllesen(dateien.kransatz, t.anzahl, t.namen, flags);
    if (core::mitObenlaufkatze(krantyp)) t.bh = schienenbreite(dateien);
    // The bound of 3 keeps i inside the arrays even for a larger anzahl. A trolley without a
    // record leaves its slot empty and does not stop the others.
    for (std::size_t i = 0; i < 3 && static_cast<int>(i) < t.anzahl; ++i)
        t.katzen[i] = katzelesen(dateien, db.katzordner(krantyp), t.namen[i], krantyp);
    return t;
}

}  // namespace torvel::duo::bericht

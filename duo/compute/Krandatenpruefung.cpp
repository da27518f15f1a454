#include "duo/compute/Krandatenpruefung.h"

#include <algorithm>

#include "core/Gewichtskraft.h"
#include "core/Namensliste.h"
#include "core/PathName.h"
#include "core/Zahlbereich.h"
#include "core/Zahltext.h"
#include "database/katzen/Katzdaten.h"
#include "database/kopftraeger/Kopftrsaetze.h"

namespace torvel::duo {

using core::Krantyp;

namespace fs = std::filesystem;

namespace {

float zahl(const std::string& text) { return core::textzuzahl(text); }

// A caption without the separator it ends with (" =", ":").
std::string ohneEnde(const std::string& text, std::size_t zeichen) {
    return text.substr(0, text.size() > zeichen ? text.size() - zeichen : 0);
}

bool gewählt(const std::string& name) { return !name.empty() && name != "0"; }

std::optional<database::Katzdatensatz> katzsatz(const Datenbankordner& db, core::Krantyp krantyp,
                                                const std::string& name) {
    if (!core::isSinglePathComponent(name)) return std::nullopt;
    return database::leseKatze(db.katzordner(krantyp) / name, katzenart(krantyp));
}

struct Bereich {
    float rmin = 0, rmax = 0;
};

// The wheel-base box named with the range its end carriage allows:
// "R: 3000 … 6000 mm (ZKT2 500x300 B)".
std::string radstandtext(const std::string& feld, const Bereich& b, const std::string& satz) {
    return feld + ": " + core::bereichstext({b.rmin, b.rmax, true, true}, "mm") + " (" + satz + ")";
}

// R,min and R,max of the end carriage the crane type tests; nothing when the record is gone.
std::optional<Bereich> radstandbereich(const Datenbankordner& db, core::Krantyp krantyp,
                                       const std::string& name) {
    if (!core::isSinglePathComponent(name)) return std::nullopt;
    std::error_code fehler;
    const fs::path kasten =
        (krantyp == Krantyp::zweiträgerAchtrad ? db.pathdbZkt4 : db.pathdbZkt2) / name;
    if (krantyp == Krantyp::zweiträgerAchtrad || fs::is_regular_file(kasten, fehler)) {
        const auto satz = database::leseKastenkopftr(kasten);
        if (!satz) return std::nullopt;
        return Bereich{zahl(satz->rmin), zahl(satz->rmax)};
    }
    const auto satz = database::leseHprofkopftr(db.pathdbHProfKT / name);
    if (!satz) return std::nullopt;
    return Bereich{zahl(satz->rmin), zahl(satz->rmax)};
}

// Whether the end carriage of a suspension crane (3) or angle crane (4) still has its record.
bool kopfträgervorhanden(const Datenbankordner& db, core::Krantyp krantyp,
                         const std::string& name) {
    if (!core::isSinglePathComponent(name)) return false;
    std::error_code fehler;
    if (core::hängekran(krantyp)) return fs::is_regular_file(db.pathdbHKkt / name, fehler);
    return fs::is_regular_file(db.pathdbZkt2 / name, fehler) ||
           fs::is_regular_file(db.pathdbHProfKT / name, fehler);
}

void nachvorn(Katzplatz& ziel, Katzplatz& quelle) {
    ziel = quelle;
    quelle.name = "0";
}

Prüfergebnis halt(Prüfergebnis e, int16_t meldung, const std::string& text = {}) {
    e.ok = false;
    e.meldung = meldung;
    e.meldungstext = text;
    return e;
}

// What stops the check at a mass row: its message and the grid column of the cell concerned.
struct Zeilenfehler {
    int16_t meldung = 0;
    int spalte = 0;
};

// Girder and position of one mass row (cell c of the row is grid column c + 1); no message
// when the row passes.
Zeilenfehler zeilenfehler(Gitterzeile& z, bool strecke, float spannweite, std::string& fehlend) {
    const std::size_t letzte = strecke ? 6 : 5;
    for (std::size_t c = 1; c <= letzte; ++c)
        if (c >= z.zellen.size() || z.zellen[c].empty()) {
            core::nennen(fehlend, z.name);
            break;
        }
    z.zellen.resize(letzte + 1);
    const float träger = zahl(z.zellen[1]);
    if (träger != 1 && träger != 2) return {70, 2};
    const auto aufspann = [spannweite](float y) { return y >= 0 && y <= spannweite; };
    if (!strecke) return aufspann(zahl(z.zellen[4])) ? Zeilenfehler{} : Zeilenfehler{14, 5};
    if (zahl(z.zellen[4]) > zahl(z.zellen[5])) std::swap(z.zellen[4], z.zellen[5]);
    if (!aufspann(zahl(z.zellen[4]))) return {14, 5};
    return aufspann(zahl(z.zellen[5])) ? Zeilenfehler{} : Zeilenfehler{14, 6};
}

}  // namespace

bool Gitterzeile::belegt() const {
    return std::any_of(zellen.begin(), zellen.end(),
                       [](const std::string& s) { return !s.empty(); });
}

std::optional<float> katzspurlesen(const Datenbankordner& db, core::Krantyp krantyp,
                                   const std::string& katzname) {
    const auto satz = katzsatz(db, krantyp, katzname);
    if (!satz) return std::nullopt;
    return satz->maße[database::spalteSk];
}

Prüfergebnis krandatenprüfen(Krandatenprüfung& p, const Prüftexte& texte,
                             const Datenbankordner& db) {
    Prüfergebnis e;
    Krandaten& d = p.daten;
    auto& katze = d.katze;

    for (const Katzplatz& k : katze)
        if (gewählt(k.name) && k.name == d.kopfträger) return halt(e, 991);

    std::string fehlend;
    const auto leer = [&d](int i) { return d.wert[static_cast<std::size_t>(i)].empty(); };
    // Names a value box to mend; the first one named gets the focus.
    const auto fehlt = [&](int i, const std::string& name) {
        core::nennen(fehlend, name);
        if (e.leeresfeld < 0) e.leeresfeld = i;
    };
    if (leer(0)) fehlt(0, "R");
    if (leer(2))
        fehlt(2, ohneEnde(p.krantyp == Krantyp::zweiträgerKopfträgerUnten ? texte.kranlabel11
                                                                          : texte.kranlabel7,
                          2));
    if (leer(3)) fehlt(3, ohneEnde(texte.kranlabel16, 2));
    if (leer(4)) fehlt(4, ohneEnde(texte.kranlabel17, 2));
    if (leer(5)) fehlt(5, ohneEnde(texte.kranlabel19, 2));
    if (leer(6) && p.krantyp == Krantyp::zweiträgerKopfträgerUnten)
        fehlt(6, ohneEnde(texte.kranlabel21, 2));
    if (p.KtAsymm && p.krantyp == Krantyp::zweiträger && leer(1)) fehlt(1, "R1");
    if (p.KtAsymm && core::hängekran(p.krantyp) && leer(7)) fehlt(7, "R1");
    // An empty box is named missing only: the findings on the values below need both.
    const float R = zahl(d.wert[0]), R1 = zahl(d.wert[1]);
    if (p.krantyp == Krantyp::zweiträgerAchtrad) {
        if (leer(1)) fehlt(1, "R1");
        if (!leer(0) && !leer(1) && R / 2 - 100 < R1) fehlt(1, texte.meldung2 + ": R1");
    }

    for (Katzplatz& k : katze)
        if (k.name.empty()) k.name = "0";
    if (std::all_of(katze.begin(), katze.end(), [](const Katzplatz& k) { return k.name == "0"; }))
        core::nennen(fehlend, texte.kranlabel2);
    if (katze[0].name == "0" && katze[1].name == "0") nachvorn(katze[0], katze[2]);
    if (katze[0].name == "0" && katze[1].name != "0") nachvorn(katze[0], katze[1]);
    if (katze[1].name == "0" && katze[2].name != "0") nachvorn(katze[1], katze[2]);

    // A trolley whose record is gone is reported before any value is taken from it.
    for (const Katzplatz& k : katze)
        if (gewählt(k.name) && !katzsatz(db, p.krantyp, k.name))
            return halt(e, meldungDatensatzfehlt, k.name);
    if (katze[1].name != "0") {
        const float spur = *katzspurlesen(db, p.krantyp, katze[0].name);
        for (std::size_t k = 1; k < 3 && gewählt(katze[k].name); ++k)
            if (*katzspurlesen(db, p.krantyp, katze[k].name) != spur) return halt(e, 170);
    }

    if (gewählt(d.kopfträger)) {
        const std::string name = d.kopfträger;
        if (core::mitObenlaufkatze(p.krantyp)) {
            const auto bereich = radstandbereich(db, p.krantyp, name);
            if (!bereich) return halt(e, meldungDatensatzfehlt, name);
            const int radstand = p.krantyp == Krantyp::zweiträger ? 0 : 1;
            const float r = radstand == 0 ? R : R1;
            if (!leer(radstand)) {
                if (r < bereich->rmin || r > bereich->rmax)
                    fehlt(radstand, radstandtext(radstand == 0 ? "R" : "R1", *bereich, name));
            }
        } else if (!kopfträgervorhanden(db, p.krantyp, name)) {
            return halt(e, meldungDatensatzfehlt, name);
        }
    } else {
        core::nennen(fehlend, ohneEnde(texte.kranlabel15, 1));
    }

    for (const bool strecke : {false, true}) {
        auto& zeilen = strecke ? p.streckenmassen : p.einzelmassen;
        for (std::size_t r = 0; r < zeilen.size(); ++r) {
            Gitterzeile& z = zeilen[r];
            if (!z.belegt()) continue;
            const Zeilenfehler f = zeilenfehler(z, strecke, p.spannweite, fehlend);
            if (!f.meldung) continue;
            e.fehlerzelle = {strecke ? 1 : 0, static_cast<int>(r) + 1, f.spalte};
            return halt(e, f.meldung, z.name);
        }
    }

    // Anything missing or out of range refuses the accept: nothing is written, the status
    // entry keeps what it held.
    if (!fehlend.empty()) return halt(e, 15, fehlend);
    float hublast = 0;
    int16_t anzahl = 0;
    for (const Katzplatz& k : katze) {
        if (k.name == "0") continue;
        const auto satz = katzsatz(db, p.krantyp, k.name);
        if (!satz) return e;
        hublast += satz->werte[3];
        ++anzahl;
    }
    if (p.tragfähigkeit >= core::kNAusKg(hublast)) return e;
    e.meldung = anzahl == 1 ? 28 : 29;
    return e;
}

}  // namespace torvel::duo

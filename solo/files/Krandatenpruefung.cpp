#include "solo/files/Krandatenpruefung.h"

#include <algorithm>
#include <utility>

#include "core/Gewichtskraft.h"
#include "core/Namensliste.h"
#include "core/PathName.h"
#include "core/Zahlbereich.h"
#include "core/Zahltext.h"
#include "database/katzen/Katzdaten.h"
#include "database/kopftraeger/Kopftrsaetze.h"
#include "solo/files/Krandaten.h"

namespace torvel::solo {

namespace fs = std::filesystem;

namespace {

bool gewählt(const std::string& name) { return !name.empty() && name != "0"; }

bool vorhanden(const fs::path& datei) {
    std::error_code fehler;
    return fs::is_regular_file(datei, fehler);
}

// A caption without its last characters (the equals sign and its blank).
std::string ohneEnde(const std::string& text, std::size_t zeichen) {
    return text.substr(0, text.size() > zeichen ? text.size() - zeichen : 0);
}

struct Bereich {
    float rmin = 0, rmax = 0;
};

// The wheel-base box named with the range its end carriage allows:
// "R: 3000 … 6000 mm (ZKT2 500x300 B)".
std::string radstandtext(const std::string& feld, const Bereich& b, const std::string& satz) {
    return feld + ": " + core::bereichstext({b.rmin, b.rmax, true, true}, "mm") + " (" + satz + ")";
}

// R,min and R,max of the record; nothing when it cannot be read that far.
std::optional<Bereich> radstandbereich(const fs::path& satz, core::Krantyp krantyp) {
    const auto bereich = [](const auto& k) {
        return Bereich{core::textzuzahl(k.rmin), core::textzuzahl(k.rmax)};
    };
    if (krantyp == core::Krantyp::einträgerHängekran) {
        const auto k = database::leseHängekopftr(satz);
        return k ? std::optional(bereich(*k)) : std::nullopt;
    }
    if (database::satzkennung(satz) == 3) {
        const auto k = database::leseHprofkopftr(satz);
        return k ? std::optional(bereich(*k)) : std::nullopt;
    }
    const auto k = database::leseKastenkopftr(satz);
    return k ? std::optional(bereich(*k)) : std::nullopt;
}

// Trolley slot k: its name and its direction pair.
struct Platz {
    std::string& name;
    bool& plus;
    bool& minus;
};
Platz platz(Krandatenseite& s, std::size_t k) {
    return {s.KranKatzCombo[k], s.RichtungsOption0[2 * k], s.RichtungsOption0[2 * k + 1]};
}
void nachvorn(Platz ziel, Platz quelle) {
    ziel.name = quelle.name;
    ziel.plus = quelle.plus;
    ziel.minus = quelle.minus;
    quelle.name = "0";
}

std::string zeilentitel(const Massengrid& g, int zeile, const char* kurz) {
    const std::string& titel = g.zelle[static_cast<std::size_t>(zeile)][0];
    return titel.empty() ? kurz + std::to_string(zeile) : titel;
}

bool innerhalb(const std::string& text, float spannweite) {
    const float y = core::textzuzahl(text);
    return y >= 0 && y <= spannweite;
}

// A mass row off the span: its title and its cell off the span.
struct Lagefehler {
    std::string titel;
    int zeile, spalte;
};

// The rows of a mass grid: empty values go into the gap list, the positions (column 4, and
// column 5 for a distributed mass) must lie on the span. The first row off it, else nothing.
std::optional<Lagefehler> massenprüfen(Massengrid& g, bool verteilt, float spannweite,
                                       std::string& lücken) {
    for (int r = 1; r <= 9; ++r) {
        if (!g.zeilebelegt(r)) continue;
        auto& zeile = g.zelle[static_cast<std::size_t>(r)];
        const std::string titel = zeilentitel(g, r, verteilt ? "Mu" : "Mp");
        if (std::any_of(zeile.begin() + 2, zeile.end(),
                        [](const std::string& t) { return t.empty(); }))
            core::nennen(lücken, titel);
        if (verteilt && core::textzuzahl(zeile[4]) > core::textzuzahl(zeile[5]))
            std::swap(zeile[4], zeile[5]);
        if (!innerhalb(zeile[4], spannweite)) return Lagefehler{titel, r, 4};
        if (verteilt && !innerhalb(zeile[5], spannweite)) return Lagefehler{titel, r, 5};
    }
    return std::nullopt;
}

}  // namespace

std::optional<fs::path> kopfträgersatz(const Kopftrordner& db, core::Krantyp krantyp,
                                       const std::string& name) {
    if (!core::isSinglePathComponent(name)) return std::nullopt;
    for (const fs::path* ordner : krantyp == core::Krantyp::einträgerHängekran
                                      ? std::vector<const fs::path*>{&db.pathdbhkt}
                                      : std::vector{&db.pathdbkt, &db.pathdbHprofKt})
        if (vorhanden(*ordner / name)) return *ordner / name;
    return std::nullopt;
}

std::optional<fs::path> katzsatz(const Kranprojekt& p, const std::string& name) {
    if (!core::isSinglePathComponent(name)) return std::nullopt;
    const fs::path satz =
        (p.krantyp == core::Krantyp::einträgerWinkelkatze ? p.pathdbwk : p.pathdbek) / name;
    if (!vorhanden(satz)) return std::nullopt;
    return satz;
}

Krandatenbefund krandatenprüfen(const Kranprojekt& p, Krandatenseite& s, const Kopftrordner& db,
                                const Prüftexte& texte, float spannweite, float tragfähigkeit) {
    Krandatenbefund b;
    const core::Krantyp typ = p.krantyp;
    const auto leer = [&s](int i) { return s.Krandaten[static_cast<std::size_t>(i)].empty(); };
    const auto zahl = [&s](int i) {
        return core::textzuzahl(s.Krandaten[static_cast<std::size_t>(i)]);
    };
    const auto melden = [&b](int16_t nummer, std::string text = {}) {
        b.meldungen.push_back({nummer, std::move(text)});
    };

    for (const std::string& katze : s.KranKatzCombo)
        if (gewählt(katze) && katze == s.KopfträgerCombo) {
            melden(991);
            return b;
        }
    for (std::string& katze : s.KranKatzCombo)
        if (katze.empty()) katze = "0";

    std::string lücken;
    // Names a value box to mend; the first one named gets the focus.
    const auto fehlt = [&](int i, const std::string& name) {
        core::nennen(lücken, name);
        if (b.leeresfeld < 0) b.leeresfeld = i;
    };
    if (leer(0)) fehlt(0, "R");
    if (leer(2)) fehlt(2, ohneEnde(texte.Kranlabel16, 2));
    if (leer(4)) fehlt(4, ohneEnde(texte.Kranlabel17, 2));
    if (leer(5)) fehlt(5, ohneEnde(texte.KranLabel18, 2));
    if (leer(1) && typ != core::Krantyp::einträgerWinkelkatze) fehlt(1, "alfa");
    if (typ == core::Krantyp::einträgerUntergurtkatze && s.AsymKt && leer(3))
        fehlt(3, texte.Kranlabel20);
    if (typ == core::Krantyp::einträgerHängekran && s.AsymKt && leer(7)) fehlt(7, texte.Kranlabel7);
    if (typ == core::Krantyp::einträgerWinkelkatze) {
        if (leer(1)) fehlt(1, texte.Kranlabel9);
        if (leer(3)) fehlt(3, texte.Kranlabel20);
    }
    const auto& katzen = s.KranKatzCombo;
    if (std::all_of(katzen.begin(), katzen.end(), [](const std::string& k) { return k == "0"; }))
        core::nennen(lücken, texte.Kranlabel2_0);

    if (katzen[0] == "0" && katzen[1] == "0") nachvorn(platz(s, 0), platz(s, 2));
    if (katzen[0] == "0" && katzen[1] != "0") nachvorn(platz(s, 0), platz(s, 1));
    if (katzen[1] == "0" && katzen[2] != "0") nachvorn(platz(s, 1), platz(s, 2));

    const std::string kt = s.KopfträgerCombo;
    if (gewählt(kt)) {
        const auto satz = kopfträgersatz(db, typ, kt);
        const auto bereich = satz ? radstandbereich(*satz, typ) : std::nullopt;
        // Without its record the wheel base cannot be checked: nothing is stored.
        if (!bereich) {
            melden(meldungDatensatzfehlt, kt);
            return b;
        }
        // An empty box is named missing only: the findings on the values need them.
        if (typ == core::Krantyp::einträgerWinkelkatze && !leer(0) && !leer(1) &&
            !(zahl(1) < zahl(0)))
            fehlt(1, "R<=SR");
        const float R = zahl(0);
        if (!leer(0) && (R < bereich->rmin || R > bereich->rmax))
            fehlt(0, radstandtext("R", *bereich, kt));
    } else {
        core::nennen(lücken, ohneEnde(texte.Kranlabel15, 1));
    }

    const int r1 = typ == core::Krantyp::einträgerUntergurtkatze ? 3
                   : typ == core::Krantyp::einträgerHängekran    ? 7
                                                                 : -1;
    if (r1 >= 0 && p.KtAsymm && !leer(r1) && zahl(r1) == 0) fehlt(r1, "R1 = 0");

    // A refusal stores nothing and leaves the status entry as it was.
    for (const int g : {0, 1})
        if (const auto f = massenprüfen(s.Flexgrid[g], g == 1, spannweite, lücken)) {
            melden(14, f->titel);
            b.fehlerzelle = {g, f->zeile, f->spalte};
            return b;
        }
    const bool kragarmezulang =
        typ == core::Krantyp::einträgerHängekran && !(zahl(1) + zahl(3) < spannweite);
    if (kragarmezulang) {
        melden(230);
        // The overhangs are mended in S1 unless a box is empty.
        if (b.leeresfeld < 0) b.leeresfeld = 1;
    }
    if (!lücken.empty()) melden(15, lücken);
    if (kragarmezulang || !lücken.empty()) return b;

    b.ok = true;
    b.eintrag2 = true;
    float last = 0;
    int anzahl = 0;
    for (const std::string& katze : katzen) {
        if (!gewählt(katze)) continue;
        ++anzahl;
        const auto satz = katzsatz(p, katze);
        const auto k = satz ? database::leseKatze(*satz, katzenart(typ)) : std::nullopt;
        // The crane data are stored as typed, the page marked incomplete: the proofs need the
        // trolley's values.
        if (!k) {
            melden(220, katze);
            b.eintrag2 = false;
            return b;
        }
        last += k->werte[3];  // rated load, value 17 of the record
    }
    if (tragfähigkeit < core::kNAusKg(last)) melden(anzahl == 1 ? 28 : 29);
    return b;
}

}  // namespace torvel::solo

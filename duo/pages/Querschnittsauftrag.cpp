/*
 * Turns the page inputs into the ordered text lines the section engine reads, runs the engine and
 * maps its outcome to message numbers. For a box, the throats are limited first, then the record
 * is built and checked, and the engine starts only if the record stayed ok; an H-profile needs
 * just its five main dimensions. The box path writes back into the inputs it is given, so the
 * sheet values have to be taken from the same inputs after the run. The functions at the end copy
 * inputs and results into the structures of the sheets and drawings.
 */
#include "duo/pages/Querschnittsauftrag.h"

#include <cmath>
#include <optional>

#include "core/NumberFormat.h"
#include "core/Querschnittscode.h"
#include "core/Zahltext.h"
#include "duo/compute/traeger/Traeger.h"
#include "statics/Schienenliste.h"

namespace torvel::duo {

namespace fs = std::filesystem;

namespace {

// Degrees to radians in single precision, so 90 gives about 1.5708.
constexpr float grad = 0.0174533f;

// The record with its list of missing values, and the numbered check messages.
class Satzschreiber {
  public:
    // Binds to k instead of copying it: missing values reach k.ok and k.problemliste through
    // ausgabe_, numbered messages through k_. Two writers may therefore share one Kastensatz while
    // filling different line lists, as satz and zusatz do. The lines, k and the text function must
    // outlive the writer.
    Satzschreiber(std::vector<std::string>& zeilen, Kastensatz& k, const Meldungstext& text)
        : zeilen_(zeilen), k_(k), meldungstext_(text), ausgabe_(k.ok, k.problemliste, text(16)) {}

    void wert(const std::string& text, const std::string& name) {
        ausgabe_.wert(zeilen_, text, name);
    }
    void zahl(int wert) { zeilen_.push_back(std::to_string(wert)); }
    // Puts the message's text into the list of missing values, whereas melde keeps the number for
    // a box of its own.
    void prüftext(int16_t nummer) { ausgabe_.eintrag(meldungstext_(nummer)); }
    void fehlt(const std::string& name) { ausgabe_.fehlt(name); }
    // Marks the record as not ok but does not stop, so one pass can collect several messages, and
    // the same number can occur more than once.
    void melde(int16_t nummer) {
        k_.ok = false;
        k_.meldungen.push_back(nummer);
    }

  private:
    std::vector<std::string>& zeilen_;
    Kastensatz& k_;
    const Meldungstext& meldungstext_;
    project::Wertausgabe ausgabe_;
};

// L2 of the top-flange stiffener of girder 2 below code 10 goes to the engine negative.
std::string negiert(const std::string& text) {
    // An empty text stays empty instead of becoming a 0. Otherwise the sign typed does not matter:
    // 12 and -12 both give -12. Text that is no number counts as 0, and 0 is returned directly so
    // that no negative zero is written.
    if (text.empty()) return text;
    const double v = core::parseFileNumber(text).value_or(0);
    return v == 0 ? "0" : core::numberText(-std::fabs(v));
}

bool steifenfeld(const Querschnittseingaben& s, int r) {
    return s.steifen[static_cast<std::size_t>(r)].sichtbar;
}

// The position is a percentage of the web height: callers multiply by hs / 100, so 20 on a web of
// 600 means 120.
float stort(const Querschnittseingaben& s, int r) {
    return feldzahl(s.steifen[static_cast<std::size_t>(r)].Stort);
}

}  // namespace

// Lines are appended in the fixed order of the record, with the checks in between, so moving a
// wert or zahl call changes the record. Cross-checks collect their messages, while a missing
// selection, a missing profile or an incomplete record ends the work early.
Kastensatz kastensatz(Querschnittseingaben& s, int16_t trägernummer, const fs::path& pathtext,
                      const Meldungstext& meldungstext) {
    Kastensatz k;
    k.ok = true;
    auto& A = s.Abmessung;
    const auto& L = s.Abmessungslabel;
    // Set before the first return, so the caller gets a width even when no section is chosen.
    k.schottbreite = A[7];
    if (!s.querschnittgewählt) {
        k.ok = false;
        k.meldungen.push_back(2);
        return k;
    }
    const core::Querschnittscode q = s.qtyp;
    const bool einfachkasten = core::einfacherKasten(q);
    Satzschreiber w(k.satz, k, meldungstext);

    // TS2 stays for the families with webs of their own; the others take TS1 below.
    if (core::überEinfachenKästen(q) && !core::obergurtprofilband(q) && core::einzellig(q))
        A[6].clear();

    // The sign of the code carries the rail position: code 30 is written as 30 with the rail
    // inside and as -30 otherwise.
    w.wert((s.schieneinnen ? "" : "-") + std::to_string(q.wert()), "");
    w.wert(A[14], L[14]);
    for (std::size_t i = 0; i <= 5; ++i) w.wert(A[i], L[i]);
    const float alpha = feldzahl(A[14]), hs = feldzahl(A[4]);
    const float sinalpha = std::sin(alpha * grad);
    // Between 30 and 300 the box holds the upper width; the engine takes the lower one.
    if (einfachkasten || core::zweizellig(q)) {
        w.wert(A[7], L[7]);
    } else {
        // Worked in double as the sine comes, kept as a single.
        if (!A[7].empty())
            k.schottbreite = core::numberTextSingle(
                static_cast<float>(feldzahl(A[7]) - 2.0 * hs * std::sin(alpha * 0.0174533)));
        w.wert(k.schottbreite, L[18]);
    }
    // From here on d is the width the engine gets. With an upper width of 500, hs 600 and alpha 5
    // that is 500 - 2 * 600 * 0.08716, about 395.4; an empty box leaves 0.
    const float d = feldzahl(k.schottbreite);

    if (core::überUntergurtkästen(q)) {
        if (!A[6].empty()) {
            w.wert(A[6], L[6]);
        } else {
            // The line must be written even without a TS2, so TS1 takes its place. Storing it in
            // A[6] as well makes the ts2 read further down agree with the record.
            w.wert(A[5], "");
            A[6] = A[5];
        }
        // The flag precedes its two optional lines, which are written only after a 1, and A[11]
        // goes before A[10].
        w.zahl(s.Schienemittragend ? 1 : 0);
        if (s.Schienemittragend) {
            w.wert(A[11], L[11]);
            w.wert(A[10], L[10]);
        }
        // With the rail not inside, the number of the other girder is written: 2 for girder 1 and
        // 1 for girder 2.
        w.zahl(s.schieneinnen ? trägernummer : (trägernummer == 1 ? 2 : 1));
        if (core::hProfilObergurt(q)) {
            if (s.Combo1[2].empty() || s.Combo1[3].empty()) {
                w.fehlt(L[26].empty() ? "H-Prof." : L[26]);
                return k;
            }
            if (s.Steifendatensichtbar) {
                const float h = feldzahl(s.hwert[0]), t = feldzahl(s.hwert[3]);
                // Half the inner depth of the profile is taken off the web height. With hs 600, h
                // 200 and t 15 that leaves 515: a first stiffener at 90 percent (540) is listed,
                // one at 80 percent (480) is not.
                if (hs - (h - 2 * t) / 2 < stort(s, 0) * hs / 100) w.prüftext(257);
                if (feldzahl(s.hwert[1]) > d && steifenfeld(s, 4)) w.prüftext(258);
            }
            for (std::size_t i = 0; i < 5; ++i) w.wert(s.hwert[i], s.hlabel[i]);
        }
        // Ends here before incomplete dimensions are compared with each other. Codes that skip
        // this branch run through the comparisons and stop at the later test of k.ok.
        if (!k.ok) return k;
    }

    const float ts1 = feldzahl(A[5]), ts2 = feldzahl(A[6]);
    const float bo3 = feldzahl(A[20]), hs3 = feldzahl(A[22]), ts3 = feldzahl(A[23]),
                as3 = feldzahl(A[24]);
    const float bo = feldzahl(A[0]), bu = feldzahl(A[2]);
    if (core::zweizellig(q)) {
        for (std::size_t i = 20; i <= 24; ++i) w.wert(A[i], L[i]);
        if (as3 + ts3 > bo3) w.melde(270);
        if (hs3 >= hs) w.melde(271);
        // Everything standing side by side has to fit on the lower flange: 400 + 100 + 8 + 8 + 6 =
        // 522 is reported for a bu of 520.
        if (d + as3 + ts1 + ts2 + ts3 > bu) w.melde(273);
        // The second cell must stay below the stiffeners of the web beside it.
        if (steifenfeld(s, 1) && hs3 >= stort(s, 1) * hs / 100) w.melde(272);
        if (steifenfeld(s, 3) && hs3 >= stort(s, 3) * hs / 100) w.melde(272);
    }

    // The count goes ahead of the rows because only shown rows are written, each led by its own
    // number. With the first and fifth shown, the lines are 2, then 1 with its four values, then 5
    // with its four.
    int n = 0;
    for (int r = 0; r < 5; ++r) n += steifenfeld(s, r) ? 1 : 0;
    w.zahl(n);
    for (int r = 0; r < 5; ++r) {
        if (!steifenfeld(s, r)) continue;
        const Steifenzeile& z = s.steifen[static_cast<std::size_t>(r)];
        w.zahl(r + 1);
        w.wert(z.Stort, s.Stegtext[0]);
        w.wert(z.StLang1, s.Stegtext[1]);
        w.wert(trägernummer == 2 && core::untergurtkastenOderKeiner(q) && r == 4
                   ? negiert(z.StLang2)
                   : z.StLang2,
               s.Stegtext[2]);
        w.wert(z.StDick, s.Stegtext[3]);
    }

    // The third row must lie at a smaller percentage than the first, and the fourth than the
    // second; equal positions are reported too. An empty partner box is skipped, since it would
    // read as 0 and every position would fail against it.
    if (steifenfeld(s, 2) && !s.steifen[0].Stort.empty() && stort(s, 2) >= stort(s, 0)) w.melde(19);
    if (steifenfeld(s, 3) && !s.steifen[1].Stort.empty() && stort(s, 3) >= stort(s, 1)) w.melde(19);
    if (einfachkasten) {
        // The upper flange must cover the lower width, both webs, their slope and 10 more. With d
        // 300, ts1 6, hs 600 and alpha 5 that is 300 + 2 * (6 + 52.3) + 10, about 426.6; the lower
        // flange needs only 322.
        if (d + 2 * (ts1 + hs * sinalpha) + 10 > bo) w.melde(20);
        if (d + 2 * ts1 + 10 > bu) w.melde(20);
    }
    // The text A-Sch skips the rail check; any other name is looked up under pathtext.
    if (s.ASchiene != "A-Sch") {
        project::Schienenwerte schiene;
        project::leseASchiene(pathtext, s.ASchiene, schiene);
        const float bf = project::schienenwert(schiene, 5);
        const float b = feldzahl(s.hwert[1]);
        if (core::vorWalzprofilen(q)) {
            // The flange outside the web must exceed half the rail value bf. With bo 500, d 300,
            // ts1 6 and a vertical web 94 remain, so a bf of 188 is already reported; the other
            // two branches also reject equality.
            if ((bo - d) / 2 - ts1 - hs * sinalpha <= bf / 2) w.melde(255);
        } else if (core::einzellig(q)) {
            if (bf >= b) w.melde(255);
        } else if (bf / 2 >= bo3 - as3 - ts3 / 2) {
            w.melde(255);
        }
    }
    if (core::überEinfachenKästen(q)) {
        // The lower flange is checked against the converted width d, the upper one against the
        // width still held in A[7].
        if (2 * ts1 + d + 10 > bu) w.melde(20);
        if (!core::hProfilband(q) && 2 * ts1 + feldzahl(A[7]) + 10 > bo) w.melde(20);
    }
    if (core::hProfilband(q) && 2 * ts1 + d > bo + feldzahl(s.hwert[1]) / 2) w.melde(20);
    if (!einfachkasten) {
        if (d < 0) w.melde(20);
        // Any one of the three is enough to avoid message 168: a nonzero A[15], a shown fifth
        // stiffener or a co-acting rail.
        if (feldzahl(A[15]) == 0 && !steifenfeld(s, 4) && !s.Schienemittragend) w.melde(168);
    }
    // A negative angle narrows the box towards the top, and at least 10 must remain there. With d
    // 100 and hs 600, an angle of -4 leaves about 16.3 and passes, while -5 gives about -4.6 and
    // is reported.
    if (einfachkasten && alpha < 0 && d + 2 * hs * sinalpha < 10) w.melde(20);
    if (!k.ok) return k;

    // Works on the same k, so a value missing here can still turn ok to false after the checks
    // have passed; the caller has to test ok once more.
    Satzschreiber z(k.zusatz, k, meldungstext);
    if (einfachkasten || core::hProfilObergurt(q))
        z.wert(A[15], L[15]);
    else if (core::überEinfachenKästen(q) && !core::hProfilband(q))
        z.wert(feldzahl(A[15]) != 0 ? A[15] : A[17], feldzahl(A[15]) != 0 ? L[15] : L[17]);
    z.wert(A[9], L[9]);
    return k;
}

// Tests the five main dimensions before writing anything, so a result with a message has an empty
// satz. The lines that follow them depend on the code and on whether the rail co-acts.
Hprofilsatz hprofilsatz(const Querschnittseingaben& s, const fs::path& pathtext) {
    Hprofilsatz h;
    for (std::size_t i = 0; i <= 4; ++i)
        if (feldzahl(s.hwert[i]) == 0) {
            h.meldung = 15;
            return h;
        }
    const auto wert = [&](std::size_t i) { h.satz.push_back(core::kommazupunkt(s.hwert[i])); };
    h.satz = {std::to_string(s.qtyp.wert()), "0"};
    for (std::size_t i = 0; i <= 4; ++i) wert(i);
    if (core::gewalztesHProfil(s.qtyp)) {
        // Rolled profiles of this kind take the five values from 7 on and no rail lines, whatever
        // SchienemittragendHP says.
        for (std::size_t i = 7; i <= 11; ++i) wert(i);
    } else if (core::einfachesWalzprofil(s.qtyp) || s.SchienemittragendHP) {
        wert(5);
        wert(6);
    } else {
        // The negative width tells the engine that the rail does not co-act.
        project::Schienenwerte schiene;
        project::leseASchiene(pathtext, s.ASchHP, schiene);
        h.satz.push_back(core::kommazupunkt(schiene[3]));
        const float breite = feldzahl(schiene[0]);
        h.satz.push_back(breite == 0 ? "0" : core::numberTextSingle(-breite));
    }
    return h;
}

namespace {

// Copies the values and the computed flag first, so the caller has them for every outcome. The two
// numbers are parameters because the box and the H-profile report the same outcome differently: 17
// and 62 against 10 and 17. An output read without trouble adds no message.
void laufmeldung(Querschnittsrechnung& r, const project::Querschnittslauf& lauf,
                 const common::Motorordner& ordner, int16_t nichtabgeholt, int16_t ohneausgabe) {
    using Lauf = project::Querschnittslauf::Stand;
    using Werte = project::Querschnittswerte::Stand;
    r.werte = lauf.werte;
    r.gerechnet = lauf.gerechnet();
    switch (lauf.stand) {
        case Lauf::nichtgeschrieben:
            r.meldungen.push_back({17, (ordner.pathben / "Übergabe2.dat").string()});
            return;
        case Lauf::nichtgestartet:
            r.meldungen.push_back({17, (ordner.exefiles / "TORVELCALC").string()});
            return;
        case Lauf::nichtabgeholt:
            r.meldungen.push_back({nichtabgeholt, ""});
            r.ansichtsfokus = true;
            return;
        case Lauf::ausgabe:
            if (lauf.werte.stand == Werte::fehlt) r.meldungen.push_back({ohneausgabe, ""});
            if (lauf.werte.stand == Werte::fehler || lauf.werte.stand == Werte::unvollständig)
                r.meldungen.push_back({17, ""});
            return;
    }
}

}  // namespace

Querschnittsrechnung trägerergebnis0(Querschnittseingaben& s, int16_t trägernummer,
                                     const common::Motorordner& ordner, const fs::path& pathtext,
                                     const Meldungstext& meldungstext) {
    Querschnittsrechnung r;
    // Has to come before the record, which is built from the inputs as limited here.
    r.geändert = nahtmassbegrenzen(s);
    std::error_code fehler;
    // Removed before the checks, so a rejected input leaves no earlier record behind. The error
    // code keeps a failed removal, such as a file that is not there, from throwing.
    fs::remove(ordner.pathben / "Übergabe0.dat", fehler);
    Kastensatz k = kastensatz(s, trägernummer, pathtext, meldungstext);
    r.schottbreite = k.schottbreite;
    for (const int16_t nummer : k.meldungen) r.meldungen.push_back({nummer, ""});
    if (!k.problemliste.empty()) r.meldungen.push_back({0, k.problemliste});
    // Returns with gerechnet still false, so the page treats the section as uncomputed.
    if (!k.ok) return r;
    laufmeldung(r, project::querschnittrechnen(ordner, k.satz, k.zusatz), ordner, 17, 62);
    return r;
}

Querschnittsrechnung trägerergebnishprofil(const Querschnittseingaben& s,
                                           const common::Motorordner& ordner,
                                           const fs::path& pathtext) {
    Querschnittsrechnung r;
    const Hprofilsatz h = hprofilsatz(s, pathtext);
    if (h.meldung != 0) {
        r.meldungen.push_back({h.meldung, ""});
        return r;
    }
    laufmeldung(r, project::querschnittrechnen(ordner, h.satz), ordner, 10, 17);
    return r;
}

// Sets the state to Gelesen whatever w.stand says, so the caller decides beforehand whether w
// holds a result.
sectioncalc::Querschnittsergebnis alsErgebnis(const project::Querschnittswerte& w) {
    sectioncalc::Querschnittsergebnis e;
    e.stand = sectioncalc::Querschnittsergebnis::Stand::Gelesen;
    e.code = w.code;
    e.A = w.A;
    e.AY = w.AY;
    e.AZ = w.AZ;
    e.IT = w.IT;
    e.IY = w.IY;
    e.IZ = w.IZ;
    e.ys = w.ys;
    e.zs = w.zs;
    e.apsi = w.apsi;
    e.ysmp = w.ysmp;
    e.zsmp = w.zsmp;
    e.steifen = w.stvorhanden;
    e.punkte = w.punkte;
    return e;
}

// e and r must belong to the same run: e supplies the inputs as the run changed them, r the
// diaphragm width.
project::Kastenblattwerte kastenblattwerte(const Querschnittseingaben& e, int16_t trägernummer,
                                           const Querschnittsrechnung& r,
                                           const std::filesystem::path& pathtext) {
    project::Kastenblattwerte w;
    w.trägername = e.Trägername;
    w.trägernummer = trägernummer;
    auto& b = w.bild.felder;
    b.qtyp = static_cast<int16_t>(e.qtyp.wert());
    for (std::size_t i = 0; i < 25; ++i) {
        b.abmessung[i] = e.Abmessung[i];
        b.abmessungslabel[i] = e.Abmessungslabel[i];
    }
    // Must follow the loop, which has just copied the typed width into this slot.
    b.abmessung[7] = r.schottbreite;
    b.hwert = e.hwert;
    for (std::size_t i = 0; i < 5; ++i) b.hlabel[i] = e.hlabel[i];
    for (std::size_t k = 0; k < 5; ++k) {
        const Steifenzeile& z = e.steifen[k];
        b.steifen[k] = {z.Stort, z.StLang1, z.StLang2, z.StDick, z.sichtbar};
    }
    b.steifenlabel = e.Stegtext;
    b.schienemittragend = e.Schienemittragend;
    b.aschiene = e.ASchiene;
    b.profilserie = e.Combo1[2];
    b.profilgröße = e.Combo1[3];
    w.bild.pathtext = pathtext;
    w.schienemittragend = e.Schienemittragend;
    for (std::size_t i = 0; i < 9; ++i) w.material[i] = e.QuMatCombo[i];
    w.qualitätUG = e.ComboUG;
    w.gammasmUG = e.GammasmUG;
    w.doppelkehlnaht = e.ogurtnaht[0];
    w.durchgeschweißt = e.ogurtnaht[1];
    w.V2025 = e.V2025;
    w.schieneinnen = e.schieneinnen;
    return w;
}

// Turns the texts into numbers by the same index order the engine record uses: 0 to 4 the main
// dimensions, 5 and 6 the rail, 7 to 11 the second group of a rolled profile. No engine result is
// needed here.
project::Hprofilblattwerte hprofilblattwerte(const Querschnittseingaben& e, int16_t trägernummer,
                                             const std::filesystem::path& pathtext) {
    project::Hprofilblattwerte w;
    w.trägername = e.Trägername;
    w.trägernummer = trägernummer;
    w.typ = e.Typ;
    auto& p = w.profil;
    const auto h = [&e](std::size_t i) { return core::textzuzahl(e.hwert[i]); };
    p.H = h(0), p.B = h(1), p.S = h(2), p.T = h(3), p.R = h(4);
    p.hR = h(5), p.bR = h(6);
    p.RU = h(7), p.HU = h(8), p.BU = h(9), p.SU = h(10), p.TU = h(11);
    p.schienemittragend = e.SchienemittragendHP;
    p.ASchHP = e.ASchHP;
    p.pathtext = pathtext;
    w.material = e.QuMatCombo[4];
    w.materialUnten = e.QuMatCombo[5];
    return w;
}

}  // namespace torvel::duo

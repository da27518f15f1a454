/*
 * Turns the values entered for a section into the text lines of an engine order, or into the
 * messages that explain a refusal. Two independent paths share the number helpers: one for a
 * built-up section, one for a rolled profile alone. Lines are positional, so the order of the
 * writing calls is the format. In the section path, checks sit between the writes and a failed one
 * usually lets the run continue, so lines may be present although ok is false; callers must test
 * ok first.
 */
#include "sectioncalc/Querschnittsauftrag.h"

#include <algorithm>
#include <cmath>

#include "core/NumberFormat.h"
#include "core/Querschnittscode.h"
#include "sectioncalc/Tabellen.h"

namespace torvel::sectioncalc {

namespace {

constexpr float GRAD = 0.0174533f;
// Selection text that means no rail; the rail clearance checks are skipped when it is chosen.
const std::string keineSchiene = "A-Sch";

// Blanks are dropped before parsing, and empty or unreadable text counts as 0, so the geometry
// checks still run on incomplete input.
float zahl(const std::string& text) {
    std::string ohneBlanks;
    std::copy_if(text.begin(), text.end(), std::back_inserter(ohneBlanks),
                 [](char c) { return c != ' '; });
    const auto wert = core::parseFileNumber(ohneBlanks);
    return wert ? static_cast<float>(*wert) : 0.0f;
}

std::string punkt(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

// Collects the lines and the names of the missing values, as querschnittswertausgabe does.
class Auftragszeilen {
  public:
    Auftragszeilen(Querschnittsauftrag& auftrag, const std::string& meldung2)
        : auftrag_(auftrag), meldung2_(meldung2) {}

    // A missing value adds no line, which shifts all later ones, hence ok turns false even when no
    // name is given. The first name follows meldung2 on a new line, later ones follow a comma.
    void wert(const std::string& text, const std::string& name = {}) {
        if (!text.empty()) {
            auftrag_.zeilen.push_back(punkt(text));
            return;
        }
        auftrag_.ok = false;
        if (name.empty()) return;
        if (auftrag_.fehlliste.empty())
            auftrag_.fehlliste = meldung2_ + "\r\n" + name;
        else
            auftrag_.fehlliste += ", " + name;
    }
    void ganzzahl(int wert) { auftrag_.zeilen.push_back(std::to_string(wert)); }

  private:
    Querschnittsauftrag& auftrag_;
    const std::string& meldung2_;
};

}  // namespace

// With 500 at the top, a web height of 1000 and 5 degrees the result is about 500 - 174.3 = 325.7.
// A steep angle makes it negative, which the caller has to catch.
float schottbreiteunten(float obenbreite, float stegHöhe, float winkelGrad) {
    return obenbreite - 2.0f * stegHöhe * std::sin(winkelGrad * GRAD);
}

// Changes e as well as building the order: abm[2], abm[3] and abm[7] may be overwritten.
Querschnittsauftrag rechnequerschnitt(Querschnittseingabe& e, int16_t spiegel,
                                      const std::filesystem::path& pathtext,
                                      const std::string& meldung2) {
    Querschnittsauftrag a;
    a.ok = true;
    auto& abm = e.abmessung;
    auto& lab = e.abmessungslabel;
    // Collects without stopping, so one run can report several messages, even the same number
    // twice.
    auto fehler = [&](int16_t meldung) {
        a.meldungen.push_back(meldung);
        a.ok = false;
    };
    const int16_t q = e.qtyp;
    if (core::keinQuerschnitt(q)) {
        fehler(2);
        return a;
    }
    const int16_t K = q;
    const bool winkelkatze = core::winkelkatzträger(q);
    const bool mitProfil =
        core::hProfilObergurt(q) || (winkelkatze && core::abWinkelkatzHProfil(q));
    const bool profilgewählt = !e.profilserie.empty() && !e.profilgröße.empty();
    if (mitProfil && !profilgewählt) {
        a.ok = false;
        a.fehlliste = meldung2 + "\r\n" + lab[19];
        return a;
    }
    if (core::gewalzterSteg(K)) {
        if (profilgewählt) {
            abm[2] = e.hwert[1];
            abm[3] = e.hwert[3];
        } else {
            a.fehlliste = meldung2 + "\r\n" + lab[19];
            abm[2] = abm[0];
            abm[3] = abm[1];
            a.ok = false;
        }
    }

    Auftragszeilen z(a, meldung2);
    z.ganzzahl(K);
    z.wert(abm[14], lab[14]);
    for (int i = 0; i <= 5; ++i) z.wert(abm[i], lab[i]);

    // The entered text must be saved before option 2 replaces abm[7] with the calculated lower
    // width.
    a.schottbreitesave = abm[7];
    float schottunten = 0;
    if (e.option == 2 && !abm[7].empty()) {
        schottunten = schottbreiteunten(zahl(abm[7]), zahl(abm[4]), zahl(abm[14]));
        abm[7] = core::numberTextSingle(schottunten);
    }
    z.wert(abm[7], e.option == 2 ? lab[8] : lab[7]);

    const bool mitWeiterenWerten = core::obenlaufkasten(K) || K > 60;
    if (mitWeiterenWerten) {
        if (!winkelkatze) {
            // No name is needed here: if both are empty, the loop above has already listed abm[5].
            z.wert(abm[6].empty() ? abm[5] : abm[6]);
        } else {
            z.wert(abm[6], lab[6]);
            z.wert(abm[13], lab[13]);
        }
        z.ganzzahl(e.schienemittragend ? 1 : 0);
        if (e.schienemittragend) {
            z.wert(abm[11], lab[11]);
            z.wert(abm[10], lab[10]);
        }
        if (!winkelkatze) {
            z.ganzzahl(spiegel);
        } else {
            z.wert(abm[16], lab[16]);
            z.wert(abm[15], lab[15]);
        }
    }

    // Reads abm at the moment of the call, so under option 2 v(7) is the calculated lower width,
    // not the entered one.
    auto v = [&](int i) { return zahl(abm[i]); };
    auto schienenbreite = [&]() {
        std::array<std::string, 8> schiene;
        leseASchiene(pathtext, e.aschiene, schiene);
        return zahl(schiene[5]);
    };
    if (core::zweizellig(q) && !e.schienemittragend && e.aschiene != keineSchiene) {
        if (!(schienenbreite() / 2 < v(20) - v(24) - v(23) / 2)) fehler(25);
    }

    const float H = zahl(e.hwert[0]);
    const float B = zahl(e.hwert[1]);
    const float T = zahl(e.hwert[3]);
    const bool steifenframe =
        std::any_of(e.steifen.begin(), e.steifen.end(), [](auto& s) { return s.sichtbar; });
    if (mitProfil) {
        if (steifenframe) {
            // The position is a percentage of abm[4]: 20 with a height of 1000 gives 200.
            const float z1 = zahl(e.steifen[0].ort) / 100 * v(4);
            if (v(4) - (H - 2 * T) / 2 < z1) fehler(27);
            if (e.steifen[4].sichtbar && B > v(7)) fehler(28);
        }
        for (int i = 0; i <= 4; ++i) z.wert(e.hwert[i], e.hlabel[i]);
    } else if (core::zweizellig(q)) {
        for (int i = 20; i <= 24; ++i) z.wert(abm[i], lab[i]);
    }

    // The count comes first, then five lines per visible row. With rows 1 and 3 shown, the order
    // holds 2, then 1 and its four values, then 3 and its four values.
    const auto anzahl =
        std::count_if(e.steifen.begin(), e.steifen.end(), [](auto& s) { return s.sichtbar; });
    z.ganzzahl(static_cast<int>(anzahl));
    for (int r = 0; r < 5; ++r) {
        const Steifenzeile& s = e.steifen[r];
        if (!s.sichtbar) continue;
        z.ganzzahl(r + 1);
        z.wert(s.ort, e.steifenlabel[0]);
        z.wert(s.lang1, e.steifenlabel[1]);
        z.wert(s.lang2, e.steifenlabel[2]);
        z.wert(s.dick, e.steifenlabel[3]);
    }

    // A stiffener below another on the same web must lie lower.
    auto lageFolgt = [&](int oben, int unten) {
        if (!e.steifen[unten].sichtbar || e.steifen[oben].ort.empty()) return true;
        // Positions 60 and 30 pass; equal positions are refused.
        return zahl(e.steifen[unten].ort) < zahl(e.steifen[oben].ort);
    };
    if (!lageFolgt(0, 2)) fehler(19);
    if (!lageFolgt(1, 3)) fehler(19);

    const float winkel = v(14);
    const float sinus = std::sin(winkel * GRAD);
    if (e.aschiene != keineSchiene) {
        const float w = schienenbreite();
        if (core::vorWalzprofilen(q)) {
            if (!((v(0) - v(7)) / 2 - v(5) - sinus * v(4) > w / 2)) fehler(25);
        } else if (core::jenseitsBlechkasten(q) && core::einzellig(q)) {
            if (!(w < B)) fehler(25);
        }
    }

    if (e.option != 2 && e.option != 4 && e.option != 6) {
        // With abm[4] 1000, 5 degrees, abm[5] 10 and abm[7] 400 the needed width is about 594,
        // which fits an abm[0] of 600.
        if (2 * (v(4) * sinus + v(5)) + v(7) > v(0)) fehler(20);
    }
    if (e.option == 6 && 2 * v(5) + v(7) > B / 2 + v(0)) fehler(20);
    if (e.option == 4) {
        if (q <= 219) {
            if (!(v(4) > v(13))) fehler(21);
        } else if (core::abWinkelkatzHProfil(q)) {
            if (!(B / 2 + v(4) > v(13))) fehler(21);
            if (2 * v(5) + v(7) > B / 2 + v(0)) fehler(20);
        }
    }
    if (v(2) < v(7)) fehler(20);
    if (e.option == 2) {
        bool zurück = false;
        // Compares the entered width, since abm[7] already holds the lower one. With abm[5] 10 and
        // 500 entered, abm[0] must be at least 530.
        if (2 * v(5) + zahl(a.schottbreitesave) + 10 > v(0)) {
            fehler(20);
            zurück = true;
        }
        if (schottunten < 0) {
            fehler(20);
            zurück = true;
        }
        // Puts the entered text back after a refusal here, so that a new run doesn't narrow an
        // already narrowed width again.
        if (zurück) abm[7] = a.schottbreitesave;
    } else if (e.stegwinkelsichtbar && winkel < 0 && v(7) + 2 * v(4) * sinus < 10) {
        // A negative angle makes the sine negative and the lower width shrink: 300 with height
        // 1000 at -10 degrees gives about -47, below the minimum of 10.
        fehler(20);
    }

    if (core::walzstegform(K)) {
        z.wert(e.hwert[0], e.hlabel[0]);
        z.wert(e.hwert[2], e.hlabel[2]);
        z.wert(e.hwert[4], e.hlabel[4]);
    }

    if (core::zweizellig(q)) {
        if (v(24) + v(23) > v(20)) fehler(30);
        if (!(v(22) < v(4))) fehler(31);
        if (v(7) + v(24) + v(5) + v(6) + v(23) > v(2)) fehler(33);
        // An abm[22] of 500 with abm[4] 1000 refuses a position of 60, because 600 lies beyond it.
        for (int r : {1, 3})
            if (e.steifen[r].sichtbar && v(22) < zahl(e.steifen[r].ort) / 100 * v(4)) fehler(32);
    }
    return a;
}

// The lower flange choice takes precedence over the rail.
int16_t profilcode(const Profileingabe& e) {
    if (e.untergurt) return 110;
    return e.schiene ? 103 : 102;
}

// Both checks return before any line is written, so a refused order has no lines.
Profilauftrag profilauftrag(const Profileingabe& e) {
    Profilauftrag a;
    auto leer = [&](int von, int bis) {
        for (int i = von; i <= bis; ++i)
            if (e.hwert[i].empty()) return true;
        return false;
    };
    if (leer(0, 4) || (e.schiene && leer(5, 6)) || (e.untergurt && leer(7, 11))) {
        a.meldung = 2;
        return a;
    }
    // With hwert[0] at 300, hwert[8] may reach 295. The extra text tells this refusal from the
    // empty-field one, which has the same message number.
    if (e.untergurt && zahl(e.hwert[8]) > zahl(e.hwert[0]) - 5) {
        a.meldung = 2;
        a.zusatz = "HU";
        return a;
    }
    auto wert = [&](int i) { a.zeilen.push_back(punkt(e.hwert[i])); };
    const int16_t code = profilcode(e);
    a.zeilen.push_back(std::to_string(code));
    a.zeilen.push_back("0");
    for (int i = 0; i <= 4; ++i) wert(i);
    if (core::gewalztesHProfil(code))
        for (int i = 7; i <= 11; ++i) wert(i);
    if (core::walzprofilMitSchiene(code)) {
        wert(5);
        wert(6);
    }
    a.zeilen.push_back("0");
    a.ok = true;
    return a;
}

}  // namespace torvel::sectioncalc

/*
 * Turns the page's inputs into the plain list of values that the section engine takes, checks them
 * on the way and runs the engine. kastenlauf and hprofillauf each build their record first,
 * through rechnequerschnitt or hprofilsatz, and return with messages when it is refused; otherwise
 * they hand it to project::querschnittrechnen with their own time limit. The record carries no
 * field names, so the order of the pushes is its format. rechnequerschnitt also changes the inputs
 * it is given, and the page shows those changes afterwards. The limit and type rules beside them
 * keep no state between calls.
 */
#include "solo/pages/Querschnittssatz.h"

#include <algorithm>
#include <cmath>

#include "core/Combodatei.h"
#include "core/NumberFormat.h"
#include "core/Querschnittscode.h"
#include "statics/Schienenliste.h"

namespace torvel::solo {

namespace fs = std::filesystem;

namespace {

// Radians per degree in single precision: the web angle box holds degrees, std::sin takes radians.
constexpr float grad = 0.0174533f;

float zahl(const std::string& text) { return feldzahl(text); }

// Turns the decimal comma only, "1,5" to "1.5"; unlike feldzahl it leaves blanks where they are.
std::string punkt(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

// The angle-trolley families: codes above 10 outside 50 to 60.
bool winkelfamilie(core::Querschnittscode q) {
    return core::überUntergurtkästen(q) && !core::gewalzterSteg(q) && !core::walzstegbandende(q);
}

// The record with its list of missing values and the numbered check messages.
class Satzschreiber {
  public:
    // k_ and text_ are references, so the Kastensatz and the message function must outlive the
    // writer.
    Satzschreiber(Kastensatz& k, const Meldungstext& text)
        : k_(k), text_(text), ausgabe_(k.ok, k.problemliste, text(16)) {}
    void wert(const std::string& t, const std::string& name) { ausgabe_.wert(k_.satz, t, name); }
    // For numbers made by the program; they always have a text, so they skip the test for missing
    // values and need no caption.
    void ganz(int wert) { k_.satz.push_back(std::to_string(wert)); }
    void fehlt(const std::string& name) { ausgabe_.fehlt(name); }
    void prüftext(int16_t nummer) { ausgabe_.eintrag(text_(nummer)); }
    // Refuses the record but lets the checks go on, so one pass can gather several messages. The
    // same number can be added twice and is then shown twice.
    void melde(int16_t nummer) {
        k_.ok = false;
        k_.meldungen.push_back(nummer);
    }
    // Steps 4 and 5 start the list outright.
    void hprofilfehlt(const std::string& label) {
        // Assigns the list instead of adding to it. It has to be called before the first wert, or
        // the captions gathered until then would be lost.
        k_.ok = false;
        k_.problemliste = text_(2) + "\r\n" + label;
    }

  private:
    Kastensatz& k_;
    const Meldungstext& text_;
    project::Wertausgabe ausgabe_;
};

// Drops the half-written record but keeps meldungen and problemliste, which the caller still has
// to show.
Kastensatz verweigert(Kastensatz k) {
    k.ok = false;
    k.satz.clear();
    return k;
}

// Checks of the dimensions against each other, after the record is written.
void maßprüfungen(Querschnittseingaben& s, const fs::path& pathtext, Satzschreiber& w) {
    // Runs after rechnequerschnitt has adjusted boxes 2, 3 and 14, so it checks the values that
    // went into the record. An empty box counts 0 here. Several branches return at once with
    // message 20 so that one narrow flange is not reported again by the next test.
    const auto& A = s.Abmessung;
    const core::Querschnittscode q = s.qtyp;
    const float bo = zahl(A[0]), bu = zahl(A[2]), tu = zahl(A[3]), hs = zahl(A[4]);
    const float ts = zahl(A[5]), as = zahl(A[7]), hs2 = zahl(A[19]), br2 = zahl(A[17]);
    const float alpha = zahl(A[14]), b = zahl(s.hwert[1]);
    const float sinalpha = std::sin(alpha * grad);

    // Stiffeners 3 and 4 lie lower on their web than 1 and 2.
    for (int r : {2, 3}) {
        // Row 2 is compared with row 0 and row 3 with row 1. Positions "30" for St3 and "20" for
        // St1 bring message 19, and so do equal positions; an empty upper position skips the pair.
        const auto& unten = s.steifen[static_cast<std::size_t>(r)];
        const auto& oben = s.steifen[static_cast<std::size_t>(r - 2)];
        if (unten.sichtbar && !oben.Stort.empty() && zahl(unten.Stort) >= zahl(oben.Stort))
            w.melde(19);
    }

    // Top flange width against the webs and the clear width at the bottom. With hs 500, ts 6, as
    // 300 and upright webs the flange needs 2 * 6 + 300 + 10 = 322. At 5 degrees each web leans
    // out by 500 * 0.0872 = 43.6, which raises this to about 409.
    if (core::vorHProfilband(q) || core::zwischenHProfilbändern(q)) {
        if (2 * (hs * sinalpha + ts) + as + 10 > bo) return w.melde(20);
    } else if (2 * ts + as > b / 2 + bo) {
        return w.melde(20);
    }

    // A rail chosen from the list must find room. With bo 400, as 300, ts 6 and upright webs the
    // overhang is 50 - 6 = 44: a fuß of 80 passes (44 > 40), one of 100 brings message 255 (44 <=
    // 50). A rail that cannot be read counts with fuß 0.
    if (s.ASchiene != "A-Sch") {
        const auto werte = project::leseASchiene(pathtext, s.ASchiene);
        const float fuß = werte ? project::schienenwert(*werte, 5) : 0.0f;
        if (!core::vorWalzprofilen(q) ? fuß >= b : (bo - as) / 2 - ts - hs * sinalpha <= fuß / 2)
            w.melde(255);
    }

    // The bottom flange must be wider than both webs and the space between them: as 300 and ts 6
    // refuse a bu of 312 and accept 313.
    if (2 * ts + as >= bu) return w.melde(20);
    // With a negative angle the webs close in, and at least 10 must remain between them. For hs
    // 500 and -15 degrees they lose 2 * 500 * 0.2588 = 258.8, so as 300 leaves 41 and passes,
    // while as 260 leaves 1 and is refused.
    if (alpha < 0 && as + 2.0 * hs * std::sin(alpha * 0.0174533) < 10) w.melde(20);
    if (s.krantyp == core::Krantyp::einträgerWinkelkatze) {
        // The two forms treat the limit differently. In the first an equal height passes: tu 10,
        // hs2 200 and br2 60 ask for hs of at least 240. In the second an equal height is refused.
        if (core::winkelkatzblechgurt(q) || core::winkelkatzzweisteg(q) ? hs < tu + hs2 + br2 / 2
                                                                        : b / 2 + hs <= hs2)
            w.melde(20);
    }
}

}  // namespace

float feldzahl(const std::string& text) {
    // Works on a copy, so the text in the box stays as typed. Blanks go first: "1 250,5" is read
    // as 1250.5. The result 0 does not tell an empty box from a typed 0; a caller that needs to
    // know must look at the text.
    std::string t = text;
    std::erase(t, ' ');
    std::replace(t.begin(), t.end(), ',', '.');
    return static_cast<float>(core::parseFileNumber(t).value_or(0.0));
}

std::optional<std::vector<Querschnittstyp>> querschnittsliste(const fs::path& combodatei,
                                                              core::Krantyp krantyp,
                                                              int16_t orientierung) {
    const auto einträge = core::combodateilesen(combodatei);
    // Nothing means that the file could not be read; a file without a fitting line gives an empty
    // list, which the page does not report as missing.
    if (!einträge) return std::nullopt;
    std::vector<Querschnittstyp> liste;
    for (const auto& [gruppe, c, text] : *einträge) {
        if (gruppe != 1) continue;
        bool dabei = false;
        if (krantyp == core::Krantyp::einträgerUntergurtkatze ||
            krantyp == core::Krantyp::einträgerHängekran)
            dabei = !core::überUntergurtkästen(c) || core::walzstegform(c) ||
                    core::einfachesWalzprofil(c);
        else if (krantyp == core::Krantyp::einträgerWinkelkatze)
            dabei = (orientierung == 0 && core::winkelkatzträger(c)) ||
                    (orientierung == 1 && (core::zweistegkasten(c) || core::hProfilObergurt(c)));
        if (dabei) liste.push_back({c, text});
    }
    return liste;
}

std::array<bool, 5> steifenzeilen(core::Querschnittscode q) {
    if (core::ohneSteifen(q)) return {};
    using Z = std::array<bool, 5>;
    // The last digit picks the rows, but the family decides what it means: code 3 shows St1 and
    // St5, code 13 shows St1 and St2. A digit of 0 or 1 shows none in either table.
    const int ziffer = q.wert() % 10;
    if (!core::überUntergurtkästen(q) || core::gewalzterSteg(q) || core::walzstegbandende(q)) {
        switch (ziffer) {
            case 2:
                return Z{true, false, false, false, false};
            case 3:
                return Z{true, false, false, false, true};
            case 4:
                return Z{true, false, true, false, false};
            case 5:
                return Z{true, false, true, false, true};
            case 6:
                return Z{false, false, false, false, true};
            case 7:
            case 8:
            case 9:
                return Z{true, true, true, true, true};
            default:
                return {};
        }
    }
    // Here the digits 2 to 5 add St1 to St4 one after the other, and 6 to 9 do the same again with
    // St5 added.
    switch (ziffer) {
        case 2:
            return Z{true, false, false, false, false};
        case 3:
            return Z{true, true, false, false, false};
        case 4:
            return Z{true, true, true, false, false};
        case 5:
            return Z{true, true, true, true, false};
        case 6:
            return Z{true, false, false, false, true};
        case 7:
            return Z{true, true, false, false, true};
        case 8:
            return Z{true, true, true, false, true};
        case 9:
            return Z{true, true, true, true, true};
        default:
            return {};
    }
}

std::string zahltextkürzen(std::string& text) {
    // The caller's text keeps its zeros and gets the point; the shortening happens on the copy.
    // "12,500" leaves "12.500" in the argument and returns "12.5".
    text = punkt(text);
    std::string t = text;
    const auto p = t.find('.');
    // Without this return the zeros of a whole number such as "100" would be cut away as well.
    if (p == std::string::npos) return t;
    while (t.size() > p + 1 && t.back() == '0') t.pop_back();
    // Reached with a bare point when all decimals were zeros: "12." becomes "12".
    if (t.size() == p + 1) t.pop_back();
    return t;
}

Kastensatz rechnequerschnitt(Querschnittseingaben& s, const fs::path& pathtext,
                             const Meldungstext& meldungstext) {
    Kastensatz k;
    k.ok = true;
    if (!s.querschnittgewählt) {
        k.meldungen.push_back(2);
        return verweigert(k);
    }
    auto& A = s.Abmessung;
    const auto& L = s.Abmessungslabel;
    const core::Querschnittscode q = s.qtyp;
    Satzschreiber w(k, meldungstext);
    w.ganz(q.wert());

    // A profile counts as chosen when both its series and its size are set; one of them alone is
    // treated like none.
    const bool profil = !s.Combo1[2].empty() && !s.Combo1[3].empty();
    if (core::gewalzterSteg(q)) {
        if (profil) {
            A[2] = s.hwert[1];
            A[3] = s.hwert[3];
        } else {
            // The refusal is set here already. The values of the top flange still go into the
            // boxes, so the later steps have numbers to work with and the page shows them.
            w.hprofilfehlt(L[26]);
            A[2] = A[0];
            A[3] = A[1];
        }
    }
    // Must stay ahead of the first wert, because hprofilfehlt replaces the list of missing values.
    if (core::abWinkelkatzHProfil(q) && !profil) w.hprofilfehlt(L[26]);
    // The page hides the web angle for this crane type, so a value left in that box must not reach
    // the record or the sine in maßprüfungen.
    if (s.krantyp == core::Krantyp::einträgerWinkelkatze) {
        // GCC 12's string code warns of an overlap here that cannot happen (-Wrestrict).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
        A[14] = "0";
#pragma GCC diagnostic pop
    }

    // The angle goes out ahead of boxes 0 to 5, and box 7 follows them; the sequence is not that
    // of the box numbers and must not be sorted.
    w.wert(A[14], L[14]);
    for (std::size_t i = 0; i <= 5; ++i) w.wert(A[i], L[i]);
    w.wert(A[7], L[7]);
    if (winkelfamilie(q)) w.wert(A[20], L[20]);
    if (core::abWinkelkatzträgern(q)) w.wert(A[19], L[19]);
    if (winkelfamilie(q)) {
        // The flag goes first because the two values after it are present only when it is 1. Box
        // 11 precedes box 10, as box 17 precedes box 16 below.
        w.ganz(s.schienemittragend ? 1 : 0);
        if (s.schienemittragend) {
            w.wert(A[11], L[11]);
            w.wert(A[10], L[10]);
        }
    }
    if (core::abWinkelkatzträgern(q)) {
        w.wert(A[17], L[17]);
        w.wert(A[16], L[16]);
    }
    if (winkelfamilie(q) && core::unterWinkelkatzträgern(q)) w.ganz(2);

    if (core::mitHProfil(q)) {
        // Without a profile its five values cannot be written, so the record ends here and the
        // checks in maßprüfungen are not reached.
        if (!profil) {
            w.fehlt("H-Prof.");
            return verweigert(k);
        }
        if (s.Steifendatensichtbar) {
            const float hs = zahl(A[4]), h = zahl(s.hwert[0]), t = zahl(s.hwert[3]);
            // The stiffener position is a percentage of hs. For hs 500, h 200 and t 10 the limit
            // is 500 - 90 = 410: a position of 80 % gives 400 and passes, 85 % gives 425 and adds
            // text 257.
            if (hs - (h - 2 * t) / 2 < zahl(s.steifen[0].Stort) / 100 * hs) w.prüftext(257);
            if (zahl(s.hwert[1]) > zahl(A[7]) && s.steifen[4].sichtbar) w.prüftext(258);
        }
        for (std::size_t i = 0; i < 5; ++i) w.wert(s.hwert[i], s.Hlabel[i]);
    }

    const auto anzahl = std::count_if(s.steifen.begin(), s.steifen.end(),
                                      [](const Steifenzeile& z) { return z.sichtbar; });
    // The count tells how many groups follow, and each group starts with its row number because
    // the shown rows can have gaps. St1 and St3 give "2", then "1" with four values, then "3" with
    // four values.
    w.ganz(static_cast<int>(anzahl));
    for (int r = 0; r < 5; ++r) {
        const auto& z = s.steifen[static_cast<std::size_t>(r)];
        if (!z.sichtbar) continue;
        w.ganz(r + 1);
        w.wert(z.Stort, s.Stegtext[0]);
        w.wert(z.StLang1, s.Stegtext[1]);
        w.wert(z.StLang2, s.Stegtext[2]);
        w.wert(z.StDick, s.Stegtext[3]);
    }
    // B and T of the profile went out earlier as the bottom flange boxes 2 and 3, so only H, S and
    // R are left.
    if (core::walzstegform(q))
        for (std::size_t i : {0, 2, 4}) w.wert(s.hwert[i], s.Hlabel[i]);
    if (s.krantyp == core::Krantyp::einträgerWinkelkatze) {
        // Box 15 has two captions on the same spot. For this crane type the page shows number 21,
        // so a missing value must be named by it.
        w.wert(A[15], L[21]);
        w.wert(A[9], L[9]);
    }

    maßprüfungen(s, pathtext, w);
    // One failed check discards the whole record, however complete it is.
    return k.ok ? k : verweigert(k);
}

bool nahtmassbegrenzen(Querschnittseingaben& s, bool v2025) {
    auto& A = s.Abmessung;
    const core::Querschnittscode q = s.qtyp;
    // The shortest text of a single value, with ".".
    const auto text = [](float v) { return punkt(core::numberTextSingle(v)); };
    bool geändert = false;
    if ((core::jenseitsBlechkasten(q) && core::unterWinkelkatzträgern(q)) ||
        core::abWinkelkatzHProfil(q)) {
        if (zahl(A[12]) > zahl(A[5])) A[12] = text(zahl(A[5]));
        // Set even when no throat was cut: the page takes it as the order to mark itself changed.
        geändert = true;
        if (!v2025) {
            const float grenze = 0.7f * std::min(zahl(A[3]), zahl(A[20]));
            A[13] = text(std::min(zahl(A[13]), grenze));
        }
    }
    if (!v2025) {
        // With plates of 10 and 6 the limit is 0.7 * 6 = 4.2, so a throat of 5 becomes 4.2; a
        // double fillet allows 8.4. Which of the two welds gets the doubled limit depends on the
        // code.
        float grenze = 0.7f * std::min(zahl(A[1]), zahl(A[5]));
        if (s.doppelkehlnaht && core::überUntergurtkästen(q)) grenze *= 2;
        A[12] = text(std::min(zahl(A[12]), grenze));
        grenze = 0.7f * std::min(zahl(A[3]), zahl(A[5]));
        if (s.doppelkehlnaht && core::untergurtkastenOderKeiner(q)) grenze *= 2;
        A[13] = text(std::min(zahl(A[13]), grenze));
        geändert = true;
    }
    return geändert;
}

int16_t abmessunggrenze(int index, float wert, core::Krantyp krantyp) {
    if (index == 14) return std::fabs(wert) > 30 ? 26 : 0;
    const bool nullerlaubt = krantyp == core::Krantyp::einträgerWinkelkatze &&
                             (index == 6 || index == 15 || index == 21);
    // Zero passes for the three boxes of nullerlaubt alone; a negative value is refused there too.
    return wert > 0 || (wert == 0 && nullerlaubt) ? 0 : 12;
}

int16_t hwertgrenze(int index, float wert) {
    if (wert > 0 || (index == 4 && wert == 0)) return 0;
    // The page tests for message 2 and then shows the permitted range in its place.
    return index == 4 ? 2 : 12;
}

int16_t steifengrenze(Steifenspalte spalte, float wert) {
    bool gut = false;
    switch (spalte) {
        case Steifenspalte::Stort:
            gut = wert > 2 && wert < 98;
            break;
        case Steifenspalte::StLang1:
            gut = wert > 1;
            break;
        case Steifenspalte::StLang2:
            gut = wert >= 0;
            break;
        case Steifenspalte::StDick:
            gut = wert >= 1;
            break;
    }
    return gut ? 0 : 2;
}

Abmessungsfolgen abmessungfolgen(int index, float wert, core::Querschnittscode q) {
    Abmessungsfolgen f;
    if (index == 14) return f;
    if ((index == 10 || index == 11) && (core::einfacherKasten(q) || core::hProfilObergurt(q)))
        f.schieneAusListe = true;
    // The first fitting branch decides. For bottom flange boxes the bottom flange thickness (box
    // 3) counts, with 15 as the first value that shows the quality; the codes with a rolled web
    // reset it whichever box was left, except the angle.
    if (index == 3 && core::untergurtkastenOderKeiner(q))
        f.zqualität = wert >= 15;
    else if (core::gewalzterSteg(q))
        f.zqualitätzurücksetzen = true;
    else if (index == 1 && core::unterWinkelkatzträgern(q))
        f.zqualität = wert >= 15;
    return f;
}

Kastenlauf kastenlauf(Querschnittseingaben& s, const common::Motorordner& ordner,
                      const fs::path& pathtext, const Meldungstext& meldungstext) {
    Kastenlauf lauf;
    std::error_code fehler;
    // Done before the checks, so a refused record does not leave the order of an earlier run in
    // the folder. A file that is not there is no fault, hence the ignored error code.
    fs::remove(ordner.pathben / "Übergabe0.dat", fehler);
    const Kastensatz k = rechnequerschnitt(s, pathtext, meldungstext);
    lauf.meldungen = k.meldungen;
    lauf.problemliste = k.problemliste;
    // The 0 stands last, so the text list appears after the numbered messages.
    if (!k.problemliste.empty()) lauf.meldungen.push_back(0);
    if (!k.ok) return lauf;
    common::Motorordner o = ordner;
    // The limit is set on a copy; the caller's folders keep their own.
    o.frist = kastenfrist;
    const project::Querschnittslauf r = project::querschnittrechnen(o, k.satz, {}, true);
    lauf.werte = r.werte;
    using S = project::Querschnittslauf::Stand;
    using W = project::Querschnittswerte::Stand;
    if (r.gerechnet()) {
        lauf.gerechnet = true;
    } else if (r.stand == S::ausgabe && r.werte.stand == W::fehlt) {
        lauf.meldungen.push_back(62);
    } else {
        // An engine that never started leaves its order behind; no later run may take it.
        if (r.stand == S::nichtgestartet) fs::remove(ordner.pathben / "Übergabe2.dat", fehler);
        lauf.meldungen.push_back(17);
        lauf.ansichtsfokus = r.stand == S::nichtabgeholt;
    }
    return lauf;
}

Hprofilsatz hprofilsatz(const Querschnittseingaben& s, bool unten,
                        const std::array<std::string, 2>& werkstofflabel) {
    Hprofilsatz h;
    for (std::size_t i = 0; i < 5; ++i)
        if (s.hwert[i].empty()) {
            // Stops at the first empty input, so message 21 names one caption at a time.
            h.meldung = 21;
            h.name = s.Hlabel[i];
            return h;
        }
    if (s.QuMatCombo[2].empty() || (unten && s.QuMatCombo[3].empty())) {
        h.meldung = 21;
        // When the first material is chosen, the one of the lower profile must be the empty one,
        // because this point is reached only if one is missing.
        h.name = werkstofflabel[s.QuMatCombo[2].empty() ? 0 : 1];
        return h;
    }
    const auto wert = [](const std::string& t) { return t.empty() ? std::string("0") : punkt(t); };
    h.satz = {unten ? "110" : "102", "0"};
    for (std::size_t i = 0; i < 5; ++i) h.satz.push_back(wert(s.hwert[i]));
    // The lower profile adds hwert 7 to 11, giving 12 entries instead of 7. Its dimensions are not
    // tested above, and an empty one goes out as "0".
    if (unten)
        for (std::size_t i = 7; i < 12; ++i) h.satz.push_back(wert(s.hwert[i]));
    return h;
}

Kastenlauf hprofillauf(const Querschnittseingaben& s, bool unten,
                       const std::array<std::string, 2>& werkstofflabel,
                       const common::Motorordner& ordner) {
    Kastenlauf lauf;
    const Hprofilsatz h = hprofilsatz(s, unten, werkstofflabel);
    if (h.meldung) {
        lauf.meldungen.push_back(h.meldung);
        lauf.problemliste = h.name;
        return lauf;
    }
    common::Motorordner o = ordner;
    o.frist = hprofilfrist;
    // An engine past the limit is ended, not left running beside the next run.
    const project::Querschnittslauf r = project::querschnittrechnen(o, h.satz, {}, true);
    // Copied even when the run failed; gerechnet tells whether the values count.
    lauf.werte = r.werte;
    lauf.gerechnet = r.gerechnet();
    if (!lauf.gerechnet) {
        if (r.stand == project::Querschnittslauf::Stand::nichtgestartet) {
            std::error_code fehler;
            fs::remove(ordner.pathben / "Übergabe2.dat", fehler);
        }
        lauf.meldungen.push_back(17);
        lauf.ansichtsfokus = r.stand == project::Querschnittslauf::Stand::nichtabgeholt;
    }
    return lauf;
}

}  // namespace torvel::solo

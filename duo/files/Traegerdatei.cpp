/*
 * Turns a stored girder file into the boxes, lists and check boxes of the cross-section page, and
 * also picks out its rail value and the number of an old-calculation note. The section type the
 * page took, not the stored code, decides between the rolled and the box layout. A core walk fills
 * a record; a set of the addresses of the fields really read then goes with it to the function
 * that spreads the items. Items are set only if their address is in that set, so a file that
 * breaks off early still yields what it held. The addresses point into one particular record, so
 * lookups must use that record and no copy.
 */
#include "duo/files/Traegerdatei.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <set>

#include "core/Feldwert.h"
#include "core/FileBytes.h"
#include "core/Girderkopf.h"
#include "core/Girdersatz.h"
#include "core/NumberFormat.h"
#include "core/Querschnittscode.h"
#include "core/SeqText.h"

namespace torvel::duo {

namespace {

// Spaces are dropped first, so "1 200" is parsed as "1200". Text that gives no finite number
// counts as 0, so callers can't tell it from a stored zero.
float zahl(const std::string& text) {
    std::string ohne;
    for (const char c : text)
        if (c != ' ') ohne += c;
    const auto wert = core::parseFileNumber(ohne);
    return wert && std::isfinite(*wert) ? static_cast<float>(*wert) : 0.0f;
}

// A rolled girder's records by the page's own rule: a whole number that is no number reads
// as 0, and the records are laid out by the section type the page took.
class Walzgang {
  public:
    static constexpr bool liest = true;
    Walzgang(core::SeqReader r, core::Querschnittscode qtyp) : r_(std::move(r)), qtyp_(qtyp) {}
    bool zahl(std::string& feld) { return text(feld); }
    bool leertext(std::string& feld) { return text(feld); }
    bool text(std::string& feld) {
        if (!r_.readField(feld)) return false;
        ++sätze;
        return true;
    }
    // Text that is no number becomes 0 and the walk goes on; a value beyond 16 bits makes the read
    // fail. Halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4. The first field is the
    // section code: it is kept as stored in code, while the walk is handed the page's type and
    // lays out the rest by it.
    bool ganz(int& wert) {
        std::string feld;
        if (!r_.readField(feld)) return false;
        const double r = core::roundHalfEven(duo::zahl(feld));
        if (r < -32768 || r > 32767) return false;
        wert = static_cast<int>(r);
        if (sätze++ == 0) {
            code = static_cast<int16_t>(wert);
            wert = qtyp_.wert();
        }
        return true;
    }
    bool ende() const { return r_.atEnd(); }
    std::size_t sätze = 0;
    core::Querschnittscode code;  // as stored

  private:
    core::SeqReader r_;
    core::Querschnittscode qtyp_;
};

// The items of a rolled girder's file; only the fields the file held (da) are set.
void hprofilanwenden(const core::Walzträgersatz& s, const std::set<const void*>& da,
                     core::Querschnittscode c, Trägerdateiinhalt& t) {
    // Compares addresses, so the argument must be the record's own member; a copy of the text
    // would never be found.
    const auto hat = [&da](const auto& feld) { return da.count(&feld) > 0; };
    const auto wert = [&](int i, const std::string& feld) {
        if (hat(feld)) t.hwert[i] = endpunktentfernen(feld);
    };
    // Boxes 0 to 4 take the upper profile. Boxes 5 and 6 belong to the rail and 7 to 11 to the
    // lower profile, so a file fills one of these two groups.
    for (std::size_t i = 0; i < 5; ++i) wert(static_cast<int>(i), s.profil[i]);
    if (core::gewalztesHProfil(c))
        for (std::size_t i = 0; i < 5; ++i) wert(7 + static_cast<int>(i), s.unten[i]);
    else
        for (std::size_t i = 0; i < 2; ++i) wert(5 + static_cast<int>(i), s.schiene[i]);
    if (hat(s.serie)) t.Combo1[0] = s.serie;
    if (hat(s.profilname)) t.Combo1[s.serie == "IPE" ? 8 : 1] = s.profilname;
    if (hat(s.trägername)) t.trägername = s.trägername;
    if (hat(s.typ)) t.Typ = s.typ;
    if (hat(s.werkstoff[0])) t.QuMatCombo[4] = s.werkstoff[0];
    if (core::gewalztesHProfil(c) && hat(s.werkstoff[1])) t.QuMatCombo[5] = s.werkstoff[1];
    if (!core::walzprofilMitSchiene(c) && hat(s.parallelflansch))
        t.CheckParallelflansch = s.parallelflansch == 1;
    // A catalogue rail that does not co-act is stored as the negative width.
    if (core::walzprofilMitSchiene(c) && t.hwert.count(6) &&
        t.hwert[6].find('-') != std::string::npos) {
        t.SchienemittragendHP = false;
        // "-100" becomes the rail name "A100". The two rail boxes are then set to empty text
        // rather than left out, so the page clears them.
        std::string name = t.hwert[6];
        for (char& z : name)
            if (z == '-') z = 'A';
        t.ASchHP = name;
        t.hwert[5].clear();
        t.hwert[6].clear();
    }
}

// The box shows the upper diaphragm width; the file holds the lower one.
std::string oberesschott(const Trägerdateiinhalt& t) {
    const auto feld = [&t](int i) {
        const auto it = t.Abmessung.find(i);
        return it == t.Abmessung.end() ? 0.0f : zahl(it->second);
    };
    // The width grows by the web's slope on both sides; a box not set counts as 0. With d = 500,
    // hs = 1000 and alpha = 5 the result is 500 + 2 * 1000 * 0.08716, shown as 674.3.
    const double d = feld(7), hs = feld(4), alpha = feld(14);
    std::string text = core::formatMask(d + 2 * hs * std::sin(alpha * 0.0174533), "#####.0");
    for (char& z : text)
        if (z == ',') z = '.';
    return text;
}

// The items of a box section's file in the boxes, lists and check boxes they go to; only the
// fields the file held (da) are set.
void kastenanwenden(const core::Girdersatz& s, const std::set<const void*>& da,
                    core::Querschnittscode c, int16_t trägernummer, Trägerdateiinhalt& t) {
    const auto hat = [&da](const auto& feld) { return da.count(&feld) > 0; };
    const auto wert = [&](std::map<int, std::string>& ziel, int i, const std::string& feld) {
        if (hat(feld)) ziel[i] = endpunktentfernen(feld);
    };
    const auto roh = [&](std::map<int, std::string>& ziel, int i, const std::string& feld) {
        if (hat(feld)) ziel[i] = feld;
    };
    for (const auto& [i, w] : {std::pair{0, &s.BO},
                               {1, &s.TO},
                               {2, &s.BU},
                               {3, &s.TU},
                               {4, &s.HS},
                               {5, &s.TS1},
                               {7, &s.AS}})
        wert(t.Abmessung, i, *w);
    if (core::überUntergurtkästen(c)) {
        wert(t.Abmessung, 6, s.TS2);
        if (hat(s.mittragend)) t.Schienemittragend = s.mittragend == 1;
    }
    if (core::hProfilObergurt(c))
        for (int i = 0; i < 5; ++i) roh(t.hwert, i, s.hwert[static_cast<std::size_t>(i)]);
    if (core::zweizellig(c))
        for (int i = 0; i < 5; ++i) wert(t.Abmessung, 20 + i, s.zelle[static_cast<std::size_t>(i)]);
    for (const core::Girdersatz::Steife& st : s.steifen) {
        // The thickness is the last of the four values, so a stiffener the file breaks off in is
        // dropped whole. A number outside 1 to 5 has no place on the page.
        if (!hat(st.werte[3]) || st.k < 1 || st.k > 5) continue;
        Steifenfelder f;
        for (std::size_t i = 0; i < f.size(); ++i) f[i] = endpunktentfernen(st.werte[i]);
        // Girder 2's engine record holds St5's L2 negative below code 10: the box shows it
        // as typed.
        if (st.k == 5 && core::untergurtkastenOderKeiner(c) && trägernummer == 2 && !f[2].empty() &&
            f[2][0] == '-')
            f[2].erase(0, 1);
        t.steifen[st.k - 1] = f;
    }
    // Box j takes entry j - 8. The fields follow one another in the file, so the first one not
    // held ends the loop.
    for (int j = 8; j <= (core::untergurtkastenOderKeiner(c) ? 15 : 16); ++j) {
        const std::string& feld = s.boxen[static_cast<std::size_t>(j - 8)];
        if (!hat(feld)) break;
        const std::string w = endpunktentfernen(feld);
        if (j == 11 && !w.empty() && w[0] == '-') {
            // "-100" in the rail width box is a listed rail: it becomes the name "A100", and the
            // boxes for rail height and width are emptied.
            t.ASchiene = "A" + w.substr(1);
            t.Abmessung[10].clear();
            t.Abmessung[11].clear();
        } else if (j == 15 && core::überEinfachenKästen(c) && !core::hProfilband(c) &&
                   zahl(w) > 100) {
            // A value above 100 goes to box 17 instead of 15: 120 lands in 17, while 100 itself
            // stays in 15.
            t.Abmessung[17] = w;
        } else {
            t.Abmessung[j] = w;
        }
    }
    // The index is that of the last entry the loop above reads, so box 7 is replaced only when the
    // boxes were read to their end. It must come after the loop, as oberesschott reads box 7 with
    // the lower width still in it.
    if (core::überEinfachenKästen(c) && core::einzellig(c) && !core::obergurtprofilband(c) &&
        hat(s.boxen[core::untergurtkastenOderKeiner(c) ? 7 : 8]))
        t.Abmessung[7] = oberesschott(t);
    for (int i = 0; i < (core::untergurtkastenOderKeiner(c) ? 2 : 4); ++i)
        roh(t.QuMatCombo, i, s.werkstoff[static_cast<std::size_t>(i)]);
    if (core::zweizellig(c)) {
        roh(t.QuMatCombo, 7, s.zellwerkstoff[0]);
        roh(t.QuMatCombo, 8, s.zellwerkstoff[1]);
    }
    if (core::überUntergurtkästen(c)) wert(t.Abmessung, 18, s.naht);
    // The strength is tested by its text, not by the address set: empty means that the file stores
    // none and box 19 stays unset.
    if (!s.fy.empty()) t.Abmessung[19] = endpunktentfernen(s.fy);
    // With no weld metal stored the number is the flag itself, read when the next one was.
    if (hat(s.durchgeschweißt) || (s.fy.empty() && hat(s.doppelkehlnaht)))
        t.durchgeschweißt = s.durchgeschweißt == 1;
    if (hat(s.doppelkehlnaht)) t.doppelkehlnaht = s.doppelkehlnaht == 1;
    if (!core::überUntergurtkästen(c)) {
        if (hat(s.güte)) t.ComboUG = s.güte;
        if (hat(s.gammasm)) t.GammasmUG = s.gammasm;
    }
    if (core::hProfilObergurt(c)) {
        roh(t.Combo1, 2, s.htext[0]);
        roh(t.Combo1, 3, s.htext[1]);
        roh(t.QuMatCombo, 6, s.htext[2]);
    }
}

}  // namespace

int16_t listencode(int16_t q) {
    // The sign goes first, so -110 is listed as 102 too.
    const auto code = static_cast<int16_t>(std::abs(q));
    return core::gewalztesHProfil(code) ? int16_t{102} : code;
}

std::string endpunktentfernen(const std::string& wert) {
    // Takes off a single point: "12.." keeps one, "12.5" stays as it is and "." becomes empty.
    if (!wert.empty() && wert.back() == '.') return wert.substr(0, wert.size() - 1);
    return wert;
}

std::optional<Trägerdateiinhalt> trägerdateilesen(const std::filesystem::path& pfad,
                                                  core::Querschnittscode qtyp,
                                                  int16_t trägernummer) {
    const bool hprofil = core::walzträgercode(qtyp, true);
    if (!hprofil) {
        auto lesung = core::girdersatzlesen(pfad);
        if (!lesung) return std::nullopt;
        const core::Girdersatz& s = lesung->satz;
        const std::set<const void*> da = core::girderfelder(*lesung);
        Trägerdateiinhalt t;
        // A file that opens but holds no code gives an empty result with vollständig false, which
        // differs from the nothing returned for a file that can't be opened.
        if (!da.count(&s.code)) return t;
        t.q = static_cast<int16_t>(s.code);
        // kastenanwenden puts the seventh of the box values into the same box 14 when the file
        // holds it, replacing this one.
        if (da.count(&s.winkel)) t.Abmessung[14] = endpunktentfernen(s.winkel);
        kastenanwenden(s, da, qtyp, trägernummer, t);
        // The stages are ordered, so each comparison asks whether the walk got at least that far
        // before a tail item is used.
        if (lesung->stand >= core::Girderstand::beschreibung) t.bearbeiter = s.bearbeiter;
        if (lesung->stand >= core::Girderstand::bearbeiter) t.datum = s.datum;
        if (!s.name.empty()) t.trägername = s.name;
        t.vollständig = lesung->stand >= core::Girderstand::name;
        return t;
    }
    core::SeqReader r(pfad);
    if (!r.isOpen()) return std::nullopt;
    Walzgang g(std::move(r), qtyp);
    core::Walzträgerlesung l;
    l.satz.zweiträger = true;
    l.stand = core::walzträgersatzgang(g, l.satz);
    // The stage and the count have to be in l before walzträgerfelder works out from l which
    // fields were read.
    l.sätze = g.sätze;
    Trägerdateiinhalt t;
    if (l.sätze == 0) return t;
    t.q = g.code;
    const std::set<const void*> da = core::walzträgerfelder(l);
    hprofilanwenden(l.satz, da, qtyp, t);
    if (da.count(&l.satz.bearbeiter)) t.bearbeiter = l.satz.bearbeiter;
    if (da.count(&l.satz.datum)) t.datum = l.satz.datum;
    // An empty name at the tail must not wipe the girder name hprofilanwenden may have set.
    if (da.count(&l.satz.name) && !l.satz.name.empty()) t.trägername = l.satz.name;
    t.vollständig = l.stand >= core::Girderstand::name;
    return t;
}

int16_t altberechnungsmeldung(core::Querschnittscode qtyp, const std::string& effektivenaht,
                              bool schienemittragend, const std::string& datum) {
    if (!core::zweistegkasten(qtyp) || zahl(effektivenaht) == 0) return 0;
    int d = 0, m = 0, y = 0;
    char p1 = 0, p2 = 0, rest = 0;
    // Exactly five conversions must succeed: the sixth catches trailing text, so "13.04.2023 x"
    // gives 0. Both separators must be the same one of point, slash or hyphen.
    if (std::sscanf(datum.c_str(), "%d%c%d%c%d%c", &d, &p1, &m, &p2, &y, &rest) != 5 || p1 != p2 ||
        (p1 != '.' && p1 != '/' && p1 != '-'))
        return 0;
    using namespace std::chrono;
    const year_month_day tag{year{y}, month{static_cast<unsigned>(m)},
                             day{static_cast<unsigned>(d)}};
    // Drops impossible days such as 31.02.2023 and years of two digits. Of the rest, 13.04.2023
    // still brings the note and 14.04.2023 no longer does.
    if (!tag.ok() || y < 100) return 0;
    if (tag >= year_month_day{2023y, April, 14d}) return 0;
    return schienemittragend ? 260 : 261;
}

std::optional<Trägerschiene> trägerschienelesen(const std::filesystem::path& girder) {
    return trägerschienelesen(girderdateilesen(core::readFileBytes(girder)));
}

std::optional<Trägerschiene> trägerschienelesen(const std::optional<Girderdatei>& girder) {
    if (!girder) return std::nullopt;
    const core::Girderkopf& kopf = girder->kopf;
    const auto code = kopf.code ? core::fieldFloat(*kopf.code) : std::nullopt;
    // Beyond 16 bits no reader of the girder takes the code.
    if (!code || !(std::abs(*code) < 32768)) return std::nullopt;
    // Decimals are cut off, not rounded, and the sign is dropped, since the side the rail stands
    // on doesn't change the layout.
    const core::Querschnittscode c = std::abs(static_cast<int>(*code));
    Trägerschiene s;
    if (core::gewalztesHProfil(c)) return std::nullopt;
    if (core::walzträgercode(c, true)) {
        // The rail on the profile: its width, or a listed rail's negated size.
        core::Walzträgerlesung lesung = girder->walz;
        // This refers into the local copy, the same record walzträgerfelder is given in the next
        // step, so the address lookup can match.
        const std::string& wert = lesung.satz.schiene[1];
        if (!core::walzträgerfelder(lesung).count(&wert)) return std::nullopt;
        s.art = Trägerschiene::Art::gewalzt;
        s.wert = zahl(wert);
        return s;
    }
    core::Girderlesung lesung = girder->kasten;
    const core::Girdersatz& g = lesung.satz;
    const std::set<const void*> da = core::girderfelder(lesung);
    // A rail that acts with the section is stored with its dimensions; any other one in the
    // rail width box.
    s.art = g.mittragend == 1 ? Trägerschiene::Art::maße : Trägerschiene::Art::liste;
    // Entry 3 is the value kastenanwenden shows in box 11. Its sign is kept here, so a listed rail
    // reaches the caller as a negative number.
    const std::string& wert = g.mittragend == 1 ? g.schiene[0] : g.boxen[3];
    if (!da.count(&wert)) return std::nullopt;
    s.wert = zahl(wert);
    return s;
}

}  // namespace torvel::duo

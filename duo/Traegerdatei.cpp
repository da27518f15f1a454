#include "duo/Traegerdatei.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <set>

#include "core/Girdersatz.h"
#include "core/NumberFormat.h"
#include "core/SeqText.h"

namespace torvel::duo {

namespace {

bool zwischen(int wert, int von, int bis) { return wert >= von && wert <= bis; }

float zahl(const std::string& text) {
    std::string ohne;
    for (const char c : text)
        if (c != ' ') ohne += c;
    const auto wert = core::parseFileNumber(ohne);
    return wert && std::isfinite(*wert) ? static_cast<float>(*wert) : 0.0f;
}

// Items one after the other; after the first missing one every read fails.
class Leser {
  public:
    explicit Leser(const std::filesystem::path& pfad) : l_(pfad), ok_(l_.isOpen()) {}
    bool offen() const { return l_.isOpen(); }
    bool ok() const { return ok_; }
    std::optional<std::string> text() {
        std::string feld;
        if (!ok_ || !l_.readField(feld)) {
            ok_ = false;
            return std::nullopt;
        }
        return feld;
    }
    std::optional<std::string> wert() {
        const auto t = text();
        return t ? std::optional(endpunktentfernen(*t)) : std::nullopt;
    }
    std::optional<int16_t> ganz() {
        const auto t = text();
        if (!t) return std::nullopt;
        const double r = core::roundHalfEven(zahl(*t));
        if (r < -32768 || r > 32767) {
            ok_ = false;
            return std::nullopt;
        }
        return static_cast<int16_t>(r);
    }
    void in(std::map<int, std::string>& ziel, int index) {
        if (const auto t = wert()) ziel[index] = *t;
    }
    void textin(std::map<int, std::string>& ziel, int index) {
        if (const auto t = text()) ziel[index] = *t;
    }

  private:
    core::SeqReader l_;
    bool ok_;
};

void hprofillesen(Leser& l, int16_t c, Trägerdateiinhalt& t) {
    if (c == 110) {
        for (int i = 0; i < 5; ++i) l.in(t.hwert, i);
        for (int i = 7; i < 12; ++i) l.in(t.hwert, i);
    } else {
        for (int i = 0; i < 7; ++i) l.in(t.hwert, i);
    }
    const auto serie = l.text();
    if (serie) t.Combo1[0] = *serie;
    l.textin(t.Combo1, serie == "IPE" ? 8 : 1);
    if (const auto name = l.text()) t.trägername = *name;
    t.Typ = l.text();
    l.textin(t.QuMatCombo, 4);
    if (c == 110) l.textin(t.QuMatCombo, 5);
    if (c != 103)
        if (const auto p = l.ganz()) t.CheckParallelflansch = *p == 1;
    // A catalogue rail that does not co-act is stored as the negative width.
    if (c == 103 && t.hwert.count(6) && t.hwert[6].find('-') != std::string::npos) {
        t.SchienemittragendHP = false;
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
    const double d = feld(7), hs = feld(4), alpha = feld(14);
    std::string text = core::formatMask(d + 2 * hs * std::sin(alpha * 0.0174533), "#####.0");
    for (char& z : text)
        if (z == ',') z = '.';
    return text;
}

// The items of a box section's file in the boxes, lists and check boxes they go to; only the
// fields the file held (da) are set.
void kastenanwenden(const core::Girdersatz& s, const std::set<const void*>& da, int16_t c,
                    int16_t trägernummer, Trägerdateiinhalt& t) {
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
    if (c > 10) {
        wert(t.Abmessung, 6, s.TS2);
        if (hat(s.mittragend)) t.Schienemittragend = s.mittragend == 1;
    }
    if (zwischen(c, 111, 119))
        for (int i = 0; i < 5; ++i) roh(t.hwert, i, s.hwert[static_cast<std::size_t>(i)]);
    if (c > 300)
        for (int i = 0; i < 5; ++i) wert(t.Abmessung, 20 + i, s.zelle[static_cast<std::size_t>(i)]);
    for (const core::Girdersatz::Steife& st : s.steifen) {
        if (!hat(st.werte[3]) || st.k < 1 || st.k > 5) continue;
        Steifenfelder f;
        for (std::size_t i = 0; i < f.size(); ++i) f[i] = endpunktentfernen(st.werte[i]);
        // Girder 2's engine record holds St5's L2 negative below code 10: the box shows it
        // as typed.
        if (st.k == 5 && c < 10 && trägernummer == 2 && !f[2].empty() && f[2][0] == '-')
            f[2].erase(0, 1);
        t.steifen[st.k - 1] = f;
    }
    for (int j = 8; j <= (c < 10 ? 15 : 16); ++j) {
        const std::string& feld = s.boxen[static_cast<std::size_t>(j - 8)];
        if (!hat(feld)) break;
        const std::string w = endpunktentfernen(feld);
        if (j == 11 && !w.empty() && w[0] == '-') {
            t.ASchiene = "A" + w.substr(1);
            t.Abmessung[10].clear();
            t.Abmessung[11].clear();
        } else if (j == 15 && c > 30 && !zwischen(c, 110, 120) && zahl(w) > 100) {
            t.Abmessung[17] = w;
        } else {
            t.Abmessung[j] = w;
        }
    }
    if (zwischen(c, 31, 299) && !zwischen(c, 111, 120) && hat(s.boxen[c < 10 ? 7 : 8]))
        t.Abmessung[7] = oberesschott(t);
    for (int i = 0; i < (c < 10 ? 2 : 4); ++i)
        roh(t.QuMatCombo, i, s.werkstoff[static_cast<std::size_t>(i)]);
    if (c > 300) {
        roh(t.QuMatCombo, 7, s.zellwerkstoff[0]);
        roh(t.QuMatCombo, 8, s.zellwerkstoff[1]);
    }
    if (c > 10) wert(t.Abmessung, 18, s.naht);
    if (!s.fy.empty()) t.Abmessung[19] = endpunktentfernen(s.fy);
    // With no weld metal stored the number is the flag itself, read when the next one was.
    if (hat(s.durchgeschweißt) || (s.fy.empty() && hat(s.doppelkehlnaht)))
        t.durchgeschweißt = s.durchgeschweißt == 1;
    if (hat(s.doppelkehlnaht)) t.doppelkehlnaht = s.doppelkehlnaht == 1;
    if (c <= 10) {
        if (hat(s.güte)) t.ComboUG = s.güte;
        if (hat(s.gammasm)) t.GammasmUG = s.gammasm;
    }
    if (zwischen(c, 111, 119)) {
        roh(t.Combo1, 2, s.htext[0]);
        roh(t.Combo1, 3, s.htext[1]);
        roh(t.QuMatCombo, 6, s.htext[2]);
    }
}

}  // namespace

int16_t listencode(int16_t q) {
    const auto code = static_cast<int16_t>(std::abs(q));
    return code == 110 ? int16_t{102} : code;
}

std::string endpunktentfernen(const std::string& wert) {
    if (!wert.empty() && wert.back() == '.') return wert.substr(0, wert.size() - 1);
    return wert;
}

std::optional<Trägerdateiinhalt> trägerdateilesen(const std::filesystem::path& pfad, int16_t qtyp,
                                                  int16_t trägernummer) {
    const bool hprofil = qtyp == 102 || qtyp == 103 || qtyp == 110;
    if (!hprofil) {
        auto lesung = core::girdersatzlesen(pfad);
        if (!lesung) return std::nullopt;
        const core::Girdersatz& s = lesung->satz;
        const std::set<const void*> da = core::girderfelder(*lesung);
        Trägerdateiinhalt t;
        if (!da.count(&s.code)) return t;
        t.q = static_cast<int16_t>(s.code);
        if (da.count(&s.winkel)) t.Abmessung[14] = endpunktentfernen(s.winkel);
        kastenanwenden(s, da, qtyp, trägernummer, t);
        if (lesung->stand >= core::Girderstand::beschreibung) t.bearbeiter = s.bearbeiter;
        if (lesung->stand >= core::Girderstand::bearbeiter) t.datum = s.datum;
        if (!s.name.empty()) t.trägername = s.name;
        t.vollständig = lesung->stand >= core::Girderstand::name;
        return t;
    }
    Leser l(pfad);
    if (!l.offen()) return std::nullopt;
    Trägerdateiinhalt t;
    const auto q = l.ganz();
    if (!q) return t;
    t.q = *q;
    l.text();
    hprofillesen(l, qtyp, t);
    const auto bearbeiter = l.text();
    const auto datum = l.text();
    const auto name = l.text();
    if (bearbeiter) t.bearbeiter = *bearbeiter;
    if (datum) t.datum = *datum;
    if (name && !name->empty()) t.trägername = *name;
    t.vollständig = l.ok();
    return t;
}

int16_t altberechnungsmeldung(int16_t qtyp, const std::string& effektivenaht,
                              bool schienemittragend, const std::string& datum) {
    if (!zwischen(qtyp, 11, 19) || zahl(effektivenaht) == 0) return 0;
    int d = 0, m = 0, y = 0;
    char p1 = 0, p2 = 0, rest = 0;
    if (std::sscanf(datum.c_str(), "%d%c%d%c%d%c", &d, &p1, &m, &p2, &y, &rest) != 5 || p1 != p2 ||
        (p1 != '.' && p1 != '/' && p1 != '-'))
        return 0;
    using namespace std::chrono;
    const year_month_day tag{year{y}, month{static_cast<unsigned>(m)},
                             day{static_cast<unsigned>(d)}};
    if (!tag.ok() || y < 100) return 0;
    if (tag >= year_month_day{2023y, April, 14d}) return 0;
    return schienemittragend ? 260 : 261;
}

std::optional<Trägerschiene> trägerschienelesen(const std::filesystem::path& girder) {
    float code = 0;
    {
        core::SeqReader r(girder);
        if (!r.isOpen() || !r.readFloat(code)) return std::nullopt;
    }
    const int c = std::abs(static_cast<int>(code));
    Trägerschiene s;
    if (c == 110) return std::nullopt;
    if (core::walzträgercode(c, true)) {
        // The rail on the profile: its width, or a listed rail's negated size.
        auto lesung = core::walzträgersatzlesen(girder, true);
        if (!lesung) return std::nullopt;
        const std::string& wert = lesung->satz.schiene[1];
        if (!core::walzträgerfelder(*lesung).count(&wert)) return std::nullopt;
        s.art = Trägerschiene::Art::gewalzt;
        s.wert = zahl(wert);
        return s;
    }
    auto lesung = core::girdersatzlesen(girder);
    if (!lesung) return std::nullopt;
    const core::Girdersatz& g = lesung->satz;
    const std::set<const void*> da = core::girderfelder(*lesung);
    // A rail that acts with the section is stored with its dimensions; any other one in the
    // rail width box.
    s.art = g.mittragend == 1 ? Trägerschiene::Art::maße : Trägerschiene::Art::liste;
    const std::string& wert = g.mittragend == 1 ? g.schiene[0] : g.boxen[3];
    if (!da.count(&wert)) return std::nullopt;
    s.wert = zahl(wert);
    return s;
}

}  // namespace torvel::duo

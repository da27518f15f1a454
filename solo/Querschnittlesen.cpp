#include "solo/Querschnittlesen.h"

#include "core/Checked.h"
#include "core/SeqText.h"
#include "project/Feldleser.h"

namespace torvel::solo {

namespace {

constexpr int32_t date639 = 20230615;  // 15 June 2023

bool zwischen(int wert, int von, int bis) { return wert >= von && wert <= bis; }

class Leser {
  public:
    explicit Leser(const std::filesystem::path& pfad) : l_(pfad) {}
    // A number text shortened for display.
    void kurz(std::string& feld) {
        std::string t = l_.text();
        if (l_.ok()) feld = zahltextkürzen(t);
    }
    void roh(std::string& feld) {
        std::string t = l_.text();
        if (l_.ok()) feld = t;
    }
    std::string text() { return l_.text(); }
    int16_t ganz() {
        int16_t n = 0;
        l_.ganz(n);
        return n;
    }
    bool ok() const { return l_.ok(); }
    bool atEnd() const { return l_.atEnd(); }

  private:
    project::Feldleser l_;
};

// The through-thickness rule on a stored plate.
void zqualität(Querschnittseingaben& s, Querschnittsinhalt& inhalt, const std::string& dicke) {
    inhalt.zqualität = feldzahl(dicke) >= 15;
    if (!*inhalt.zqualität) s.GammasmUG = "1.0";
}

void kastenlesen(Leser& l, Querschnittseingaben& s, Querschnittsinhalt& inhalt) {
    auto& A = s.Abmessung;
    const int q = s.qtyp;
    const bool a = q > 10 && !zwischen(q, 50, 60), b = zwischen(q, 51, 59), c = q < 10;
    for (std::size_t i = 0; i <= 5; ++i) l.kurz(A[i]);
    if (b) {
        s.hwert[1] = A[2];
        s.hwert[3] = A[3];
    }
    l.kurz(A[7]);
    if (a) {
        l.kurz(A[20]);
        if (q > 200) l.kurz(A[19]);
        s.schienemittragend = l.ganz() == 1;
        if (s.schienemittragend) {
            l.kurz(A[11]);
            l.kurz(A[10]);
        }
        if (zwischen(q, 111, 119)) l.ganz();
        if (zwischen(q, 211, 229)) {
            l.kurz(A[17]);
            l.kurz(A[16]);
        }
        if (zwischen(q, 111, 119) || zwischen(q, 221, 229))
            for (std::size_t i = 0; i < 5; ++i) l.roh(s.hwert[i]);
        if (q < 30) l.ganz();
    }
    const int16_t n = l.ganz();
    for (int16_t j = 0; j < n && l.ok(); ++j) {
        const int16_t k = l.ganz();
        if (k < 1 || k > 5) {
            l.text();  // let the read fail: no stiffener of that number
            return;
        }
        auto& z = s.steifen[static_cast<std::size_t>(k - 1)];
        l.kurz(z.Stort);
        l.kurz(z.StLang1);
        l.kurz(z.StLang2);
        l.kurz(z.StDick);
    }
    if (a) {
        l.kurz(A[15]);
        l.kurz(A[9]);
    }
    if (b)
        for (std::size_t i : {0, 2, 4}) l.kurz(s.hwert[i]);

    // The accept's page values.
    l.kurz(A[8]);
    if (c || b) {
        l.kurz(A[9]);
        l.kurz(A[12]);
        l.kurz(A[13]);
        if (c) l.kurz(A[15]);
    }
    if (a) {
        for (std::size_t i : {12, 13, 6, 10, 11}) l.kurz(A[i]);
        if (!A[11].empty() && A[11].front() == '-') {
            s.ASchiene = "A" + A[11].substr(1);
            A[10].clear();
            A[11].clear();
        }
    }
    l.roh(s.QuMatCombo[0]);
    l.roh(s.QuMatCombo[1]);
    if (a) {
        l.roh(s.QuMatCombo[4]);
        l.roh(s.QuMatCombo[5]);
    }
    int16_t w = l.ganz();
    if (w < 0) {
        l.kurz(A[21]);  // "235." from an optimiser shows as 235
        w = l.ganz();
    }
    s.doppelkehlnaht = w != 0;
    s.ugurtnaht = l.ganz() != 0;
    if (q <= 200) {
        l.roh(s.ComboUG);
        l.roh(s.GammasmUG);
        if (q < 20 || b || zwischen(q, 111, 119)) {
            const bool oben = zwischen(q, 11, 19) || zwischen(q, 111, 119);
            zqualität(s, inhalt, oben ? A[1] : A[3]);
            if (a) l.kurz(A[18]);
            if (b || zwischen(q, 111, 119)) {
                l.roh(s.Combo1[2]);
                l.roh(s.Combo1[3]);
            }
            if (zwischen(q, 111, 119)) l.roh(s.QuMatCombo[6]);
        } else {
            zqualität(s, inhalt, A[1]);
            l.kurz(A[18]);
        }
    }
    if (q > 220) {
        l.roh(s.Combo1[2]);
        l.roh(s.Combo1[3]);
        l.roh(s.QuMatCombo[6]);
    }
}

void gewalztlesen(Leser& l, Querschnittseingaben& s, Querschnittsinhalt& inhalt) {
    for (std::size_t i = 0; i < 5; ++i) l.kurz(s.hwert[i]);
    if (s.qtyp == 110)
        for (std::size_t i = 7; i < 12; ++i) l.kurz(s.hwert[i]);
    l.roh(s.Combo1[0]);
    l.roh(s.Combo1[s.Combo1[0] == "IPE" ? 6 : 1]);
    l.roh(s.Trägername);
    l.roh(s.Typ);
    l.roh(s.QuMatCombo[2]);
    s.CheckParallelflansch = core::truncateTo<int>(feldzahl(l.text())) != 0;  // none: not 0
    if (s.qtyp == 110) {
        inhalt.HUGCheck = true;
        l.roh(s.QuMatCombo[3]);
    }
}

}  // namespace

Querschnittsinhalt querschnittlesen(const std::filesystem::path& pfad, Querschnittseingaben& s,
                                    const std::string& heute) {
    Querschnittsinhalt inhalt;
    std::error_code fehler;
    if (!std::filesystem::is_regular_file(pfad, fehler)) return inhalt;
    Leser l(pfad);
    s.qtyp = l.ganz();
    std::string winkel;
    l.kurz(winkel);
    if (s.qtyp == 102 || s.qtyp == 110) {
        gewalztlesen(l, s, inhalt);
    } else {
        s.Abmessung[14] = winkel;
        kastenlesen(l, s, inhalt);
    }
    inhalt.namebearbeiter = core::decodeCommas(l.text());
    std::string name = l.text();
    if (project::datumzahl(name)) {
        inhalt.Datum = name;
    } else {
        if (l.ok() && !name.empty()) s.Trägername = name;  // an optimiser leaves it empty
        inhalt.Datum = l.text();
    }
    inhalt.qudatum = project::datumzahl(inhalt.Datum) ? inhalt.Datum : heute;
    if (!l.ok()) {
        inhalt.stand = Querschnittsinhalt::Stand::beschädigt;
        return inhalt;
    }
    while (!l.atEnd()) {
        const std::string zeile = l.text();
        if (!l.ok()) break;
        inhalt.ergebniszeilen.push_back(zeile);
    }
    inhalt.stand = Querschnittsinhalt::Stand::gelesen;
    return inhalt;
}

int16_t schienenhinweis(const Querschnittseingaben& s, const std::string& qudatum) {
    const bool naht = feldzahl(s.Abmessung[6]) != 0;
    if (s.qtyp > 200 && naht) return 260;
    const auto datum = project::datumzahl(qudatum);
    if (zwischen(s.qtyp, 11, 19) && naht && datum && *datum < date639)
        return s.schienemittragend ? 260 : 261;
    return 0;
}

}  // namespace torvel::solo

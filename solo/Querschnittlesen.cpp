#include "solo/Querschnittlesen.h"

#include <set>

#include "core/Checked.h"
#include "core/Girdersatz.h"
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

// A welded section through the girder file's description: every value its file holds, numbers
// shortened for display, texts as stored; editor, girder name, date and the result lines.
void kastenlesen(const std::filesystem::path& pfad, Querschnittseingaben& s,
                 Querschnittsinhalt& inhalt, const std::string& heute) {
    const int q = s.qtyp;
    const bool a = q > 10 && !zwischen(q, 50, 60), b = zwischen(q, 51, 59), c = q < 10;
    auto lesung = core::einträgersatzlesen(pfad, a);
    if (!lesung) return;
    const std::set<const void*> felder = core::einträgerfelder(*lesung);
    const core::Einträgersatz& e = lesung->satz;
    const auto da = [&felder](const void* feld) { return felder.count(feld) != 0; };
    const auto kurz = [&da](std::string& ziel, const std::string& feld) {
        std::string t = feld;
        if (da(&feld)) ziel = zahltextkürzen(t);
    };
    const auto roh = [&da](std::string& ziel, const std::string& feld) {
        if (da(&feld)) ziel = feld;
    };
    auto& A = s.Abmessung;
    kurz(A[14], e.winkel);
    const std::string* kopf[] = {&e.BO, &e.TO, &e.BU, &e.TU, &e.HS, &e.TS1};
    for (std::size_t i = 0; i < 6; ++i) kurz(A[i], *kopf[i]);
    if (b) {
        s.hwert[1] = A[2];
        s.hwert[3] = A[3];
    }
    kurz(A[7], e.AS);
    if (a) {
        kurz(A[20], e.TS2);
        if (q > 200) kurz(A[19], e.HS2);
        if (da(&e.mittragend)) s.schienemittragend = e.mittragend == 1;
        if (s.schienemittragend) {
            kurz(A[11], e.schiene[0]);
            kurz(A[10], e.schiene[1]);
        }
        if (q > 200) {
            kurz(A[17], e.schienenwerte[0]);
            kurz(A[16], e.schienenwerte[1]);
        }
        if (e.profilteil())
            for (std::size_t i = 0; i < 5; ++i) roh(s.hwert[i], e.hwert[i]);
    }
    for (const core::Einträgersatz::Steife& st : e.steifen) {
        if (!da(&st.k)) break;
        auto& z = s.steifen[static_cast<std::size_t>(st.k - 1)];
        kurz(z.Stort, st.werte[0]);
        kurz(z.StLang1, st.werte[1]);
        kurz(z.StLang2, st.werte[2]);
        kurz(z.StDick, st.werte[3]);
    }
    if (a) {
        kurz(A[15], e.zwbieg);
        kurz(A[9], e.schottabstand);
    }
    if (b)
        for (std::size_t i = 0; i < 3; ++i) kurz(s.hwert[2 * i], e.halbprofil[i]);

    // The accept's page values.
    kurz(A[8], e.schottdicke);
    if (c || b) {
        kurz(A[9], e.schottabstand);
        kurz(A[12], e.amassog);
        kurz(A[13], e.amassug);
        if (c) kurz(A[15], e.shmass);
    }
    if (a) {
        kurz(A[12], e.amassog);
        kurz(A[13], e.amassug);
        kurz(A[6], e.naht);
        kurz(A[10], e.schienenhöhe);
        kurz(A[11], e.schienenbreite);
        if (!A[11].empty() && A[11].front() == '-') {
            s.ASchiene = "A" + A[11].substr(1);
            A[10].clear();
            A[11].clear();
        }
    }
    roh(s.QuMatCombo[0], e.werkstoff[0]);
    roh(s.QuMatCombo[1], e.werkstoff[1]);
    if (a) {
        roh(s.QuMatCombo[4], e.werkstoff[2]);
        roh(s.QuMatCombo[5], e.werkstoff[3]);
    }
    if (!e.fy.empty()) kurz(A[21], e.fy);  // "235." from an optimiser shows as 235
    if (da(&e.doppelkehlnaht)) s.doppelkehlnaht = e.doppelkehlnaht != 0;
    if (da(&e.ugurtnaht)) s.ugurtnaht = e.ugurtnaht != 0;
    if (q <= 200 && da(&e.güte)) {
        roh(s.ComboUG, e.güte);
        roh(s.GammasmUG, e.gammasm);
        const bool oben = zwischen(q, 11, 19) || zwischen(q, 111, 119);
        zqualität(s, inhalt, q < 20 || b || zwischen(q, 111, 119) ? (oben ? A[1] : A[3]) : A[1]);
        if (a) kurz(A[18], e.hmass);
    }
    if (b || e.profilteil()) {
        roh(s.Combo1[2], e.profiltext[0]);
        roh(s.Combo1[3], e.profiltext[1]);
    }
    if (e.profilteil()) roh(s.QuMatCombo[6], e.profilwerkstoff);

    roh(inhalt.namebearbeiter, e.bearbeiter);
    inhalt.namebearbeiter = core::decodeCommas(inhalt.namebearbeiter);
    if (!e.ohnename && da(&e.name) && !e.name.empty()) s.Trägername = e.name;
    roh(inhalt.Datum, e.datum);
    inhalt.qudatum = project::datumzahl(inhalt.Datum) ? inhalt.Datum : heute;
    if (lesung->stand < core::Girderstand::name) {
        inhalt.stand = Querschnittsinhalt::Stand::beschädigt;
        return;
    }
    // The result lines as far as they were read.
    for (const std::string* t : {&e.ergebniscode, &e.tangens})
        roh(inhalt.ergebniszeilen.emplace_back(), *t);
    for (const std::string& w : e.werte) roh(inhalt.ergebniszeilen.emplace_back(), w);
    for (const int& k : e.arten)
        if (da(&k)) inhalt.ergebniszeilen.push_back(std::to_string(k));
    for (const auto& p : e.punkte)
        for (const std::string& w : p) inhalt.ergebniszeilen.push_back(w);
    std::erase_if(inhalt.ergebniszeilen, [](const std::string& z) { return z.empty(); });
    inhalt.stand = Querschnittsinhalt::Stand::gelesen;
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
    if (s.qtyp != 102 && s.qtyp != 110) {
        kastenlesen(pfad, s, inhalt, heute);
        return inhalt;
    }
    std::string winkel;
    l.kurz(winkel);
    gewalztlesen(l, s, inhalt);
    inhalt.namebearbeiter = core::decodeCommas(l.text());
    std::string name = l.text();
    if (project::datumzahl(name)) {
        inhalt.Datum = name;
    } else {
        if (l.ok() && !name.empty()) s.Trägername = name;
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

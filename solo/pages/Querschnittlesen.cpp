/*
 * Turns a stored girder file into the inputs of the cross-section page. querschnittlesen takes the
 * section code from the file and sends its bytes to walzlesen for a rolled profile or kastenlesen
 * for a welded section; both finish in nachspannlesen with editor, name, date and result lines.
 * Satzfelder stands between record and inputs, so a field missing from the file generally leaves
 * the earlier input in place. schienenhinweis works afterwards on the inputs read.
 */
#include "solo/pages/Querschnittlesen.h"

#include <set>

#include "core/Checked.h"
#include "core/Girdersatz.h"
#include "core/Querschnittscode.h"
#include "core/SeqText.h"
#include "solo/files/Girder.h"

namespace torvel::solo {

namespace {

constexpr int32_t date639 = 20230615;  // 15 June 2023

// The through-thickness rule on a stored plate.
void zqualität(Querschnittseingaben& s, Querschnittsinhalt& inhalt, const std::string& dicke) {
    // A thickness of 15 fulfils the rule and keeps the stored GammasmUG; 12 does not and
    // overwrites it with "1.0".
    inhalt.zqualität = feldzahl(dicke) >= 15;
    if (!*inhalt.zqualität) s.GammasmUG = "1.0";
}

// The fields a girder file's description read: numbers shortened for display, texts as
// stored; a field the file did not hold leaves its box as it was.
class Satzfelder {
  public:
    // The set holds the addresses of the record fields that were read, so it is valid only while
    // that record stays where it is.
    explicit Satzfelder(std::set<const void*> felder) : felder_(std::move(felder)) {}
    bool operator()(const void* feld) const { return felder_.count(feld) != 0; }
    // feld must be the record's own member: its address is the key, and a copy would count as not
    // read.
    void kurz(std::string& ziel, const std::string& feld) const {
        std::string t = feld;
        if ((*this)(&feld)) ziel = zahltextkürzen(t);
    }
    void roh(std::string& ziel, const std::string& feld) const {
        if ((*this)(&feld)) ziel = feld;
    }

  private:
    std::set<const void*> felder_;
};

// Editor, girder name and date, then the result lines as far as they were read.
template <class Satz>
void nachspannlesen(const Satz& e, const Satzfelder& da, core::Girderstand stand,
                    Querschnittseingaben& s, Querschnittsinhalt& inhalt, const std::string& heute) {
    da.roh(inhalt.namebearbeiter, e.bearbeiter);
    inhalt.namebearbeiter = core::decodeCommas(inhalt.namebearbeiter);
    if (!e.ohnename && da(&e.name) && !e.name.empty()) s.Trägername = e.name;
    da.roh(inhalt.Datum, e.datum);
    // Datum keeps the text as stored, while qudatum falls back to today when that text is no date.
    inhalt.qudatum = core::girderdatum(inhalt.Datum) ? inhalt.Datum : heute;
    // The reading states are ordered; one below name means the file broke off earlier. Values read
    // up to there stay in the inputs, but no result lines are taken.
    if (stand < core::Girderstand::name) {
        inhalt.stand = Querschnittsinhalt::Stand::beschädigt;
        return;
    }
    // Each line is appended empty first and stays empty if its field was not read; the erase below
    // removes such gaps, so a line's index does not tell its field.
    for (const std::string* t : {&e.ergebniscode, &e.tangens})
        da.roh(inhalt.ergebniszeilen.emplace_back(), *t);
    for (const std::string& w : e.werte) da.roh(inhalt.ergebniszeilen.emplace_back(), w);
    // Bound by reference because da looks up the address of k.
    for (const int& k : e.arten)
        if (da(&k)) inhalt.ergebniszeilen.push_back(std::to_string(k));
    for (const auto& p : e.punkte)
        for (const std::string& w : p) inhalt.ergebniszeilen.push_back(w);
    std::erase_if(inhalt.ergebniszeilen, [](const std::string& z) { return z.empty(); });
    inhalt.stand = Querschnittsinhalt::Stand::gelesen;
}

// A welded section through the girder file's description: every value its file holds.
void kastenlesen(std::string bytes, Querschnittseingaben& s, Querschnittsinhalt& inhalt,
                 const std::string& heute) {
    const core::Querschnittscode q = s.qtyp;
    const bool b = core::gewalzterSteg(q), c = core::untergurtkastenOderKeiner(q);
    // a and b exclude each other: a stands for the forms above the lower-chord boxes without a
    // rolled web, b for those with one.
    const bool a = core::überUntergurtkästen(q) && !b && !core::walzstegbandende(q);
    auto lesung = core::einträgersatzlesen(std::move(bytes), a);
    const Satzfelder da(core::einträgerfelder(lesung));
    // A reference, not a copy, since da knows the fields of lesung.satz by address.
    const core::Einträgersatz& e = lesung.satz;
    const auto kurz = [&da](std::string& ziel, const std::string& feld) { da.kurz(ziel, feld); };
    const auto roh = [&da](std::string& ziel, const std::string& feld) { da.roh(ziel, feld); };
    auto& A = s.Abmessung;
    kurz(A[14], e.winkel);
    const std::string* kopf[] = {&e.BO, &e.TO, &e.BU, &e.TU, &e.HS, &e.TS1};
    for (std::size_t i = 0; i < 6; ++i) kurz(A[i], *kopf[i]);
    if (b) {
        // For a rolled web, slots 1 and 3 repeat BU and TU. The half-profile values further down
        // go to 2 * i, that is 0, 2 and 4, and so leave these two alone.
        s.hwert[1] = A[2];
        s.hwert[3] = A[3];
    }
    kurz(A[7], e.AS);
    if (a) {
        kurz(A[20], e.TS2);
        if (core::abWinkelkatzträgern(q)) kurz(A[19], e.HS2);
        if (da(&e.mittragend)) s.schienemittragend = e.mittragend == 1;
        if (s.schienemittragend) {
            kurz(A[11], e.schiene[0]);
            kurz(A[10], e.schiene[1]);
        }
        if (core::abWinkelkatzträgern(q)) {
            kurz(A[17], e.schienenwerte[0]);
            kurz(A[16], e.schienenwerte[1]);
        }
        if (e.profilteil())
            for (std::size_t i = 0; i < 5; ++i) roh(s.hwert[i], e.hwert[i]);
    }
    for (const core::Einträgersatz::Steife& st : e.steifen) {
        // A stiffener number outside 1 to 5 ends the reading there, as it ends the reader.
        if (!da(&st.k) || st.k < 1 || st.k > static_cast<int>(s.steifen.size())) break;
        // Sorted by number, not by place in the file: k = 3 fills steifen[2], and a repeated
        // number overwrites the earlier values.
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
        // Box 15 holds shmass here but zwbieg for the forms under a.
        if (c) kurz(A[15], e.shmass);
    }
    if (a) {
        kurz(A[12], e.amassog);
        kurz(A[13], e.amassug);
        kurz(A[6], e.naht);
        kurz(A[10], e.schienenhöhe);
        kurz(A[11], e.schienenbreite);
        // A leading minus marks an A rail: "-75" becomes the rail "A75", and the height and width
        // boxes are emptied.
        if (!A[11].empty() && A[11].front() == '-') {
            s.ASchiene = "A" + A[11].substr(1);
            A[10].clear();
            A[11].clear();
        }
    }
    roh(s.QuMatCombo[0], e.werkstoff[0]);
    roh(s.QuMatCombo[1], e.werkstoff[1]);
    if (a) {
        // The record's third and fourth materials go to boxes 4 and 5, because 2 and 3 belong to
        // the rolled profiles in walzlesen.
        roh(s.QuMatCombo[4], e.werkstoff[2]);
        roh(s.QuMatCombo[5], e.werkstoff[3]);
    }
    if (!e.fy.empty()) kurz(A[21], e.fy);  // "235." from an optimiser shows as 235
    if (da(&e.doppelkehlnaht)) s.doppelkehlnaht = e.doppelkehlnaht != 0;
    if (da(&e.ugurtnaht)) s.ugurtnaht = e.ugurtnaht != 0;
    if (!core::abWinkelkatzträgern(q) && da(&e.güte)) {
        roh(s.ComboUG, e.güte);
        // Has to come before zqualität, which may replace the stored factor with "1.0".
        roh(s.GammasmUG, e.gammasm);
        // Chooses the plate for the thickness rule: the lower one, A[3], for forms up to the
        // two-web boxes or with a rolled web, unless oben holds; otherwise the upper one, A[1].
        const bool oben = core::zweistegkasten(q) || core::hProfilObergurt(q);
        zqualität(s, inhalt,
                  core::bisZweistegkästen(q) || b || core::hProfilObergurt(q) ? (oben ? A[1] : A[3])
                                                                              : A[1]);
        if (a) kurz(A[18], e.hmass);
    }
    if (b || e.profilteil()) {
        roh(s.Combo1[2], e.profiltext[0]);
        roh(s.Combo1[3], e.profiltext[1]);
    }
    if (e.profilteil()) roh(s.QuMatCombo[6], e.profilwerkstoff);

    nachspannlesen(e, da, lesung.stand, s, inhalt, heute);
}

// A rolled profile through its file's description, as kastenlesen.
void walzlesen(std::string bytes, Querschnittseingaben& s, Querschnittsinhalt& inhalt,
               const std::string& heute) {
    auto lesung = core::walzträgersatzlesen(std::move(bytes), false);
    const Satzfelder da(core::walzträgerfelder(lesung));
    const core::Walzträgersatz& e = lesung.satz;
    for (std::size_t i = 0; i < 5; ++i) da.kurz(s.hwert[i], e.profil[i]);
    // The lower profile goes to hwert 7 to 11, behind the five values of the main one.
    if (e.unterprofil())
        for (std::size_t i = 0; i < 5; ++i) da.kurz(s.hwert[7 + i], e.unten[i]);
    da.roh(s.Combo1[0], e.serie);
    // Needs the series set in the line before: "IPE" has its own name box 6, other series use box
    // 1.
    da.roh(s.Combo1[s.Combo1[0] == "IPE" ? 6 : 1], e.profilname);
    da.roh(s.Trägername, e.trägername);
    da.roh(s.Typ, e.typ);
    da.roh(s.QuMatCombo[2], e.werkstoff[0]);
    // Unlike the other fields this one does not keep its old state: if the file lacks it, the box
    // is cleared.
    s.CheckParallelflansch = da(&e.parallelflansch) && e.parallelflansch != 0;
    if (e.unterprofil()) {
        inhalt.HUGCheck = true;
        da.roh(s.QuMatCombo[3], e.werkstoff[1]);
    }
    nachspannlesen(e, da, lesung.stand, s, inhalt, heute);
}

}  // namespace

Querschnittsinhalt querschnittlesen(const std::filesystem::path& pfad, Querschnittseingaben& s,
                                    const std::string& heute, const core::Bytequelle& quelle) {
    Querschnittsinhalt inhalt;
    std::error_code fehler;
    // Without a file the inputs stay as they were, including qtyp; a file that exists but cannot
    // be read sets qtyp to 0.
    if (!std::filesystem::is_regular_file(pfad, fehler)) return inhalt;
    auto bytes = quelle(pfad);
    // A file that cannot be read gives no code and no value.
    if (!bytes) {
        s.qtyp = 0;
        return inhalt;
    }
    // Taken before the bytes are moved into one of the readers.
    const core::Querschnittscode code = girderfeldcode(*bytes).value_or(0);
    s.qtyp = code;
    if (core::walzträgercode(code, false))
        walzlesen(std::move(*bytes), s, inhalt, heute);
    else
        kastenlesen(std::move(*bytes), s, inhalt, heute);
    return inhalt;
}

int16_t schienenhinweis(const Querschnittseingaben& s, const std::string& qudatum) {
    const bool naht = feldzahl(s.Abmessung[6]) != 0;
    if (core::abWinkelkatzträgern(s.qtyp) && naht) return 260;
    const auto datum = core::girderdatum(qudatum);
    // The date limit is strict: 20230614 gives a hint, 20230615 gives 0, and so does a text that
    // is no date. The angle-trolley forms above get 260 whatever their date.
    if (core::zweistegkasten(s.qtyp) && naht && datum && *datum < date639)
        return s.schienemittragend ? 260 : 261;
    return 0;
}

}  // namespace torvel::solo

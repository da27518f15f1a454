/*
 * Stores a rule set as a plain sequence of fields and reads it back into the values the page
 * holds. The fields carry no names, so a value is known by its position alone, and the writing and
 * reading branches of a code band must keep the same order. Reading runs from the head over the
 * rules to the part of the band and stops at the first field that is missing or damaged; what was
 * taken until then stays in the rule set.
 */
#include "rules/QuRegel.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/Feldfolge.h"
#include "core/Querschnittscode.h"
#include "core/SeqText.h"
#include "rules/Dateizahlen.h"

namespace torvel::rules {

namespace fs = std::filesystem;

namespace {

// A ticked stiffener entry without its rank: the text before its first blank.
std::string steifenname(const std::string& eintrag) {
    // An entry without a blank is kept whole, because find then gives npos and substr runs to the
    // end.
    std::string name = eintrag.substr(0, eintrag.find(' '));
    name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
    return name;
}

// Puts each item in a record of its own. The two-field head record is written through roh(), and
// schließen tells whether the writing succeeded.
class Schreiber {
  public:
    explicit Schreiber(const fs::path& datei) : w_(datei, core::SeqWriter::Mode::Atomic) {}
    void text(const std::string& t) {
        w_.field(t);
        w_.endRecord();
    }
    void zahl(int32_t n) {
        w_.field(n);
        w_.endRecord();
    }
    void zustand(bool b) { zahl(b ? 1 : 0); }
    core::SeqWriter& roh() { return w_; }
    bool schließen() { return w_.close(); }

  private:
    core::SeqWriter w_;
};

// The fields of a rule file in order. The number that ends the reading as damage is named
// by its place among the fields taken.
class Leser {
  public:
    // folge_ gets a pointer into felder_, so felder_ must stay declared before it to be built
    // first. When the file gave no fields the pointer is null and offen() is false.
    explicit Leser(const fs::path& datei)
        : felder_(core::felderlesen(datei)), folge_(felder_ ? &*felder_ : nullptr) {}
    // A copy would carry a sequence still pointing into the vector of the other reader.
    Leser(const Leser&) = delete;
    Leser& operator=(const Leser&) = delete;

    bool offen() const { return felder_.has_value(); }
    std::optional<int> schaden() const { return schaden_; }
    // Leaves t untouched at the end of the fields. The count goes up with each field taken, so it
    // is the place of the latest one, counted from 1.
    bool text(std::string& t) {
        const std::string* feld = folge_.nächstes();
        if (!feld) return false;
        t = *feld;
        ++genommen_;
        return true;
    }
    // By the rule files' own rule: a text that is no number counts 0, only a number beyond
    // 16 bits is damage.
    bool zahl(int& n) {
        std::string t;
        if (!text(t)) return false;
        const std::optional<int> wert = dateiganzzahl(t);
        if (!wert) {
            // Example: date and editor are fields 1 and 2, the six rules 3 to 8, the dependency
            // rule 9 and nine fixed values 10 to 18. A single-girder file with a list count out of
            // range therefore names field 19.
            schaden_ = genommen_;
            return false;
        }
        n = *wert;
        return true;
    }
    bool zustand(bool& b) {
        int n = 0;
        if (!zahl(n)) return false;
        // Any number other than 1 reads as false.
        b = n == 1;
        return true;
    }
    bool übergehen() {
        std::string t;
        return text(t);
    }

  private:
    std::optional<std::vector<std::string>> felder_;
    core::Feldfolge folge_;
    int genommen_ = 0;
    std::optional<int> schaden_;
};

// Writes counts before contents so that the reader knows how far each list goes. With St1 and St3
// in use, the stiffener part starts with 2, followed by the groups numbered 1 and 3.
void schreibelisten(Schreiber& s, core::Querschnittscode qtyp, const Regelsatz& satz) {
    const int letzte = letztewstliste(qtyp);
    s.zahl(letzte + 1);
    for (int j = 0; j <= letzte; ++j) {
        s.zahl(static_cast<int32_t>(satz.werkstoffe[j].size()));
        for (const std::string& name : satz.werkstoffe[j]) s.text(name);
    }
    const Steifenbelegung steifen = steifenInGebrauch(qtyp);
    s.zahl(static_cast<int32_t>(std::count(steifen.begin(), steifen.end(), true)));
    for (int i = 1; i <= 5; ++i) {
        if (!steifen[i]) continue;
        s.zahl(i);
        // St5 sits at half the top-flange width.
        if (i == 5) {
            s.zahl(50);
        } else {
            s.text(mitpunkt(satz.steifenhöhe[i]));
        }
        s.zahl(static_cast<int32_t>(satz.steifenprofile[i].size()));
        for (const std::string& profil : satz.steifenprofile[i]) s.text(steifenname(profil));
    }
}

// Lists, stiffeners: the ticked names replace those the page held.
bool leselisten(Leser& l, core::Querschnittscode qtyp, Regelsatz& satz) {
    int anzahl = 0;
    if (!l.zahl(anzahl)) return false;  // the count of lists is the form's own
    for (int j = 0; j <= letztewstliste(qtyp); ++j) {
        if (!l.zahl(anzahl)) return false;
        // The list is emptied before its names come in, so a file that ends inside it leaves the
        // names read so far and none of the page's.
        satz.werkstoffe[j].clear();
        for (int n = 0; n < anzahl; ++n) {
            std::string name;
            if (!l.text(name)) return false;
            satz.werkstoffe[j].push_back(name);
        }
    }
    int gruppen = 0;
    if (!l.zahl(gruppen)) return false;
    for (int g = 0; g < gruppen; ++g) {
        int k = 0;
        std::string höhe;
        if (!l.zahl(k) || !l.text(höhe) || !l.zahl(anzahl)) return false;
        // The number is an index into the arrays, so it is checked before use. A group outside 1
        // to 5 ends the reading without being reported as damage.
        if (k < 1 || k > 5) return false;
        // The height array ends at index 4; the height of group 5 is read to keep the position and
        // then dropped.
        if (k != 5) satz.steifenhöhe[k] = höhe;
        satz.steifenprofile[k].clear();
        for (int n = 0; n < anzahl; ++n) {
            std::string profil;
            if (!l.text(profil)) return false;
            satz.steifenprofile[k].push_back(profil);
        }
    }
    return true;
}

// The top-chord weld block of the double-girder and angle-trolley forms.
bool leseobergurtnähte(Leser& l, bool festwert11lesen, Regelsatz& satz) {
    std::string anteil;
    return l.text(satz.amass[0]) && l.übergehen() && l.text(satz.amass[1]) &&
           l.zustand(satz.ogurtdoppelkehlnaht) && l.text(satz.amass[2]) &&
           l.zustand(satz.ogurtdurchgeschweißt) &&
           l.text(festwert11lesen ? satz.festwert[11] : anteil) &&
           l.zustand(satz.ogurtdoppelkehlnaht) && l.zustand(satz.schienemittragend);
}

// Up to 100 the intermediate deflection in %, above it the transverse stiffener spacing.
void biegungOderAbstand(core::Querschnittscode qtyp, const std::string& wert, Regelsatz& satz) {
    if (core::einfacherKasten(qtyp) || dateizahl(wert) <= 100) {
        satz.zwischenbiegung = wert;
    } else {
        satz.quersteifenabstand = wert;
        satz.zwischenbiegung.clear();
    }
}

// The indices are given in file order, not necessarily without gaps; values read before a missing
// one stay.
bool lesefestwerte(Leser& l, std::initializer_list<int> indizes, Regelsatz& satz) {
    for (int i : indizes)
        if (!l.text(satz.festwert[i])) return false;
    return true;
}

// The rail as one item (its width) or as three: "-" + width, rail type, its tag.
bool leseschiene(Leser& l, Regelsatz& satz) {
    std::string erstes;
    if (!l.text(erstes)) return false;
    if (erstes.find('-') == std::string::npos) {
        satz.festwert[10] = erstes;
        return true;
    }
    // "-60" gives the width "60", and the next two fields are type and tag.
    satz.festwert[10] = erstes.substr(1);
    return l.text(satz.schiene) && l.text(satz.schienentag);
}

// Without nurEines the text taken last wins, so extra fields before the weld metal are passed
// over. "235" stands when no field is left.
void leseschweißgut(Leser& l, bool nurEines, Regelsatz& satz) {
    satz.festwert[16] = "235";
    std::string wert;
    while (l.text(wert)) {
        satz.festwert[16] = wert;
        if (nurEines) return;
    }
}

void leseET(Leser& l, core::Querschnittscode qtyp, Regelsatz& satz) {
    if (!lesefestwerte(l, {0, 1, 2, 3, 4, 5, 6, 7, 8}, satz) || !leselisten(l, qtyp, satz) ||
        !l.text(satz.plattenqualitätUG) || !l.text(satz.amass[0]) ||
        !l.zustand(satz.ugurtdurchgeschweißt) || !l.text(satz.amass[1]) ||
        !l.zustand(satz.ugurtdoppelkehlnaht))
        return;
    leseschweißgut(l, true, satz);
}

void leseZT(Leser& l, core::Querschnittscode qtyp, Familie familie, Regelsatz& satz) {
    if (!lesefestwerte(l, {0, 1, 2, 3, 4, 5, 6, 8, 9}, satz) || !leseschiene(l, satz) ||
        !leselisten(l, qtyp, satz) || !leseobergurtnähte(l, true, satz))
        return;
    // A load-bearing rail has no separate weld share, whatever the file holds.
    if (satz.schienemittragend) satz.festwert[11] = "0";
    std::string wert;
    if (!l.text(wert)) return;
    biegungOderAbstand(qtyp, wert, satz);
    if (familie == Familie::Wkatz && !(l.text(satz.festwert[7]) && l.text(satz.plattenqualitätOG)))
        return;
    if (core::mitHProfil(qtyp) && !(l.text(satz.hprofilreihe) && l.text(satz.hprofilgröße))) return;
    leseschweißgut(l, false, satz);
}

// Index 10 is in the list because the rail width is one plain item in this band. The item skipped
// after the deflection is the place where the writer puts fixed value 7.
void leseWK(Leser& l, core::Querschnittscode qtyp, Regelsatz& satz) {
    if (!lesefestwerte(l, {0, 1, 2, 3, 4, 5, 6, 8, 9, 10}, satz) || !leselisten(l, qtyp, satz) ||
        !leseobergurtnähte(l, false, satz) || !l.text(satz.zwischenbiegung) || !l.übergehen() ||
        !lesefestwerte(l, {12, 13, 14}, satz))
        return;
    if (core::mitHProfil(qtyp) && !(l.text(satz.hprofilreihe) && l.text(satz.hprofilgröße))) return;
    leseschweißgut(l, false, satz);
}

// Head, rules, then the part of the code band; a field missing or out of range ends it.
void leseRegelsatz(Leser& l, core::Querschnittscode qtyp, Familie familie, Regelsatz& satz) {
    if (!(l.text(satz.datum) && l.text(satz.bearbeiter))) return;
    for (int i = 0; i < 3; ++i) {
        if (!(l.text(satz.breitenregel[i]) && l.text(satz.dickenregel[i]))) return;
    }
    if (!l.text(satz.abhängigkeitsregel)) return;
    if (core::untergurtkastenOderKeiner(qtyp)) {
        leseET(l, qtyp, satz);
    } else if (core::überUntergurtkästen(qtyp) && core::unterWinkelkatzträgern(qtyp)) {
        leseZT(l, qtyp, familie, satz);
    } else if (core::abWinkelkatzträgern(qtyp)) {
        leseWK(l, qtyp, satz);
    }
}

}  // namespace

fs::path quregelpfad(const fs::path& regelordner, core::Querschnittscode qtyp) {
    return regelordner / ("QuRegel." + std::to_string(qtyp.wert()));
}

bool schreibeQuRegel(const fs::path& datei, core::Querschnittscode qtyp, Familie familie,
                     const Regelsatz& satz) {
    Schreiber s(datei);
    s.roh().field(satz.datum).field(satz.bearbeiter);
    s.roh().endRecord();
    for (int i = 0; i < 3; ++i) {
        s.text(satz.breitenregel[i]);
        s.text(satz.dickenregel[i]);
    }
    s.text(satz.abhängigkeitsregel);
    const bool untergurt = core::untergurtkastenOderKeiner(qtyp);
    if (untergurt) {
        for (int i = 0; i <= 8; ++i) s.text(satz.festwert[i]);
    } else {
        // Index 7 is left out here; the angle-trolley family writes it after the deflection.
        for (int i : {0, 1, 2, 3, 4, 5, 6, 8, 9}) s.text(satz.festwert[i]);
        // The minus sign tells leseschiene that type and tag follow, so it is written together
        // with them or not at all.
        if (satz.schienemittragend || satz.schiene == "A-Sch") {
            s.text(satz.festwert[10]);
        } else {
            s.text("-" + satz.festwert[10]);
            s.text(satz.schiene);
            s.text(satz.schienentag);
        }
    }
    schreibelisten(s, qtyp, satz);
    if (untergurt) {
        s.text(satz.plattenqualitätUG);
        s.text(satz.amass[0]);
        s.zustand(satz.ugurtdurchgeschweißt);
        s.text(satz.amass[1]);
        s.zustand(satz.ugurtdoppelkehlnaht);
    } else if (core::überUntergurtkästen(qtyp)) {
        s.text(satz.amass[0]);
        s.text("0");
        s.text(satz.amass[1]);
        s.text(satz.amassvorspann);
        s.text(satz.amass[2]);
        s.zustand(satz.ogurtdurchgeschweißt);
        s.text(satz.festwert[11]);
        s.zustand(satz.ogurtdoppelkehlnaht);
        s.zustand(satz.schienemittragend);
        const bool wkatz = familie == Familie::Wkatz;
        // The angle-trolley family writes the deflection even when it is empty, because its own
        // items follow and the position must be filled.
        s.text(!satz.zwischenbiegung.empty() || wkatz ? satz.zwischenbiegung
                                                      : satz.quersteifenabstand);
        if (wkatz) s.text(satz.festwert[7]);
        if (wkatz && core::unterWinkelkatzträgern(qtyp)) s.text(satz.plattenqualitätOG);
    }
    if (core::mitZweiterSchiene(qtyp)) {
        for (int i : {12, 13, 14}) s.text(satz.festwert[i]);
    }
    if (core::mitHProfil(qtyp)) {
        s.text(satz.hprofilreihe);
        s.text(satz.hprofilgröße);
    }
    // The weld metal stays last, as the reader takes the final field for it.
    s.text(satz.festwert[16]);
    return s.schließen();
}

QuRegellesung leseQuRegel(const fs::path& datei, core::Querschnittscode qtyp, Familie familie,
                          Regelsatz& satz) {
    std::error_code fehler;
    // The error code keeps a failing file query from throwing; a folder of that name counts as no
    // file.
    if (!fs::is_regular_file(datei, fehler)) return {};
    Leser l(datei);
    if (!l.offen()) return {};
    leseRegelsatz(l, qtyp, familie, satz);
    return {true, l.schaden()};
}

}  // namespace torvel::rules

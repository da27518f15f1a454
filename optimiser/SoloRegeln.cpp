#include "optimiser/SoloRegeln.h"

#include <cmath>
#include <vector>

#include "optimiser/Gruppen.h"
#include "optimiser/RunFrame.h"

namespace torvel::optimiser::solo {

bool bekannterSoloQuerschnitt(int32_t code) { return code >= 1 && code <= 6; }

int variablenzahl(int32_t code) {
    switch (code) {
        case 1:
            return 8;
        case 2:
        case 6:
            return 9;
        case 3:
        case 4:
            return 10;
        default:
            return 11;
    }
}

namespace {

int ganz(float v) { return static_cast<int>(v); }

void liesWerkstoffgruppe(Gruppenleser& g, float& zahl, Feld<std::string, 10>& name,
                         Feld<int32_t, 10>& zeilen, Feld<int32_t, 10>& anfang) {
    g.lies("Werkstoffanzahl", zahl);
    const int n = ganz(zahl);
    if (n < 1 || n > 10) g.fehler("Werkstoffanzahl");
    for (int j = 1; j <= n; ++j) {
        g.lies("Werkstoff", name(j), zeilen(j), anfang(j));
        name(j) = textFeld(name(j), 30);
        if (anfang(j) < 1 || zeilen(j) < 0 || 4 * (anfang(j) + zeilen(j) - 1) > 500)
            g.fehler("Werkstoffverweis");
    }
}

// Variable numbers a rule may name: 1 to 6 the plates, 7 AS, 9 to 13 the stiffeners
// (if-then targets only). 8 (a second web) has no list in this program.
bool variable(float feld, int von, int bis) {
    const int v = ganz(feld);
    return v >= von && v <= bis && v != 8;
}

void pruefeRegel(Gruppenleser& g, const Feld<float, 181>& R, int o) {
    auto F = [&](int i) { return R(o + i); };  // F(1) type, F(2)..F(9) operands 1..8
    bool gut;
    if (F(1) == 1.0f) {
        const int ziel = ganz(F(5));
        gut = variable(F(2), 1, 7) && (variable(F(5), 1, 6) || (ziel >= 9 && ziel <= 13)) &&
              (F(7) == 0.0f || variable(F(8), 1, 7));
    } else {
        gut = variable(F(2), 1, 7) && (F(4) == 0.0f || variable(F(5), 1, 7)) &&
              (F(6) == 0.0f || variable(F(7), 1, 7));
    }
    if (!gut) g.fehler("Regel mit einer Variablen ohne Werteliste");
}

}  // namespace

void REGELWERTELESEN(core::ListInput& regeln, core::ListInput& werkstoffe, SoloRegelwerte& r) {
    Gruppenleser g(regeln, Fehlercode::REGELDATEI, "regelwerte");

    r.listenanfang(1) = 0;
    g.lies("Querschnittstyp", r.querschnittstyp, r.listenzahl);
    if (!bekannterSoloQuerschnitt(r.querschnittstyp)) g.fehler("Querschnittstyp unbekannt");
    // Slots 7 and up belong to the stiffener lists: the six plate lists only.
    if (r.listenzahl != 6) g.fehler("Anzahl der Listen");
    for (int i = 1; i <= r.listenzahl; ++i) {
        g.lies("Listenlänge", r.listenlaenge(i));
        if (i > 1) r.listenanfang(i) = r.listenanfang(i - 1) + r.listenlaenge(i - 1);
        const int n = r.listenlaenge(i);
        // A search variable without values has no start design.
        if (n < 1 || r.listenanfang(i) + n > 1000) g.fehler("Listenlänge");
        std::vector<float> werte(static_cast<std::size_t>(n));
        g.liesFeld("Listenwerte", std::span<float>(werte));
        for (int k = 1; k <= n; ++k) r.listenwerte(r.listenanfang(i) + k) = werte[k - 1];
    }

    g.lies("Festwerte", r.stegwinkel, r.ueberstandoben, r.schottdicke, r.schottabstand,
           r.schotthmass);
    g.lies("Zielwerte", r.zielbiegung1, r.zielbiegung2, r.zielfrequenz1, r.zielfrequenz2);
    g.lies("Z-Güte", r.zguete);
    r.zguete = textFeld(r.zguete, 20);
    g.lies("Nähte", r.gammasug, r.anahtug, r.ugurtdurchgeschweisst, r.anahtog, r.doppelkehl);

    r.stegwinkelbogen = 0.0174533f * r.stegwinkel;
    r.tanstegwinkel = std::tan(r.stegwinkelbogen);
    r.cosstegwinkel = std::cos(r.stegwinkelbogen);

    liesWerkstoffgruppe(g, r.materialzahl1, r.materialname1, r.materialzeilen1,
                        r.materialanfang1);
    liesWerkstoffgruppe(g, r.materialzahl2, r.materialname2, r.materialzeilen2,
                        r.materialanfang2);
    {
        Gruppenleser w(werkstoffe, Fehlercode::REGELDATEI, "regelWstwerte");
        const int m2 = ganz(r.materialzahl2);
        const int K = 4 * (r.materialanfang2(m2) + r.materialzeilen2(m2) - 1);
        if (K < 4) w.fehler("Werkstofftabelle leer");
        std::vector<float> werte(static_cast<std::size_t>(K));
        w.liesFeld("Werkstofftabelle", std::span<float>(werte));
        for (int i = 1; i <= K; ++i) r.materialwerte(i) = werte[i - 1];
    }

    for (int regel = 1; regel <= 10; ++regel) {
        int32_t typ = 0;
        g.lies("Regeltyp", typ);
        const int o = 20 * regel - 20;
        r.regeln(o + 1) = static_cast<float>(typ);
        if (typ == 0) break;
        if (regel == 10) g.fehler("mehr als neun Regeln");
        for (int j = 2; j <= 9; ++j) g.lies("Regelwert", r.regeln(o + j));
        pruefeRegel(g, r.regeln, o);
    }

    r.steifenwertzahl =
        liesSteifenteil(g, r.listenzahl, r.steifenlistenzahl, r.steifennummer, r.steifenlage,
                        r.listenanfang, r.listenlaenge, r.listenwerte);

    r.fynaht = 235.0f;
    float fy = 0;
    if (g.liesWennDa("Nahtwerkstoff", fy)) r.fynaht = fy;
    r.frdnaht = r.fynaht / GAMMAM;
}

namespace {

struct Sweep {
    const SoloRegelwerte& r;
    Indexvektor& index;
    float& AS;

    float wert(int v) const { return v == 7 ? AS : r.wert(v, index(v)); }

    // First position from the current one whose entry reaches rhs.
    bool anheben(int t, float rhs) {
        for (int p = index(t); p <= r.listenlaenge(t); ++p)
            if (r.wert(t, p) >= rhs) {
                index(t) = p;
                return true;
            }
        return false;
    }
};

// Slot of a stiffener target; 0 when the target has no effect for the code.
int steifenslot(int code, int ziel) {
    if (ziel == 9) return 9;
    if (ziel == 11) return 10;
    if (ziel == 13) {
        if (code == 3) return 10;
        if (code == 5) return 11;
        if (code == 6) return 9;  // St5 is the only stiffener of this section
    }
    return 0;
}

bool steifeImBereich(const SoloRegelwerte& r, const Indexvektor& index, int slot) {
    return index(slot) >= 1 && index(slot) <= r.steifeneintraege(slot);
}

}  // namespace

void RESTRIKTION(const SoloRegelwerte& r, Indexvektor& index, float& AS, float& restriktionok) {
    const int code = r.querschnittstyp;
    const int slots = variablenzahl(code);
    Sweep s{r, index, AS};
    restriktionok = 1.0f;
    index(9) = index(10) = index(11) = 1;

    for (int regel = 1; regel <= 9; ++regel) {
        const int o = 20 * regel - 20;
        auto F = [&](int i) { return r.regeln(o + i); };
        if (F(1) == 0.0f) break;
        if (F(1) == 1.0f) {
            if (s.wert(static_cast<int>(F(2))) < F(4)) continue;
            float rhs = F(9);
            if (F(7) != 0.0f) rhs = rhs + F(7) * s.wert(static_cast<int>(F(8)));
            const int ziel = static_cast<int>(F(5));
            if (ziel <= 8) {
                if (!s.anheben(ziel, rhs)) {
                    restriktionok = 0.0f;
                    return;
                }
            } else if (const int slot = steifenslot(code, ziel); slot != 0) {
                index(slot) = static_cast<int32_t>(rhs);
                if (slot <= slots && !steifeImBereich(r, index, slot)) {
                    restriktionok = 0.0f;
                    return;
                }
            }
        } else {
            float rhs = F(8);
            if (F(4) != 0.0f) rhs = rhs + F(4) * s.wert(static_cast<int>(F(5)));
            if (F(6) != 0.0f) rhs = rhs + F(6) * s.wert(static_cast<int>(F(7)));
            const int ziel = static_cast<int>(F(2));
            if (ziel == 7) {
                AS = rhs;
            } else if (s.wert(ziel) < rhs && !s.anheben(ziel, rhs)) {
                restriktionok = 0.0f;
                return;
            }
        }
    }
    for (int slot = 9; slot <= slots; ++slot)
        if (!steifeImBereich(r, index, slot)) {
            restriktionok = 0.0f;
            return;
        }

    const float rhs = 2.0f * (r.tanstegwinkel * s.wert(1) + r.ueberstandoben + s.wert(2)) + AS;
    if (s.wert(3) < rhs && !s.anheben(3, rhs)) restriktionok = 0.0f;
}

void GRNAM(const SoloRegelwerte& r, const Indexvektor& index, float AS, Entwurf& e) {
    const int code = r.querschnittstyp;
    e.index = index;
    e.HS = r.wert(1, index(1));
    e.TS1 = r.wert(2, index(2));
    e.BO = r.wert(3, index(3));
    e.TO = r.wert(4, index(4));
    e.BU = r.wert(5, index(5));
    e.TU = r.wert(6, index(6));
    e.steghoehe = r.cosstegwinkel * e.HS;
    e.AS = AS;
    e.asoben = AS + 2.0f * e.steghoehe * r.tanstegwinkel;
    e.steifenaufwand = 0.0f;
    if (code == 1) return;

    // Entry of stiffener slot `slot` into record k; returns its cost value.
    auto steife = [&](int slot) {
        const int k = slot - 8;
        const int z = r.listenanfang(slot) + 4 * (index(slot) - 1);
        e.steifenwerte(1, k) = r.steifenlage(k);
        for (int j = 1; j <= 3; ++j) e.steifenwerte(j + 1, k) = r.listenwerte(z + j - 1);
        return r.listenwerte(z + 3);
    };
    const float k1 = steife(9);
    e.steifenaufwand = code == 6 ? k1 : 2.0f * k1;
    if (code == 2 || code == 6) return;
    const float k2 = steife(10);
    e.steifenaufwand = e.steifenaufwand + (code == 3 ? k2 : 2.0f * k2);
    if (code == 5) e.steifenaufwand = e.steifenaufwand + steife(11);
}

}  // namespace torvel::optimiser::solo

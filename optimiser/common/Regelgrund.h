#pragma once
// What the rule files of both single-girder optimisers share: the head of the file (section
// code, dimension lists, fixed values, limits, quality, welds), the dependency rules with
// their one sweep, the stiffener lists and the weld material.

#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/Checked.h"
#include "core/Querschnittscode.h"
#include "optimiser/common/Feld.h"
#include "optimiser/common/Gruppen.h"
#include "statics/Vergleichsspannung.h"

namespace torvel::optimiser {

// SLOTS: the search slots of the program, which number the dimension and stiffener lists.
template <int SLOTS>
struct Regelgrund {
    core::Querschnittscode querschnittstyp;
    int32_t listenzahl = 0;
    Feld<float, 1000> listenwerte;
    Feld<int32_t, SLOTS> listenanfang;
    Feld<int32_t, SLOTS> listenlaenge;

    float stegwinkel = 0, ueberstandoben = 0, schottdicke = 0, schottabstand = 0, schotthmass = 0;
    float zielbiegung1 = 0, zielbiegung2 = 0, zielfrequenz1 = 0, zielfrequenz2 = 0;
    std::string zguete;
    float gammasug = 0, anahtug = 0, anahtog = 0;
    int32_t ugurtdurchgeschweisst = 0, doppelkehl = 0;
    float stegwinkelbogen = 0, tanstegwinkel = 0, cosstegwinkel = 1;

    Feld<float, 181> regeln;

    int32_t steifenlistenzahl = 0;
    Feld<int32_t, 5> steifennummer;
    Feld<float, 5> steifenlage;
    int32_t steifenwertzahl = 0;

    float fynaht = 235.0f, frdnaht = 0;

    // Value at position `p` of dimension list k.
    float wert(int k, int p) const { return listenwerte(listenanfang(k) + p); }
};

// Section code, exactly `listenzahl` dimension lists, fixed values, limits, quality text,
// weld record and the derived web angle.
template <class R>
void liesRegelkopf(Gruppenleser& g, R& r, int listenzahl, bool (*bekannt)(core::Querschnittscode)) {
    r.listenanfang(1) = 0;
    int32_t querschnitt = 0;
    g.lies("Querschnittstyp", querschnitt, r.listenzahl);
    r.querschnittstyp = querschnitt;
    if (!bekannt(r.querschnittstyp)) g.fehler("Querschnittstyp unbekannt");
    // The slots after the plate lists belong to the stiffener lists.
    if (r.listenzahl != listenzahl) g.fehler("Anzahl der Listen");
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
}

// Material file: the K cells up to the last line of the last choice of the last group.
template <int N>
void liesWerkstoffdatei(core::ListInput& werkstoffe, int K, Feld<float, N>& werte) {
    Gruppenleser w(werkstoffe, Fehlercode::REGELDATEI, "regelWstwerte");
    if (K < 4) w.fehler("Werkstofftabelle leer");
    std::vector<float> zellen(static_cast<std::size_t>(K));
    w.liesFeld("Werkstofftabelle", std::span<float>(zellen));
    for (int i = 1; i <= K; ++i) werte(i) = zellen[i - 1];
}

// Dependency rules: up to nine, ended by type 0. Variables a rule may name: 1 to 6 the
// plates, 7 AS, 8 the second web's thickness when `mitTS2` (list 7), else nothing; 9 to 13
// the stiffeners as if-then targets. An if-then rule cannot raise AS, which has no list.
inline void liesRegeln(Gruppenleser& g, Feld<float, 181>& R, bool mitTS2) {
    auto variable = [&](float feld, int von, int bis) {
        const auto v = core::truncateTo<int>(feld);
        return v && *v >= von && *v <= bis && (mitTS2 || *v != 8);
    };
    for (int regel = 1; regel <= 10; ++regel) {
        int32_t typ = 0;
        g.lies("Regeltyp", typ);
        const int o = 20 * regel - 20;
        R(o + 1) = static_cast<float>(typ);
        if (typ == 0) break;
        if (regel == 10) g.fehler("mehr als neun Regeln");
        for (int j = 2; j <= 9; ++j) g.lies("Regelwert", R(o + j));
        auto F = [&](int i) { return R(o + i); };  // F(1) type, F(2)..F(9) operands 1..8
        bool gut;
        if (F(1) == 1.0f) {
            const int ziel = core::truncateTo<int>(F(5)).value_or(0);
            gut = variable(F(2), 1, 8) &&
                  ((variable(F(5), 1, 8) && ziel != 7) || (ziel >= 9 && ziel <= 13)) &&
                  (F(7) == 0.0f || variable(F(8), 1, 8));
        } else {
            gut = variable(F(2), 1, 8) && (F(4) == 0.0f || variable(F(5), 1, 8)) &&
                  (F(6) == 0.0f || variable(F(7), 1, 8));
        }
        if (!gut) g.fehler("Regel mit einer Variablen ohne Werteliste");
    }
}

// Last and optional record: the weld material's yield strength, 235 when the file ends, and
// its limit fy / 1.1.
template <class R>
void liesNahtwerkstoff(Gruppenleser& g, R& r) {
    r.fynaht = 235.0f;
    float fy = 0;
    if (g.liesWennDa("Nahtwerkstoff", fy)) r.fynaht = fy;
    r.frdnaht = statics::widerstandsgrenze(r.fynaht);
}

// The rules' view of a candidate: variable 7 is AS, 8 the list `ts2liste` (0: none).
template <class R, class I>
struct Regelsweep {
    const R& r;
    I& index;
    float& AS;
    int ts2liste = 0;

    int liste(int v) const { return v == 8 ? ts2liste : v; }
    float wert(int v) const { return v == 7 ? AS : r.wert(liste(v), index(liste(v))); }

    // First position from the current one whose entry reaches rhs.
    bool anheben(int v, float rhs) {
        const int t = liste(v);
        for (int p = index(t); p <= r.listenlaenge(t); ++p)
            if (r.wert(t, p) >= rhs) {
                index(t) = p;
                return true;
            }
        return false;
    }
};

// One sweep over the rules in table order. Stiffener targets go to the slot `steifenslot`
// gives (0: no effect); a stiffener slot up to `letzterSteifenslot` must stay within its
// list. False at the first rule that cannot be met.
template <class R, class I, class Steifenslot, class ImBereich>
bool regelnAnwenden(const R& r, Regelsweep<R, I>& s, Steifenslot steifenslot,
                    int letzterSteifenslot, ImBereich imBereich) {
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
                if (!s.anheben(ziel, rhs)) return false;
            } else if (const int slot = steifenslot(ziel); slot != 0) {
                // A position beyond any whole number lies outside every list.
                const auto position = core::truncateTo<int32_t>(rhs);
                if (!position) return false;
                s.index(slot) = *position;
                if (slot <= letzterSteifenslot && !imBereich(slot)) return false;
            }
        } else {
            float rhs = F(8);
            if (F(4) != 0.0f) rhs = rhs + F(4) * s.wert(static_cast<int>(F(5)));
            if (F(6) != 0.0f) rhs = rhs + F(6) * s.wert(static_cast<int>(F(7)));
            const int ziel = static_cast<int>(F(2));
            if (ziel == 7) {
                s.AS = rhs;
            } else if (s.wert(ziel) < rhs && !s.anheben(ziel, rhs)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace torvel::optimiser

#include "optimiser/duo/Restriktion.h"

#include "core/Checked.h"
#include "core/Querschnittscode.h"
#include "optimiser/common/Steifenplatz.h"

namespace torvel::optimiser::duo {

namespace {

struct Regeln {
    const Regelwerte& r;
    Auswahl& auswahl;

    float wert(int k) const { return r.REGELWERT(r.LISTENANFANG(k) + auswahl(k)); }

    // First position from the current one whose value reaches the bound.
    bool anheben(int t, float grenze) {
        for (int p = auswahl(t); p <= r.LISTENLAENGE(t); ++p) {
            if (r.REGELWERT(r.LISTENANFANG(t) + p) >= grenze) {
                auswahl(t) = p;
                return true;
            }
        }
        return false;
    }
};

// The variable a rule field names, its fraction dropped; 0, which names none, for a field
// beyond any whole number.
int variable(float feld) { return core::truncateTo<int>(feld).value_or(0); }

// Candidate position set by a stiffener rule on variable t; 0 for none. The lower-flange boxes
// give St5 none.
int steifenposition(core::Querschnittscode q, int t) {
    if (t == 13) return core::untergurtkasten(q) ? 0 : st5variable(q, 12);
    if (core::einfacherKasten(core::grundform(q))) return t >= 9 && t <= 12 ? t + 3 : 0;
    if (t == 9) return 12;
    if (t == 11) return 13;
    return 0;
}

}  // namespace

void RESTRIKTION(const Regelwerte& r, Auswahl& AUSWAHL, float& AS, float& ASU, float& REGELOK) {
    const core::Querschnittscode q = r.QUERSCHNITTSTYP;
    Regeln g{r, AUSWAHL};
    // Variable 14 in a condition or term stands for web 1 where web 2 is equal.
    auto term = [&](float feld) {
        const int v = variable(feld);
        return v == 14 && (core::untergurtkasten(q) || core::gleichstegig(q)) ? 2 : v;
    };

    REGELOK = 1.0f;
    for (int p = 12; p <= 16; ++p)
        if (AUSWAHL(p) > 1) AUSWAHL(p) = 1;

    for (int regel = 1; regel <= 10; ++regel) {
        const int o = 20 * regel - 20;
        auto F = [&](int i) { return r.REGELSATZ(o + i); };
        const float art = F(1);
        if (art == 0.0f) break;
        if (art == 1.0f) {
            if (g.wert(term(F(2))) < F(4)) continue;
            float grenze = F(9);
            if (F(7) != 0.0f) grenze = grenze + F(7) * g.wert(variable(F(8)));
            const int t = variable(F(5));
            if (t <= 8) {
                if (!g.anheben(t, grenze)) {
                    REGELOK = 0.0f;
                    return;
                }
            } else if (const int p = steifenposition(q, t); p != 0) {
                // A position beyond any whole number lies outside every list.
                const auto position = core::truncateTo<int32_t>(grenze);
                if (!position) {
                    REGELOK = 0.0f;
                    return;
                }
                AUSWAHL(p) = *position;
            }
        } else {
            float summe = F(8);
            if (F(4) != 0.0f) summe = summe + F(4) * g.wert(term(F(5)));
            if (F(6) != 0.0f) summe = summe + F(6) * g.wert(term(F(7)));
            const int t = variable(F(2));
            if (t == 8) {
                AS = summe;
            } else if (g.wert(t) < summe && !g.anheben(t, summe)) {
                REGELOK = 0.0f;
                return;
            }
        }
    }

    const float hs = g.wert(1), ts1 = g.wert(2), ts2 = g.wert(7);
    if (core::einfacherKasten(core::grundform(q))) {
        float noetig = 2.0f * (r.TANWINKEL * hs + r.UEBERSTANDOG + ts1) + AS;
        if (core::hProfilObergurt(q))
            noetig = r.UEBERSTANDOG + AS + ts2 - (r.HPROFIL(2) + r.HPROFIL(3)) / 2.0f;
        if (!g.anheben(3, noetig)) REGELOK = 0.0f;
    } else if (core::gleichstegig(q)) {
        const float noetig = 2.0f * (r.UEBERSTANDOG + ts1 - r.TANWINKEL * hs) + AS;
        ASU = noetig - 2.0f * (r.UEBERSTANDOG + ts1);
        if (!g.anheben(5, noetig)) REGELOK = 0.0f;
    }
}

}  // namespace torvel::optimiser::duo

#include "optimiser/duo/Suche.h"

#include <algorithm>

#include "core/Querschnittscode.h"

namespace torvel::optimiser::duo {

int anzahlVariablen(const Regelwerte& r) { return r.ANZAHLSTEIFEN + 11; }

bool schritt(const Regelwerte& r, Auswahl& P, int v) {
    const core::Querschnittscode q = r.QUERSCHNITTSTYP;
    const bool untergurt = core::untergurtkasten(q), mitte = core::gleichstegig(q);
    auto liste = [&](int k) {
        if (P(k) >= r.LISTENLAENGE(k)) return false;
        P(k) += 1;
        return true;
    };
    auto werkstoff = [&](int k, int art) {
        if (static_cast<float>(P(k)) >= r.ANZAHLWST(art)) return false;
        P(k) += 1;
        return true;
    };
    switch (v) {
        case 1:
        case 3:
        case 4:
        case 5:
        case 6:
            return liste(v);
        case 2:
            if (!liste(2)) return false;
            if (untergurt || mitte) P(7) = P(2);
            return true;
        case 7:
            return !untergurt && !mitte && liste(7);
        case 8:
            if (!werkstoff(8, 2)) return false;
            if (untergurt) P(10) = P(11) = P(8);
            return true;
        case 9:
            return werkstoff(9, 1);
        case 10:
            if (untergurt || !werkstoff(10, 3)) return false;
            if (mitte) P(11) = P(10);
            return true;
        case 11:
            return !untergurt && !mitte && werkstoff(11, 4);
        default:
            return false;
    }
}

Auswerter::Auswerter(const Laufwerte& lw, Werkbank& wb)
    : Kontextbank<Kandidat>(wb, [&] { return std::make_unique<Kandidat>(lw); }) {}

namespace {

struct Kandidatenplatz {
    Auswahl P;
    float AS = 0, ASU = 0;
    bool geformt = false, gueltig = false;
    float VERLETZUNGSSUMME = 0, ZIEL = 0;
};

// Evaluates the formed places.
void bewerte(const Laufwerte& lw, Auswerter& aw, std::vector<Kandidatenplatz*>& plaetze,
             long& bewertungen) {
    aw.fuehreAus(static_cast<int>(plaetze.size()), [&](Kandidat& k, int job) {
        Kandidatenplatz& p = *plaetze[static_cast<std::size_t>(job)];
        k.AS = p.AS;
        k.ASU = p.ASU;
        p.gueltig = BEWERTE(lw, p.P, k);
        p.VERLETZUNGSSUMME = k.VERLETZUNGSSUMME;
        p.ZIEL = k.ZIEL;
    });
    bewertungen += static_cast<long>(plaetze.size());
}

// Repairs the positions with the rules; false when they reject them.
bool forme(const Regelwerte& r, Kandidatenplatz& p) {
    float ok = 1.0f;
    RESTRIKTION(r, p.P, p.AS, p.ASU, ok);
    p.geformt = ok != 0.0f;
    return p.geformt;
}

}  // namespace

Suchergebnis OPTIMIERE(const Laufwerte& lw, Auswerter& auswerter) {
    const Regelwerte& r = lw.r;
    const int nv = anzahlVariablen(r);
    Suchergebnis e;

    Auswahl BASIS, SCHRITT;
    for (int i = 1; i <= nv; ++i) BASIS(i) = SCHRITT(i) = 1;
    float BASISVERLETZUNG = 10000.0f, ERGEBNISWERT = 0.0f;
    float SCHRITTVERLETZUNG = 0.0f, SCHRITTAUFWAND = 0.0f;

    // The comparison of the sequential search; true when BASIS moved.
    float BESTQUOTE = 0.0f;
    auto vergleiche = [&](const Kandidatenplatz& p) {
        if (!p.gueltig) return false;
        const float vs = p.VERLETZUNGSSUMME, z = p.ZIEL;
        if (vs > BASISVERLETZUNG) return false;
        if (vs <= 0.0f) {
            if (BASISVERLETZUNG <= 0.0f) {
                if (!(z < ERGEBNISWERT)) return false;
            } else {
                BASISVERLETZUNG = 0.0f;
            }
            ERGEBNISWERT = z;
            BASIS = p.P;
            return true;
        }
        const float quote = (BASISVERLETZUNG - vs) / (z - ERGEBNISWERT);
        if (quote > BESTQUOTE) {
            BESTQUOTE = quote;
            SCHRITTVERLETZUNG = vs;
            SCHRITTAUFWAND = z;
            SCHRITT = p.P;
        }
        return false;
    };

    std::vector<Kandidatenplatz> plaetze(static_cast<std::size_t>(nv));
    std::vector<Kandidatenplatz*> offen;
    for (int lauf = 0; lauf <= 1000; ++lauf) {
        e.LAEUFE = lauf + 1;
        BESTQUOTE = 0.0f;
        if (lauf == 0) {
            Kandidatenplatz& p = plaetze[0];
            p = Kandidatenplatz{};
            p.P = BASIS;
            if (forme(r, p)) {
                offen.assign(1, &p);
                bewerte(lw, auswerter, offen, e.BEWERTUNGEN);
                vergleiche(p);
            }
        } else {
            int anfang = 1;
            while (anfang <= nv) {
                offen.clear();
                for (int v = anfang; v <= nv; ++v) {
                    Kandidatenplatz& p = plaetze[static_cast<std::size_t>(v - 1)];
                    p = Kandidatenplatz{};
                    p.P = BASIS;
                    if (schritt(r, p.P, v) && forme(r, p)) offen.push_back(&p);
                }
                bewerte(lw, auswerter, offen, e.BEWERTUNGEN);
                const int bis = nv;
                int weiter = nv + 1;
                for (int v = anfang; v <= bis; ++v) {
                    const Kandidatenplatz& p = plaetze[static_cast<std::size_t>(v - 1)];
                    if (!p.geformt) continue;
                    if (vergleiche(p) && v < nv) {
                        weiter = v + 1;  // later candidates step from the new base
                        break;
                    }
                }
                anfang = weiter;
            }
        }
        if (BASISVERLETZUNG > 0.0f) {
            if (BESTQUOTE == 0.0f) break;
            BASIS = SCHRITT;
            ERGEBNISWERT = SCHRITTAUFWAND;
            BASISVERLETZUNG = SCHRITTVERLETZUNG;
        } else if (lauf != 0) {
            e.gefunden = true;
            e.BASIS = BASIS;
            e.ERGEBNISWERT = ERGEBNISWERT;
            break;
        }
    }
    return e;
}

}  // namespace torvel::optimiser::duo

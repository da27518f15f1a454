#include "optimiser/SoloLauf.h"

#include <algorithm>
#include <cmath>

#include "optimiser/Aufwand.h"
#include "optimiser/SoloErgebnis.h"

namespace torvel::optimiser::solo {

Laufkonstanten laufkonstanten(float kragarm1, float spannweite, float kragarm2, float schottdicke,
                              float schottabstand, float gammasug) {
    Laufkonstanten c;
    c.eigengewichtsfaktor = (kragarm1 + spannweite + kragarm2) * 77.0085f / 1.0e9f;
    c.schottgewichtsfaktor = c.eigengewichtsfaktor * schottdicke / schottabstand;
    c.frdfaktor = 1.0f / (GAMMAM * GAMMASM);
    c.fyfaktor = 1.0f / GAMMAM;
    c.fydickfaktor = 1.0f / (GAMMAM * gammasug);
    return c;
}

Laufkonstanten laufkonstanten(const SoloRegelwerte& r, float kragarm1, float spannweite,
                              float kragarm2) {
    return laufkonstanten(kragarm1, spannweite, kragarm2, r.schottdicke, r.schottabstand,
                          r.gammasug);
}

float AUFWAND(float kostenfaktorug, float kostenfaktorog, float kostenfaktorsteg,
              float spannweite, float steghoehe, float BO, float BU, float TS1, float TU,
              float TO) {
    // Both webs are alike: the double-girder routine with the second web equal to the first.
    float aufwand = 0.0f;
    duo::AUFWAND(aufwand, kostenfaktorug, kostenfaktorog, kostenfaktorsteg, kostenfaktorsteg,
                 spannweite, steghoehe, BO, BU, TS1, TS1, TU, TO);
    return aufwand;
}

float SCHOTTAUFWAND(float tanstegwinkel, float steghoehe, float AS, float kostenfaktorog,
                    float schottgewichtsfaktor) {
    return (tanstegwinkel * steghoehe + AS) * steghoehe * kostenfaktorog * schottgewichtsfaktor /
           ERDBESCHLEUNIGUNG;
}

float testaufwand(float tanstegwinkel, float schottgewichtsfaktor, float spannweite,
                  float steghoehe, const Entwurf& e, float kostenfaktorug, float kostenfaktorog,
                  float kostenfaktorsteg) {
    const float schott =
        SCHOTTAUFWAND(tanstegwinkel, steghoehe, e.AS, kostenfaktorog, schottgewichtsfaktor);
    const float platten = AUFWAND(kostenfaktorug, kostenfaktorog, kostenfaktorsteg, spannweite,
                                  steghoehe, e.BO, e.BU, e.TS1, e.TU, e.TO);
    return e.steifenaufwand + platten + schott;
}

float testaufwand(const SoloRegelwerte& r, const Laufkonstanten& c, float spannweite,
                  const Entwurf& e, float kostenfaktorug, float kostenfaktorog,
                  float kostenfaktorsteg) {
    return testaufwand(r.tanstegwinkel, c.schottgewichtsfaktor, spannweite, e.steghoehe, e,
                       kostenfaktorug, kostenfaktorog, kostenfaktorsteg);
}

float STRAFE(const Verletzung& v) {
    float strafe = 0.0f;
    for (int i = 1; i <= 20; ++i) strafe = strafe + STRAFGEWICHT[i - 1] * v(i);
    return strafe;
}

Gebrauchsgrenzen gebrauchsgrenzen(const SoloRegelwerte& r, float spannweite) {
    return {spannweite / r.zielbiegung1, spannweite / r.zielbiegung2, r.zielfrequenz1,
            r.zielfrequenz2};
}

namespace {

// Exceedance ratios in the refinement's order: deflection, its load share, frequencies.
void gebrauchsquoten(const Gebrauchsgrenzen& g, float d, float dL, float fv, float fh,
                     float q[4]) {
    q[0] = (d - g.zielbiegung1) / g.zielbiegung1;
    q[1] = (dL - g.zielbiegung2) / g.zielbiegung2;
    q[2] = (g.zielfrequenz1 - fv) / g.zielfrequenz1;
    q[3] = (g.zielfrequenz2 - fh) / g.zielfrequenz2;
}

}  // namespace

bool GEBRAUCHSTAUGLICHKEIT(const Gebrauchsgrenzen& g, float durchbiegung, float durchbiegunglast,
                           float eigenfrequenzv, float eigenfrequenzh, Verletzung& v) {
    float q[4];
    gebrauchsquoten(g, durchbiegung, durchbiegunglast, eigenfrequenzv, eigenfrequenzh, q);
    const int slot[4] = {11, 20, 12, 13};
    for (int i = 0; i < 4; ++i) {
        if (!std::isfinite(q[i])) return false;
        v(slot[i]) = q[i] > 0.0f ? q[i] : 0.0f;
    }
    return true;
}

bool gebrauchstauglich(const Gebrauchsgrenzen& g, float durchbiegung, float durchbiegunglast,
                       float eigenfrequenzv, float eigenfrequenzh) {
    float q[4];
    gebrauchsquoten(g, durchbiegung, durchbiegunglast, eigenfrequenzv, eigenfrequenzh, q);
    for (float x : q)
        if (!std::isfinite(x) || x > 0.0f) return false;
    return true;
}

Auswerter::Auswerter(const SoloBewertung& b, Werkbank& wb)
    : Kontextbank<SoloKontext>(wb, [&] { return b.kontext(); }) {}

namespace {

// A candidate formed by the restrictions on the calling thread, in the order the
// sequential search forms them, then evaluated by any worker.
struct Platz {
    Entwurf e;
    float ASnach = 0;  // AS after the restrictions of this candidate
    bool geformt = false, gueltig = false;
    float strafe = 0, aufwand = 0;
};

void forme(const SoloRegelwerte& r, Platz& p, const Indexvektor& index, float& AS) {
    Indexvektor t = index;
    float ok = 0.0f;
    RESTRIKTION(r, t, AS, ok);
    p.ASnach = AS;
    p.geformt = ok != 0.0f;
    p.gueltig = false;
    if (p.geformt) GRNAM(r, t, AS, p.e);
}

void strafformen(Auswerter& aw, std::vector<Platz*>& offen, long& bewertungen) {
    aw.fuehreAus(static_cast<int>(offen.size()), [&](SoloKontext& k, int job) {
        Platz& p = *offen[static_cast<std::size_t>(job)];
        p.gueltig = k.strafform(p.e, p.strafe, p.aufwand);
    });
    bewertungen += static_cast<long>(offen.size());
}

// One step up of variable j; false when j is not stepped.
bool schritt(const SoloRegelwerte& r, Indexvektor& t, int j) {
    if (j <= 6) {
        if (t(j) >= r.listenlaenge(j)) return false;
    } else if (j == 7 || j == 8) {
        const float zahl = j == 7 ? r.materialzahl1 : r.materialzahl2;
        if (static_cast<float>(t(j)) >= zahl) return false;
    } else {
        return false;
    }
    t(j) += 1;
    return true;
}

}  // namespace

Suchergebnis OPTIMIERE(const SoloRegelwerte& r, Auswerter& aw, float AS) {
    const int n = variablenzahl(r.querschnittstyp);
    Suchergebnis e;
    Indexvektor bestindex, schrittindex;
    for (int i = 1; i <= n; ++i) bestindex(i) = schrittindex(i) = 1;
    float beststrafe = STARTSTRAFE, optaufwand = 0.0f, bestequote = 0.0f;
    float schrittstrafe = 0.0f, schrittaufwand = 0.0f;

    // The acceptance of one evaluated candidate; true when bestindex moved.
    auto annehmen = [&](const Platz& p) {
        if (!p.geformt || !p.gueltig) return false;
        const float strafe = p.strafe, aufwand = p.aufwand;
        // A value that is not finite rejects the candidate.
        if (!std::isfinite(strafe) || !std::isfinite(aufwand)) return false;
        if (strafe > beststrafe) return false;
        if (strafe <= 0.0f) {
            if (beststrafe > 0.0f) {
                beststrafe = 0.0f;
            } else if (!(aufwand < optaufwand)) {
                return false;
            }
            optaufwand = aufwand;
            bestindex = p.e.index;
            return true;
        }
        // A lower penalty at the base's cost gives an infinite ratio, which wins.
        const float quote = (beststrafe - strafe) / (aufwand - optaufwand);
        if (quote > bestequote) {
            bestequote = quote;
            schrittaufwand = aufwand;
            schrittstrafe = strafe;
            schrittindex = p.e.index;
        }
        return false;
    };

    std::vector<Platz> plaetze(static_cast<std::size_t>(n));
    std::vector<Platz*> offen;
    offen.reserve(plaetze.size());
    for (int pass = 0; pass <= LETZTERLAUF; ++pass) {
        bestequote = 0.0f;
        if (pass == 0) {
            Platz& p = plaetze[0];
            forme(r, p, bestindex, AS);
            offen.clear();
            if (p.geformt) offen.push_back(&p);
            strafformen(aw, offen, e.bewertungen);
            annehmen(p);
        } else {
            // Candidates of the pass in variable order; when one moves the base, the later
            // ones are formed again from it, with the AS its restrictions left.
            int anfang = 1;
            while (anfang <= n) {
                offen.clear();
                for (int j = anfang; j <= n; ++j) {
                    Platz& p = plaetze[static_cast<std::size_t>(j - 1)];
                    p.geformt = false;
                    Indexvektor t = bestindex;
                    if (!schritt(r, t, j)) {
                        p.ASnach = AS;
                        continue;
                    }
                    forme(r, p, t, AS);
                    if (p.geformt) offen.push_back(&p);
                }
                strafformen(aw, offen, e.bewertungen);
                int weiter = n + 1;
                for (int j = anfang; j <= n; ++j) {
                    const Platz& p = plaetze[static_cast<std::size_t>(j - 1)];
                    if (annehmen(p) && j < n) {
                        weiter = j + 1;
                        AS = p.ASnach;
                        break;
                    }
                }
                anfang = weiter;
            }
        }
        if (beststrafe <= 0.0f) {
            e.optstatus = static_cast<float>(pass);
            e.optaufwand = optaufwand;
            e.bestindex = bestindex;
            e.AS = AS;
            return e;
        }
        if (bestequote == 0.0f) break;
        bestindex = schrittindex;
        optaufwand = schrittaufwand;
        beststrafe = schrittstrafe;
    }
    e.optstatus = -1.0f;
    e.optaufwand = 0.0f;
    e.AS = AS;
    return e;
}

namespace {

struct Probe {
    Entwurf e;
    float aufwand = 0;
    bool zulaessig = false;
};

void pruefformen(Auswerter& aw, std::vector<Probe*>& proben, float grenze) {
    aw.fuehreAus(static_cast<int>(proben.size()), [&](SoloKontext& k, int job) {
        Probe& p = *proben[static_cast<std::size_t>(job)];
        p.zulaessig = k.pruefform(p.e, grenze, p.aufwand);
    });
}

// Descent: per pass every single step down from the same design; the cheapest strictly
// below the current cost, the lower slot on a tie.
void abstieg(const SoloRegelwerte& r, Auswerter& aw, Indexvektor& bestindex,
             float& optaufwand, float& AS) {
    std::vector<Probe> proben(6);
    std::vector<Probe*> offen;
    for (;;) {
        offen.clear();
        for (int v = 1; v <= 6; ++v) {
            Indexvektor t = bestindex;
            if (t(v) == 1) continue;
            t(v) -= 1;
            float ok = 0.0f;
            RESTRIKTION(r, t, AS, ok);
            if (ok == 0.0f) continue;
            Probe& p = proben[static_cast<std::size_t>(v - 1)];
            GRNAM(r, t, AS, p.e);
            offen.push_back(&p);
        }
        pruefformen(aw, offen, optaufwand);
        const Probe* bester = nullptr;
        for (const Probe* p : offen)
            if (p->zulaessig && p->aufwand < optaufwand) {
                optaufwand = p->aufwand;
                bester = p;
            }
        if (bester == nullptr) return;
        bestindex = bester->e.index;
    }
}

// Box: every design within two positions of the descent's result, formed in loop order with
// the raised entries carried; the cheapest admissible below the current cost, the first in
// loop order on a tie.
void kasten(const SoloRegelwerte& r, Auswerter& aw, Indexvektor& bestindex, float& optaufwand,
            float& AS) {
    int u[7], o[7];
    for (int v = 1; v <= 6; ++v) {
        u[v] = std::max(bestindex(v) - 2, 1);
        o[v] = std::min(bestindex(v) + 2, static_cast<int>(r.listenlaenge(v)));
    }
    SoloKontext& eigener = aw.eigener();
    std::vector<Probe> billiger;
    Indexvektor t = bestindex;
    int z[7];
    auto probe = [&] {
        float ok = 0.0f;
        RESTRIKTION(r, t, AS, ok);
        if (ok == 0.0f) return;
        Probe p;
        GRNAM(r, t, AS, p.e);
        if (!eigener.kosten(p.e, p.aufwand) || !(p.aufwand < optaufwand)) return;
        billiger.push_back(p);
    };
    for (z[1] = u[1]; z[1] <= o[1]; ++z[1]) {
        t(1) = z[1];
        for (z[2] = u[2]; z[2] <= o[2]; ++z[2]) {
            t(2) = z[2];
            for (z[3] = u[3]; z[3] <= o[3]; ++z[3]) {
                t(3) = z[3];
                for (z[4] = u[4]; z[4] <= o[4]; ++z[4]) {
                    t(4) = z[4];
                    for (z[5] = u[5]; z[5] <= o[5]; ++z[5]) {
                        t(5) = z[5];
                        for (z[6] = u[6]; z[6] <= o[6]; ++z[6]) {
                            t(6) = z[6];
                            probe();
                        }
                    }
                }
            }
        }
    }
    std::stable_sort(billiger.begin(), billiger.end(),
                     [](const Probe& a, const Probe& b) { return a.aufwand < b.aufwand; });
    const std::size_t block = 2 * static_cast<std::size_t>(aw.arbeiter());
    std::vector<Probe*> offen;
    for (std::size_t anfang = 0; anfang < billiger.size(); anfang += block) {
        offen.clear();
        for (std::size_t i = anfang; i < std::min(anfang + block, billiger.size()); ++i)
            offen.push_back(&billiger[i]);
        pruefformen(aw, offen, optaufwand);
        for (const Probe* p : offen)
            if (p->zulaessig) {
                optaufwand = p->aufwand;
                bestindex = p->e.index;
                return;
            }
    }
}

}  // namespace

void ABOPTIMIERUNG(const SoloRegelwerte& r, Auswerter& aw, Indexvektor& bestindex,
                   float& optaufwand, float& AS) {
    abstieg(r, aw, bestindex, optaufwand, AS);
    kasten(r, aw, bestindex, optaufwand, AS);
}

namespace {

// The design of `index` as the restrictions form it now.
Entwurf entwurf(const SoloRegelwerte& r, Indexvektor& index, float& AS) {
    float ok = 0.0f;
    RESTRIKTION(r, index, AS, ok);
    Entwurf e;
    GRNAM(r, index, AS, e);
    return e;
}

}  // namespace

float ABSCHLUSS(const SoloRegelwerte& r, SoloBewertung& b, Auswerter& aw, Suchergebnis& s,
                const std::string& traegerdatei) {
    Traegerdatei datei(traegerdatei);
    if (!datei.offen())
        throw Laufende(Fehlercode::TRAEGERDATEI, "Trägerdatei nicht anlegbar: " + traegerdatei,
                       s.optaufwand);
    Indexvektor best = s.bestindex;
    float AS = s.AS;
    float aufwand = s.optaufwand;
    Entwurf e = entwurf(r, best, AS);
    if (best(8) > 1) {
        b.materialpruefung(e, aufwand);
        best = e.index;
    }
    ABOPTIMIERUNG(r, aw, best, aufwand, AS);
    e = entwurf(r, best, AS);
    s.bestindex = best;
    s.optaufwand = aufwand;
    auto w = std::make_unique<Endwerte>();
    if (!b.endwerte(e, *w)) throw Laufende(Fehlercode::LOESER, "Entwurf nicht auswertbar");
    if (!datei.schreibe(r, e, *w))
        throw Laufende(Fehlercode::TRAEGERDATEI,
                       "fehler bei ergebnisrückgabe: " + traegerdatei, aufwand);
    return aufwand;
}

Ergebnis lauf(const Uebergabe& u, const Bewertungsaufbau& aufbau) {
    auto r = std::make_unique<SoloRegelwerte>();
    r->querschnittstyp = u.QUERSCHNITTSTYP;
    {
        core::ListInput regeln = oeffneEingabe(FILENAME(u.ORDNER, u.QUERSCHNITTSTYP, "regelwerte"),
                                               Fehlercode::REGELDATEI);
        core::ListInput werkstoffe = oeffneEingabe(
            FILENAME(u.ORDNER, u.QUERSCHNITTSTYP, "regelWstwerte"), Fehlercode::REGELDATEI);
        REGELWERTELESEN(regeln, werkstoffe, *r);
    }
    std::unique_ptr<SoloBewertung> bewertung;
    {
        core::ListInput auftrag =
            oeffneEingabe(FILENAME(u.ORDNER, 0, "auftragswerte"), Fehlercode::AUFTRAGSDATEI);
        bewertung = aufbau(*r, auftrag);
    }
    if (!bewertung) throw Laufende(Fehlercode::AUFTRAGSDATEI, "keine Auswertung");
    Werkbank werkbank(arbeiterzahl());
    Auswerter aw(*bewertung, werkbank);
    Suchergebnis s = OPTIMIERE(*r, aw);
    if (s.optstatus < 0.0f) return Ergebnis{Fehlercode::KEINERGEBNIS, 0.0f};
    const std::string girder = FILENAME(u.ORDNER, r->querschnittstyp, "Girder", true);
    const float aufwand = ABSCHLUSS(*r, *bewertung, aw, s, girder);
    return Ergebnis{s.optstatus, aufwand};
}

}  // namespace torvel::optimiser::solo

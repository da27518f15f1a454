#include "optimiser/solo/SoloLauf.h"

#include <algorithm>
#include <cmath>

#include "optimiser/common/Aufwand.h"
#include "optimiser/common/Suchlauf.h"
#include "optimiser/solo/SoloErgebnis.h"

namespace torvel::optimiser::solo {

Laufkonstanten laufkonstanten(float kragarm1, float spannweite, float kragarm2, float schottdicke,
                              float schottabstand, float gammasug) {
    Laufkonstanten c;
    c.eigengewichtsfaktor = (kragarm1 + spannweite + kragarm2) * 77.0085f / 1.0e9f;
    c.schottgewichtsfaktor = c.eigengewichtsfaktor * schottdicke / schottabstand;
    c.fyfaktor = 1.0f / GAMMAM;
    c.fydickfaktor = 1.0f / (GAMMAM * gammasug);
    return c;
}

Laufkonstanten laufkonstanten(const SoloRegelwerte& r, float kragarm1, float spannweite,
                              float kragarm2) {
    return laufkonstanten(kragarm1, spannweite, kragarm2, r.schottdicke, r.schottabstand,
                          r.gammasug);
}

float AUFWAND(float kostenfaktorug, float kostenfaktorog, float kostenfaktorsteg, float spannweite,
              float steghoehe, float BO, float BU, float TS1, float TU, float TO) {
    // Both webs are alike: the second web equal to the first.
    return plattenaufwand(kostenfaktorug, kostenfaktorog, kostenfaktorsteg, kostenfaktorsteg,
                          spannweite, steghoehe, steghoehe, BO, BU, TS1, TS1, TU, TO);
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
void gebrauchsquoten(const Gebrauchsgrenzen& g, float d, float dL, float fv, float fh, float q[4]) {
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

// The single-girder program as the shared search sees it.
struct Programm {
    using Regeln = SoloRegelwerte;
    using Index = Indexvektor;
    using Entwurf = solo::Entwurf;
    using Kontext = SoloKontext;
    static constexpr int ABSTIEGSSLOTS[] = {1, 2, 3, 4, 5, 6};

    static int variablenzahl(const Regeln& r) { return solo::variablenzahl(r.querschnittstyp); }
    // One step up of variable j: plates 1 to 6 up to their lists, materials 7 and 8 up to
    // their choices, the stiffeners 9 to 11 up to their lists (a stiffener too weak for its
    // plate is mended by the next larger one).
    static bool schritt(const Regeln& r, Index& t, int j) {
        if (j <= 6) {
            if (t(j) >= r.listenlaenge(j)) return false;
        } else if (j == 7 || j == 8) {
            const float zahl = j == 7 ? r.materialzahl1 : r.materialzahl2;
            if (static_cast<float>(t(j)) >= zahl) return false;
        } else if (j <= variablenzahl(r)) {
            if (t(j) >= r.steifeneintraege(j)) return false;
        } else {
            return false;
        }
        t(j) += 1;
        return true;
    }
    static void RESTRIKTION(const Regeln& r, Index& t, float& AS, float& ok) {
        solo::RESTRIKTION(r, t, AS, ok);
    }
    static void GRNAM(const Regeln& r, const Index& t, float AS, Entwurf& e) {
        solo::GRNAM(r, t, AS, e);
    }
    static void kastenform(const Regeln&, Entwurf&) {}
};

}  // namespace

Suchergebnis OPTIMIERE(const SoloRegelwerte& r, Auswerter& aw, float AS) {
    return Suchlauf<Programm>::OPTIMIERE(r, aw, AS);
}

int ABOPTIMIERUNG(const SoloRegelwerte& r, Auswerter& aw, Indexvektor& bestindex, float& optaufwand,
                  float& AS) {
    return Suchlauf<Programm>::ABOPTIMIERUNG(r, aw, bestindex, optaufwand, AS);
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
        throw Laufende(Fehlercode::TRAEGERDATEI, "fehler bei ergebnisrückgabe: " + traegerdatei,
                       aufwand);
    return aufwand;
}

Ergebnis lauf(const Uebergabe& u, const Bewertungsaufbau& aufbau) {
    auto r = std::make_unique<SoloRegelwerte>();
    r->querschnittstyp = u.QUERSCHNITTSTYP;
    {
        core::ListInput regeln = oeffneEingabe(
            FILENAME(u.ORDNER, u.QUERSCHNITTSTYP.wert(), "regelwerte"), Fehlercode::REGELDATEI);
        core::ListInput werkstoffe = oeffneEingabe(
            FILENAME(u.ORDNER, u.QUERSCHNITTSTYP.wert(), "regelWstwerte"), Fehlercode::REGELDATEI);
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
    const std::string girder = FILENAME(u.ORDNER, r->querschnittstyp.wert(), "Girder", true);
    const float aufwand = ABSCHLUSS(*r, *bewertung, aw, s, girder);
    return Ergebnis{s.optstatus, aufwand};
}

}  // namespace torvel::optimiser::solo

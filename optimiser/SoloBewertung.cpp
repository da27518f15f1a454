#include "optimiser/SoloBewertung.h"

#include <cmath>

#include "optimiser/Aufwand.h"
#include "optimiser/Funktional.h"
#include "sectionengine/TORVELCALCEFORM.h"

namespace torvel::optimiser::solo {

bool WSTWERT(const Materialtabellen& m, int gruppe, int wahl, float dicke, float breite, float& fy,
             float& kostenfaktor) {
    if (wahl < 1 || wahl > 10) return false;
    const bool unten = gruppe == 2;
    const int anfang = unten ? m.materialanfang2(wahl) : m.materialanfang1(wahl);
    const int zeilen = unten ? m.materialzeilen2(wahl) : m.materialzeilen1(wahl);
    int z = 4 * anfang - 3;
    for (int i = 1; i <= zeilen; ++i, z += 4) {
        if (z < 1 || z + 3 > 500) return false;
        const float grenze = m.materialwerte(z + 2);
        if (m.materialwerte(z) == dicke && (grenze == 0 || grenze > breite)) {
            fy = m.materialwerte(z + 1);
            kostenfaktor = m.materialwerte(z + 3);
            return true;
        }
    }
    return false;
}

void laufkonstanten(const Auftragswertesatz& a, float schottdicke, float schottabstand,
                    float gammasug, Bewertungsregeln& r) {
    constexpr float GAMMAM = 1.1f, GAMMASM = 0.95f;
    r.eigengewichtsfaktor = (a.kragarm1 + a.spannweite + a.kragarm2) * 77.0085f / 1e9f;
    r.schottgewichtsfaktor = r.eigengewichtsfaktor * schottdicke / schottabstand;
    r.frdfaktor = 1 / (GAMMAM * GAMMASM);
    r.fyfaktor = 1 / GAMMAM;
    r.fydickfaktor = 1 / (GAMMAM * gammasug);
}

float strafgewicht(int slot) {
    static constexpr float GEWICHT[VERLETZUNGSPLAETZE] = {0.2f, 0.5f, 0.5f, 1.0f, 0.1f, 0.1f, 0.1f,
                                                          0.1f, 0.2f, 1.0f, 1.0f, 1.0f, 0.3f, 1.0f,
                                                          1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    return GEWICHT[slot - 1];
}

namespace {

void querschnitte(const Bewertungsregeln& r, const Entwurf& e, Bewertungskontext& k) {
    using section::Kernversion;
    const float t = r.tanstegwinkel, h = k.steghoehe;
    auto& E = k.spannungspunkte;
    auto& q = k.q;
    const auto* s = e.steifenwerte;
    switch (r.querschnittstyp) {
        case 1:
            section::KOSTOSA(e.BO, e.TO, h, e.TS1, e.AS, e.BU, e.TU, t, E, q, Kernversion::B);
            k.spannungspunktzahl = 8;
            break;
        case 2:
            section::K2STOSA(e.BO, e.TO, h, e.TS1, e.AS, e.BU, e.TU, s[0], t, E, q, Kernversion::B);
            k.spannungspunktzahl = 10;
            break;
        case 3:
            section::K3STOSA(e.BO, e.TO, h, e.TS1, e.AS, e.BU, e.TU, s[0], s[1], t, E, q,
                             Kernversion::B);
            k.spannungspunktzahl = 11;
            break;
        case 4:
            section::K4STOSA(e.BO, e.TO, h, e.TS1, e.AS, e.BU, e.TU, s[0], s[1], t, E, q,
                             Kernversion::B);
            k.spannungspunktzahl = 12;
            break;
        case 5:
            section::K5STOSA(e.BO, e.TO, h, e.TS1, e.AS, e.BU, e.TU, s[0], s[1], s[2], t, E, q,
                             Kernversion::B);
            k.spannungspunktzahl = 13;
            break;
        case 6:
            section::K1STOSA(e.BO, e.TO, h, e.TS1, e.AS, e.BU, e.TU, s[0], t, E, q, Kernversion::B,
                             false);
            k.spannungspunktzahl = 9;
            break;
        default:
            k.spannungspunktzahl = 0;
            break;
    }
}

bool endlich(float v) { return std::isfinite(v); }

// Deflection and frequency limits into slots 11, 20, 12, 13.
void gebrauchstauglichkeit(const Bewertungsregeln& r, const Funktionalwerte& f, Verletzung& v) {
    auto hebe = [&](int slot, float x) {
        v(slot) = std::isnan(x) ? std::numeric_limits<float>::infinity() : (x > 0 ? x : 0.0f);
    };
    hebe(11, (f.durchbiegung - r.zielbiegung1) / r.zielbiegung1);
    hebe(20, (f.durchbiegunglast - r.zielbiegung2) / r.zielbiegung2);
    hebe(12, (r.zielfrequenz1 - f.eigenfrequenzv) / r.zielfrequenz1);
    hebe(13, (r.zielfrequenz2 - f.eigenfrequenzh) / r.zielfrequenz2);
}

}  // namespace

bool BEWERTE(const Bewertungsregeln& r, const Auftragswertesatz& a, const Entwurf& e,
             Bewertungsform form, Bewertungskontext& k) {
    const bool strafe = form == Bewertungsform::Strafe;
    for (int i = 1; i <= VERLETZUNGSPLAETZE; ++i) k.verletzung(i) = 0;
    k.strafe = 0;
    k.steghoehe = e.HS * r.cosstegwinkel;
    k.asoben = e.AS + 2 * k.steghoehe * r.tanstegwinkel;

    if (!WSTWERT(r.material, 2, e.wahl8, e.TU, e.BU, k.fyug, k.kostenfaktorug) ||
        !WSTWERT(r.material, 1, e.wahl7, e.TO, e.BO, k.fyog, k.kostenfaktorog) ||
        !WSTWERT(r.material, 1, e.wahl7, e.TS1, k.steghoehe, k.fysteg, k.kostenfaktorsteg))
        return false;

    Nachweiswerte& n = k.nachweis;
    n.frdug = k.fyug * r.frdfaktor;
    n.frdug2 = k.fyug * (e.TU < 15 ? r.fyfaktor : r.fydickfaktor);
    n.frdog = k.fyog * r.frdfaktor;
    n.frdsteg = k.fysteg * r.frdfaktor;
    n.fyog = k.fyog;
    n.fysteg = k.fysteg;

    querschnitte(r, e, k);
    if (k.spannungspunktzahl == 0) return false;

    SGROHNEFAK(a, r.tanstegwinkel, k.q.F, r.eigengewichtsfaktor, r.schottgewichtsfaktor,
               k.steghoehe, e.AS, e.TO, e.TU, k.q.ZS, k.gewicht, k.schnittgroessenohnefaktoren);
    Feld<float, 6> fl;
    duo::FLANSCH0(e.BU, e.TU, e.TS1, e.AS, a.radrandabstand, r.schotthmass, fl);
    ACCWERTE(a, k.gewicht.traegermasse, k.steghoehe + e.TO + e.TU, k.beschleunigung);
    PUFFER(a, k.gewicht.traegermasse, k.puffer);
    k.funktional = FUNKTIONAL(a, k.gewicht.traegergewicht, k.q.IY, k.q.IZ);

    n.spannungspunkte = &k.spannungspunkte;
    n.spannungspunktzahl = k.spannungspunktzahl;
    n.querschnittstyp = r.querschnittstyp;
    n.sxsteg = fl(1);
    n.systeg = fl(2);
    n.sxrad = fl(3);
    n.syrad = fl(4);
    n.sxrand = fl(5);
    n.stegrad = fl(6);
    n.HS = e.HS;
    n.BU = e.BU;
    n.AS = e.AS;
    n.BO = e.BO;
    n.asoben = k.asoben;
    n.TO = e.TO;
    n.TU = e.TU;
    n.TS1 = e.TS1;
    n.radrandabstand = a.radrandabstand;
    n.anahtug = r.anahtug;
    n.anahtog = r.anahtog;
    n.ugurtdurchgeschweisst = r.ugurtdurchgeschweisst;
    n.steifenlage1 = e.steifenwerte[0][0];
    n.steifenlage2 = e.steifenwerte[1][0];

    gebrauchstauglichkeit(r, k.funktional, k.verletzung);
    if (form == Bewertungsform::JaNein)
        for (int slot : {11, 20, 12, 13})
            if (k.verletzung(slot) > 0) return false;

    const auto& b = k.beschleunigung;
    for (int lf = 1; lf <= 10; ++lf) {
        SGRLF(a, lf, k.schnittgroessenohnefaktoren, k.schnittgroessen, b,
              k.puffer.pufferverzoegerung, e.BU, k.radlast1, k.radlast2);
        if (strafe)
            NACHWEIS(n, k.schnittgroessen, k.radlast1, k.radlast2, k.verletzung);
        else if (NACHWEIS1(n, k.schnittgroessen, k.radlast1, k.radlast2) != 0)
            return false;
    }
    if (strafe) ERMUDNACHWEIS(a, k.gewicht.feldgewicht, b.maxbeschleunigung, n, k.verletzung);

    if (a.krantyp == 2 && a.kragarmdaten == 1) {
        for (int seite = 1; seite <= 2; ++seite) {
            if ((seite == 1 ? a.kragarm1daten : a.kragarm2daten) != 1) continue;
            const float laenge = (seite == 1 ? a.kragarm1 : a.kragarm2) - a.kragarmabzug;
            const float puffer =
                seite == 1 ? k.puffer.pufferverzoegerung1 : k.puffer.pufferverzoegerung2;
            const int ohnerad = seite == 1 ? a.kragarm1ohnerad : a.kragarm2ohnerad;
            SGROHNEFAKKA(a, seite, laenge, k.gewicht.traegergewicht, k.steghoehe, e.TO, e.TU,
                         k.q.ZS, k.schnittgroessenkragarm);
            for (int lf = 1; lf <= 10; ++lf) {
                SGRLFKA(a, lf, k.schnittgroessenkragarm, k.schnittgroessen, b, puffer, e.BU,
                        k.radlast1, k.radlast2);
                if (strafe)
                    NACHWEISKA(n, k.schnittgroessen, k.radlast1, k.radlast2, ohnerad, k.verletzung);
                else if (NACHWEISKA1(n, k.schnittgroessen, k.radlast1, k.radlast2, ohnerad) != 0)
                    return false;
            }
        }
    }
    if (!strafe && ERMUDNACHWEIS1(a, k.gewicht.feldgewicht, b.maxbeschleunigung, n) != 0)
        return false;

    for (int i = 1; i <= VERLETZUNGSPLAETZE; ++i) k.strafe += strafgewicht(i) * k.verletzung(i);
    k.schottaufwand = (r.tanstegwinkel * k.steghoehe + e.AS) * k.steghoehe * k.kostenfaktorog *
                      r.schottgewichtsfaktor / ERDBESCHLEUNIGUNG;
    float platten = 0;
    duo::AUFWAND(platten, k.kostenfaktorug, k.kostenfaktorog, k.kostenfaktorsteg,
                 k.kostenfaktorsteg, a.spannweite, k.steghoehe, e.BO, e.BU, e.TS1, e.TS1, e.TU,
                 e.TO);
    k.testaufwand = e.steifenaufwand + platten + k.schottaufwand;
    return endlich(k.strafe) && endlich(k.testaufwand);
}

bool WSTUGCHECK(const Bewertungsregeln& r, const Auftragswertesatz& a, Entwurf& e,
                float& optaufwand, Bewertungskontext& k) {
    if (e.wahl8 <= 1) return false;
    Entwurf versuch = e;
    versuch.wahl8 = e.wahl8 - 1;
    if (!BEWERTE(r, a, versuch, Bewertungsform::Werkstoff, k)) return false;
    const float s = (r.tanstegwinkel * k.steghoehe + e.AS) * k.steghoehe *
                    (k.kostenfaktorog * r.schottgewichtsfaktor) / ERDBESCHLEUNIGUNG;
    float platten = 0;
    duo::AUFWAND(platten, k.kostenfaktorug, k.kostenfaktorog, k.kostenfaktorsteg,
                 k.kostenfaktorsteg, a.spannweite, k.steghoehe, e.BO, e.BU, e.TS1, e.TS1, e.TU,
                 e.TO);
    optaufwand = e.steifenaufwand + platten + s;
    e.wahl8 = versuch.wahl8;
    return true;
}

}  // namespace torvel::optimiser::solo

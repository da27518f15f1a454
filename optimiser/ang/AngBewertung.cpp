#include "optimiser/ang/AngBewertung.h"

#include <cmath>

#include "core/Querschnittscode.h"
#include "optimiser/ang/AngNaht.h"
#include "optimiser/common/Steifenstrafe.h"

namespace torvel::optimiser::ang {

Bewertungsregeln bewertungsregeln(const AngRegelwerte& r, const Auftragswertesatz& a) {
    Bewertungsregeln br;
    br.r = &r;
    br.a = &a;
    br.c = laufkonstanten(r, a.spannweite);
    br.g = {a.spannweite / r.zielbiegung1, a.spannweite / r.zielbiegung2, r.zielfrequenz1,
            r.zielfrequenz2};
    br.uebergabetyp = r.querschnittstyp;
    return br;
}

bool BEWERTE(const Bewertungsregeln& br, const Entwurf& e, Bewertungsform form,
             Bewertungskontext& k, float grenze) {
    const AngRegelwerte& r = *br.r;
    const Auftragswertesatz& a = *br.a;
    const bool strafform = form == Bewertungsform::Strafe;
    const int code = r.querschnittstyp.wert();

    if (!werkstoffwerte(r, br.c, e, k.w)) return false;
    k.testaufwand = testaufwand(br.c, a.spannweite, e, k.w);
    if (!strafform && !(k.testaufwand < grenze)) return false;

    k.status = QUERSCHNITTE(r, e, k.s);
    if (k.status != section::Kernstatus::gerechnet) return false;
    const section::Querschnittswerte& q = k.s.q;

    SGROHNEFAK(r, a, q.F, br.c.eigengewichtsfaktor, br.c.schottgewichtsfaktor, e.HS, e.HS2, e.AS,
               e.TO, e.TU, e.TS1, q.YS, q.ZS, q.ALPHA, k.feldgewicht, k.traegermasse, k.U);
    k.f = FUNKTIONAL(a, k.feldgewicht, q.IY, q.IZ);
    for (int i = 1; i <= VERLETZUNGSPLAETZE; ++i) k.verletzung(i) = 0.0f;
    // The stiffeners' rigidity, the report's check, on the records the girder file will hold.
    const statics::Steifendaten steifen = steifendaten(r, e, 5, e.HS2, e.TS2);
    if (strafform) {
        Strafe<Verletzung> p(k.verletzung);
        steifenpruefen(code, a.krantyp, steifen, p);
    } else if (JaNein p; steifenpruefen(code, a.krantyp, steifen, p)) {
        return false;
    }
    if (strafform) {
        solo::Verletzung g;
        if (!solo::GEBRAUCHSTAUGLICHKEIT(br.g, k.f.durchbiegung, k.f.durchbiegunglast,
                                         k.f.eigenfrequenzv, k.f.eigenfrequenzh, g))
            return false;
        for (int slot : {11, 12, 13, 20}) k.verletzung(slot) = g(slot);
    } else if (!solo::gebrauchstauglich(br.g, k.f.durchbiegung, k.f.durchbiegunglast,
                                        k.f.eigenfrequenzv, k.f.eigenfrequenzh)) {
        return false;
    }

    float geometrie = 0, naht7 = 0;
    if (!core::mitZweiterSchiene(code) && a.winkelrad)
        winkelflansch(r, a, e, k.flansch, geometrie, naht7);
    else if (!core::mitZweiterSchiene(code))
        FLANSCH0(r, e.BO, e.TO, e.TS2, e.AS, a.radrandabstand, k.flansch);
    ACCWERTE(a, k.traegermasse, e.TO + e.HS + r.schienenhoehe, k.b);
    PUFFER(a, k.traegermasse, k.p);

    nachweiswerte(r, a, e, k.w, k.s.spannungspunkte, k.s.spannungspunktzahl, k.d);
    k.d.uebergabetyp = br.uebergabetyp;
    k.d.sxsteg = k.flansch(1);
    k.d.systeg = k.flansch(2);
    k.d.sxrad = k.flansch(3);
    k.d.syrad = k.flansch(4);
    k.d.sxrand = k.flansch(5);
    k.d.stegrad = k.flansch(6);
    k.d.flanschgeometrie = geometrie;
    k.d.naht7laenge = naht7;

    k.radabstand = strafform ? (e.BO + e.AS) / 2 + e.TS1 / 2 - a.radrandabstand
                             : e.TS1 / 2 + (e.BO - e.AS) / 2 + e.AS - a.radrandabstand;
    k.rad = winkelradwerte(r, a, e.BO, e.AS, e.TS1, e.TS2);
    k.rk = Radkraefte{};
    const int n = lastfallzahl(a);
    for (int lf = 1; lf <= n; ++lf) {
        SGRLF(a, lf, k.U, k.S, k.b, k.p.pufferverzoegerung, k.radabstand, k.rk,
              k.rad ? &*k.rad : nullptr);
        if (strafform)
            NACHWEIS(k.d, k.S, k.verletzung);
        else if (NACHWEIS1(k.d, k.S) != 0)
            return false;
    }
    if (strafform) {
        ERMUDNACHWEIS(a, k.feldgewicht, k.b.maxbeschleunigung, k.d, k.rk, k.verletzung);
        float summe = 0.0f;
        for (int i = 1; i <= VERLETZUNGSPLAETZE; ++i) summe += k.verletzung(i);
        k.strafe = summe;
        return std::isfinite(k.strafe) && std::isfinite(k.testaufwand);
    }
    return ERMUDNACHWEIS1(a, k.feldgewicht, k.b.maxbeschleunigung, k.d, k.rk) == 0 &&
           std::isfinite(k.testaufwand);
}

bool endwerte(const Bewertungsregeln& br, const Entwurf& e, Bewertungskontext& k, Endwerte& w) {
    BEWERTE(br, e, Bewertungsform::Strafe, k);
    if (k.status != section::Kernstatus::gerechnet || k.s.spannungspunktzahl == 0) return false;
    if (!werkstoffwerte(*br.r, br.c, e, k.w)) return false;
    w.s = k.s;
    w.anahtog = br.r->anahtog;
    w.anahtug = br.r->anahtug;
    w.bearbeiter = br.a->bearbeiter;
    w.datum = br.a->datum;
    return NAHTDICKEN(*br.r, *br.a, k.U, k.b, k.p.pufferverzoegerung, k.radabstand,
                      k.s.spannungspunkte, e.TO, e.TU, e.TS1, e.TS2, e.HS, e.BO, e.index, w.anahtug,
                      w.anahtog, k.rad ? &*k.rad : nullptr);
}

}  // namespace torvel::optimiser::ang

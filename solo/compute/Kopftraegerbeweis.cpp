#include "solo/compute/Kopftraegerbeweis.h"

#include <cstddef>

#include "solo/compute/Feldkopie.h"

namespace torvel::solo::statik {

int16_t kopfträgerpunkte(int16_t kttyp, int16_t krantyp, int16_t indexe) {
    if (krantyp == 2) return indexe;
    return kttyp == 3 ? 6 : 4;
}

namespace {

Kopfträgerseite seite(const Schnittkrafttabelle& T, int16_t kombizeile,
                      const project::Spannungspunkte& ehskt, int16_t n) {
    Kopfträgerseite e{T, project::Punktspannungen(static_cast<std::size_t>(n > 0 ? n : 0))};
    if (static_cast<int>(ehskt.size()) >= n) {
        project::Kraftkomponenten f{};
        for (int k = 0; k < 6; ++k) f[static_cast<std::size_t>(k)] = T(k, kombizeile);
        project::punktspannungen(f, ehskt, n, 0, e.s);
    }
    return e;
}

}  // namespace

Kopfträgerbeweis kopfträgerbeweis(const Kopfträgernachweisdaten& d, const Kombinationswerte& w,
                                  Schnittkrafttabelle (&sgrktA)[3],
                                  Schnittkrafttabelle (&sgrktB)[3]) {
    Kopfträgerbeweis e;
    e.punkte = kopfträgerpunkte(d.kttyp, d.krantyp, d.indexe);
    // The state goes on from one end carriage to the next.
    Kombinationszustand z;
    for (int16_t kt = 1; kt <= 2; ++kt) {
        if (d.Ktwahl != 0 && d.Ktwahl != kt) continue;
        Kopfträgerende& ende = e.enden[static_cast<std::size_t>(kt)];
        ende.gewählt = true;
        Schnittkrafttabelle& A = sgrktA[kt];
        Schnittkrafttabelle& B = sgrktB[kt];
        const Kombinationsplan plan{Nachweisteil::kopfträger,
                                    d.krantyp,
                                    w.legende.hallenbetrieb,
                                    d.führung,
                                    kt,
                                    0,
                                    w.legende.fi2c};
        for (z.gruppe = 1; z.gruppe <= 3; ++z.gruppe) {
            gruppenbeschleunigung(w, z);
            const int16_t anzahl = kombinationsanzahl(plan, z.gruppe);
            ende.anzahl[static_cast<std::size_t>(z.gruppe)] = anzahl;
            for (z.lfindex = 1; z.lfindex <= anzahl; ++z.lfindex) {
                if (!kombinationgebaut(plan, z.gruppe, z.lfindex)) continue;
                kombinationbauen(Nachweisteil::kopfträger, w, z, A, 1);
                kombinationbauen(Nachweisteil::kopfträger, w, z, B, 2);
                z.kombizeile = kombinationszeile(A);
                if (z.gruppe != 3 && z.lfindex != 9)
                    z.richtungsfaktor = richtungsfaktor(z.kombizeile);
                const project::Spannungspunkte& p = d.querschnitt.ehskt;
                ende.kombinationen.push_back(
                    {z, seite(A, z.kombizeile, p, e.punkte), seite(B, z.kombizeile, p, e.punkte)});
            }
        }
    }
    return e;
}

Kopfträgernachweisdaten kopfträgernachweisdaten(const Statikkontext& k, float pufferweg) {
    Kopfträgernachweisdaten d;
    d.Ktwahl = k.Ktwahl;
    d.krantyp = k.krantyp;
    d.KtAsymm = k.KtAsymm;
    d.führung = k.führung;
    d.anzahlkatzen = k.anzahlkatzen;
    kopieren(k.radort, d.radort);
    d.kttyp = k.kt.hprofil ? 3 : 0;
    d.indexe = static_cast<int16_t>(k.kt.ehskt.size());
    d.hkttyp = k.kt.hkttyp;
    d.v2025 = k.v2025;
    Kopfträgerquerschnitt& q = d.querschnitt;
    q.ehskt = k.kt.ehskt;
    q.ktnaht = k.kt.ktnaht;
    q.ktnahttyp = k.kt.ktnahttyp;
    q.stegdickekt = k.kt.stegdickekt;
    q.stegaussenkt = k.kt.stegaussenkt;
    q.ogurtdickekt = k.kt.ogurtdickekt;
    q.ugurtdickekt = k.kt.ugurtdickekt;
    q.steghöhekt = k.kt.steghöhekt;
    q.schottbreitekt = k.kt.schottbreitekt;
    q.ktrbreite = k.kt.ktrbreite;
    q.kthöhe = k.kt.kthöhe;
    q.KtrAS = k.kt.KtrAS;
    q.fyktog = k.fyogurtkt;
    q.fyktsteg = k.fystegkt;
    q.fyktug = k.fyugurtkt;
    q.fyktstegaussen = k.fystegaussenkt;
    q.fyktnaht = k.kt.fyktnaht;
    d.pufferweg = pufferweg;
    d.umaxka = k.antrieb.umaxka;
    return d;
}

}  // namespace torvel::solo::statik

/*
 * Computes the end carriages' loads in two stages: frame passes for each carriage with the
 * trolleys in their own and in the far position, then the load-case tables of sides A and B built
 * from those passes. kopfträgerrechnen drives both stages and writes the results back to the
 * record. The frame passes change the record's wheel loads in place, and the skew tables are taken
 * from the loads they leave, so the stages cannot be swapped. The lever and the wheel-force
 * difference are carried from one carriage to the next in the same way.
 */
#include "solo/compute/kopftraeger/Kopftraegerrahmen.h"

#include <array>

#include "project/compute/Kranbahnkraefte.h"
#include "solo/compute/statik/Statik.h"

namespace torvel::solo::statik {

using core::Krantyp;

namespace {

// Row k of the table is signed for end carriage k; its wheel loads are those with the
// trolleys at end carriage k, or with fern at the other one.
void schräglauftabelle(const Schräglaufwerte& w, const Kranradlasten& K, int16_t variante,
                       bool fern, Schräglauftabelle& tafel) {
    // Load situation 1: trolleys at end carriage 1; 2: at end carriage 2.
    std::array<std::array<float, 5>, 3> Q{};
    // fern swaps the two load situations instead of needing other loads. If a wheel has 10, 20,
    // 30, 5 and 6 in columns 0 to 4, situation 1 gets 60 and situation 2 gets 21; with fern
    // situation 1 gets 21 and situation 2 gets 60.
    const size_t eins = fern ? 2 : 1, zwei = fern ? 1 : 2;
    for (int j = 1; j <= 4; ++j) {
        Q[eins][static_cast<size_t>(j)] = K(j, 0) + K(j, 1) + K(j, 2);
        Q[zwei][static_cast<size_t>(j)] = K(j, 0) + K(j, 3) + K(j, 4);
    }
    std::array<std::array<float, 6>, 3> y{};
    float alpha = 0;
    project::schräglaufrechnen(Q, w.spurspiel, w.schienenkopf, w.reibwert0, w.stützweite,
                               w.radstand, w.führung, w.führungsweite, w.koppelung, w.antriebsindex,
                               y, alpha, variante);
    for (size_t i = 0; i < 3; ++i)
        for (size_t j = 0; j < 6; ++j) tafel[i][j] = y[i][j];
}

// The hoist-load heights the end carriages take: katzl9 for the angle trolley, else katzl8.
const Katzhöhen& lasthöhe(const Statikkontext& k) {
    // The frame and the wind data both take their heights from here, which keeps the two
    // consistent. The result refers into k and is copied at once by both.
    return k.krantyp == Krantyp::einträgerWinkelkatze ? k.katzl9 : k.katzl8;
}

}  // namespace

// Makes four passes, carriages 1 and 2 in the own position and then again in the far one, and
// afterwards the four skew tables. kranradlast is input and output: on return it holds the loads
// as the own passes left them.
void kopfträgerrahmenrechnen(const Kopfträgerrahmendaten& d, Kranradlasten& kranradlast,
                             Kopfträgerrahmen& e) {
    // A working copy, because carriage number, trolley position and additional wheel loads are set
    // per run while d stays constant.
    Rahmendaten r = d.rahmen;
    for (float& z : e.radlastzusatz) z = 0;
    if (r.krantyp == Krantyp::einträgerHängekran) {
        // The suspension end carriage's own wheel loads; the frame adds them back in pass 1.
        for (int w = 1; w <= 4; ++w) {
            // The load is moved, not copied: 12 in column 0 becomes 12 in radlastzusatz and 0 in
            // the table. Leaving it in place would count it twice once the frame adds it back.
            e.radlastzusatz[w] = kranradlast(w, 0);
            kranradlast(w, 0) = 0;
        }
    }
    for (int k = 0; k < 5; ++k) r.radlastzusatz[k] = e.radlastzusatz[k];
    Endwinddaten wind = d.wind;
    // The far position's passes after the own ones, on a copy of the wheel loads as the
    // record holds them before the own passes (the passes add to them).
    Kranradlasten fernlasten = kranradlast;
    for (const bool fern : {false, true}) {
        for (int kt = 1; kt <= 2; ++kt) {
            r.kt = kt;
            // In the far position 3 - kt names the opposite carriage, 2 for carriage 1 and 1 for
            // carriage 2; 0 stands for the own position.
            r.katzstellung = fern ? 3 - kt : 0;
            Schnittkrafttabelle fernpass;
            float fernweg = 0;
            Schnittkrafttabelle& T = fern ? fernpass : e.rahmenlasten;
            // The far passes write to a local table, a local stroke and their own wheel loads, so
            // e.rahmenlasten, e.pufferweg and kranradlast reflect the own position only.
            rahmenrechnen(r, T, fern ? fernweg : e.pufferweg, fern ? fernlasten : kranradlast);
            // Wind applies outdoors only. It works on the table the frame pass has just filled, so
            // it must come after that pass and before the rows are copied out.
            if (!d.hallenbetrieb) {
                wind.kt = kt;
                wind.katzstellung = r.katzstellung;
                auflagerkräfte2(wind, T);
            }
            Schnittkrafttabelle& sgr =
                kt == 1 ? (fern ? e.sgr1fern : e.sgr1) : (fern ? e.sgr2fern : e.sgr2);
            // Both own passes share e.rahmenlasten, so rows 1 to 15 have to be saved before the
            // next carriage overwrites them.
            for (int c = 0; c < Schnittkrafttabelle::komponenten; ++c)
                for (int z = 1; z <= 15; ++z) sgr(c, z) = T(c, z);
        }
    }
    // Must wait until the passes are through, as they still add to the wheel loads. The far tables
    // read the same own-position loads and get their situation from the swap in schräglauftabelle,
    // not from fernlasten.
    schräglauftabelle(d.schräglauf, kranradlast, 1, false, e.schräglauftabelle1);
    schräglauftabelle(d.schräglauf, kranradlast, 2, false, e.schräglauftabelle2);
    schräglauftabelle(d.schräglauf, kranradlast, 1, true, e.schräglauftabelle1fern);
    schräglauftabelle(d.schräglauf, kranradlast, 2, true, e.schräglauftabelle2fern);
}

// Builds the load-case tables of both carriages for both trolley positions. d is taken by value,
// since its skew tables and carriage number are filled in here for each run.
void kopfträgerlastfälle(Lastfalldaten d, Kopfträgerrahmen& r, Kopfträgerlastfälle& e) {
    // The far position first, on copies of the lever and the wheel-force difference, so
    // that the own position leaves them as before.
    for (const bool fern : {true, false}) {
        const Schräglauftabelle& t1 = fern ? r.schräglauftabelle1fern : r.schräglauftabelle1;
        const Schräglauftabelle& t2 = fern ? r.schräglauftabelle2fern : r.schräglauftabelle2;
        for (size_t i = 0; i < 3; ++i)
            for (size_t j = 0; j < 6; ++j) {
                d.schräglauftabelle1[i][j] = t1[i][j];
                d.schräglauftabelle2[i][j] = t2[i][j];
            }
        // Copied once per position, not per carriage, so carriage 2 goes on from what carriage 1
        // left, just as in the own position. With the own position first, these copies would start
        // from values it had already changed.
        float zhebel = e.zhebelkt, Delta = e.Deltaradkraftkt;
        for (int kt = 1; kt <= 2; ++kt) {
            d.kt = kt;
            if (fern)
                lastfalltabelle(d, e.sgrktAfern[kt], e.sgrktBfern[kt], r.sgr1fern, r.sgr2fern,
                                zhebel, Delta);
            else
                lastfalltabelle(d, e.sgrktA[kt], e.sgrktB[kt], r.sgr1, r.sgr2, e.zhebelkt,
                                e.Deltaradkraftkt);
        }
    }
}

// Collects the input for the frame, wind and skew calculations. Carriage number, trolley position
// and additional wheel loads are left out, because kopfträgerrahmenrechnen sets them for each
// pass.
Kopfträgerrahmendaten kopfträgerrahmendaten(const Statikkontext& k) {
    Kopfträgerrahmendaten d;
    Rahmendaten& r = d.rahmen;
    const project::Antriebswerte& a = k.antrieb;
    r.span = k.span;
    r.kragarm1 = k.kragarm1;
    r.kragarm2 = k.kragarm2;
    r.führung = k.führung;
    kopieren(k.radort, r.radort);
    kopieren(k.katzradlast, r.katzradlast);
    kopieren(k.katzradmoment, r.katzradmoment);
    r.anzahlkatzen = k.anzahlkatzen;
    r.anzahlpunktmassen = k.anzahlpunktmassen;
    kopieren(k.punktmassen, r.punktmassen);
    r.anzahlvertMassen = k.anzahlvertMassen;
    kopieren(k.vertMassen, r.vertMassen);
    r.trägerhöhe = k.h;
    r.zträger = k.zträger;
    r.metergewicht = k.q;
    kopieren(k.katzl7, r.katzl7);
    // For the angle trolley this field holds the katzl9 heights despite its name; w.lasthöhe below
    // gets the same ones.
    kopieren(lasthöhe(k), r.katzl8);
    r.ktfläche = k.kt.ktfläche;
    r.ktrbreite = k.kt.ktrbreite;
    r.vmaxka = a.vmaxka;
    r.vpuffer = a.vpuffer;
    r.schika = a.schika;
    r.fpumaxka = a.fpumaxka;
    r.umaxka = a.umaxka;
    r.starreführung = k.starreführung;
    r.radstand = k.radstand;
    r.gesamtmasse = k.gesamtmasse;
    r.antriebsindex = a.antriebsindex;
    r.antriebslage = a.antriebslage;
    r.antriebsmasse = a.antriebsmasse;
    r.SR = k.SR;
    r.ylage = k.ylage;
    r.zkopfträger = k.zkopfträger;
    r.Iykt = k.kt.Iykt;
    r.itträger = k.träger.ait;
    r.krantyp = k.krantyp;
    r.KtAsymm = k.KtAsymm;
    r.ktanschluss = k.ktanschluss;

    Endwinddaten& w = d.wind;
    w.span = k.span;
    w.kragarm1 = k.kragarm1;
    w.kragarm2 = k.kragarm2;
    kopieren(k.radort, w.radort);
    w.anzahlkatzen = k.anzahlkatzen;
    w.h = k.h;
    w.zsmp = k.z;
    kopieren(k.katzl7, w.katzl7);
    kopieren(lasthöhe(k), w.lasthöhe);
    kopieren(k.katzwindfläche, w.katzwindfläche);
    w.lastwindfläche = k.lastwindfläche;
    w.v3 = k.v3;
    w.cabrücke = k.cabrücke;
    w.calast = k.calast;
    w.kthöhe = k.kt.kthöhe;
    w.krantyp = k.krantyp;
    w.ktanschluss = k.ktanschluss;

    d.hallenbetrieb = k.hallenbetrieb;
    // Filled by position, so the sequence must match the members of Schräglaufwerte; two swapped
    // floats would compile without a word.
    d.schräglauf = {k.spurspiel,        k.basiswert8, k.basiswert9,   k.L, k.radstand, k.führung,
                    k.kt.führungsweite, a.mkoppelung, a.antriebsindex};
    return d;
}

// Leaves the carriage number and the skew tables open; kopfträgerlastfälle fills them in.
Lastfalldaten lastfalldaten(const Statikkontext& k) {
    Lastfalldaten d;
    const project::Antriebswerte& a = k.antrieb;
    d.radstand = k.radstand;
    d.SR = k.SR;
    d.führung = k.führung;
    d.führungsweite = k.kt.führungsweite;
    d.ylage = k.ylage;
    d.ktfläche = k.kt.ktfläche;
    d.kthöhe = k.kt.kthöhe;
    d.länge = k.kt.länge;
    d.lichtehöhe = k.kt.lichtehöhe;
    d.antriebsindex = a.antriebsindex;
    d.antriebsmasse = a.antriebsmasse;
    d.antriebslage = a.antriebslage;
    d.puffergewicht = a.puffergewicht;
    d.kopfplatte = k.kt.kopfplatte;
    d.anschlusslänge = k.anschluss.BL;
    d.psikt = k.kt.psikt;
    d.krantyp = k.krantyp;
    d.KtAsymm = k.KtAsymm;
    return d;
}

// Runs the whole calculation on the record and returns the buffer stroke of the own position.
// k.kranradlast must hold the loads from before any frame pass, since the passes add to it.
float kopfträgerrechnen(Statikkontext& k) {
    Kopfträgerrahmen r;
    kopfträgerrahmenrechnen(kopfträgerrahmendaten(k), k.kranradlast, r);
    Kopfträgerlastfälle f;
    // The lever starts from the record's value, whereas Deltaradkraftkt is not taken from it; both
    // are written back at the end.
    f.zhebelkt = k.zhebelkt;
    kopfträgerlastfälle(lastfalldaten(k), r, f);
    k.sgr1 = r.sgr1;
    k.sgr2 = r.sgr2;
    k.sgr1fern = r.sgr1fern;
    k.sgr2fern = r.sgr2fern;
    // Only elements 1 and 2 carry results, so element 0 of the record's arrays stays as it was.
    for (int kt = 1; kt <= 2; ++kt) {
        k.sgrktA[kt] = f.sgrktA[kt];
        k.sgrktB[kt] = f.sgrktB[kt];
        k.sgrktAfern[kt] = f.sgrktAfern[kt];
        k.sgrktBfern[kt] = f.sgrktBfern[kt];
    }
    k.zhebelkt = f.zhebelkt;
    k.Deltaradkraftkt = f.Deltaradkraftkt;
    return r.pufferweg;
}

}  // namespace torvel::solo::statik

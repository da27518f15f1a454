/*
 * Moves girder and trolley values that the readers have already loaded into the chapter's record,
 * changing the index order where the record counts differently. The two functions write separate
 * members of the same record, so either can run first.
 */
#include "solo/compute/ermuedung/Ermuedungstraeger.h"

#include <cstdlib>
#include <string>

#include "core/Zahltext.h"

namespace torvel::solo::ermuedung {

namespace {

// "dd.mm.yyyy" on or after 15.06.2023; a text that is no date counts as today's (after).
bool nachStichtag(const std::string& datum) {
    if (datum.size() != 10 || datum[2] != '.' || datum[5] != '.') return true;
    const int t = std::atoi(datum.substr(0, 2).c_str());
    const int m = std::atoi(datum.substr(3, 2).c_str());
    const int j = std::atoi(datum.substr(6, 4).c_str());
    // Year, month and day form one number, so a single comparison follows the calendar: 14.06.2023
    // gives 20230614 and fails, 15.06.2023 gives 20230615 and passes.
    return j * 10000 + m * 100 + t >= 20230615;
}

}  // namespace

void trägerübernehmen(const Trägerdaten& d, Ermüdungskapitel& k) {
    Ermüdungslasteingaben& e = k.lasten;
    e.hG = d.trägerhöhe;
    e.ys = d.ys;
    e.zM = d.zs;
    e.metergewicht = static_cast<float>(d.metergewicht);
    e.tU = d.ugurtdicke;
    e.bU = d.ugurtbreite;
    e.tO = d.ogurtdicke;
    e.bO = d.ogurtbreite;
    e.tS = d.stegdicke;
    e.hS = d.steghöhe;
    e.g14 = d.steg2höhe;
    e.g15 = d.steg2dicke;
    e.g17 = d.hprofilhöhe;
    e.g22 = d.schottbreite;
    e.sV = d.shmass;
    e.g34 = d.stegwinkel;
    e.g35 = d.ait;
    e.hA = d.schienenhöhe;
    e.quertyp = d.qtyp0;

    Detaileingaben& t = k.details;
    t.npu = d.npu;
    // Cleared first, so points of an earlier girder do not remain when this one has fewer.
    t.u = {};
    // The table counts from 1 and the reader from 0: ehs[0][4] lands in u[5][1]. Points after the
    // fifteenth are not taken.
    for (std::size_t p = 1; p <= d.ehs.size() && p <= 15; ++p)
        for (std::size_t i = 1; i <= 7; ++i) t.u[i][p] = d.ehs[p - 1][i - 1];
    t.tO = d.ogurtdicke;
    t.tS = d.stegdicke;
    t.hA = d.schienenhöhe;
    t.sV = d.shmass;
    t.nachStichtag = nachStichtag(d.qudatum);
    t.h0 = core::textzuzahl(d.hwert[0]);
    t.h2 = core::textzuzahl(d.hwert[2]);
}

void katzenübernehmen(const Katzgruppe& g, Ermüdungskapitel& k) {
    std::vector<Ermüdungskatze>& katzen = k.lasten.katzen;
    // resize keeps existing entries, which is how flange-bending values set earlier survive; the
    // loop must not replace whole entries.
    katzen.resize(g.katzen.size());
    for (std::size_t t = 0; t < g.katzen.size(); ++t) {
        const project::Katzwerte& w = g.katzen[t];
        Ermüdungskatze& e = katzen[t];
        e.katzmasse = w.katzmasse;
        e.katzlam = w.katzlam;
        e.lastwert = w.lastwert;
        e.fi2 = w.fi2;
        e.fi5ka = w.fi5ka;
        e.deltaf = {0, w.deltaf[1], w.deltaf[2]};
        for (int j = 1; j <= 3; ++j) {
            // The indices swap: the reader's radort[2][3], wheel 2 in arrangement 3, becomes
            // radort[3][2].
            for (int a = 1; a <= 2; ++a) e.radort[j][a] = w.radort[a][j];
            for (int l = 1; l <= 6; ++l) {
                e.radlast[j][l] = w.radlast[l][j];
                e.H[j][l] = w.radlast[l + 6][j];
            }
        }
        e.L7 = w.katzL7;
        e.L8 = w.katzl8;
        e.L10 = w.katzL10;
        const Katzradmaße m = katzradmaße(g, t);
        e.L9 = m.L9;
        e.n = m.anzahl;
        e.F = m.abstand;
    }
    k.lasten.a = g.radortmax;
}

}  // namespace torvel::solo::ermuedung

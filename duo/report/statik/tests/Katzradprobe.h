#pragma once
// A trolley of the trolley-wheel proof's tests: its record's wheel loads, its wheel data and
// the values the chapter driver passes.
#include "duo/compute/raeder/Katzradkraefte.h"
#include "duo/files/Katzradleser.h"

namespace torvel::duo::statik::test {

using bericht::Katzradsatzwerte;
using bericht::Katzradträger;
using bericht::Katzradwerte;
using bericht::Laufkatzwerte;

// Wheel loads of one trolley [kN]: own weight 10/12/8/6, hoist load 40/50/30/20 in its first
// and 45/35/25/30 in its second position.
inline Laufkatzwerte katze() {
    Laufkatzwerte k;
    k.D = 315;
    const float R[4][4] = {{0}, {0, 10, 12, 8}, {0, 40, 50, 30}, {0, 45, 35, 25}};
    for (int c = 1; c <= 3; ++c)
        for (int w = 1; w <= 3; ++w) k.lasten[c][w] = R[c][w];
    k.lasten[1][4] = 6;
    k.lasten[2][4] = 20;
    k.lasten[3][4] = 30;
    return k;
}

inline Katzradeingaben eingaben() {
    Katzradeingaben e;
    e.katzspur = 2000;
    e.katzL2 = {2500, 2500, 2500};
    e.katzmasse = {5000, 5000, 5000};
    e.katzL7 = {800, 800, 800};
    e.KatzL9 = {1000, 1000, 1000};
    e.katzlam = {500, 500, 500};
    e.lastwert = {20000, 20000, 20000};
    e.katzwindlast = {2, 2, 2};
    e.lastwindlast = 3;
    e.hallenbetrieb = false;
    return e;
}

// Line contact (0) or point contact (1) on a rail r3 5, class 1 rigid; wheel sets W 40,
// B 45, r3w 4 of cast iron, no hardness yet.
inline Katzradwerte raddaten(int16_t kontakt) {
    Katzradwerte rad;
    rad.kontakt = kontakt;
    rad.toleranzklasse = "1";
    rad.lagerung = 0;
    rad.r3 = "5";
    for (auto& s : rad.satz) {
        s = Katzradsatzwerte{};
        s->W = "40";
        s->B = "45";
        s->r3w = "4";
        s->werkstoff = "EN-GJS-700-2";
    }
    return rad;
}

// One trolley "ZK 20t" indoors with crane travel governing and what the chapter passes with
// it; FRd 171.87 kN of a cast-iron wheel Dw 315 HBW 260 on rail HBW 146 (see
// Katzradkraefte).
struct Katzradfall {
    Katzradträger träger;
    Katzradwerte rad = raddaten(0);
    Katzradeingaben e = eingaben();
    Katzradfall() {
        träger.anzahl = 1;
        träger.namen = {"ZK 20t", "ZK 20t", "ZK 20t"};
        träger.bh = 60;
        for (auto& k : träger.katzen) k = katze();
        rad.schienenhbw = 146;
        for (auto& s : rad.satz) {
            s->werkstoffgruppe = 1;
            s->hbw = 260;
        }
        e.hallenbetrieb = true;
        e.acc = e.verz = 0.2f;
        e.accka = e.verzka = 0.1f;
        e.fi2 = {1.2f, 1.2f, 1.2f};
        e.fi2c = {1.3f, 1.3f, 1.3f};
        e.fi5kr = 1.5f;
        for (auto& h : e.hub) {
            h.fi5ka = {0, 1.1f, 1.2f};
            h.deltaf = {0, 0.5f, 0.6f, 0.4f};
        }
        e.fiL = 1.4f;
        e.notverz = 0.5f;
        e.fnotauska = 10;
        e.gesamtmasse = 40000;
        e.gesamtkatzmasse = 5000;
        e.gesamtlastmasse = 20000;
        e.span = 20000;
        e.vmax = 40;
        e.vpuffer = 70;
        e.fpumax = 20;
        e.uMax = 50;
        e.schi = 0.5f;
    }
};

}  // namespace torvel::duo::statik::test

#pragma once
// A trolley of the trolley-wheel proof's tests: its record's wheel loads, its wheel data and
// the values the chapter driver passes.
#include "duo/compute/Katzradleser.h"
#include "duo/report/statik/Katzradkraefte.h"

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

}  // namespace torvel::duo::statik::test

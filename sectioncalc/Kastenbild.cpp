/*
 * Turns the text boxes of the section page into the two structs the drawing code works with, one
 * for the single-cell box and one for the two-cell box. Two templates fill what both structs name
 * alike, first the plates, webs, rail and centroid, then the flagged stiffeners; the builders add
 * the remaining fields. The drawing entry points build such a struct afresh on each call and hand
 * it on, so nothing is kept between calls.
 */
#include "sectioncalc/Kastenbild.h"

#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "sectioncalc/Tabellen.h"
#include "sectioncalc/Zeichnungsrahmen.h"

namespace torvel::sectioncalc {

using rahmen::zahl;

namespace {

struct Schiene {
    std::string name = "A-Sch";
    float breite = 0, höhe = 0, fuß = 0;
};

Schiene schieneAusSeite(const Querschnittsbild& bild) {
    const auto& f = bild.felder;
    Schiene s{f.aschiene, zahl(f.abmessung[11]), zahl(f.abmessung[10]), 0};
    // The name "A-Sch" stands for a rail typed on the page, whose foot width stays 0; for another
    // name entries 0, 3 and 5 of the table row replace all three sizes.
    if (f.aschiene != "A-Sch") {
        std::array<std::string, 8> werte;
        leseASchiene(bild.pathtext, f.aschiene, werte);
        s.breite = zahl(werte[0]);
        s.höhe = zahl(werte[3]);
        s.fuß = zahl(werte[5]);
    }
    return s;
}

// Flanges, webs, rail and the run's centroid, as both box forms name them.
template <class Q>
void gurteUndStege(const Querschnittsbild& bild, Q& q) {
    // Entry 4, the web height, is left to the callers because the two structs name that field
    // differently.
    const auto& a = bild.felder.abmessung;
    q.brog = zahl(a[0]);
    q.dog = zahl(a[1]);
    q.brug = zahl(a[2]);
    q.dug = zahl(a[3]);
    q.dst1 = zahl(a[5]);
    q.dst2 = zahl(a[6]);
    q.abst = zahl(a[7]);
    const Schiene s = schieneAusSeite(bild);
    q.ASchieneT = s.name;
    q.bsch = s.breite;
    q.hosch = s.höhe;
    q.bschfuss = s.fuß;
    q.ys = bild.ys;
    q.zs = bild.zs;
    q.apsi = bild.apsi;
}

template <class Q>
void steifenAusSeite(const Querschnittsbild& bild, const Steifenflags& steifen, Q& q,
                     Steifenwerte& art) {
    for (int k = 1; k <= 5; ++k) {
        if (!steifen[k]) continue;
        // Slots count from 1 and the page's rows from 0, so stiffener 3 comes from row 2. The
        // slot's marker is its own number; an unflagged slot keeps what q already holds.
        const Steifenzeile& z = bild.felder.steifen[k - 1];
        art[k] = static_cast<float>(k);
        q.sth[k] = zahl(z.ort);
        q.stl1[k] = zahl(z.lang1);
        q.stl2[k] = zahl(z.lang2);
        q.stdi[k] = zahl(z.dick);
    }
}

}  // namespace

Kastenquerschnitt kastenAusSeite(const Querschnittsbild& bild, float qtyp,
                                 const Steifenflags& steifen) {
    const auto& a = bild.felder.abmessung;
    const auto& h = bild.felder.hwert;
    Kastenquerschnitt q;
    q.qtyp = qtyp;
    gurteUndStege(bild, q);
    q.hst0 = zahl(a[4]);
    q.alfasteg0 = zahl(a[14]);
    q.H = zahl(h[0]);
    q.B = zahl(h[1]);
    q.S = zahl(h[2]);
    q.T = zahl(h[3]);
    q.Htext1 = bild.felder.profilserie;
    q.Htext2 = bild.felder.profilgröße;
    steifenAusSeite(bild, steifen, q, q.stindex);
    return q;
}

Zweizellerquerschnitt zweizellerAusSeite(const Querschnittsbild& bild, float qtyp,
                                         const Steifenflags& steifen, int fall1) {
    const auto& a = bild.felder.abmessung;
    Zweizellerquerschnitt q;
    q.qtyp = qtyp;
    q.fall1 = fall1;
    gurteUndStege(bild, q);
    q.hst = zahl(a[4]);
    q.brog3 = zahl(a[20]);
    q.dog3 = zahl(a[21]);
    q.hst3 = zahl(a[22]);
    q.dst3 = zahl(a[23]);
    q.abst3 = zahl(a[24]);
    q.pathtext = bild.pathtext;
    steifenAusSeite(bild, steifen, q, q.st0);
    return q;
}

void zeichnekastenpunkte(const Querschnittsbild& bild, float& ystart, float& yende, float qtyp,
                         const Steifenflags& steifen, int16_t fall) {
    // The struct argument selects the other overload, so this does not call itself.
    zeichnekastenpunkte(kastenAusSeite(bild, qtyp, steifen), ystart, yende, fall);
}

void zeichnezweizeller(const Querschnittsbild& bild, float cy0, float& cy1, float qtyp0,
                       const Steifenflags& stvorhanden, int fall1) {
    // Written as a negation so that a NaN code is refused too. The throw lies outside gefangen and
    // reaches the caller: 32766.5 passes, 32767 does not.
    if (!(std::abs(qtyp0) < std::numeric_limits<int16_t>::max()))
        throw std::out_of_range("section-type code out of range");
    Zweizellerquerschnitt q = zweizellerAusSeite(bild, qtyp0, stvorhanden, fall1);
    rahmen::gefangen([&] { zeichnequerschnitt01(q, cy0, cy1); });
}

}  // namespace torvel::sectioncalc

#include "optimiser/duo/Elementlast.h"

#include "statics/Festeinspannung.h"

namespace torvel::optimiser::duo {

namespace {

// Each addition is rounded to single precision.
void addiere(float& ziel, double wert) { ziel = static_cast<float>(ziel + wert); }

struct Knoten {
    const Lastziel& z;
    void zeile(int knoten, int k, double wert) const {
        addiere(z.LASTMATRIX(z.LF, 6 * (knoten - 1) + k), wert);
    }
    void schnitt(int komponente, double wert) const {
        if (z.schnitt) addiere((*z.schnitt)(z.element, komponente, z.LF), wert);
    }
};

constexpr int V = 2, W = 3, RX = 4, RY = 5, RZ = 6;
constexpr int QY = 2, QZ = 3, MX = 4, MY = 5, MZ = 6;

using Strecke = rahmen::Endkraefte;

// Shear and moment term at x of the beam under a uniform load over a..b; beyond the load
// the resultant acts at the middle of the stretch.
void schnittStrecke(const Strecke& s, double x, float a, float b, double w, double& v, double& mc) {
    if (x < a) {
        v = s.R1;
        mc = s.M1 - s.R1 * x;
    } else if (x < b) {
        v = s.R1 - (x - a) * w;
        mc = (x - a) * (x - a) * w / 2 + s.M1 - s.R1 * x;
    } else {
        v = s.R1 - (static_cast<double>(b) - a) * w;
        mc = w * (static_cast<double>(b) - a) * (x - (static_cast<double>(a) + b) / 2) + s.M1 -
             s.R1 * x;
    }
}

}  // namespace

void STRECKENLASTVERTIKAL(const Lastziel& z, float LAENGE, double XSCHNITT, float ANFANG,
                          float ENDE, float LASTWERT) {
    const Knoten k{z};
    const double l = LAENGE, w = LASTWERT, c = z.COSALPHA, s = z.SINALPHA;
    if (ANFANG / LAENGE <= 0.01f && ENDE / LAENGE > 0.99f) {
        const double v = w * XSCHNITT;
        const double m = w * (l * l) / 12;
        k.zeile(z.knoten1, W, v);
        k.zeile(z.knoten2, W, v);
        k.zeile(z.knoten1, RY, -m);
        k.zeile(z.knoten2, RY, m);
        k.schnitt(MY, m / 2 * c);
        k.schnitt(MZ, -(m / 2 * s));
        return;
    }
    const Strecke st = rahmen::streckenlast(l, ANFANG, ENDE, w);
    k.zeile(z.knoten1, W, st.R1);
    k.zeile(z.knoten2, W, st.R2);
    k.zeile(z.knoten1, RY, -st.M1);
    k.zeile(z.knoten2, RY, st.M2);
    double v = 0, mc = 0;
    schnittStrecke(st, XSCHNITT, ANFANG, ENDE, w, v, mc);
    k.schnitt(QZ, v * c);
    k.schnitt(QY, v * s);
    k.schnitt(MY, -(mc * c));
    k.schnitt(MZ, mc * s);
}

void STRECKENLASTHORIZONTAL(const Lastziel& z, float LAENGE, double XSCHNITT, float ANFANG,
                            float ENDE, float LASTWERT, float& HORIZONTALSUMME) {
    const Knoten k{z};
    const double l = LAENGE, w = LASTWERT, c = z.COSALPHA, s = z.SINALPHA;
    if (ANFANG / LAENGE < 0.01f && ENDE / LAENGE > 0.99f) {
        HORIZONTALSUMME = HORIZONTALSUMME - LASTWERT * LAENGE;
        const double m = w * (l * l) / 12;
        k.zeile(z.knoten1, V, w * l / 2);
        k.zeile(z.knoten2, V, w * l / 2);
        k.zeile(z.knoten1, RZ, m);
        k.zeile(z.knoten2, RZ, -m);
        k.schnitt(MZ, -(m / 2 * c));
        k.schnitt(MY, -(m / 2 * s));
        return;
    }
    HORIZONTALSUMME = HORIZONTALSUMME - (ENDE - ANFANG) * LASTWERT;
    const Strecke st = rahmen::streckenlast(l, ANFANG, ENDE, w);
    k.zeile(z.knoten1, V, st.R1);
    k.zeile(z.knoten2, V, st.R2);
    k.zeile(z.knoten1, RZ, st.M1);
    k.zeile(z.knoten2, RZ, -st.M2);
    double v = 0, mc = 0;
    schnittStrecke(st, XSCHNITT, ANFANG, ENDE, w, v, mc);
    k.schnitt(QY, v * c);
    k.schnitt(QZ, v * s);
    k.schnitt(MZ, mc * c);
    k.schnitt(MY, mc * s);
}

void STRECKENLASTTORSION(const Lastziel& z, float LAENGE, double XSCHNITT, float ANFANG, float ENDE,
                         float LASTWERT) {
    const Knoten k{z};
    const double l = LAENGE, a = ANFANG, b = ENDE, t = LASTWERT;
    const double m = (a + b) / 2;
    const auto [t1, t2] = rahmen::einzeltorsion(l, m, (b - a) * t);
    k.zeile(z.knoten1, RX, t1);
    k.zeile(z.knoten2, RX, t2);
    if (XSCHNITT < ANFANG)
        k.schnitt(MX, t1);
    else if (XSCHNITT < ENDE)
        k.schnitt(MX, t1 - (XSCHNITT - a) * t);
    else
        k.schnitt(MX, -t2);
}

void EINZELLASTVERTIKAL(const Lastziel& z, float LAENGE, double XSCHNITT, float XLAST,
                        float LASTWERT) {
    const Knoten k{z};
    const double c = z.COSALPHA, s = z.SINALPHA;
    const rahmen::Endkraefte p = rahmen::einzellast(LAENGE, XLAST, LASTWERT);
    k.zeile(z.knoten1, W, p.R1);
    k.zeile(z.knoten2, W, p.R2);
    k.zeile(z.knoten1, RY, -p.M1);
    k.zeile(z.knoten2, RY, p.M2);
    const bool vor = XSCHNITT < XLAST;
    const double v = vor ? p.R1 : -p.R2;
    const double mc = vor ? p.M1 - p.R1 * XSCHNITT : p.M2 - p.R2 * XSCHNITT;
    k.schnitt(QZ, v * c);
    k.schnitt(QY, v * s);
    k.schnitt(MY, -(mc * c));
    k.schnitt(MZ, mc * s);
}

void EINZELLASTHORIZONTAL(const Lastziel& z, float LAENGE, double XSCHNITT, float XLAST,
                          float LASTWERT, float& HORIZONTALSUMME) {
    const Knoten k{z};
    const double c = z.COSALPHA, s = z.SINALPHA, l = LAENGE, a = XLAST, f = LASTWERT;
    HORIZONTALSUMME = HORIZONTALSUMME - LASTWERT;
    const rahmen::Endkraefte p = rahmen::einzellast(l, a, f);
    const double v2 = rahmen::einzellastR2(l, a, f);
    k.zeile(z.knoten1, V, p.R1);
    k.zeile(z.knoten2, V, v2);
    k.zeile(z.knoten1, RZ, p.M1);
    k.zeile(z.knoten2, RZ, -p.M2);
    double mc;
    if (XSCHNITT < XLAST) {
        k.schnitt(QY, p.R1 * c);
        k.schnitt(QZ, -(p.R1 * s));
        mc = p.M1 - p.R1 * XSCHNITT;
    } else {
        k.schnitt(QY, -(v2 * c));
        k.schnitt(QZ, v2 * s);
        mc = p.M2 - v2 * XSCHNITT;
    }
    k.schnitt(MZ, mc * c);
    k.schnitt(MY, mc * s);
}

void EINZELLASTTORSION(const Lastziel& z, float LAENGE, double XSCHNITT, float XLAST,
                       float LASTWERT) {
    const Knoten k{z};
    const auto [t1, t2] = rahmen::einzeltorsion(LAENGE, XLAST, LASTWERT);
    k.zeile(z.knoten1, RX, t1);
    k.zeile(z.knoten2, RX, t2);
    k.schnitt(MX, XSCHNITT < XLAST ? t1 : -t2);
}

}  // namespace torvel::optimiser::duo

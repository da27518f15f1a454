#include "sectionengine/TORVELCALCOFORM.h"

namespace torvel::section {

namespace {

// Distance of a fillet's centroid from each of its faces, per unit radius;
// half of it for the rounded flange tips of radius R/2.
constexpr float ABST_KEHLE = 0.223368f;
constexpr float ABST_HALBKEHLE = 0.111684f;

// Empty tables. The kernel adds no fillets at a plate node here: these
// routines correct for their fillets between QUER1 and QUER2.
void beginne(Querschnittsmodell& m, int nbl, int nzell) {
    m.BLECH.leeren(nbl);
    m.IZELL.leeren(nzell);
}

// QUER2 on plates whose coordinates QUER1 left relative to their own centroid
// (YSb, ZSb): the shear centre belongs to the plates, while the returned
// centroid is the one corrected for the fillets.
void quer2MitBlechschwerpunkt(Querschnittsmodell& m, Querschnittswerte& w, float YSb, float ZSb) {
    const float YS = w.YS;
    const float ZS = w.ZS;
    w.YS = YSb;
    w.ZS = ZSb;
    QUER2(m, w);
    w.YS = YS;
    w.ZS = ZS;
}

// Plates 1 to 5 of a rolled H-profile: flange halves listed towards the web,
// the web between the flange faces.
void hProfil(Blechtabelle& BLECH, float H, float B, float T, float S) {
    BLECH.setze(1, T, -B / 2, 0, 0, 0);
    BLECH.setze(2, -T, B / 2, 0, 0, 0);
    BLECH.setze(3, S, 0, T / 2, 0, H - 3 * T / 2);
    BLECH.setze(4, -T, B / 2, H - T, 0, H - T);
    BLECH.setze(5, T, 0, H - T, -B / 2, H - T);
}

void setzeZpunkte(Spannungspunkte& punkte, std::initializer_list<float> z) {
    int j = 1;
    for (float dz : z) punkte.ZPUNKT(j++) = dz;
}

// Rolled channel of UMITPLATTE and UPROF: two root fillets, two rounded flange
// tips taken away, the flanges' taper in the 1/15 and 1/40 terms.
void korrigiereUProfil(Querschnittswerte& w, float H, float B, float S, float T, float R) {
    const float Fb = w.F;
    const float YSb = w.YS;
    const float IYb = w.IY;
    const float IZb = w.IZ;
    const float Af = (4 - PI) * (R * R) / 2;

    w.F = Fb + Af - Af / 4;
    const float bs = B / 2 - S / 2;
    w.YS = (YSb * Fb - (B / 2 - S - ABST_KEHLE * R) * Af - (B / 2 - ABST_HALBKEHLE * R) * Af / 4 -
            (bs * bs * bs) * 0.06666667f) /
           w.F;
    const float K1 = KEHLE(R);
    const float K2 = KEHLE(R / 2);
    const float ek = H / 2 - T - ABST_KEHLE * R;
    const float es = H / 2 - T + ABST_HALBKEHLE * R;
    w.IY = IYb + K1 / 2 - K2 / 2 + ek * ek * Af - es * es * Af / 4;
    const float dys = YSb - w.YS;
    const float yk = B / 2 - S - ABST_KEHLE * R + w.YS;
    const float ys = B / 2 - w.YS - ABST_HALBKEHLE * R;
    const float yp = B / 3 + w.YS;
    const float ym = B / 3 - w.YS;
    w.IZ = IZb + K1 / 2 - K2 / 2 + dys * dys * Fb + yk * yk * Af - ys * ys * Af / 4 +
           (yp * yp - ym * ym) * ((B / 2) * (B / 2)) * 0.025f;
}

}  // namespace

float KEHLE(float R) { return ((R * 0.024008f) * R) * R * R; }

void OKTR(float HA, float H, float B, float TO, float TU, float TS1, float TS2,
          Einheitsspannungen& ESP, Querschnittswerte& w) {
    Querschnittsmodell m;
    beginne(m, 5, 0);
    const float q = H - TO / 2 - TU / 2;
    const float zm = H / 2 - TU / 2;
    const float yr = (B - TS1) / 2;
    m.BLECH.setze(1, TS2, -yr, zm - HA / 2, -yr, TU / 2);
    m.BLECH.setze(2, TU, -B / 2, 0, B / 2, 0);
    m.BLECH.setze(3, TS1, yr, TU / 2, yr, q - TO / 2);
    m.BLECH.setze(4, TO, B / 2, q, -B / 2, q);
    m.BLECH.setze(5, TS2, -yr, q - TO / 2, -yr, zm + HA / 2);
    m.punkte.setze({-3, 3, 1, -5});
    querschnittRechnen(m, w, ESP);
}

void HPOS(float HPROF, float BPROF, float TPROF, float SPROF, float RPROF, Einheitsspannungen& ESP,
          Querschnittswerte& w) {
    const float H = HPROF, B = BPROF, T = TPROF, S = SPROF, R = RPROF;
    Querschnittsmodell m;
    beginne(m, 5, 0);
    hProfil(m.BLECH, H, B, T, S);
    m.punkte.setze({-2, -3, 3, -4, -1, 5});
    setzeZpunkte(m.punkte, {-T / 2, 0, 0, T / 2, -T / 2, T / 2});

    QUER1(m, w);
    // Four root fillets; the section is symmetric, so the centroid stays.
    const float Af = (4 - PI) * (R * R);
    w.F = w.F + Af;
    const float ez = H / 2 - T - ABST_KEHLE * R;
    const float ey = S / 2 + ABST_KEHLE * R;
    w.IY = w.IY + ez * ez * Af;
    w.IZ = w.IZ + ey * ey * Af;
    const float K = KEHLE(R);
    w.IY = w.IY + K;
    w.IZ = w.IZ + K;

    QUER2(m, w);
    EINHSP(m, w, ESP);
}

void HPMS(float HPROF, float BPROF, float TPROF, float SPROF, float RPROF, float SH, float SB,
          Einheitsspannungen& ESP, Querschnittswerte& w) {
    const float H = HPROF, B = BPROF, T = TPROF, S = SPROF, R = RPROF;
    Querschnittsmodell m;
    beginne(m, 6, 0);
    hProfil(m.BLECH, H, B, T, S);
    m.BLECH.setze(6, -SB, 0, H - T / 2 + SH, 0, H - T / 2);
    m.punkte.setze({-2, -3, 3, -4, -1, 6});
    setzeZpunkte(m.punkte, {-T / 2, 0, 0, T / 2, -T / 2, T / 2});

    QUER1(m, w);
    const float Fb = w.F;
    const float IYb = w.IY;
    const float ZSb = w.ZS;
    // Four root fillets at the profile's mid-height zm.
    const float Af = (4 - PI) * (R * R);
    const float zm = H / 2 - T / 2;
    w.F = Fb + Af;
    w.ZS = (zm * Af + ZSb * Fb) / w.F;
    const float ez = H / 2 - T - ABST_KEHLE * R;
    const float ey = S / 2 + ABST_KEHLE * R;
    w.IY = (w.ZS - zm) * (w.ZS - zm) * Af + (w.ZS - ZSb) * (w.ZS - ZSb) * Fb + ez * ez * Af + IYb;
    w.IZ = w.IZ + ey * ey * Af;
    const float K = KEHLE(R);
    w.IY = w.IY + K;
    w.IZ = w.IZ + K;

    quer2MitBlechschwerpunkt(m, w, w.YS, ZSb);
    EINHSP(m, w, ESP);
}

void HPSUG(float HPROF, float BPROF, float TPROF, float SPROF, float RPROF, float RU, float HSU,
           float BU, float SU, float TU, Einheitsspannungen& ESP, Querschnittswerte& w) {
    const float H = HPROF, B = BPROF, T = TPROF, S = SPROF, R = RPROF;
    Querschnittsmodell m;
    beginne(m, 6, 0);
    const float zo = H - (T + TU) / 2;
    m.BLECH.setze(1, TU, -BU / 2, 0, 0, 0);
    m.BLECH.setze(2, -TU, BU / 2, 0, 0, 0);
    m.BLECH.setze(3, SU, 0, TU / 2, 0, TU / 2 + HSU);
    m.BLECH.setze(4, S, 0, TU / 2 + HSU, 0, zo - T / 2);
    m.BLECH.setze(5, -T, B / 2, zo, 0, zo);
    m.BLECH.setze(6, T, 0, zo, -B / 2, zo);
    m.punkte.setze({-2, -3, 4, -5, -1, 6, 3});
    setzeZpunkte(m.punkte, {-TU / 2, 0, 0, T / 2, -TU / 2, T / 2, 0});

    QUER1(m, w);
    const float Fb = w.F;
    const float ZSb = w.ZS;
    // Two root fillets of radius R at the upper flange, two of radius RU at the lower one.
    const float Ao = (4 - PI) * (R * R) / 2;
    const float Au = (4 - PI) * (RU * RU) / 2;
    w.F = Fb + Ao + Au;
    if (Au + Ao != 0) {
        const float zf = (H - TU) * Ao / (Au + Ao);
        w.ZS = ((Au + Ao) * zf + ZSb * Fb) / w.F;
    }
    const float eo = H / 2 - TU - ABST_KEHLE * R;
    const float eu = H / 2 - TU - ABST_KEHLE * RU;
    w.IY = w.IY + eo * eo * Ao + eu * eu * Au;
    const float yo = S / 2 + ABST_KEHLE * R;
    const float yu = S / 2 + ABST_KEHLE * RU;
    w.IZ = w.IZ + yo * yo * Ao + yu * yu * Au;
    const float Ko = KEHLE(R);
    const float Ku = KEHLE(RU);
    w.IY = w.IY + Ko / 2 + Ku / 2;
    w.IZ = w.IZ + Ko / 2 + Ku / 2;

    quer2MitBlechschwerpunkt(m, w, w.YS, ZSb);
    EINHSP(m, w, ESP);
}

void UMITPLATTE(float HPROF, float BPROF, float SPROF, float TPROF, float RPROF, float TP,
                Einheitsspannungen& ESP, Querschnittswerte& w) {
    const float H = HPROF, B = BPROF, S = SPROF, T = TPROF;
    Querschnittsmodell m;
    beginne(m, 5, 1);
    const float a = H - T;
    const float yp = (B - TP) / 2;
    const float yw = -(B - S) / 2;
    m.BLECH.setze(1, T, 0, 0, yp, 0);
    m.BLECH.setze(2, TP, yp, 0, yp, a);
    m.BLECH.setze(3, T, yp, a, yw, a);
    m.BLECH.setze(4, S, yw, a, yw, 0);
    m.BLECH.setze(5, T, yw, 0, 0, 0);
    for (int i = 1; i <= 5; ++i) m.IZELL(i, 1) = 1;
    m.punkte.setze({-2, 2, 4, -4});
    setzeZpunkte(m.punkte, {-T / 2, T / 2, -T / 2, T / 2});

    QUER1(m, w);
    const float YSb = w.YS;
    korrigiereUProfil(w, H, B, S, T, RPROF);
    quer2MitBlechschwerpunkt(m, w, YSb, w.ZS);
    EINHSP(m, w, ESP);
}

void UPROF(float HPROF, float BPROF, float SPROF, float TPROF, float RPROF, Einheitsspannungen& ESP,
           Querschnittswerte& w) {
    const float H = HPROF, B = BPROF, S = SPROF, T = TPROF;
    Querschnittsmodell m;
    beginne(m, 3, 0);
    const float a = H - T;
    const float yw = -(B - S) / 2;
    m.BLECH.setze(1, T, B / 2, 0, yw, 0);
    m.BLECH.setze(2, S, yw, 0, yw, a);
    m.BLECH.setze(3, T, yw, a, B / 2, a);
    m.punkte.setze({-1, 3, 1, -3});
    setzeZpunkte(m.punkte, {-T / 2, T / 2, -T / 2, T / 2});

    QUER1(m, w);
    const float YSb = w.YS;
    korrigiereUProfil(w, H, B, S, T, RPROF);
    quer2MitBlechschwerpunkt(m, w, YSb, w.ZS);
    EINHSP(m, w, ESP);
}

}  // namespace torvel::section

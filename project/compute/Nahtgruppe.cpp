#include "project/compute/Nahtgruppe.h"

#include <algorithm>
#include <cmath>

namespace torvel::project {

namespace {

constexpr float gradfaktor = 0.0174533f;
constexpr float faktor2025 = 0.70710678f;

float f32(double x) { return static_cast<float>(x); }

bool endlich(const Nahttafel& P) {
    for (const auto& zeile : P)
        for (float x : zeile)
            if (!std::isfinite(x)) return false;
    return true;
}

}  // namespace

bool nahtgruppe(const Nahtmodell& m, Nahtgruppe& g) {
    g = Nahtgruppe{};
    const float e1 = m.aO / 2, e2 = m.aU / 2;
    const float mw = (m.a3 + m.a4) / 4;
    const float lO = m.bO + 2 * m.uO, lU = m.bU + 2 * m.uU;
    const float A = m.aO * lO + m.aU * lU + (m.a3 + m.a4) * m.h * m.k;
    if (!(A > 0) || !(m.a3 > 0) || !(m.a4 > 0) || m.zelle == 0) return false;
    const float z = (m.aO * m.bO - m.aU * m.bU) * (m.h / 2) / A;
    const float dO = m.h / 2 - z, dU = m.h / 2 + z;
    const double a1 = m.aO, a2 = m.aU, h = m.h, k = m.k;
    const double Iy =
        a1 * lO * (dO + e1) * double(dO + e1) + a2 * lU * dU * double(dU) +
        (h * h * h * (m.a3 + m.a4) * k + a1 * a1 * a1 * m.bO + a2 * a2 * a2 * m.bU) / 12;
    const float iO = m.bO - 2 * m.uO, iU = m.bU - 2 * m.uU;
    const float ak = m.a3 * m.k;
    const float Iz =
        (m.aO * m.bO * m.bO * m.bO + m.aU * m.bU * m.bU * m.bU + 2 * ak * ak * ak * m.h) / 12 +
        m.stegabstand * m.stegabstand * (m.a3 + m.a4) * m.k * m.h +
        (m.aO * (m.bO * m.bO * m.bO - iO * iO * iO) + m.aU * (m.bU * m.bU * m.bU - iU * iU * iU)) /
            12;
    if (!(Iy > 0) || !(Iz > 0)) return false;
    const double kIz = m.izkehrwertsingle ? double(f32(1.0 / Iz)) : 1.0 / Iz;
    auto& P = g.P;
    const double f = m.f;
    for (int i = 1; i <= 10; ++i) P[i][1] = f32(f / A);

    P[4][5] = P[8][5] = f32(f * (dO + e1) / Iy);
    P[3][5] = P[7][5] = f32(f * (dO - e1) / Iy);
    P[1][5] = P[5][5] = f32(-(dU + e2) / Iy);
    P[2][5] = P[6][5] = f32(-(dU - e2) / Iy);

    // Mz: the right point of each pair (1 to 4, 9) takes the negative stress.
    const double y0 = double(m.yi) + mw;
    const std::array<std::pair<int, double>, 5> hebel{
        {{1, m.bU / 2.0}, {4, m.bO / 2.0}, {2, y0}, {3, y0 + h * m.t}, {9, y0 + double(dU) * m.t}}};
    for (auto [rechts, y] : hebel) {
        const int links = rechts == 9 ? 10 : rechts + 4;
        P[rechts][6] = f32(-f * y * kIz);
        P[links][6] = f32(f * y * kIz);
    }

    // Mx: shear flow of the closed cell in the web welds.
    for (int i : {2, 9, 3}) P[i][4] = f32(1.0 / m.zelle / m.a3);
    for (int i : {6, 10, 7}) P[i][4] = f32(1.0 / m.zelle / m.a4);

    // Qz: static moments of the flange welds, at the centroid with the web weld's share.
    const double SU = double(dU + e2) * a2 * m.bU / 2;
    const double SO = double(dO + e1) * a1 * m.bO / 2;
    const double S9 = SU + ((double(dU) + mw) / 2) * m.a3 * (dU + e2) * k;
    const double S10 = SU + ((double(dU) + mw) / 2) * m.a4 * (dU + e2) * k;
    P[2][3] = f32(SU / Iy / m.a3);
    P[6][3] = f32(-SU / Iy / m.a4);
    P[9][3] = f32(S9 / Iy / m.a3);
    P[10][3] = f32(-S10 / Iy / m.a4);
    P[3][3] = f32(SO / Iy / m.a3);
    P[7][3] = f32(-SO / Iy / m.a4);

    // Qy at the web welds' ends.
    const double wU = m.qhebel0 + double(m.qhebel1) * dU, wO = m.qhebel0 + double(m.qhebel1) * dO;
    P[2][2] = P[6][2] = f32(wU * (dU + e2) * k * kIz);
    P[3][2] = P[7][2] = f32(-wO * (dO + e1) * k * kIz);

    if (!endlich(P) || !std::isfinite(dU)) {
        g.P = Nahttafel{};
        return false;
    }
    g.zs = dU;
    g.A = A;
    g.Iy = Iy;
    g.Iz = Iz;
    g.gültig = true;
    return true;
}

bool anschlussquerschnitt(const Anschlussnahtwerte& w, bool v2025, Nahtgruppe& g) {
    const float winkel = gradfaktor * w.stegwinkel;
    const float k = f32(1 / std::cos(double(winkel)));
    // Only inward-leaning webs are modelled.
    const float t = std::min(f32(std::tan(double(winkel))), 0.0f);
    const float H = w.steghöheanschluss;
    const float sb = w.schottbreite;
    const float bo = sb + 2 * H * t;
    const float h = std::min(w.anschlusshöhe, H);
    const float bh = bo - 2 * h * t;
    float a1 = w.anschlussnaht[0], a2 = a1, a3 = w.anschlussnaht[1], a4 = a3;
    float tw1 = w.stegdicke, tw2 = w.steg2dicke == 0 ? tw1 : w.steg2dicke;
    if (w.anschlussblechdicke != 0) tw1 = tw2 = w.anschlussblechdicke;
    if (!v2025) {
        a1 = std::min(a1, 0.7f * w.ogurtdicke);
        a2 = std::min(a2, 0.7f * w.ugurtdicke);
        a3 = std::min(a3, 0.7f * tw1);
        a4 = std::min(a4, 0.7f * tw2);
    }
    Nahtmodell m;
    m.bO = w.ogurtbreite, m.uO = (w.ogurtbreite - bo) / 2, m.aO = a1;
    m.bU = w.ugurtbreite, m.uU = (w.ugurtbreite - sb) / 2, m.aU = a2;
    m.a3 = a3, m.a4 = a4, m.h = h, m.k = k, m.t = t;
    m.yi = sb / 2;
    m.stegabstand = (bo + bh) / 4;
    m.zelle = 2 * (h + a1 / 2 + a2 / 2) * (bo + bh + a3 + a4) / 2;
    m.qhebel0 = (bo + bh + a3 + a4) / 4;
    m.f = v2025 ? faktor2025 : 1.0f;
    return nahtgruppe(m, g);
}

float hauptzellenuntergurt(float BU, float AS, float AS3, float TS1, float TS2, float TS3) {
    const float u = (BU - AS - AS3 - TS2 - TS1 / 2 - TS3 / 2) / 2;
    return AS + 2 * (u + TS1 / 2);
}

// From the middle web's centre line: web 3 at TS2/2 + AS3 + TS3/2, the main cell's middle at
// -(AS + TS2)/2, the bottom flange's middle at (AS3 - AS)/2 + (TS3 - TS1)/4.
Zweizellerquerlage zweizellerquerlage(float AS, float AS3, float TS1, float TS2, float TS3) {
    Zweizellerquerlage q;
    q.schiene = (AS + AS3 + TS2) / 2 + (TS1 + TS3) / 4;
    q.hauptzelle = -(AS3 + TS2) / 2 - (TS3 - TS1) / 4;
    return q;
}

bool nahtspannungen(const Endnahtwerte& w, bool v2025, Nahtgruppe& g) {
    const float winkel = gradfaktor * w.winkel;
    const float c = f32(std::cos(double(winkel)));
    float t = std::min(f32(std::tan(double(winkel))), 0.0f);
    const float h = std::min(w.hA, w.H);
    // A connection as high as the girder has straight webs.
    if (w.H <= h) t = 0;
    const float boc = w.bo - 2 * (w.H - h) * t;
    const float eu = (w.bu - w.bi - w.ts) / 2;
    const float eo = (boc - w.bi - 2 * h * t - w.ts) / 2;
    float ao = w.aF, au = w.aF, aw = w.aS;
    if (!v2025) {
        ao = std::min(ao, 0.7f * w.to);
        au = std::min(au, 0.7f * w.tu);
        const float tr = w.aA == 0 || w.aA < w.ts ? w.ts : w.aA;
        aw = std::min(aw, 0.7f * tr);
    }
    Nahtmodell m;
    m.bO = boc, m.uO = eo, m.aO = ao;
    m.bU = w.bu, m.uU = eu, m.aU = au;
    m.a3 = m.a4 = aw, m.h = h, m.k = c == 0 ? 0.0f : 1 / c, m.t = t;
    m.yi = w.bi / 2;
    m.stegabstand = w.ts + aw / 2 + w.bi / 2 + t * h / 2;
    // The torsion cell takes the flange weld as stored.
    m.zelle = 2 * (h + w.aF) * (w.bi + aw + t * h / 2);
    m.qhebel0 = (w.bi + aw) / 2, m.qhebel1 = t / 2;
    m.f = v2025 ? faktor2025 : 1.0f;
    m.izkehrwertsingle = true;
    return nahtgruppe(m, g);
}

}  // namespace torvel::project

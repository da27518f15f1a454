#include "sectionengine/TORVELRQUERKERN1.h"

#include <cmath>
#include <cstdlib>

#include "core/Steel.h"
#include "sectionengine/Bandsystem.h"

namespace torvel::section {

void AZWB(float SEKFLBR, float ABSTAND, Blechtabelle& BLECH, const Spannungspunkte& punkte,
          float& ISTR, Einheitsspannungen& ESP, float B1, float B2, int IPL1, int IPL2) {
    // Flange parts: plate 1 on z = 0, row IPL1 at its start point's height.
    float a = SEKFLBR * B2 * BLECH.T(1);
    BLECH.FB(1) = a;
    float fs = a;
    float zsum = 0;

    a = -((SEKFLBR * B1) * BLECH.T(IPL1));
    BLECH.FB(IPL1) = a;
    fs = a + fs;
    zsum = (a * BLECH.Z1(IPL1)) * 2 + zsum;

    if (IPL2 != 0) {
        a = std::fabs((BLECH.Z1(IPL2) - BLECH.Z2(IPL2)) * BLECH.T(IPL2));
        BLECH.FB(IPL2) = a;
        fs = a + fs;
        zsum = (BLECH.Z1(IPL2) + BLECH.Z2(IPL2)) * a + zsum;
    }

    for (int i = 3; i <= IPL1 - 1; ++i) {
        const float dy = BLECH.Y2(i) - BLECH.Y1(i);
        const float dz = BLECH.Z2(i) - BLECH.Z1(i);
        BLECH.LB(i) = std::sqrt(dz * dz + dy * dy);
        a = std::fabs(BLECH.T(i) * BLECH.LB(i));
        BLECH.FB(i) = a;
        fs = a + fs;
        zsum = (BLECH.Z1(i) + BLECH.Z2(i)) * a + zsum;
    }

    const float zs = (zsum / 2) / fs;

    // The flange parts have no own term; the rail and the web rows that of their height.
    auto plusteil = [&](float summe, int i) {
        const float abstand = (BLECH.Z1(i) + BLECH.Z2(i)) / 2 - zs;
        const float hoehe = BLECH.Z1(i) - BLECH.Z2(i);
        return summe + abstand * abstand * BLECH.FB(i) + hoehe * hoehe * (BLECH.FB(i) / 12);
    };
    const float oben = BLECH.Z1(IPL1) - zs;
    ISTR = zs * zs * BLECH.FB(1) + oben * oben * BLECH.FB(IPL1);
    if (IPL2 != 0) ISTR = plusteil(ISTR, IPL2);
    for (int i = 3; i <= IPL1 - 1; ++i) ISTR = plusteil(ISTR, i);

    // Moment of the strip between two stiffeners: ABSTAND/8 per unit load.
    const float fac = (ABSTAND / 8) / ISTR;
    for (int j = 1; j <= punkte.NPUNKT; ++j) {
        ESP(7, j) = 0;
        const int ip = punkte.IPUNKT(j);
        const int p = std::abs(ip);
        if (SEKFLBR != 0 && p <= IPL1) {
            const float z = ip < 0 ? BLECH.Z1(p) : BLECH.Z2(p);
            ESP(7, j) = (zs - z) * fac;
        }
    }
}

void AZWB2Z(float SEKFLBR, float ABSTAND, const Blechtabelle& BLECH, int NPUNKT, float& ISTR,
            Einheitsspannungen& ESP, int IFLAG) {
    // Parts: 1 second cell's top-flange overhang, 2 (switched) row 5, 3 web 3,
    // 4 bottom-flange overhang on z = 0; flange widths measured from y = 0.
    std::array<float, 4> ak{};
    std::array<float, 4> zk{};
    ak[0] = std::fabs(BLECH.Y1(4) * BLECH.T(4)) * SEKFLBR;
    zk[0] = BLECH.Z1(4);
    if (IFLAG > 0) {
        ak[1] = std::fabs((BLECH.Z1(5) - BLECH.Z2(5)) * BLECH.T(5));
        zk[1] = (BLECH.Z1(5) + BLECH.Z2(5)) / 2;
    }
    ak[2] = BLECH.T(3) * BLECH.Z2(3);
    zk[2] = (BLECH.Z1(3) + BLECH.Z2(3)) / 2;
    ak[3] = std::fabs(BLECH.Y1(2) * BLECH.T(2)) * SEKFLBR;

    const float fs = ak[0] + ak[1] + ak[2] + ak[3];
    const float zs = (zk[0] * ak[0] + zk[1] * ak[1] + zk[2] * ak[2]) / fs;

    ISTR = ak[2] * (BLECH.Z2(3) * BLECH.Z2(3)) / 12 + ak[0] * (BLECH.T(4) * BLECH.T(4)) / 12 +
           ak[1] * (BLECH.T(5) * BLECH.T(5)) / 12 + ak[3] * (BLECH.T(2) * BLECH.T(2)) / 12;
    for (int k = 0; k < 4; ++k) {
        zk[k] = zk[k] - zs;
        ISTR = ak[k] * zk[k] * zk[k] + ISTR;
    }

    const float fac = -((ABSTAND / 8) / ISTR);
    const float z1 = zk[0];
    const float z4 = zk[3];
    ESP(7, 5) = (z4 - BLECH.T(1) / 2) * fac;
    ESP(7, 6) = (BLECH.T(1) / 2 + z4) * fac;
    ESP(7, NPUNKT - 3) = (z1 - BLECH.T(6) / 2) * fac;
    ESP(7, NPUNKT - 2) = (BLECH.T(6) / 2 + z1) * fac;
}

void QUERSPANNUNG1(Elementmatrix& KEL, float L, float EI) {
    // Double precision: the beam's rigid-body modes must cancel exactly against the
    // soft flange springs, or the springs vanish in the rounding.
    const double l = L;
    const double ei = EI;
    const double a = (ei * 12) / (l * l * l);
    const double b = (ei * 6) / (l * l);
    const double c = (ei * 4) / l;
    const double d = (ei * 2) / l;
    KEL = {{{a, b, -a, b}, {b, c, -b, d}, {-a, -b, a, -b}, {b, d, -b, c}}};
}

namespace {

constexpr int NFG = 98;  // degrees of freedom of the half model

// Bending stiffness of the longitudinal beam: the rail with the flange under it
// (SB wide, SH + TO high) and the angle under the rail; heights downwards from
// the rail head. A beam without area has none.
float schienenbiegesteifigkeit(float TO, const Steife& STEIFE, float SB, float SH) {
    const float h = SH + TO;
    const float a1 = h * SB;
    const float L1 = STEIFE[1];
    const float L2 = STEIFE[2];
    const float t = STEIFE[3];
    const float flaeche = (L2 + L1) * t + a1;
    if (flaeche == 0) return 0;
    const float zr = (h * a1 / 2 + (L1 / 2 + h) * L1 * t + (h + L1) * L2 * t) / flaeche;
    const float ir = SB * (h * h * h) / 12 + ((t * t * t) * L2 + (L1 * L1 * L1) * t) / 12 +
                     (h / 2 - zr) * (h / 2 - zr) * a1 +
                     (L1 / 2 + h - zr) * (L1 / 2 + h - zr) * L1 * t +
                     (L1 + h - zr) * (L1 + h - zr) * t * L2;
    return core::EMODUL * ir;
}

// Torsion constant of the flange strip, a rectangle dx by TO.
float streifentorsion(float dx, float TO) {
    const float b = std::fmax(dx, TO);
    const float c = std::fmin(dx, TO);
    const float rho = b / c;
    const float rho5 = rho * rho * rho * rho * rho;
    const float k = (1 - 0.63f / rho + 0.052f / rho5) / 3;
    return (c * c * c * c) * (rho * k);
}

// Deflection under the load of the half model per unit load: 49 beam elements
// dx long on vertical and rotational springs, assembled and solved in double precision. Degrees of
// freedom: 1 the support's rotation, 2k and 2k + 1 deflection and rotation of node k, 98 the load
// point's deflection. An element couples four neighbouring degrees of freedom: the system is a band
// three wide on each side.
float durchbiegung(float dx, float eir, float ksp, float krot, float LQ) {
    Bandsystem<NFG, 3, 3> K;
    std::array<double, NFG> BSYS{};

    Elementmatrix KEL;
    QUERSPANNUNG1(KEL, dx, eir);

    for (int k = 1; k <= 48; ++k) {
        K(2 * k, 2 * k) = ksp;
        K(2 * k + 1, 2 * k + 1) = krot;
    }
    K(NFG, NFG) = ksp / 2;

    for (int k = 1; k <= 47; ++k)
        for (int i = 1; i <= 4; ++i)
            for (int j = 1; j <= 4; ++j)
                K(2 * k - 1 + i, 2 * k - 1 + j) =
                    K(2 * k - 1 + i, 2 * k - 1 + j) + KEL[i - 1][j - 1];

    // Support: deflection held, rotation restrained by a spring.
    K(1, 1) = (double(eir) * 4) / 2000;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) K(i, j) = K(i, j) + KEL[i][j];

    // Load point: rotation held by symmetry.
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) K(95 + i, 95 + j) = K(95 + i, 95 + j) + KEL[i - 1][j - 1];

    // The rail beyond the model, on the degrees of freedom of element 0.
    const float lr = (LQ - dx * 100) / 2;
    if (lr > dx) QUERSPANNUNG1(KEL, lr, eir);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) K(i, j) = K(i, j) + KEL[i][j];

    BSYS[NFG - 1] = 0.5f;  // half the unit load on the half model
    K.loese(BSYS);
    return static_cast<float>(BSYS[NFG - 1]);
}

}  // namespace

void QUERSPANNUNG(float TO, const Steife& STEIFE, float SB, float SH, float BW,
                  Einheitsspannungen& ESP, int JP, float LQ) {
    if (LQ < 100) {
        ESP(7, JP) = LQ / 1000;
        return;
    }
    const float ah = (BW - SB) / 2;  // clear flange span from the rail's edge to a web
    if (ah <= 1.0f) {
        ESP(7, JP) = 0;
        return;
    }

    // Half the span between two supports in 49 elements; above 3000 mm only 3000 mm of it.
    float dx = (LQ / 49) / 2;
    if (LQ > 3000) dx = 1500.0f / 49;

    const float eir = schienenbiegesteifigkeit(TO, STEIFE, SB, SH);
    const float ifl = (TO * TO * TO) * dx / 12;
    const float eif = core::EMODUL * ifl;
    const float gitf = core::GMODUL * streifentorsion(dx, TO);

    // The free flange strip as springs: deflection by its bending over ah, rotation by its
    // torsion. Without a beam the half load rests on the half spring of the load point.
    const float ksp = ((eif * 4) / (ah * ah)) / (BW - (ah * 4) / 3);
    const float krot = (gitf * 2) / ah;

    const float w = eir == 0 ? 0.5f / (ksp / 2) : durchbiegung(dx, eir, ksp, krot, LQ);

    const float p = (((eif / 2) * (w * 4)) / (ah * ah)) / (BW - ah * 1.0f);
    const float m = (p / 2) * ah;
    ESP(7, JP) = (TO / 2) * (m / (ifl / 2));
}

}  // namespace torvel::section

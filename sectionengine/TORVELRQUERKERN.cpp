#include "sectionengine/TORVELRQUERKERN.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace torvel::section {

namespace {

constexpr int MAXZELL = 5;  // room of the cell storage; at most two are solved

float vorzeichen(int zelle) { return zelle > 0 ? 1.0f : -1.0f; }

}  // namespace

void Blechtabelle::leeren(int nbl) {
    if (nbl < 0 || nbl > MAXBL) throw std::out_of_range("plate table");
    NBL = nbl;
    zeilen_ = {};
}

void Blechtabelle::setze(int i, float t, float y1, float z1, float y2, float z2) {
    T(i) = t;
    Y1(i) = y1;
    Z1(i) = z1;
    Y2(i) = y2;
    Z2(i) = z2;
}

void Blechtabelle::spiegeln() {
    for (int i = 1; i <= NBL; ++i) {
        Y1(i) = -Y1(i);
        Y2(i) = -Y2(i);
    }
}

void Zellentabelle::leeren(int nzell) {
    NZELL = nzell;
    zeilen_ = {};
}

void Spannungspunkte::setze(std::initializer_list<int> ipunkt) {
    if (ipunkt.size() > MAXPUNKT) throw std::out_of_range("stress points");
    NPUNKT = static_cast<int>(ipunkt.size());
    ipunkt_ = {};
    zpunkt_ = {};
    std::copy(ipunkt.begin(), ipunkt.end(), ipunkt_.begin());
}

Plattenfolge::Plattenfolge(Querschnittsmodell& m, int nzell) : m_(m) {
    m_.BLECH.leeren(MAXBL);
    m_.IZELL.leeren(nzell);
}

int Plattenfolge::zeile(float t, float y1, float z1, float y2, float z2, int zelle) {
    if (n_ == MAXBL) throw std::out_of_range("plate table");
    ++n_;
    m_.BLECH.setze(n_, t, y1, z1, y2, z2);
    m_.IZELL(n_, 1) = zelle;
    return n_;
}

int Plattenfolge::ring(float t, float y1, float z1, float y2, float z2) {
    return zeile(t, y1, z1, y2, z2, 1);
}

int Plattenfolge::offen(float t, float y1, float z1, float y2, float z2) {
    return zeile(t, y1, z1, y2, z2, 0);
}

int Plattenfolge::neuerAst(float t, float y1, float z1, float y2, float z2) {
    return zeile(t, y1, z1, y2, z2, -1);
}

void Plattenfolge::winkel(float yk, float zk, const Steife& R, float richtung) {
    const float yFrei = yk - richtung * R[1];
    offen(-R[3], yFrei, zk - R[2], yFrei, zk);
    offen(-R[3], yFrei, zk, yk, zk);
}

void Knotenreihe::anhaengen(float y, float z, const Steife& R) {
    if (n_ == static_cast<int>(knoten_.size())) throw std::out_of_range("web stiffeners");
    knoten_[n_++] = {y, z, &R};
}

void Knotenreihe::umkehren() { std::reverse(knoten_.begin(), knoten_.begin() + n_); }

void Plattenfolge::stegkette(float t, float y, float z, const Knotenreihe& knoten, float yEnde,
                             float zEnde, float innen) {
    for (const Stegknoten& n : knoten) {
        ring(t, y, z, n.y, n.z);
        winkel(n.y, n.z, *n.R, innen);
        y = n.y;
        z = n.z;
    }
    ring(t, y, z, yEnde, zEnde);
}

void Plattenfolge::haengend(float zUnten, float zOben, const Steife& R) {
    offen(-R[3], -R[2], zUnten, 0, zUnten);
    offen(-R[3], 0, zUnten, 0, zOben);
}

void Spannungspunkte::flanschflaechen(float TU, float oben4, float oben8) {
    ZPUNKT(1) = -TU / 2;
    ZPUNKT(4) = oben4 / 2;
    ZPUNKT(5) = -TU / 2;
    ZPUNKT(8) = oben8 / 2;
}

void QUER1(Blechtabelle& BLECH, float& F, float& IY, float& IZ, float& ALPHA, float& YS, float& ZS,
           int IKEHLE, float RKEHLE) {
    const int NBL = BLECH.NBL;
    F = 0;
    IY = 0;
    IZ = 0;
    ALPHA = 0;
    float sy = 0;
    float sz = 0;
    float IYZ = 0;

    for (int i = 1; i <= NBL; ++i) {
        if (BLECH.T(i) == 0) continue;
        const float dy = BLECH.Y2(i) - BLECH.Y1(i);
        const float dz = BLECH.Z2(i) - BLECH.Z1(i);
        BLECH.LB(i) = std::sqrt(dz * dz + dy * dy);
        BLECH.FB(i) = std::fabs(BLECH.T(i) * BLECH.LB(i));
        F = F + BLECH.FB(i);
        sy = sy + (BLECH.Y1(i) + BLECH.Y2(i)) * BLECH.FB(i);
        sz = sz + (BLECH.Z1(i) + BLECH.Z2(i)) * BLECH.FB(i);
    }
    sy = sy / 2;
    sz = sz / 2;

    const int ik = IKEHLE;
    float fk = 0;
    if (ik != 0) {
        const float r = RKEHLE;
        fk = (4 - PI) * (r * r) / 2;
        F = F + fk;
        sy = sy + fk * BLECH.Y2(ik);
        sz = sz + (BLECH.Z2(ik) - 0.223368f * r) * fk;
    }
    YS = sy / F;
    ZS = sz / F;

    for (int i = 1; i <= NBL; ++i) {
        if (BLECH.T(i) == 0) continue;
        BLECH.Y1(i) -= YS;
        BLECH.Y2(i) -= YS;
        BLECH.Z1(i) -= ZS;
        BLECH.Z2(i) -= ZS;
    }

    for (int i = 1; i <= NBL; ++i) {
        const float t = BLECH.T(i);
        if (t == 0) continue;
        const float y1 = BLECH.Y1(i), z1 = BLECH.Z1(i), y2 = BLECH.Y2(i), z2 = BLECH.Z2(i);
        const float fb = BLECH.FB(i);
        IY = IY + (z1 * z2 + z2 * z1 + (z2 * z2 + z1 * z1) * 2) * fb;
        IZ = IZ + (y1 * y2 + y2 * y1 + (y2 * y2 + y1 * y1) * 2) * fb;
        IYZ = IYZ + (z1 * y2 + z2 * y1 + (z2 * y2 + z1 * y1) * 2) * fb;
        if (z1 == z2) IY = IY + t * t * (fb / 2);
        if (y1 == y2) IZ = IZ + t * t * (fb / 2);
    }
    IY = IY / 6;
    IZ = IZ / 6;
    IYZ = IYZ / 6;

    if (ik != 0) {
        const float y = BLECH.Y2(ik), z = BLECH.Z2(ik);
        IY = IY + fk * z * z;
        IZ = IZ + fk * y * y;
        IYZ = IYZ + fk * y * z;
    }

    if (IY == IZ) return;
    ALPHA = std::atan(-(2 * IYZ) / (IY - IZ)) / 2;
    if (std::fabs(ALPHA) < 1.0e-5f) {
        ALPHA = 0;
        return;
    }

    const float c = std::cos(ALPHA);
    const float s = std::sin(ALPHA);
    const float s2 = std::sin(2 * ALPHA);
    const float iy = c * c * IY + s * s * IZ - s2 * IYZ;
    const float iz = s2 * IYZ + c * c * IZ + s * s * IY;
    IY = iy;
    IZ = iz;

    for (int i = 1; i <= NBL; ++i) {
        if (BLECH.T(i) == 0) continue;
        for (int col : {2, 4}) {
            const float y = BLECH(i, col), z = BLECH(i, col + 1);
            BLECH(i, col) = s * z + c * y;
            BLECH(i, col + 1) = c * z - s * y;
        }
    }
}

namespace {

// Static moments along the chain; the section is cut open at the start of row 1.
void statischeMomente(const Blechtabelle& BLECH, const Zellentabelle& IZELL, Schubtabelle& SCHUB,
                      Kernversion version) {
    float astY = 0, astZ = 0;    // pending branch sum
    float kettY = 0, kettZ = 0;  // main chain sum
    for (int i = 1; i <= BLECH.NBL; ++i) {
        const float t = BLECH.T(i);
        SCHUB(i, 3) = 0;
        if (t == 0 && version == Kernversion::B) {
            SCHUB(i, 1) = 0;
            SCHUB(i, 2) = 0;
            kettY = kettY + astY;
            kettZ = kettZ + astZ;
            astY = 0;
            astZ = 0;
            continue;
        }
        const float eigenY = (BLECH.Y1(i) + BLECH.Y2(i)) * BLECH.FB(i) / 2;
        const float eigenZ = (BLECH.Z1(i) + BLECH.Z2(i)) * BLECH.FB(i) / 2;
        if (t >= 0) {
            SCHUB(i, 1) = astY + kettY + eigenY;
            SCHUB(i, 2) = astZ + kettZ + eigenZ;
            astY = 0;
            astZ = 0;
            kettY = SCHUB(i, 1);
            kettZ = SCHUB(i, 2);
        } else if (IZELL(i, 1) >= 0) {
            SCHUB(i, 1) = eigenY + astY;
            SCHUB(i, 2) = eigenZ + astZ;
            astY = SCHUB(i, 1);
            astZ = SCHUB(i, 2);
        } else {
            SCHUB(i, 1) = eigenY;
            SCHUB(i, 2) = eigenZ;
            astY = astY + SCHUB(i, 1);
            astZ = astZ + SCHUB(i, 2);
        }
    }
}

// Does row i take part in the cell equations, and does it receive the cell flows?
bool istZellwand(const Blechtabelle& BLECH, const Zellentabelle& IZELL, int i,
                 Kernversion version) {
    if (version == Kernversion::B) return IZELL(i, 1) > 0;
    return IZELL(i, 1) != 0 && (BLECH.T(i) > 0 || IZELL(i, 2) != 0);
}

// Circulating flows of the closed cells for Vy, Vz and unit torque; returns RSEITE(j, 3)·ZIRK(j, 3)
// summed.
float zellenfluesse(const Blechtabelle& BLECH, const Zellentabelle& IZELL, Schubtabelle& SCHUB,
                    Kernversion version) {
    const int NZELL = IZELL.NZELL;
    if (NZELL > MAXZELL) throw std::out_of_range("cell count");
    float RSEITE[MAXZELL][3] = {};
    double NACHG[MAXZELL][MAXZELL] = {};
    float ZIRK[MAXZELL][3] = {};

    for (int i = 1; i <= BLECH.NBL; ++i) {
        if (!istZellwand(BLECH, IZELL, i, version)) continue;
        const int j1 = std::abs(IZELL(i, 1)) - 1;
        const int j2 = std::abs(IZELL(i, 2)) - 1;
        if (j1 >= NZELL || j2 >= NZELL) throw std::out_of_range("cell number");
        const float s = version == Kernversion::B ? 1.0f : vorzeichen(IZELL(i, 1));
        const float y1 = BLECH.Y1(i), z1 = BLECH.Z1(i), y2 = BLECH.Y2(i), z2 = BLECH.Z2(i);
        const float lb = BLECH.LB(i);
        const float w = lb / std::fabs(BLECH.T(i));
        const float QW[3] = {
            w * SCHUB(i, 1) - ((y2 / 3 + y1 / 6) * lb) * lb,
            w * SCHUB(i, 2) - ((z2 / 3 + z1 / 6) * lb) * lb,
            z1 * y2 - y1 * z2,
        };
        for (int k = 0; k < 3; ++k) {
            RSEITE[j1][k] = RSEITE[j1][k] - s * QW[k];
            if (j2 >= 0) RSEITE[j2][k] = s * QW[k] + RSEITE[j2][k];
        }
        NACHG[j1][j1] += w;
        if (j2 >= 0) {
            NACHG[j2][j2] += w;
            NACHG[j1][j2] -= w;
            NACHG[j2][j1] -= w;
        }
    }

    if (NZELL == 1) {
        for (int k = 0; k < 3; ++k) ZIRK[0][k] = static_cast<float>(RSEITE[0][k] / NACHG[0][0]);
    } else {
        const double det = NACHG[1][1] * NACHG[0][0] - NACHG[1][0] * NACHG[0][1];
        for (int k = 0; k < 3; ++k) {
            ZIRK[0][k] =
                static_cast<float>((NACHG[1][1] * RSEITE[0][k] - RSEITE[1][k] * NACHG[0][1]) / det);
            ZIRK[1][k] =
                static_cast<float>((RSEITE[1][k] * NACHG[0][0] - NACHG[1][0] * RSEITE[0][k]) / det);
        }
    }

    for (int i = 1; i <= BLECH.NBL; ++i) {
        const bool empfaengt = version == Kernversion::B || BLECH.T(i) >= 0 || IZELL(i, 2) != 0;
        if (!empfaengt) continue;
        for (int spalte = 1; spalte <= 2; ++spalte) {
            const int zelle = IZELL(i, spalte);
            if (version == Kernversion::B ? zelle <= 0 : zelle == 0) break;
            const int j = std::abs(zelle) - 1;
            if (j >= NZELL) throw std::out_of_range("cell number");
            const float s = vorzeichen(zelle);
            for (int l = 1; l <= 3; ++l) SCHUB(i, l) = s * ZIRK[j][l - 1] + SCHUB(i, l);
        }
    }

    float itGeschlossen = 0;
    for (int j = 0; j < NZELL; ++j) itGeschlossen = RSEITE[j][2] * ZIRK[j][2] + itGeschlossen;
    return itGeschlossen;
}

void schubflaechen(const Blechtabelle& BLECH, const Schubtabelle& SCHUB, float IY, float IZ,
                   float& AY, float& AZ) {
    float sy2 = 0, sz2 = 0;
    for (int i = 1; i <= BLECH.NBL; ++i) {
        if (BLECH.T(i) == 0) continue;
        const float y1 = BLECH.Y1(i), z1 = BLECH.Z1(i), y2 = BLECH.Y2(i), z2 = BLECH.Z2(i);
        const float f = BLECH.FB(i);
        const float w = BLECH.LB(i) / std::fabs(BLECH.T(i));
        const float a0y = SCHUB(i, 1) - (y1 + y2) * f / 2;
        const float a0z = SCHUB(i, 2) - (z1 + z2) * f / 2;
        const float my = (y1 * 2 + y2) * f / 3 + a0y;
        const float mz = (z1 * 2 + z2) * f / 3 + a0z;
        const float dy = y2 - y1, dz = z2 - z1;
        const float gy = dy * dy / 20 + y1 * y2 / 4 + y1 * y1 / 12;
        const float gz = dz * dz / 20 + z1 * z2 / 4 + z1 * z1 / 12;
        sy2 = (f * f * gy + a0y * my) * w + sy2;
        sz2 = (f * f * gz + a0z * mz) * w + sz2;
    }
    AY = IZ * IZ / sy2;
    AZ = IY * IY / sz2;
}

bool istOffenFuerTorsion(const Blechtabelle& BLECH, const Zellentabelle& IZELL, int i,
                         Kernversion version) {
    if (version == Kernversion::B) return IZELL(i, 1) <= 0;
    return IZELL(i, 2) == 0 && !(BLECH.T(i) > 0 && IZELL.NZELL != 0);
}

float offeneTorsion(const Blechtabelle& BLECH, const Zellentabelle& IZELL, Kernversion version) {
    float it = 0;
    for (int i = 1; i <= BLECH.NBL; ++i) {
        const float t = std::fabs(BLECH.T(i));
        const float lb = BLECH.LB(i);
        if (t == 0 || lb == 0 || !istOffenFuerTorsion(BLECH, IZELL, i, version)) continue;
        const float b = std::max(t, lb);
        const float c = std::min(t, lb);
        it = (1 - c * 0.63f / b) * (c * b * c * c) / 3 + it;
    }
    return it;
}

void torsionsfluss(const Blechtabelle& BLECH, const Zellentabelle& IZELL, Schubtabelle& SCHUB,
                   float IT, Kernversion version) {
    for (int i = 1; i <= BLECH.NBL; ++i) {
        const float t = BLECH.T(i);
        if (t == 0) continue;
        SCHUB(i, 3) = SCHUB(i, 3) / IT;
        const bool offen = version == Kernversion::B ? IZELL(i, 1) <= 0 : t < 0 && IZELL(i, 2) == 0;
        if (offen) SCHUB(i, 3) = t * t / IT;
    }
}

void schubmittelpunkt(const Blechtabelle& BLECH, const Schubtabelle& SCHUB, float IY, float IZ,
                      float& YM0, float& ZM0, Kernversion version) {
    float sm1 = 0, sm2 = 0;
    for (int i = 1; i <= BLECH.NBL; ++i) {
        const float lb = BLECH.LB(i);
        if (lb == 0 || (version == Kernversion::A && BLECH.T(i) == 0)) continue;
        const float y1 = BLECH.Y1(i), z1 = BLECH.Z1(i), y2 = BLECH.Y2(i), z2 = BLECH.Z2(i);
        const float fb = BLECH.FB(i);
        const float iy = (SCHUB(i, 1) - (y2 / 3 + y1 / 6) * fb) * lb;
        const float iz = (SCHUB(i, 2) - (z2 / 3 + z1 / 6) * fb) * lb;
        const float r = (y2 * z1 - y1 * z2) / lb;
        sm1 = iz * r + sm1;
        sm2 = sm2 - iy * r;
    }
    YM0 = sm1 / IY;
    ZM0 = sm2 / IZ;
}

}  // namespace

Kernstatus QUER2(const Blechtabelle& BLECH, const Zellentabelle& IZELL, Schubtabelle& SCHUB,
                 float& AY, float& AZ, float IY, float IZ, float YS, float ZS, float ALPHA,
                 float& IT, float& YM, float& ZM, float& YM0, float& ZM0, Kernversion version) {
    // Kernel B knows one cell; it stops before its cell storage is touched.
    if (version == Kernversion::B && IZELL.NZELL > 1) return Kernstatus::Mehrzeller;
    statischeMomente(BLECH, IZELL, SCHUB, version);
    const float itGeschlossen =
        IZELL.NZELL != 0 ? zellenfluesse(BLECH, IZELL, SCHUB, version) : 0.0f;
    schubflaechen(BLECH, SCHUB, IY, IZ, AY, AZ);
    IT = offeneTorsion(BLECH, IZELL, version);
    if (IZELL.NZELL != 0) IT = itGeschlossen + IT;
    torsionsfluss(BLECH, IZELL, SCHUB, IT, version);
    schubmittelpunkt(BLECH, SCHUB, IY, IZ, YM0, ZM0, version);
    const float c = std::cos(ALPHA), s = std::sin(ALPHA);
    YM = (c * YM0 + YS) - s * ZM0;
    ZM = c * ZM0 + s * YM0 + ZS;
    return Kernstatus::gerechnet;
}

void EINHSP(const Blechtabelle& BLECH, const Zellentabelle& IZELL, float F, float IT, float IY,
            float IZ, const Schubtabelle& SCHUB, const Spannungspunkte& punkte, float YM0,
            float ZM0, Einheitsspannungen& ESP, Kernversion version) {
    const float VORZ = SCHUB(1, 3) >= 0 ? 1.0f : -1.0f;
    const float ra = 1 / F;
    for (int j = 1; j <= punkte.NPUNKT; ++j) {
        const int ip = punkte.IPUNKT(j);
        const int p = std::abs(ip);
        for (int k = 1; k <= 6; ++k) ESP(k, j) = 0;
        const float t = BLECH.T(p);
        if (t == 0) continue;
        const float dz = punkte.ZPUNKT(j);
        // An offset marks a free edge: no static moment enters there.
        const bool freierRand = dz != 0 && (version == Kernversion::B || t < 0);
        float y, z, sy, sz;
        if (ip > 0) {
            y = BLECH.Y2(p);
            z = BLECH.Z2(p);
            sy = SCHUB(p, 1);
            sz = SCHUB(p, 2);
        } else {
            y = BLECH.Y1(p);
            z = BLECH.Z1(p);
            if (freierRand) {
                sy = 0;
                sz = 0;
            } else {
                sy = SCHUB(p, 1) - (BLECH.Y1(p) + BLECH.Y2(p)) * BLECH.FB(p) / 2;
                sz = SCHUB(p, 2) - (BLECH.Z1(p) + BLECH.Z2(p)) * BLECH.FB(p) / 2;
            }
        }
        const float at = std::fabs(t);
        ESP(1, j) = ra;
        ESP(2, j) = -((sy / at) / IZ) * VORZ;
        ESP(3, j) = -((sz / at) / IY) * VORZ;
        const bool zellwand = IZELL(p, 1) > 0 || (version == Kernversion::A && IZELL(p, 2) > 0);
        if (zellwand)
            ESP(4, j) = SCHUB(p, 3) / at;
        else if (!freierRand)
            ESP(4, j) = (at / IT) * VORZ;
        ESP(5, j) = (z + dz) / IY;
        ESP(6, j) = -(y / IZ);
    }
    for (int j = 1; j <= punkte.NPUNKT; ++j) {
        if (BLECH.T(std::abs(punkte.IPUNKT(j))) == 0) continue;
        ESP(2, j) = ZM0 * ESP(4, j) + ESP(2, j);
        ESP(3, j) = YM0 * ESP(4, j) + ESP(3, j);
    }
}

void QUER1(Querschnittsmodell& m, Querschnittswerte& w) {
    QUER1(m.BLECH, w.F, w.IY, w.IZ, w.ALPHA, w.YS, w.ZS, m.IKEHLE, m.RKEHLE);
}

Kernstatus QUER2(Querschnittsmodell& m, Querschnittswerte& w, Kernversion version) {
    w.status = QUER2(m.BLECH, m.IZELL, m.SCHUB, w.AY, w.AZ, w.IY, w.IZ, w.YS, w.ZS, w.ALPHA, w.IT,
                     w.YM, w.ZM, m.YM0, m.ZM0, version);
    return w.status;
}

void EINHSP(const Querschnittsmodell& m, const Querschnittswerte& w, Einheitsspannungen& ESP,
            Kernversion version) {
    EINHSP(m.BLECH, m.IZELL, w.F, w.IT, w.IY, w.IZ, m.SCHUB, m.punkte, m.YM0, m.ZM0, ESP, version);
}

Kernstatus querschnittRechnen(Querschnittsmodell& m, Querschnittswerte& w, Einheitsspannungen& ESP,
                              Kernversion version) {
    QUER1(m, w);
    if (QUER2(m, w, version) != Kernstatus::gerechnet) return w.status;
    EINHSP(m, w, ESP, version);
    return w.status;
}

}  // namespace torvel::section

#include "sectionengine/TORVELCALCEHFORM.h"

#include "sectionengine/TORVELCALCEFORM.h"
#include "sectionengine/TORVELCALCOFORM.h"

namespace torvel::section {

namespace {

// The four root fillets between profile web and flanges, added to the plate model's values
// (ZS still measured from the upper profile flange). The fillets and the plate model each
// move to the new centroid: A0·dZ² + AF·(distance of the fillets from it)².
void kehlenHinzu(float H, float S, float R, float TU, Querschnittswerte& w) {
    const float AF = (4 - PI) * R * R;
    const float A0 = w.F;
    w.F = AF + w.F;
    const float dZ = (H / 2 + w.ZS - TU / 2) * AF / w.F;
    w.ZS = w.ZS - dZ;
    const float dF =
        H / 2 + w.ZS - TU / 2;  // fillets' centroid (mid-height) below the new centroid
    w.IY = dZ * A0 * dZ + w.IY;
    w.IY = dF * AF * dF + w.IY;
    const float zF = H / 2 - TU - 0.223368f * R;
    w.IY = zF * AF * zF + w.IY;
    const float yF = 0.223368f * R + S / 2;
    w.IZ = yF * AF * yF + w.IZ;
    const float KF = KEHLE(R);
    w.IY = KF + w.IY;
    w.IZ = KF + w.IZ;
}

void rechne(const Einzelkasten& k, float H, float S, float R,
            std::initializer_list<const Steife*> stegsteifen, const Steife* obersteife,
            std::initializer_list<int> ipunkt, Einheitsspannungen& ESP, Querschnittswerte& w) {
    // The profile hangs off the box at the start of its bottom flange: both lower flange
    // halves from their tips to the web, the web from its foot up, then the box rows.
    const float zU = k.TU / 2;
    const float hP = H - k.TU;
    const float zL = -hP;
    const float zW = -hP + zU;
    Querschnittsmodell m;
    Plattenfolge p(m);
    p.neuerAst(-k.TU, k.BU / 2, zL, 0, zL);
    p.neuerAst(-k.TU, -k.BU / 2, zL, 0, zL);
    p.offen(-S, 0, zW, 0, -zU);
    einzelkastenZeilen(p, k, stegsteifen, obersteife);
    p.fertig();

    m.punkte.setze(ipunkt);
    m.punkte.flanschflaechen(k.TU, k.TO, k.TO);
    if (obersteife)
        m.punkte.ZPUNKT(m.punkte.NPUNKT - 1) =
            k.TO / 2;  // top stiffener point, before the profile point

    QUER1(m, w);
    kehlenHinzu(H, S, R, k.TU, w);
    QUER2(m, w);
    EINHSP(m, w, ESP);
    w.ZS = w.ZS + H - k.TU;
    w.ZM = w.ZM + H - k.TU;
}

}  // namespace

void KOSTHPA(float BO, float TO, float HSV, float TS, float AS, float BU, float TU, float H,
             float S, float R, float TANW, Einheitsspannungen& ESP, Querschnittswerte& w) {
    rechne({BO, TO, HSV, TS, AS, BU, TU, TANW}, H, S, R, {}, nullptr,
           {-1, -6, 6, -7, -2, 10, -10, -9, -3}, ESP, w);
}

void K2STHPA(float BO, float TO, float HSV, float TS, float AS, float BU, float TU, float H,
             float S, float R, const Steife& R1, float TANW, Einheitsspannungen& ESP,
             Querschnittswerte& w) {
    rechne({BO, TO, HSV, TS, AS, BU, TU, TANW}, H, S, R, {&R1}, nullptr,
           {-1, -6, 9, -10, -2, 16, -13, -12, -9, 13, -3}, ESP, w);
}

void K3STHPA(float BO, float TO, float HSV, float TS, float AS, float BU, float TU, float H,
             float S, float R, const Steife& R1, const Steife& R2, float TANW,
             Einheitsspannungen& ESP, Querschnittswerte& w) {
    rechne({BO, TO, HSV, TS, AS, BU, TU, TANW}, H, S, R, {&R1}, &R2,
           {-1, -6, 9, -10, -2, 19, -16, -15, -9, 16, 11, -3}, ESP, w);
}

void K4STHPA(float BO, float TO, float HSV, float TS, float AS, float BU, float TU, float H,
             float S, float R, const Steife& R1, const Steife& R2, float TANW,
             Einheitsspannungen& ESP, Querschnittswerte& w) {
    rechne({BO, TO, HSV, TS, AS, BU, TU, TANW}, H, S, R, {&R2, &R1}, nullptr,
           {-1, -6, 12, -13, 2, 22, -16, -15, -12, 16, -9, 19, -3}, ESP, w);
}

void K5STHPA(float BO, float TO, float HSV, float TS, float AS, float BU, float TU, float H,
             float S, float R, const Steife& R1, const Steife& R2, const Steife& R3, float TANW,
             Einheitsspannungen& ESP, Querschnittswerte& w) {
    rechne({BO, TO, HSV, TS, AS, BU, TU, TANW}, H, S, R, {&R2, &R1}, &R3,
           {-1, -6, 12, -13, -2, 25, -19, -18, -12, 19, -9, 22, 14, 1}, ESP, w);
}

void K1STHPA(float BO, float TO, float HSV, float TS, float AS, float BU, float TU, float H,
             float S, float R, const Steife& R1, float TANW, Einheitsspannungen& ESP,
             Querschnittswerte& w) {
    rechne({BO, TO, HSV, TS, AS, BU, TU, TANW}, H, S, R, {}, &R1,
           {-1, -6, 6, -7, -2, 13, -13, -12, 8, -3}, ESP, w);
}

}  // namespace torvel::section

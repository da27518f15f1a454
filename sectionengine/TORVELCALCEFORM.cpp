#include "sectionengine/TORVELCALCEFORM.h"

namespace torvel::section {

void einzelkastenZeilen(Plattenfolge& p, const Einzelkasten& k,
                        std::initializer_list<const Steife*> stegsteifen,
                        const Steife* obersteife) {
    const float e = k.HSV * k.TANW;
    const float zU = k.TU / 2;
    const float zT = k.TO / 2 + k.HSV + k.TU / 2;
    const float zO = zT - k.TO / 2;
    const float yU = k.TS / 2 + k.AS / 2;
    const float yO = e + yU;
    Knotenreihe rechts, links;  // right web from the foot up, left web from the head down
    for (const Steife* R : stegsteifen) {
        const float zR = (*R)[0] / 100 * k.HSV + zU;
        rechts.anhaengen(zR * k.TANW + yU, zR, *R);
        links.anhaengen(-(zR * k.TANW + yU), zR, *R);
    }
    links.umkehren();

    p.ring(k.TU, 0, 0, yU, 0);
    p.offen(-k.TU, k.BU / 2, 0, yU, 0);
    p.stegkette(k.TS, yU, zU, rechts, yO, zO, 1);
    p.offen(-k.TO, k.BO / 2, zT, yO, zT);
    if (obersteife) {
        p.ring(k.TO, yO, zT, 0, zT);
        p.haengend(zO - (*obersteife)[1], zO, *obersteife);
        p.ring(k.TO, 0, zT, -yO, zT);
    } else {
        p.ring(k.TO, yO, zT, -yO, zT);
    }
    p.offen(-k.TO, -k.BO / 2, zT, -yO, zT);
    p.stegkette(k.TS, -yO, zO, links, -yU, zU, -1);
    p.offen(-k.TU, -k.BU / 2, 0, -yU, 0);
    p.ring(k.TU, -yU, 0, 0, 0);
}

namespace {

// Builds the member's box, sets its stress points and runs the kernel.
void rechne(const Einzelkasten& k, std::initializer_list<const Steife*> stegsteifen,
            const Steife* obersteife, std::initializer_list<int> ipunkt, Einheitsspannungen& ESP,
            Querschnittswerte& w, Kernversion version, bool obersteifeAufGurt = true) {
    Querschnittsmodell m;
    Plattenfolge p(m);
    einzelkastenZeilen(p, k, stegsteifen, obersteife);
    p.fertig();
    m.punkte.setze(ipunkt);
    m.punkte.flanschflaechen(k.TU, k.TO, k.TO);
    if (obersteife && obersteifeAufGurt)
        m.punkte.ZPUNKT(m.punkte.NPUNKT) = k.TO / 2;  // the top stiffener's point is the last
    querschnittRechnen(m, w, ESP, version);
}

}  // namespace

void KOSTOSA(float BO, float TO, float HSV, float TS, float AS, float BU, float TU, float TANW,
             Einheitsspannungen& ESP, Querschnittswerte& w, Kernversion version) {
    rechne({BO, TO, HSV, TS, AS, BU, TU, TANW}, {}, nullptr, {-2, -3, 3, -4, -8, 7, -7, -6}, ESP, w,
           version);
}

void K2STOSA(float BO, float TO, float HSV, float TS, float AS, float BU, float TU,
             const Steife& R1, float TANW, Einheitsspannungen& ESP, Querschnittswerte& w,
             Kernversion version) {
    rechne({BO, TO, HSV, TS, AS, BU, TU, TANW}, {&R1}, nullptr,
           {-2, -3, 6, -7, -14, 13, -10, -9, -6, 10}, ESP, w, version);
}

void K3STOSA(float BO, float TO, float HSV, float TS, float AS, float BU, float TU,
             const Steife& R1, const Steife& R2, float TANW, Einheitsspannungen& ESP,
             Querschnittswerte& w, Kernversion version) {
    rechne({BO, TO, HSV, TS, AS, BU, TU, TANW}, {&R1}, &R2,
           {-2, -3, 6, -7, -17, 16, -13, -12, -6, 13, 8}, ESP, w, version);
}

void K4STOSA(float BO, float TO, float HSV, float TS, float AS, float BU, float TU,
             const Steife& R1, const Steife& R2, float TANW, Einheitsspannungen& ESP,
             Querschnittswerte& w, Kernversion version) {
    rechne({BO, TO, HSV, TS, AS, BU, TU, TANW}, {&R2, &R1}, nullptr,
           {-2, -3, 9, -10, -20, 19, -13, -12, -9, 13, -6, 16}, ESP, w, version);
}

void K5STOSA(float BO, float TO, float HSV, float TS, float AS, float BU, float TU,
             const Steife& R1, const Steife& R2, const Steife& R3, float TANW,
             Einheitsspannungen& ESP, Querschnittswerte& w, Kernversion version) {
    rechne({BO, TO, HSV, TS, AS, BU, TU, TANW}, {&R2, &R1}, &R3,
           {-2, -3, 9, -10, -23, 22, -16, -15, -9, 16, -6, 19, 11}, ESP, w, version);
}

void K1STOSA(float BO, float TO, float HSV, float TS, float AS, float BU, float TU,
             const Steife& R1, float TANW, Einheitsspannungen& ESP, Querschnittswerte& w,
             Kernversion version, bool punkt9AufGurt) {
    rechne({BO, TO, HSV, TS, AS, BU, TU, TANW}, {}, &R1, {-2, -3, 3, -4, -11, 10, -10, -9, 5}, ESP,
           w, version, punkt9AufGurt);
}

}  // namespace torvel::section

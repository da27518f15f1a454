#include "core/Querschnittscode.h"

#include <algorithm>

namespace torvel::core {

namespace {

bool zwischen(Querschnittscode q, int unter, int über) {
    return q.wert() > unter && q.wert() < über;
}

}  // namespace

bool untergurtkasten(Querschnittscode q) { return zwischen(q, 0, 10); }
bool untergurtkastenform(Querschnittscode q) { return zwischen(q, 0, 7); }
bool untergurtkastenOderKeiner(Querschnittscode q) { return q.wert() < 10; }
bool einfacherKasten(Querschnittscode q) { return q.wert() < 30; }
bool eigeneStegdicken(Querschnittscode q) {
    return einfacherKasten(q) || hProfilObergurt(q) || zweizellig(q);
}
bool zweistegig(Querschnittscode q) { return grundkasten(q) || hProfilObergurt(q); }
bool gleichstegig(Querschnittscode q) { return zwischen(q, 30, 50); }
bool hProfilObergurt(Querschnittscode q) { return zwischen(q, 110, 120); }
bool mitHProfil(Querschnittscode q) { return hProfilObergurt(q) || zwischen(q, 220, 230); }
bool mitZweiterSchiene(Querschnittscode q) {
    return zwischen(q, 200, 220) || zwischen(q, 220, 230);
}
bool zweizellig(Querschnittscode q) { return q.wert() > 300; }
bool einzellig(Querschnittscode q) { return q.wert() < 300; }
bool überUntergurtkästen(Querschnittscode q) { return q.wert() > 10; }
bool überEinfachenKästen(Querschnittscode q) { return q.wert() > 30; }
bool zweistegkasten(Querschnittscode q) { return zwischen(q, 10, 20); }
bool bisZweistegkästen(Querschnittscode q) { return q.wert() < 20; }
bool gewalzterSteg(Querschnittscode q) { return zwischen(q, 50, 60); }
bool walzstegbandende(Querschnittscode q) { return q.wert() == 50 || q.wert() == 60; }
bool grundkasten(Querschnittscode q) { return zwischen(q, 10, 30); }
bool blechkasten(Querschnittscode q) { return zwischen(q, 0, 100); }
bool jenseitsBlechkasten(Querschnittscode q) { return q.wert() > 100; }
bool vorWalzprofilen(Querschnittscode q) { return q.wert() < 100; }
bool walzprofil(Querschnittscode q) { return zwischen(q, 100, 111); }
bool walzprofilMitSchiene(Querschnittscode q) { return q.wert() == 103; }
bool gewalztesHProfil(Querschnittscode q) { return q.wert() == 110; }
bool überGewalztemHProfil(Querschnittscode q) { return q.wert() > 110; }
bool obergurtprofilband(Querschnittscode q) { return zwischen(q, 110, 121); }
bool bisHProfilObergurt(Querschnittscode q) { return q.wert() < 120; }
bool hProfilband(Querschnittscode q) { return zwischen(q, 109, 121); }
bool vorHProfilband(Querschnittscode q) { return q.wert() < 110; }
bool winkelkatzträger(Querschnittscode q) { return zwischen(q, 200, 300); }
bool unterWinkelkatzträgern(Querschnittscode q) { return q.wert() < 200; }
bool abWinkelkatzträgern(Querschnittscode q) { return q.wert() > 200; }
bool abWinkelkatzHProfil(Querschnittscode q) { return q.wert() > 220; }
bool winkelkatzform(Querschnittscode q) { return zwischen(q, 200, 230); }
bool winkelkatzblechgurt(Querschnittscode q) { return zwischen(q, 200, 211); }
bool winkelkatzzweisteg(Querschnittscode q) { return zwischen(q, 210, 220); }
bool winkelkatzHProfil(Querschnittscode q) { return zwischen(q, 220, 230); }
bool keinQuerschnitt(Querschnittscode q) { return q.wert() == 0; }
bool bisUntergurtbandende(Querschnittscode q) { return q.wert() <= 10; }
bool überZweistegkästen(Querschnittscode q) { return q.wert() > 20; }
bool obenlaufkasten(Querschnittscode q) { return zwischen(q, 10, 50); }
bool zweistegkastenband(Querschnittscode q) { return zwischen(q, 9, 20); }
bool grundkastenband(Querschnittscode q) { return zwischen(q, 9, 30); }
bool gleichstegband(Querschnittscode q) { return zwischen(q, 29, 50); }
bool walzstegform(Querschnittscode q) { return zwischen(q, 50, 59); }
bool walzprofilband(Querschnittscode q) { return zwischen(q, 99, 111); }
bool einfachesWalzprofil(Querschnittscode q) { return q.wert() == 102; }
bool zwischenHProfilbändern(Querschnittscode q) { return zwischen(q, 120, 220); }
bool untergurtkastenMitSt5(Querschnittscode q) {
    const int c = q.wert();
    return c == 3 || c == 5 || c == 6;
}
bool zweizellform(Querschnittscode q) { return zwischen(q, 310, 320); }
bool ohneSteifen(Querschnittscode q) {
    switch (q.wert()) {
        case 1:
        case 11:
        case 51:
        case 111:
        case 211:
        case 221:
        case 102:
        case 110:
            return true;
        default:
            return false;
    }
}
bool ohneSchotte(Querschnittscode q) {
    const int c = q.wert();
    return c == 30 || c == 110 || c == 120 || c == 300;
}

Querschnittscode grundform(Querschnittscode q) {
    if (hProfilObergurt(q)) return q.wert() - 100;
    if (zweizellig(q)) return q.wert() - 300;
    return q;
}

bool walzträgercode(Querschnittscode q, bool zweiträger) {
    const int c = q.wert();
    return c == 102 || c == 110 || (zweiträger && c == 103);
}

bool walzstegband(Querschnittscode q) { return zwischen(q, 49, 61); }
bool walzprofilfamilie(Querschnittscode q) { return zwischen(q, 99, 201); }
bool winkelkatzHProfilband(Querschnittscode q) { return zwischen(q, 219, 231); }
bool gleichstegform(Querschnittscode q) {
    const int c = q.wert();
    return c == 31 || c == 33 || (c >= 35 && c <= 37) || c == 39;
}

bool abGewalztemSteg(Querschnittscode q) { return q.wert() > 50; }
bool walzstegformMitSt5(Querschnittscode q) {
    return gewalzterSteg(q) && untergurtkastenMitSt5(q.wert() - 50);
}
bool hProfilkastenform(Querschnittscode q) { return zwischen(q, 50, 57); }
bool bisEinfachesWalzprofil(Querschnittscode q) { return q.wert() <= 102; }
bool walzprofilform(Querschnittscode q) {
    const int c = q.wert();
    return (c > 100 && c < 104) || c == 110;
}
bool überObergurtprofilband(Querschnittscode q) { return q.wert() > 120; }
bool kastenformOhneSteifen(Querschnittscode q) {
    if (!(untergurtkastenform(q) || zweistegkasten(q) || gleichstegform(q) || zweizellform(q)))
        return false;
    const Steifenbelegung st = steifenInGebrauch(grundform(q));
    return std::none_of(st.begin() + 1, st.end(), [](bool steife) { return steife; });
}

Steifenbelegung steifenInGebrauch(Querschnittscode code) {
    const int q = code.wert();
    Steifenbelegung st{};
    if (q < 10) {
        st[1] = q >= 2 && q <= 5;
        st[3] = q == 4 || q == 5;
        st[5] = q == 3 || q == 5 || q == 6;
        return st;
    }
    int m = 0;
    if (q > 10 && q < 30) m = q;
    if (q > 110 && q < 120) m = q - 100;
    if (q > 200 && q < 220) m = q - 200;
    if (q > 220 && q < 230) m = q - 210;
    if (m != 0) {
        st[1] = m > 11;
        st[2] = m > 12 && m != 16;
        st[3] = m == 14 || m == 15 || m == 18 || m == 19;
        st[4] = m == 15 || m == 19;
        st[5] = m > 15;
        return st;
    }
    if (q > 30 && q < 200) {
        st[1] = q == 33 || q == 35 || q > 36;
        st[3] = q == 35 || q == 39;
        st[5] = q > 35;
    }
    return st;
}

}  // namespace torvel::core

#include "rules/Querschnittsformen.h"

#include "core/Querschnittscode.h"

namespace torvel::rules {

const char* regelordner(Familie familie) {
    switch (familie) {
        case Familie::Eintr:
            return "RegelnET";
        case Familie::Zweitr:
            return "RegelnZT";
        case Familie::Wkatz:
            return "RegelnWK";
    }
    return "RegelnET";
}

bool angeboten(Familie familie, int16_t q) {
    switch (familie) {
        case Familie::Eintr:
            return q <= 10;
        case Familie::Zweitr:
            return (q > 10 && q < 50) || (q > 110 && q < 120);
        case Familie::Wkatz:
            return (q > 110 && q < 230) || (q > 10 && q < 30);
    }
    return false;
}

int letztewstliste(int16_t q) {
    if (q < 10) return 1;
    if (core::mitHProfil(q)) return 4;
    if ((q > 10 && q < 30) || (q > 200 && q < 220)) return 3;
    return 2;
}

Steifenbelegung steifenInGebrauch(int16_t q) {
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

std::string vorgabeabhängigkeitsregel(int16_t q) {
    if (q < 10) return "AS=BU-100-2*TS";
    if (core::zweistegig(q)) return "AS=BU-80";
    if (q > 200) return "AS=BU-50-TS2";
    if (q > 30 && q < 40) return "AS=BO-50-2*TS";
    return "AS=BU-50-2*TS1";
}

}  // namespace torvel::rules

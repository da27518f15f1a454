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

std::string vorgabeabhängigkeitsregel(int16_t q) {
    if (q < 10) return "AS=BU-100-2*TS";
    if (core::zweistegig(q)) return "AS=BU-80";
    if (q > 200) return "AS=BU-50-TS2";
    if (q > 30 && q < 40) return "AS=BO-50-2*TS";
    return "AS=BU-50-2*TS1";
}

}  // namespace torvel::rules

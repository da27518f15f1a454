#include "optimiser/common/Kastenquerschnitt.h"

namespace torvel::optimiser {

using namespace section;

int kastenquerschnitt(int code, const Kastenmasse& km, const Steife s[6], float SB, float SH,
                      float TW, Einheitsspannungen& E, Querschnittswerte& w, float ZF, float SA,
                      Kernversion V, const Walzprofil& P) {
    const int SEITE = 1;
    switch (code) {
        case 11:
            KOSTMSA(km, SB, SH, SEITE, TW, E, w, ZF, SA, V);
            return 8;
        case 12:
            K1STMSA(km, s[1], SB, SH, SEITE, TW, E, w, ZF, SA, V);
            return 9;
        case 13:
            K2STMSA(km, s[1], s[2], SB, SH, SEITE, TW, E, w, ZF, SA, V);
            return 10;
        case 14:
            K30STMSA(km, s[1], s[2], s[3], SB, SH, SEITE, TW, E, w, ZF, SA, V);
            return 11;
        case 15:
            K4STMSA(km, s[1], s[2], s[3], s[4], SB, SH, SEITE, TW, E, w, ZF, SA, V);
            return 12;
        case 16:
            K11STMSA(km, s[1], s[2], SB, SH, SEITE, TW, E, w, ZF, SA, V);
            return 10;
        case 17:
            K21STMSA(km, s[1], s[2], s[3], SB, SH, SEITE, TW, E, w, ZF, SA, V);
            return 11;
        case 18:
            K31STMSA(km, s[1], s[2], s[3], s[4], SB, SH, SEITE, TW, E, w, ZF, SA, V);
            return 12;
        case 19:
            K41STMSA(km, s[1], s[2], s[3], s[4], s[5], SB, SH, SEITE, TW, E, w, ZF, SA, V);
            return 13;
        case 111:
            KOSTHPR(km, SB, SH, SEITE, E, w, ZF, SA, V, P);
            return 10;
        case 112:
            K1STHPR(km, s[1], SB, SH, SEITE, E, w, ZF, SA, V, P);
            return 11;
        case 113:
            K2STHPR(km, s[1], s[2], SB, SH, SEITE, E, w, ZF, SA, V, P);
            return 12;
        case 114:
            K30STHPR(km, s[1], s[2], s[3], SB, SH, SEITE, E, w, ZF, SA, V, P);
            return 13;
        case 115:
            K40STHPR(km, s[1], s[2], s[3], s[4], SB, SH, SEITE, E, w, ZF, SA, V, P);
            return 14;
        case 116:
            K11STHPR(km, s[1], s[2], SB, SH, SEITE, E, w, ZF, SA, V, P);
            return 12;
        case 117:
            K21STHPR(km, s[1], s[2], s[3], SB, SH, SEITE, E, w, ZF, SA, V, P);
            return 13;
        case 118:
            K31STHPR(km, s[1], s[2], s[3], s[4], SB, SH, SEITE, E, w, ZF, SA, V, P);
            return 14;
        case 119:
            K41STHPR(km, s[1], s[2], s[3], s[4], s[5], SB, SH, SEITE, E, w, ZF, SA, V, P);
            return 15;
        default:
            return 0;
    }
}

int winkelkatzquerschnitt(int code, const Winkelkatzmasse& k, const Steife s[6], float SB, float SH,
                          float SB2, float SH2, Einheitsspannungen& E, Querschnittswerte& w,
                          float ZF, float SA, Kernversion V, const Walzprofil& P) {
    switch (code) {
        case 211:
            K0STWK(k, SB, SH, SB2, SH2, E, w, ZF, SA, V);
            return 8;
        case 212:
            K1STWK(k, s[1], SB, SH, SB2, SH2, E, w, ZF, SA, V);
            return 9;
        case 213:
            K2STWK(k, s[1], s[2], SB, SH, SB2, SH2, E, w, ZF, SA, V);
            return 10;
        case 214:
            K30STWK(k, s[1], s[2], s[3], SB, SH, SB2, SH2, E, w, ZF, SA, V);
            return 11;
        case 215:
            K4STWK(k, s[1], s[2], s[3], s[4], SB, SH, SB2, SH2, E, w, ZF, SA, V);
            return 12;
        case 216:
            K11STWK(k, s[1], s[2], SB, SH, SB2, SH2, E, w, ZF, SA, V);
            return 10;
        case 217:
            K21STWK(k, s[1], s[2], s[3], SB, SH, SB2, SH2, E, w, ZF, SA, V);
            return 11;
        case 218:
            K31STWK(k, s[1], s[2], s[3], s[4], SB, SH, SB2, SH2, E, w, ZF, SA, V);
            return 12;
        case 219:
            K41STWK(k, s[1], s[2], s[3], s[4], s[5], SB, SH, SB2, SH2, E, w, ZF, SA, V);
            return 13;
        case 221:
            K0STWKHPR(k, SB, SH, SB2, SH2, E, w, ZF, SA, V, P);
            return 10;
        case 222:
            K1STWKHPR(k, s[1], SB, SH, SB2, SH2, E, w, ZF, SA, V, P);
            return 11;
        case 223:
            K2STWKHPR(k, s[1], s[2], SB, SH, SB2, SH2, E, w, ZF, SA, V, P);
            return 12;
        case 224:
            K30STWKHPR(k, s[1], s[2], s[3], SB, SH, SB2, SH2, E, w, ZF, SA, V, P);
            return 13;
        case 225:
            K4STWKHPR(k, s[1], s[2], s[3], s[4], SB, SH, SB2, SH2, E, w, ZF, SA, V, P);
            return 14;
        case 226:
            K11STWKHPR(k, s[1], s[2], SB, SH, SB2, SH2, E, w, ZF, SA, V, P);
            return 12;
        case 227:
            K21STWKHPR(k, s[1], s[2], s[3], SB, SH, SB2, SH2, E, w, ZF, SA, V, P);
            return 13;
        case 228:
            K31STWKHPR(k, s[1], s[2], s[3], s[4], SB, SH, SB2, SH2, E, w, ZF, SA, V, P);
            return 14;
        case 229:
            K41STWKHPR(k, s[1], s[2], s[3], s[4], s[5], SB, SH, SB2, SH2, E, w, ZF, SA, V, P);
            return 15;
        default:
            return 0;
    }
}

}  // namespace torvel::optimiser

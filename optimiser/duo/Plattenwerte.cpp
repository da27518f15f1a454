#include "optimiser/duo/Plattenwerte.h"

namespace torvel::optimiser::duo {

bool WSTWERT(const Regelwerte& r, int art, int wst, float t, float b, float& fy, float& faktor) {
    const int k = art == 2 || art == 3 || art == 4 ? art : 1;
    if (wst < 1 || wst > 10) return false;
    const int erster = r.wstverweis(wst, 1, k);
    const int anzahl = r.wstverweis(wst, 2, k);
    for (int e = erster; e < erster + anzahl; ++e) {
        const int p = 4 * (e - 1);
        if (r.WSTTABELLE(p + 1) != t) continue;
        const float grenze = r.WSTTABELLE(p + 3);
        if (grenze == 0.0f || grenze > b) {
            fy = r.WSTTABELLE(p + 2);
            faktor = r.WSTTABELLE(p + 4);
            return true;
        }
    }
    return false;
}

void AUFWAND(float& AUFWANDWERT, float FAKTORUG, float FAKTOROG, float FAKTORSTEG1,
             float FAKTORSTEG2, float TRAEGERLAENGE, float STEGHOEHE, float BO, float BU, float TS1,
             float TS2, float TU, float TO) {
    AUFWANDWERT = plattenaufwand(FAKTORUG, FAKTOROG, FAKTORSTEG1, FAKTORSTEG2, TRAEGERLAENGE,
                                 STEGHOEHE, STEGHOEHE, BO, BU, TS1, TS2, TU, TO);
}

}  // namespace torvel::optimiser::duo

#include "optimiser/ang/AngNaht.h"

#include <algorithm>
#include <cmath>

#include "core/Querschnittscode.h"
#include "optimiser/common/Dickensuche.h"
#include "optimiser/common/Nahtgut.h"
#include "statics/Kehlnaht.h"
#include "statics/Vergleichsspannung.h"

namespace torvel::optimiser::ang {

std::array<std::string, 4> werkstoffnamen(const AngRegelwerte& r, const Indexvektor& index) {
    std::array<std::string, 4> namen;
    for (int i = 0; i < 4; ++i)
        namen[static_cast<std::size_t>(i)] = r.materialname[i](index(8 + i));
    return namen;
}

float nahtgut(const AngRegelwerte& r, const Indexvektor& index) {
    return schweissgut(r.fynaht, werkstoffnamen(r, index));
}

void nahtgrenzen(const AngRegelwerte& r, const Auftragswertesatz& a, float TO, float TU, float TS1,
                 float TS2, float& anahtug, float& anahtog, float& aS, float& aE) {
    aS = anahtog;
    if (a.nahtoption == 0) {
        anahtug = std::min(0.7f * std::min({TS2, TU, TS1}), anahtug);
        anahtog = std::min(0.7f * std::min(TS2, TO), anahtog);
        aS = (r.ugurtdurchgeschweisst == 1 ? 1.4f : 0.7f) * std::min(TS1, TO);
    }
    aE = 2.0f;
    if (core::mitHProfil(r.querschnittstyp)) {
        aS = std::min({aS, TS1, r.hprofilwerte(3)});
        aE = std::min(r.hprofilwerte(3), TS1) / 2.0f;
    }
}

bool regel0versagt(float sig, float tau, float F6, float L, float dicke, float TS1, float fN,
                   float fV, float fU) {
    const float s = F6 * 1000 / L / dicke / fU;
    if (!(s <= 1)) return true;
    // The shear web 1 carries at point 3 passes through its own weld.
    const float r1 = std::fabs(sig) / fN, r2 = std::fabs(tau) * TS1 / dicke / fV;
    return !(statics::nahtverhältnis(s, r1, r2) <= 1);
}

bool NAHTDICKEN(const AngRegelwerte& r, const Auftragswertesatz& a, const Schnitttabelle& U,
                const Beschleunigungswerte& b, float pufferverzoegerung, float radabstand,
                const section::Einheitsspannungen& P, float TO, float TU, float TS1, float TS2,
                float HS, float BO, const Indexvektor& bestindex, float& anahtug, float& anahtog,
                const Winkelradwerte* rad) {
    // The weld joins the top flange and web 1: their materials.
    float fy = 0, faktor = 0;
    if (!WSTWERT(r, 2, bestindex(9), TO, BO, fy, faktor)) return false;
    const float fA = statics::widerstandsgrenze(fy);
    if (!WSTWERT(r, 3, bestindex(10), TS1, HS, fy, faktor)) return false;
    const float fy1 = fy, fS1 = statics::widerstandsgrenze(fy);
    const float fN = std::min(fS1, fA), fV = 0.6f * fN;
    float fU = std::min(fA, fS1);
    if (r.ugurtdurchgeschweisst == 0) fU = fU * 0.9f;

    float aS = 0, aE = 0;
    nahtgrenzen(r, a, TO, TU, TS1, TS2, anahtug, anahtog, aS, aE);
    const float frdnaht = statics::widerstandsgrenze(nahtgut(r, bestindex));
    const int m = a.imfreien != 0 ? 16 : 12;
    const float L = (2 * TO + a.lastausbreitung) * r.ausbreitungsfaktor;

    auto versagt = [&](float dicke) {
        if (dicke <= aE) return false;  // the lower end ends the search with aE
        for (int k = 1; k <= m; ++k) {
            Schnittgroessen F;
            Radkraefte rk;
            SGRLF(a, k, U, F, b, pufferverzoegerung, radabstand, rk, rad);
            const float sig = (F(4) * P(5, 3) + F(5) * P(6, 3) + F(6) * P(7, 3)) * 1000;
            const float tau = (F(1) * P(2, 3) + F(2) * P(3, 3) + F(3) * P(4, 3)) * 1000;
            if (a.nahtoption == 0) {
                if (regel0versagt(sig, tau, F(6), L, dicke, TS1, fN, fV, fU)) return true;
            } else if (!core::mitHProfil(r.querschnittstyp)) {
                // The report's weld under the wheel over its spreading length.
                const statics::Naht2025 n = statics::naht2025rechnen(
                    tau, fy1, frdnaht, dicke, TS1, 2 * TO + a.lastausbreitung, F(6));
                if (n.versagt) return true;
            } else {
                const float sw = F(6) / L / dicke * 1000 * 0.70710677f;
                if (!(sw <= fS1)) return true;
                const float tw = std::fabs(tau) * TS1 / dicke;
                if (!(statics::nahtvergleichsspannung(sw, tw) <= frdnaht)) return true;
            }
        }
        return false;
    };
    const float ergebnis = dickensuche(aS, aE, versagt, 0.01f, true);
    anahtog = nahtmindestens(std::min(ergebnis, anahtog));
    anahtug = nahtmindestens(std::min(anahtug, anahtog));
    return true;
}

}  // namespace torvel::optimiser::ang

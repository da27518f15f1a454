#include "solo/report/statik/Winkellokalspannung.h"

#include <cmath>

#include "common/Module1.h"
#include "common/Module2.h"
#include "platform/Drawing.h"
#include "project/report/Lokalspannungen.h"
#include "project/report/Spannungsnachweise.h"

namespace torvel::solo {

namespace {
constexpr int kÜberschrift = 301;
constexpr int kFehlereintrag = 3;
const char* const kRandpunkt = "2:  sigma-vm (Sigma; 0.75*Sigma-X2) = ";
}  // namespace

std::array<float, 4> winkellokalrechnen(const Winkellokalwerte& w) {
    const project::Flanschspannungen& f = w.flansch;
    const double F = w.radkraft;
    const double s7 = project::punktwert(w.sigma, 7), s8 = project::punktwert(w.sigma, 8);
    const double b = w.gurtbreite, a = w.stegabstand;
    const auto rho = static_cast<float>(
        w.randabstand / (w.zusatzbreite == 0 ? (b - a) / 2 : w.zusatzbreite + b - a));
    // Global stress under the wheel, between the edge and the web.
    const auto se = static_cast<float>(s8 - (s8 - s7) * rho);
    std::array<float, 4> P{};
    P[2] = static_cast<float>(std::abs(0.75 * F * f.sigmax2 - s8));
    P[1] = project::lokalvergleich(static_cast<float>(se + 0.75 * F * f.sigmax1),
                                   static_cast<float>(0.75 * F * f.sigmay1));
    P[0] = project::lokalvergleich(static_cast<float>(s7 + 0.75 * F * f.sigmax0),
                                   static_cast<float>(0.75 * F * f.sigmay0));
    if (f.sigmaz3 != 0) P[3] = static_cast<float>(F * f.sigmaz3);
    return P;
}

void lokalspannungausgabe2(const Winkellokalwerte& w, project::Berichtsziel& ziel) {
    const std::array<float, 4> P = winkellokalrechnen(w);
    const float g8 = project::punktwert(w.grenzspannung, 8);
    const float grenze[4] = {project::punktwert(w.grenzspannung, 7), g8, g8,
                             project::grenzspannungrechnen(w.fysteg)};
    auto& a = common::ausgabe();
    a.setFontSize(10);
    project::lokalumbruch();
    a.Print(common::drucktext(kÜberschrift));
    bool versagt = false;
    for (int p : {2, 1, 0, 3}) {
        if (p == 3 && w.flansch.sigmaz3 == 0) continue;
        if (p != 2) project::lokalumbruch();
        if (!project::lokalpunktzeile(p, P[p], grenze[p], p == 2 ? kRandpunkt : nullptr))
            versagt = true;
    }
    if (versagt) project::nachweisfehlerblock(ziel, kFehlereintrag);
}

}  // namespace torvel::solo

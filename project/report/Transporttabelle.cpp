#include "project/report/Transporttabelle.h"

#include "common/Module1.h"
#include "common/Systemformat.h"
#include "core/NumberFormat.h"
#include "platform/Drawing.h"

namespace torvel::project {

namespace {

void rechtsbündig(float x, const std::string& text) {
    auto& a = common::ausgabe();
    a.setCurrentX(x - a.TextWidth(text));
    a.PrintOnLine(text);
}

void zeilendrucken(const std::vector<Transportzeile>& zeilen) {
    auto& a = common::ausgabe();
    const auto zahl = [](float wert, const char* maske) {
        return core::formatMaskSingle(wert, maske, common::systemZahlenformat());
    };
    for (std::size_t k = 1; k <= zeilen.size(); ++k) {
        const Transportzeile& z = zeilen[k - 1];
        const float y = 26 + 8.0f * static_cast<float>(k);
        common::druckexy(4, y, z.text);
        a.setCurrentY(y);
        rechtsbündig(82, zahl(z.masse, "###,###,##0.0"));
        if (z.L) rechtsbündig(111, zahl(*z.L / 1000, z.lmaske));
        if (z.B) rechtsbündig(140, zahl(*z.B / 1000, "###,###,##0.#0"));
        if (z.H) rechtsbündig(168, zahl(*z.H / 1000, "###,###,##0.#0"));
        a.Print();
    }
}

void rahmen(std::size_t zeilen) {
    auto& a = common::ausgabe();
    const double N = static_cast<double>(zeilen + 1);
    a.setDrawWidth(common::strichstärke(2));
    a.Box(2, 25, 170, 25 + 8 * N);
    a.Line(2, 33, 170, 33);
    a.setDrawWidth(common::strichstärke(1));
    for (std::size_t k = 2; k + 1 <= zeilen + 1; ++k) a.Line(2, 8.0 * k + 25, 170, 8.0 * k + 25);
    for (int k = 1; k <= 4; ++k) a.Line(29 * k + 27, 25, 29 * k + 27, 25 + 8 * N);
}

}  // namespace

void transporttabelle(const std::vector<Transportzeile>& zeilen) {
    common::druckexy(66, 26, "[kg]");
    common::druckexy(95, 26, "L [m]");
    common::druckexy(124, 26, "B [m]");
    common::druckexy(153, 26, "H [m]");
    zeilendrucken(zeilen);
    rahmen(zeilen.size());
}

}  // namespace torvel::project

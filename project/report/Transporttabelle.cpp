#include "project/report/Transporttabelle.h"

#include <algorithm>

#include "common/Druckausgabe.h"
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

std::string massetext(float wert) {
    return core::formatMaskSingle(wert, "###,###,##0.0", common::systemZahlenformat());
}

// The label column's right line: at 56, or further right where a label needs it, as far as the
// mass column keeps room for its widest number and its heading.
double textspaltenende(const std::vector<Transportzeile>& zeilen) {
    auto& a = common::ausgabe();
    double text = 0, masse = a.TextWidth("[kg]");
    for (const Transportzeile& z : zeilen) {
        text = std::max(text, a.TextWidth(z.text));
        masse = std::max(masse, a.TextWidth(massetext(z.masse)));
    }
    return std::clamp(4 + text + 1.5, 56.0, std::max(56.0, 82 - masse - 1.5));
}

// A label too long for its column even so is set smaller until it fits.
void beschriftung(float y, const std::string& text, double ende) {
    auto& a = common::ausgabe();
    const double größe = a.FontSize();
    while (a.TextWidth(text) > ende - 1.5 - 4 && a.FontSize() > 6)
        a.setFontSize(a.FontSize() - 0.5);
    common::druckexy(4, y, text);
    a.setFontSize(größe);
}

void zeilendrucken(const std::vector<Transportzeile>& zeilen, double textende) {
    auto& a = common::ausgabe();
    const auto zahl = [](float wert, const char* maske) {
        return core::formatMaskSingle(wert, maske, common::systemZahlenformat());
    };
    for (std::size_t k = 1; k <= zeilen.size(); ++k) {
        const Transportzeile& z = zeilen[k - 1];
        const float y = 26 + 8.0f * static_cast<float>(k);
        beschriftung(y, z.text, textende);
        a.setCurrentY(y);
        rechtsbündig(82, massetext(z.masse));
        if (z.L) rechtsbündig(111, zahl(*z.L / 1000, z.lmaske));
        if (z.B) rechtsbündig(140, zahl(*z.B / 1000, "###,###,##0.#0"));
        if (z.H) rechtsbündig(168, zahl(*z.H / 1000, "###,###,##0.#0"));
        a.Print();
    }
}

void rahmen(std::size_t zeilen, double textende) {
    auto& a = common::ausgabe();
    const double N = static_cast<double>(zeilen + 1);
    a.setDrawWidth(common::strichstärke(2));
    a.Box(2, 25, 170, 25 + 8 * N);
    a.Line(2, 33, 170, 33);
    a.setDrawWidth(common::strichstärke(1));
    for (std::size_t k = 2; k + 1 <= zeilen + 1; ++k) a.Line(2, 8.0 * k + 25, 170, 8.0 * k + 25);
    a.Line(textende, 25, textende, 25 + 8 * N);
    for (int k = 2; k <= 4; ++k) a.Line(29 * k + 27, 25, 29 * k + 27, 25 + 8 * N);
}

}  // namespace

void transporttabelle(const std::vector<Transportzeile>& zeilen) {
    const double textende = textspaltenende(zeilen);
    common::druckexy(static_cast<float>(std::max(66.0, textende + 1.5)), 26, "[kg]");
    common::druckexy(95, 26, "L [m]");
    common::druckexy(124, 26, "B [m]");
    common::druckexy(153, 26, "H [m]");
    zeilendrucken(zeilen, textende);
    rahmen(zeilen.size(), textende);
}

}  // namespace torvel::project

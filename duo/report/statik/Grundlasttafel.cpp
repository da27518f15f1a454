#include "duo/report/statik/Grundlasttafel.h"

#include <string>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "core/NumberFormat.h"
#include "duo/report/statik/Schnittkrafttabellen.h"
#include "platform/Drawing.h"

namespace torvel::duo::statik {

void grundlasttafeldrucken(int16_t brücke, const Trägertafel& T,
                           std::span<const project::Katzwerte> katzen, float versatz, bool halle) {
    platform::DrawingOutput& a = common::ausgabe();
    const auto n = static_cast<int>(katzen.size());
    const auto ort = [&](float x) {
        return core::formatMaskSingle(static_cast<float>(x + versatz), "####,###.0#",
                                      common::systemZahlenformat());
    };

    a.setFontSize(13);
    a.Print(common::drucktext(39));
    const auto y = static_cast<float>(a.CurrentY());
    a.setFontSize(12);
    for (int k = 0; k < n; ++k) {
        const project::Katzwerte& kw = katzen[static_cast<std::size_t>(k)];
        common::druckexy(static_cast<float>(55 * k + 5), y,
                         ort(kw.radort[1][3]) + "      " + ort(kw.radort[2][3]));
    }
    a.Print();

    a.Print();
    a.setFontSize(13);
    a.Print(common::drucktext(41));
    a.Print(common::drucktext(242));
    a.setFontSize(12);
    a.PrintOnLine(common::drucktext(46));
    schnittkraftkopf(1);
    const auto y0 = static_cast<float>(a.CurrentY());

    const auto nummer = [n](int k) { return n > 1 ? " " + std::to_string(k) : std::string(); };
    float yl = y0;
    const auto marke = [&](const std::string& text) {
        common::druckexy(0, yl, text);
        yl = static_cast<float>(a.CurrentY());
    };
    marke(common::drucktext(42));
    for (int k = 1; k <= n; ++k) marke(common::drucktext(43) + nummer(k));
    marke(common::drucktext(44));
    for (int k = 1; k <= n; ++k) marke(common::drucktext(45) + nummer(k));
    if (!halle) marke(common::drucktext(66) + (brücke == 1 ? " + X" : " - X"));

    a.setCurrentY(y0);
    for (int16_t zeile = 1; zeile <= 11; ++zeile) {
        if (zeile == 9 || zeile == 10) continue;
        if (n <= 1 && (zeile == 3 || zeile == 4 || zeile == 7 || zeile == 8)) continue;
        if (n == 2 && (zeile == 4 || zeile == 8)) continue;
        if (zeile == 11 && halle) continue;
        schnittkraftzeileträger(static_cast<float>(a.CurrentY()), T, 0, zeile);
    }
    a.Print();
}

}  // namespace torvel::duo::statik

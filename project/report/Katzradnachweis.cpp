#include "project/report/Katzradnachweis.h"

#include <algorithm>

#include "common/Module1.h"
#include "common/Module2.h"
#include "core/NumberFormat.h"
#include "platform/Drawing.h"
#include "project/report/Nachweisdruck.h"

namespace torvel::project {

using common::drucktext;

std::string radzahl(float wert, const char* maske) {
    std::string s = core::formatMaskSingle(wert, maske);
    std::replace(s.begin(), s.end(), ',', '.');
    return s;
}

void rotdrucken(const std::string& text) {
    platform::DrawingOutput& a = common::ausgabe();
    a.setForeColor(platform::vbRed);
    a.Print(text);
    a.setForeColor(0);
}

void katzradnachweiszeile(const Katzradkrafttafel& t, int räder, float FRd,
                          const std::string& FRdtext, bool& versagen, Berichtslauf& lauf,
                          float y2) {
    platform::DrawingOutput& a = common::ausgabe();
    for (int k = 1; k <= räder; ++k) {
        const std::string wert = radzahl(t(k, 6), "#####0.#0");
        common::druckexy(static_cast<float>(25 * k + 25 - a.TextWidth(wert)), y2, wert);
    }
    float Fmax = 0;
    bool hebtab = false;
    for (int k = 1; k <= 4; ++k) {
        Fmax = std::max(Fmax, t(k, 6));
        hebtab = hebtab || t(k, 6) < 0;
    }
    if (FRd > 0) {
        const float ausnutzung = static_cast<float>(100.0 * Fmax / FRd);
        const std::string prozent = "(" + radzahl(ausnutzung, "#####0.0#") + "%)";
        const bool erfüllt = Fmax < FRd;
        common::druckexy(135, y2, (erfüllt ? "<  " : ">  ") + FRdtext + "  " + prozent);
        if (!erfüllt) {
            versagen = true;
            rotdrucken(drucktext(49));
        }
    } else {
        // Without a contact force there is nothing to compare with: the check fails.
        common::druckexy(135, y2, ">  " + FRdtext + "  " + drucktext(399));
        versagen = true;
        rotdrucken(drucktext(49));
    }
    if (hebtab) {
        lauf.fehlereintragen(drucktext(478) + ": " + drucktext(458));
        rotdrucken(drucktext(458));
    }
    a.setFontSize(14);
}

void katzradkombinationen(
    bool mitB, bool zweiseitig,
    const std::function<bool(int16_t gruppe, int16_t nummer, float s)>& eine) {
    platform::DrawingOutput& a = common::ausgabe();
    const auto umbruch = [](int16_t grenze) {
        float y = 0;
        common::seitenumbruch(grenze, y);
    };
    for (int16_t gruppe = 1; gruppe <= 3; ++gruppe) {
        umbruch(220);
        a.setFontSize(14);
        a.Print();
        if (gruppe == 2 && !mitB) continue;
        kombinationsgruppentitel(gruppe);
        const int16_t letzte = gruppe == 3 ? 8 : 3;
        for (int16_t nummer = 1; nummer <= letzte; ++nummer) {
            // One pass for C1, the static test load and C7.
            const bool einmal =
                !zweiseitig || (gruppe == 3 && (nummer == 1 || nummer == 3 || nummer == 8));
            for (float s : {1.0f, -1.0f}) {
                if (s < 0 && einmal) break;
                umbruch(230);
                if (!eine(gruppe, nummer, s)) break;
            }
        }
    }
}

}  // namespace torvel::project

#include "project/report/Katzradnachweis.h"

#include <algorithm>

#include "common/Module1.h"
#include "common/Module2.h"
#include "core/NumberFormat.h"
#include "platform/Drawing.h"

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

}  // namespace torvel::project

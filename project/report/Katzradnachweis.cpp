#include "project/report/Katzradnachweis.h"

#include <algorithm>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "core/NumberFormat.h"
#include "platform/Drawing.h"
#include "project/compute/Katzradpruefung.h"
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
    const Katzradurteil u = katzradurteil(t, FRd);
    if (FRd > 0) {
        const float ausnutzung = static_cast<float>(100.0 * u.Fmax / FRd);
        const std::string prozent = "(" + radzahl(ausnutzung, "#####0.0#") + "%)";
        common::druckexy(135, y2, (u.erfüllt ? "<  " : ">  ") + FRdtext + "  " + prozent);
    } else {
        // Without a contact force there is nothing to compare with: the check fails.
        common::druckexy(135, y2, ">  " + FRdtext + "  " + drucktext(399));
    }
    if (!u.erfüllt) {
        versagen = true;
        rotdrucken(drucktext(49));
    }
    if (u.abgehoben) {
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
    katzradkombinationsfolge(
        mitB, zweiseitig,
        [&](int16_t gruppe, bool mit) {
            umbruch(220);
            a.setFontSize(14);
            a.Print();
            if (mit) kombinationsgruppentitel(gruppe);
        },
        [&](int16_t gruppe, int16_t nummer, float s) {
            umbruch(katzradkombinationsgrenze);
            return eine(gruppe, nummer, s);
        });
}

}  // namespace torvel::project

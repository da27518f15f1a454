#include "solo/report/statik/Lastfallausgabe.h"

#include <string>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "platform/Drawing.h"
#include "project/report/Schnittkraftzeilen.h"

namespace torvel::solo::statik {

void schnittkraftkopfET(int16_t layout) { project::schnittkraftkopf(layout, 42, true); }

void schnittkraftzeileWK(float y, const Schnittkrafttabelle& t, float R, int16_t zeile) {
    project::trägerzeile(y, Zeilensicht{t}, R, zeile, false);
}

void schnittkraftzeile5(float y, const Schnittkrafttabelle& t, int16_t zeile) {
    project::schnittkraftzeile5(y, Zeilensicht{t}, zeile);
}

void lastfallausgabe(float& y, int16_t anzahlkatzen, const Schnittkrafttabelle& t) {
    platform::DrawingOutput& a = common::ausgabe();
    schnittkraftkopfET(0);
    y = static_cast<float>(a.CurrentY());
    auto marke = [&](int text) {
        common::druckexy(0, static_cast<float>(a.CurrentY()), common::drucktext(text));
    };
    auto katzmarken = [&](int text) {
        for (int b = 1; b <= anzahlkatzen; ++b)
            common::druckexy(0, static_cast<float>(a.CurrentY()),
                             common::drucktext(text) +
                                 (anzahlkatzen > 1 ? " " + std::to_string(b) : std::string()));
    };
    marke(42);
    katzmarken(43);
    marke(44);
    katzmarken(45);
    a.setCurrentY(y);
    for (int16_t zeile = 1; zeile <= 8; ++zeile) {
        // Rows 2 to 4 and 6 to 8 belong to trolleys 1 to 3.
        const int katze = zeile >= 6 ? zeile - 5 : zeile - 1;
        if (zeile != 1 && zeile != 5 && katze > anzahlkatzen) continue;
        schnittkraftzeile5(static_cast<float>(a.CurrentY()), t, zeile);
    }
}

}  // namespace torvel::solo::statik

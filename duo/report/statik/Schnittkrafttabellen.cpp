#include "duo/report/statik/Schnittkrafttabellen.h"

#include <array>
#include <string>

#include "common/Module1.h"
#include "platform/Drawing.h"

namespace torvel::duo::statik {

namespace {

template <class Tafel>
void trägerzeile(float y, const Tafel& tafel, float R, int16_t zeile) {
    const double verschiebung = R == 0 ? 23.5 : 0;
    for (int c = 0; c < komponenten; ++c)
        project::kraftzahl(static_cast<float>(31 + 23.5 * c + verschiebung), y, tafel(zeile, c));
    if (R != 0) project::kraftzahl(172.0f, y, R);
}

}  // namespace

void schnittkraftkopf(int16_t layout) {
    platform::DrawingOutput& a = common::ausgabe();
    a.setFontSize(10);
    std::array<std::string, 7> label{"N [kN]",  "Qy [kN]", "Qz [kN]", "Mx [Nm]",
                                     "My [Nm]", "Mz [Nm]", "R [kN]"};
    if (layout == 2) {
        label[0] = "Qx [kN]";
        label[2] = "N [kN]";
    }
    const float y = static_cast<float>(a.CurrentY());
    int von = 0, bis = 5;
    double x0 = 40, dx = 23.5;
    switch (layout) {
        case 0:
            von = 1, x0 = 15, dx = 27;
            break;
        case 1:
        case 2:
            break;
        case 3:
            bis = 6, x0 = 15;
            break;
        default:
            return;
    }
    for (int i = von; i <= bis; ++i) common::druckexy(static_cast<float>(dx * i + x0), y, label[i]);
}

void schnittkraftzeileträger(float y, const Trägertafel& tafel, float R, int16_t zeile) {
    trägerzeile(y, tafel, R, zeile);
}

void schnittkraftzeileträger(float y, const Kragarmtafel& tafel, float R, int16_t zeile) {
    trägerzeile(y, tafel, R, zeile);
}

void schnittkraftzeilekopfträger(float y, const Kopfträgertafel& tafel, int16_t zeile, int16_t k) {
    for (int c = 0; c < komponenten; ++c)
        project::kraftzahl(static_cast<float>(54.5 + 23.5 * c), y, tafel(k, zeile, c));
}

}  // namespace torvel::duo::statik

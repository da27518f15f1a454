#include "project/report/Schnittkraftzeilen.h"

#include <array>
#include <string>

#include "common/Druckausgabe.h"
#include "common/Systemformat.h"
#include "core/NumberFormat.h"
#include "platform/Drawing.h"

namespace torvel::project {

namespace {

constexpr const char* maske = "0.#####0e+#0";

void rechtsbündig(float rand, float y, const std::string& text) {
    platform::DrawingOutput& a = common::ausgabe();
    a.setCurrentY(y);
    common::druckexy(static_cast<float>(rand - a.TextWidth(text)), y, text);
}

}  // namespace

namespace {

float zeilenname(const std::string& name, float rand, const std::string& erste) {
    platform::DrawingOutput& a = common::ausgabe();
    const auto y = static_cast<float>(a.CurrentY());
    common::druckexy(0, y, name);
    const bool reicht = a.TextWidth(name) + common::textabstand > rand - a.TextWidth(erste);
    return reicht ? static_cast<float>(a.CurrentY()) : y;
}

}  // namespace

float zeilenname(const std::string& name, float rand, float erste) {
    return zeilenname(name, rand,
                      core::formatMaskSingle(erste, maske, common::systemZahlenformat()));
}

float zeilenname(const std::string& name, float rand, double erste) {
    return zeilenname(name, rand, core::formatMask(erste, maske, common::systemZahlenformat()));
}

void kraftzahl(float rand, float y, float wert) {
    rechtsbündig(rand, y, core::formatMaskSingle(wert, maske, common::systemZahlenformat()));
}

void kraftzahl(float rand, float y, double wert) {
    rechtsbündig(rand, y, core::formatMask(wert, maske, common::systemZahlenformat()));
}

void schnittkraftkopf(int16_t layout, float ursprung, bool ohneN) {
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
    double x0 = ursprung, dx = 23.5;
    switch (layout) {
        case 0:
            von = 1, x0 = 15, dx = 27;
            break;
        case 1:
        case 2:
            break;
        case 3:
            von = ohneN ? 1 : 0, bis = 6, x0 = 15;
            break;
        default:
            return;
    }
    for (int i = von; i <= bis; ++i) common::druckexy(static_cast<float>(dx * i + x0), y, label[i]);
}

}  // namespace torvel::project

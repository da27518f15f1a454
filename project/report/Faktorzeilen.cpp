#include "project/report/Faktorzeilen.h"

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "platform/Drawing.h"

namespace torvel::project {

void Legendenzeile::neu() {
    x = 6;
    y = static_cast<float>(common::ausgabe().CurrentY());
}

std::string gleich(float wert) { return "  =" + common::zahlAlsText(wert); }

std::string gleich(double wert) {
    return "  =" + core::numberText(wert, common::systemZahlenformat());
}

void faktoreintrag(Legendenzeile& z, const std::string& buchstabe, const std::string& index,
                   const std::string& wert) {
    common::druckesymbol(buchstabe, index, z.x, z.y);
    common::druckexy(z.x, z.y, wert);
    z.x = static_cast<float>(z.x + 6 + common::ausgabe().TextWidth(wert));
}

namespace {

void faktorerklärung(float& x, float y, const std::string& index, const std::string& text) {
    platform::DrawingOutput& a = common::ausgabe();
    x += 50;
    common::druckesymbol("g", index, x, y);
    a.setCurrentY(y);
    a.setCurrentX(x);
    a.Print(":  " + text);
}

}  // namespace

void teilsicherheitszeile(float& x, float& y, bool p1f) {
    platform::DrawingOutput& a = common::ausgabe();
    a.Print("");
    a.Print(common::drucktext(251));
    const int reihen[3][2] = {{1, 3}, {4, 6}, {7, 7}};
    for (const auto& reihe : reihen) {
        y = static_cast<float>(a.CurrentY());
        x = -40;
        for (int i = reihe[0]; i <= reihe[1]; ++i)
            faktorerklärung(x, y, "p" + std::to_string(i), common::drucktext(251 + i));
    }
    if (p1f) {
        // Beside γp7's long text it would write over it: a row of its own.
        y = static_cast<float>(a.CurrentY());
        x = -40;
        faktorerklärung(x, y, "p1f", common::drucktext(252) + "  " + common::drucktext(377));
    }
}

}  // namespace torvel::project

#include "solo/report/statik/Fehlertexte.h"

#include <cmath>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "platform/Drawing.h"
#include "solo/report/statik/Lastfallausgabe.h"

namespace torvel::solo::statik {

using common::drucktext;

void fehlertextindex(const std::string& fehlertext, std::string& fehlertext0, int16_t lfindex) {
    int16_t n = lfindex;
    if (lfindex == 4) n = 3;
    if (lfindex == 5 || lfindex == 6) n = 4;
    if (lfindex == 7) n = 6;
    if (lfindex == 8) n = 7;
    fehlertext0 = fehlertext + std::to_string(n);
}

namespace {

// The direction text behind text 190; empty where the kind and direction give none.
std::string richtungstext(int16_t ktanschluss, int16_t Richtung, int16_t nur1spalte) {
    const std::string und = drucktext(199);
    if (ktanschluss != 1) return "1 (-Z), " + und + " (+Y)";
    if (Richtung == 1) return nur1spalte == 1 ? " 1 (-Y)" : " 1 (-Y), " + und + " (+X)";
    if (Richtung == 2) return " 1 (-X), " + und + " (+Y)";
    return {};
}

// Text, then the next print zone (14 average character widths) on the same line.
void mitdruckzone(const std::string& vorn, const std::string& hinten) {
    platform::DrawingOutput& a = common::ausgabe();
    a.PrintOnLine(vorn);
    const double zone = 14 * a.TextWidth("0");
    a.setCurrentX(std::floor(a.CurrentX() / zone + 1) * zone);
    a.Print(hinten);
}

}  // namespace

void ktatext1(int16_t ktanschluss, int16_t Richtung, int16_t nur1spalte, float& cy) {
    platform::DrawingOutput& a = common::ausgabe();
    a.setScaleLeft(-18);
    a.Print();
    a.setFontSize(20);
    a.Print(drucktext(37));
    a.setFontSize(18);
    a.Print(drucktext(189) + "  " + drucktext(195));
    a.setScaleLeft(-20);
    a.setFontSize(12);
    a.setCurrentY(a.CurrentY() + 2);
    const std::string richtung = richtungstext(ktanschluss, Richtung, nur1spalte);
    if (!richtung.empty()) mitdruckzone(drucktext(190), richtung);
    a.Print("   " + drucktext(191));
    a.setCurrentY(a.CurrentY() + 2);
    schnittkraftkopfET(ktanschluss == 1 ? 2 : 1);
    a.setFontSize(10);
    cy = static_cast<float>(a.CurrentY());
    a.Print(drucktext(192));
    a.Print(drucktext(193) + (ktanschluss == 1 ? "x" : "y"));
    a.Print(drucktext(193) + (ktanschluss == 1 ? "y" : "z"));
}

}  // namespace torvel::solo::statik

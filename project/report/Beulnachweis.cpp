#include "project/report/Beulnachweis.h"

#include <cmath>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "core/NumberFormat.h"
#include "platform/Dialogs.h"
#include "platform/Drawing.h"

namespace torvel::project {

namespace {

std::string maske(double wert, const char* m) {
    return core::formatMask(wert, m, common::systemZahlenformat());
}

}  // namespace

void kragplattenfehler() {
    platform::dialogs().msgBox("Programmierfehler Beulen1", platform::vbOKOnly);
}

void querbeulfehler() {
    platform::dialogs().msgBox("Programmierfehler Beulen2", platform::vbOKOnly);
}

void interaktionszeile(double V, float xhält, float xversagt, bool& versagt) {
    auto& a = common::ausgabe();
    const bool hält = V <= 1;
    if (!hält) versagt = true;
    a.setCurrentX(hält ? xhält : xversagt);
    a.Print(common::drucktext(62) + "      " +
            (std::isfinite(V)
                 ? maske(V, "#0.0##") + (hält ? "   <=       1.0  " : "    >       1.0  ")
                 : common::drucktext(399)));
}

float beulspalte(const std::string& von, const std::string& bis) {
    return static_cast<float>(common::ausgabe().TextWidth(common::drucktext(59) + "  (Pt" + von +
                                                          "-Pt" + bis + "):   abs(Sigma-x) = "));
}

namespace {

// The panel's label and the quantity's name of a proof line; y is the line's top.
void beulzeilenkopf(float& y, float x0, int16_t von, int16_t bis, const std::string& größe) {
    auto& a = common::ausgabe();
    y = static_cast<float>(a.CurrentY());
    a.Print(common::drucktext(59) + "  (Pt" + std::to_string(von) + "-Pt" + std::to_string(bis) +
            "):");
    a.setCurrentY(y);
    a.setCurrentX(x0 - 18);
    a.Print(größe);
}

}  // namespace

void beulzeileungültig(float& y, float x0, int16_t von, int16_t bis, const std::string& größe,
                       const std::string& größer, bool& versagt) {
    beulzeilenkopf(y, x0, von, bis, größe);
    common::druckexy(x0 + 25, y, größer + common::drucktext(399));
    versagt = true;
}

void beulvergleichszeile(float& y, float x0, int16_t von, int16_t bis, const std::string& größe,
                         float wert, float R, const std::string& größer, bool& versagt) {
    auto& a = common::ausgabe();
    const float s = std::abs(wert);
    beulzeilenkopf(y, x0, von, bis, größe);
    const std::string st = maske(s, "##,##0.0");
    a.setCurrentY(y);
    a.setCurrentX(x0 + 20 - a.TextWidth(st));
    a.Print(st);
    const bool hält = s <= R;
    if (!hält) versagt = true;
    std::string zeile = (hält ? "<=   " : größer) + maske(R, "##,##0.0");
    // A limit of 0 (no plate) has no utilisation.
    if (R > 0) zeile += "   (" + maske(100.0 * s / R, "###.0") + "%)";
    a.setCurrentY(y);
    a.setCurrentX(x0 + 25);
    a.Print(zeile);
}

void beulzeiledrucken(float& y, float x0, const Beulzeile& z, bool& versagt) {
    if (!z.gedruckt) return;
    beulvergleichszeile(y, x0, z.von, z.bis, "Abs(Sigma-x) = ", z.wert, z.R, ">  ", versagt);
}

void beulfehlerblock(Berichtslauf& lauf, const std::string& fehlertext0) {
    auto& a = common::ausgabe();
    a.setForeColor(platform::vbRed);
    a.Print(common::drucktext(49));
    lauf.fehlereintragen(fehlertext0 + " " + common::drucktext(363));
    a.setForeColor(platform::vbBlack);
}

void beulzeileausgabe(const Iprofilbeulen& p, std::span<const float> sigma, Berichtslauf& lauf,
                      const std::string& fehlertext0, const Beulvariante& v) {
    iprofilbeulblock(iprofilbeulen(p, sigma, v), v.gruppenüberschrift, lauf, fehlertext0);
}

void iprofilbeulblock(const Iprofilbeulergebnis& e, bool gruppenüberschrift, Berichtslauf& lauf,
                      const std::string& fehlertext0) {
    if (gruppenüberschrift) common::ausgabe().Print(common::drucktext(58));
    const float x0 = beulspalte(std::to_string(e.gurt.von), std::to_string(e.gurt.bis));
    float y = 0;
    common::seitenumbruch(258, y);
    if (e.programmierfehler) kragplattenfehler();
    bool versagt = false;
    beulzeiledrucken(y, x0, e.gurt, versagt);
    beulzeiledrucken(y, x0, e.steg, versagt);
    if (versagt) beulfehlerblock(lauf, fehlertext0);
}

}  // namespace torvel::project

#include "project/report/Nachweisdruck.h"

#include <algorithm>
#include <cmath>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "core/NumberFormat.h"
#include "platform/Drawing.h"
#include "project/compute/Puffermodell.h"

namespace torvel::project {

std::string nachweismaske(double wert, const char* maske) {
    return core::formatMask(wert, maske, common::systemZahlenformat());
}

std::string genauer(const char* maske, int mehr) {
    return std::string(maske) + std::string(static_cast<std::size_t>(std::max(mehr, 0)), '0');
}

int fehlstellen(double wert, double grenze, const char* maske, const char* anteilmaske) {
    if (!(wert > grenze) || !(grenze > 0)) return 0;
    const auto gerundet = [](double v, const std::string& m) {
        const auto punkt = m.find('.');
        const int stellen = punkt == std::string::npos ? 0 : static_cast<int>(m.size() - punkt - 1);
        const double f = std::pow(10.0, stellen);
        return std::round(v * f) / f;
    };
    for (int mehr = 0; mehr < 3; ++mehr)
        if (gerundet(wert, genauer(maske, mehr)) > gerundet(grenze, genauer(maske, mehr)) &&
            gerundet(100 * wert / grenze, genauer(anteilmaske, mehr)) > 100)
            return mehr;
    return 3;
}

void druckebei(double x, double y, const std::string& text) {
    common::druckexy(static_cast<float>(x), static_cast<float>(y), text);
}

void rechtsbündigbei(double kante, double y, const std::string& text) {
    platform::DrawingOutput& a = common::ausgabe();
    a.setCurrentY(y);
    a.setCurrentX(kante - a.TextWidth(text));
    a.Print(text);
}

double druckehinter(double x, double ende, double y, const std::string& text) {
    platform::DrawingOutput& a = common::ausgabe();
    // A text that starts with a blank brings its own gap.
    const double links = text.starts_with(' ') ? std::max(x, ende) : common::hinter(x, ende);
    a.setCurrentY(y);
    a.setCurrentX(links);
    a.Print(text);
    return links + a.TextWidth(text);
}

double rechtsbündighinter(double kante, double ende, double y, const std::string& text) {
    const double breite = common::ausgabe().TextWidth(text);
    return druckehinter(kante - breite, ende, y, text);
}

float umbruchzeile(int16_t grenze) {
    float y = 0;
    common::seitenumbruch(grenze, y);
    return static_cast<float>(common::ausgabe().CurrentY());
}

void kombinationsgruppenabstand() {
    umbruchzeile(220);
    platform::DrawingOutput& a = common::ausgabe();
    a.setFontSize(14);
    a.setCurrentX(0);
    a.Print();
}

void kombinationsgruppentitel(int gruppe) {
    platform::DrawingOutput& a = common::ausgabe();
    // Kept with its first combination: the title, an empty line, the combination's two head
    // lines and two legend lines end above 240, where the combinations test for a break.
    const double größe = a.FontSize();
    double folge = 4 * a.TextHeight();
    a.setFontSize(9);
    folge += 2 * a.TextHeight();
    a.setFontSize(größe);
    float y = 0;
    if (a.CurrentY() > 220 || a.CurrentY() + folge > 240) common::seitenumbruch(0, y);
    a.setCurrentX(0);
    a.Print(common::drucktext(kombinationsgruppentext(gruppe)));
}

float nahtüberschrift() {
    platform::DrawingOutput& a = common::ausgabe();
    a.setCurrentX(0);
    a.Print();
    float y = 0;
    common::seitenumbruch(250, y);
    a.setCurrentX(0);
    a.Print(common::drucktext(57));
    return y;
}

void nachweisfehlerblock(Berichtsziel& ziel, int text) {
    platform::DrawingOutput& a = common::ausgabe();
    a.setForeColor(platform::vbRed);
    a.setCurrentX(0);
    a.Print(common::drucktext(49));
    ziel.lauf.fehlereintragen(ziel.fehlertext0 + " " + common::drucktext(text));
    a.setForeColor(platform::vbBlack);
}

void nichtnachgewiesen(Berichtslauf& lauf, const std::string& fehlertext0, int grund, double x) {
    nichtnachgewiesen(lauf, fehlertext0, common::drucktext(grund), x);
}

void nichtnachgewiesen(Berichtslauf& lauf, const std::string& fehlertext0, const std::string& grund,
                       double x) {
    platform::DrawingOutput& a = common::ausgabe();
    const std::string zeile = common::drucktext(textNichtNachgewiesen) + grund;
    a.setForeColor(platform::vbRed);
    a.setCurrentX(x);
    a.Print(zeile);
    a.setForeColor(platform::vbBlack);
    lauf.fehlereintragen(fehlertext0 + " " + zeile);
}

void pufferwegausgabe(float weg, float grenze, const std::string& grenzname, Berichtslauf& lauf,
                      const std::string& fehlertext0) {
    platform::DrawingOutput& a = common::ausgabe();
    const auto y = static_cast<float>(a.CurrentY());
    const std::string text = common::drucktext(260);
    const Pufferwegbefund b = pufferwegprüfen(weg, grenze);
    a.setCurrentX(0);
    if (b.hält) {
        a.Print(text + ":   " + nachweismaske(weg, "###0.0##") + " <  " + grenzname + " =" +
                nachweismaske(grenze, "###0.0##") + " [mm]");
        return;
    }
    a.Print(text + ":    " +
            (b.gültig ? nachweismaske(weg, "###0.0##") + "  >  " + grenzname + " =  " +
                            nachweismaske(grenze, "###0.0##") + "  [mm]"
                      : common::drucktext(399)));
    a.setForeColor(platform::vbRed);
    common::druckexy(80, y, common::drucktext(261));
    lauf.fehlereintragen(fehlertext0 + " " + text);
    a.setForeColor(platform::vbBlack);
}

void spannungslegende() {
    platform::DrawingOutput& a = common::ausgabe();
    const std::string teile[6] = {"Tau-X",        "  =  Sigma-X", "       Tau-Y",
                                  "  =  Sigma-Y", "       Tau-Z", "  =  Sigma-Z"};
    a.setCurrentX(14);
    const auto y0 = static_cast<float>(a.CurrentY());
    std::string zeile;
    for (const std::string& t : teile) zeile += t + " |";
    a.Print(zeile);
    // Each underscore under the bar behind its name.
    std::string vor;
    for (int k = 0; k < 6; ++k) {
        vor += (k ? " |" : "") + teile[k];
        common::druckexy(static_cast<float>(14.4 + a.TextWidth(vor)), y0 + 0.2f, "_");
    }
}

}  // namespace torvel::project

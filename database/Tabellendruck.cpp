#include "database/Tabellendruck.h"

#include "common/Module1.h"
#include "platform/Dialogs.h"
#include "platform/Drawing.h"

namespace torvel::database {

void tabellebeginnen(int16_t& seitenzahl) {
    seitenzahl = 1;
    platform::DrawingOutput& a = common::ausgabe();
    a.setFontName("Times New Roman");
    a.setFontBold(false);
    a.setFontItalic(false);
    a.setScaleLeft(-20);
    // A list starts at the top of its page, wherever the last printout ended.
    a.setCurrentX(0);
    a.setCurrentY(0);
}

void tabellentitel(const std::string& titel, double größe) {
    platform::DrawingOutput& a = common::ausgabe();
    a.setFontSize(größe);
    a.Print();
    a.Print(titel);
    a.Print();
}

void druckelinks(double x, double y, const std::string& text) {
    platform::DrawingOutput& a = common::ausgabe();
    a.setCurrentX(x);
    a.setCurrentY(y);
    a.Print(text);
}

void druckerechts(double x, double y, const std::string& text) {
    druckelinks(x - common::ausgabe().TextWidth(text), y, text);
}

void druckfehler() { platform::dialogs().msgBox("Printererror", platform::vbOKOnly); }

}  // namespace torvel::database

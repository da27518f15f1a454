#include "database/Tabellendruck.h"

#include <algorithm>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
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

namespace {

// Width of a printed line of the tables, from x = 0.
constexpr double zeilenbreite = 170;

// Prints the text in lines that fit the width; a long path breaks after a "/".
void druckeumbrochen(const std::string& text) {
    platform::DrawingOutput& a = common::ausgabe();
    std::string zeile;
    for (std::size_t anfang = 0; anfang < text.size();) {
        const std::size_t ende = std::min(text.find('/', anfang), text.size() - 1) + 1;
        const std::string stück = text.substr(anfang, ende - anfang);
        if (!zeile.empty() && a.TextWidth(zeile + stück) > zeilenbreite) {
            a.Print(zeile);
            zeile.clear();
        }
        zeile += stück;
        anfang = ende;
    }
    a.Print(zeile);
}

}  // namespace

void schadenhinweis(const std::optional<Tabellenschaden>& schaden) {
    if (!schaden) return;
    platform::DrawingOutput& a = common::ausgabe();
    a.setFontSize(10);
    a.setFontBold(true);
    a.Print(common::drucktext(65));
    a.setFontBold(false);
    const std::string stelle = schadenstelle(*schaden, common::messagetextlesen(994));
    for (std::size_t anfang = 0; anfang <= stelle.size();) {
        const std::size_t ende = std::min(stelle.find("\r\n", anfang), stelle.size());
        druckeumbrochen(stelle.substr(anfang, ende - anfang));
        anfang = ende + 2;
    }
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

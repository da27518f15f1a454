#include "project/report/Berichtsinhalt.h"

#include <algorithm>

#include "common/Fenster.h"
#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "core/NumberFormat.h"
#include "platform/Drawing.h"

namespace torvel::project {

namespace {

constexpr int textGrad = 415;
constexpr int textPunktspalte = 416;
constexpr int gezeigtezeilen = 22;
constexpr int höchstezeilen = 25;
}  // namespace

int16_t inhaltstextspeicher(Berichtslauf& lauf, int16_t index, int32_t iseite,
                            const std::string& itext, int16_t delta) {
    const int slot = index + delta;
    if (slot >= 0 && slot < static_cast<int>(lauf.inhaltstitel.size())) {
        lauf.inhaltstitel[static_cast<size_t>(slot)] = itext;
        lauf.inhaltseite[static_cast<size_t>(slot)] = iseite;
    }
    return delta;
}

int32_t titelseite(int16_t grenze) {
    float y = 0;
    common::seitenumbruch(grenze, y);
    const common::Druckfenster* f = common::ausgabeform();
    return f ? f->seitenzahl : 0;
}

void kapitelschrift(double größe, double rand) {
    platform::DrawingOutput& a = common::ausgabe();
    a.setFontName("Times New Roman");
    a.setFontSize(größe);
    a.setFontBold(false);
    a.setFontItalic(false);
    a.setScaleLeft(-rand);
}

void inhaltprint(const Berichtslauf& lauf) {
    platform::DrawingOutput& a = common::ausgabe();
    kapitelschrift(20, 18);
    a.setCurrentY(0);
    a.Print();
    const double zeile = a.CurrentY();
    a.Print(common::drucktext(156));
    a.setCurrentY(zeile);
    a.setCurrentX(140);
    a.Print(common::drucktext(157));
    a.setScaleLeft(-20);
    a.Print();
    a.setFontSize(14);
    for (size_t s = 0; s < lauf.inhaltstitel.size(); ++s) {
        if (lauf.inhaltstitel[s].empty()) continue;
        const double y = a.CurrentY();
        a.Print(lauf.inhaltstitel[s]);
        const std::string seite = core::strText(lauf.inhaltseite[s]);
        a.setCurrentY(y);
        a.setCurrentX(145 - a.TextWidth(seite));
        a.Print(seite);
    }
}

std::string gradeinheit() { return " " + common::drucktext(textGrad); }

std::string punktspalte() { return common::drucktext(textPunktspalte); }

void fehlerlistebereinigen(std::vector<std::string>& liste) {
    std::vector<std::string> bereinigt;
    for (const std::string& zeile : liste)
        if (std::find(bereinigt.begin(), bereinigt.end(), zeile) == bereinigt.end())
            bereinigt.push_back(zeile);
    liste = std::move(bereinigt);
}

Fehlerübersicht fehlerübersicht(std::vector<std::string>& liste) {
    fehlerlistebereinigen(liste);
    const int n = static_cast<int>(liste.size());
    Fehlerübersicht ü;
    ü.text = common::drucktext(400) + "\n";
    for (int i = 0; i < std::min(n, gezeigtezeilen); ++i)
        ü.text += liste[static_cast<size_t>(i)] + "\n";
    if (n > gezeigtezeilen) ü.text += "    +..........";
    ü.zeilen = static_cast<int16_t>(n < höchstezeilen ? n : höchstezeilen);
    return ü;
}

}  // namespace torvel::project
